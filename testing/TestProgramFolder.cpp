// Every test runs over a program folder of its own, so that no test reads or
// writes the user files of the program folder beside the build (the one
// ./run uses): a fresh folder of links to the build's read-only resources,
// where the user files (favourites, recent list) are real files of the test's
// own, made by the test or by the program under test, never links. A test
// may choose another folder; choosing the build's program folder, or the
// folder of the test program itself, stops the test at once.
#include "testing/TestProgramFolder.h"

#include <gtest/gtest.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/core/ProgramFolder.h"

namespace vindel::testing {
namespace {

namespace fs = std::filesystem;

std::string g_current;

bool startsWithIgnoringCase(const std::string& text, const char* prefix) {
  return strncasecmp(text.c_str(), prefix, std::char_traits<char>::length(prefix)) == 0;
}

// The files a user's runs leave in the folder, and what their writes leave
// beside them (locks, temporaries, taken recent lists).
bool isUserFile(const std::string& name) {
  return startsWithIgnoringCase(name, "favoritter.bmk") ||
         startsWithIgnoringCase(name, "recent.adl") || name.ends_with(".tmp");
}

bool sameFolder(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

[[noreturn]] void stopTheRun(const std::string& why) {
  std::fprintf(stderr, "\n*** %s\n", why.c_str());
  std::fflush(stderr);
  std::abort();
}

std::string testName() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return test ? std::string(test->test_suite_name()) + "." + test->name() : "(no test)";
}

std::string makeProgramFolder() {
  char pattern[] = "/tmp/vindel-program-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(VINDEL_PROGRAM_DIR, error)) {
    const std::string name = entry.path().filename();
    if (!isUserFile(name)) fs::create_symlink(entry.path(), folder + "/" + name, error);
  }
  return folder;
}

std::string policy(const std::string& folder, bool chosen) {
  if (!chosen) {
    if (g_current.empty()) stopTheRun("the program folder was asked for outside a test");
    return g_current;
  }
  for (const char* forbidden : {VINDEL_PROGRAM_DIR, VINDEL_BINARY_DIR}) {
    if (sameFolder(folder, forbidden)) {
      stopTheRun(testName() + " uses " + folder +
                 " as the program folder: tests never touch the folder beside the build; "
                 "use the test's own (testing/TestProgramFolder.h)");
    }
  }
  return folder;
}

class ProgramFolderPerTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    g_current = makeProgramFolder();
    setProgramFolderForTesting("");
    setProgramFolderPolicyForTesting(policy);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::error_code error;
    fs::permissions(g_current, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(g_current, error);
    g_current.clear();
  }
};

[[maybe_unused]] const bool g_installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramFolderPerTest);
  return true;
}();

}  // namespace

const std::string& testProgramFolder() { return g_current; }

}  // namespace vindel::testing
