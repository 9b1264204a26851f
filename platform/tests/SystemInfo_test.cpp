// Finding the system information program on the PATH.
#include "platform/core/SystemInfo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "testing/TempDir.h"

namespace vindel {
namespace {

// Builds folders and scripts under a temporary root. Tests join root.file names with ':' so that
// every PATH entry they build is absolute.
class SystemInfoSearch : public ::testing::Test {
 protected:
  // Creates the folder and any parents under the root and returns its path. For a folder that
  // already exists it just returns the path.
  std::string folder(const std::string& name) {
    std::string path = root.file(name);
    std::filesystem::create_directories(path);
    return path;
  }
  // Writes a two-byte shell script into the named folder and sets its mode. The default 0755 makes
  // it runnable; 0644 leaves a file that exists but may not be run.
  std::string program(const std::string& folderName, const std::string& name, mode_t mode = 0755) {
    std::string path = folder(folderName) + "/" + name;
    testing::writeFile(path, "#!/bin/sh\n");
    chmod(path.c_str(), mode);
    return path;
  }
  testing::TempDir root;
};

TEST_F(SystemInfoSearch, NothingInstalledFindsNothing) {
  const std::string empty = folder("tom");
  // The cases are an empty PATH, a lone separator (two empty entries), one empty folder, and the
  // same folder listed twice.
  for (const std::string& path : {std::string(), std::string(":"), empty, empty + ":" + empty}) {
    SCOPED_TRACE("PATH=" + path);
    EXPECT_EQ(findSystemInfoProgram(path, systemInfoCandidates()), std::nullopt);
  }
}

TEST_F(SystemInfoSearch, FirstCandidateWinsWhereverItLies) {
  const std::string monitor = program("a", "gnome-system-monitor");
  const std::string hardinfo = program("b", "hardinfo");
  const std::string path = root.file("a") + ":" + root.file("b");
  // hardinfo lies in the second folder yet wins when it is listed first, so candidate order
  // decides before folder order.
  EXPECT_EQ(findSystemInfoProgram(path, {"hardinfo", "gnome-system-monitor"}), hardinfo);
  EXPECT_EQ(findSystemInfoProgram(path, {"gnome-system-monitor", "hardinfo"}), monitor);
  // systemInfoCandidates() must therefore rank hardinfo ahead of gnome-system-monitor.
  EXPECT_EQ(findSystemInfoProgram(path, systemInfoCandidates()), hardinfo);
}

TEST_F(SystemInfoSearch, OnlyExecutableFilesInAbsoluteFoldersCount) {
  program("ikke-kjorbar", "hardinfo", 0644);
  folder("mappe/hardinfo");  // a folder of that name
  const std::string real = program("ekte", "hardinfo");
  // The non-executable file and the folder named hardinfo come first in PATH, so the search must
  // pass over both to reach the real program.
  const std::string path =
      root.file("ikke-kjorbar") + ":" + root.file("mappe") + ":" + root.file("ekte");
  EXPECT_EQ(findSystemInfoProgram(path, {"hardinfo"}), real);
  // Without the third folder nothing qualifies, so the passed-over entries are never returned as a
  // fallback.
  EXPECT_EQ(
      findSystemInfoProgram(root.file("ikke-kjorbar") + ":" + root.file("mappe"), {"hardinfo"}),
      std::nullopt);
}

// An empty or relative PATH entry means the current folder: a program lying
// there must not be the one started.
TEST_F(SystemInfoSearch, CurrentFolderIsNeverSearched) {
  program("cwd", "hardinfo");
  program("cwd/bin", "hardinfo");
  // The working folder is process-wide, so it is put back at 72 for later tests; a failed EXPECT
  // does not stop the test before that.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(root.file("cwd"));
  // "bin" is relative and would reach cwd/bin/hardinfo, while the empty entries and "." would
  // reach cwd/hardinfo.
  for (const char* path : {"", ":", ".", "bin", "bin:", ":/nowhere"}) {
    SCOPED_TRACE(::testing::Message() << "PATH=" << path);
    EXPECT_EQ(findSystemInfoProgram(path, {"hardinfo"}), std::nullopt);
  }
  std::filesystem::current_path(previous);
}

TEST_F(SystemInfoSearch, NamesThatReachOutsideTheFoldersAreIgnored) {
  program("ut", "hardinfo");
  folder("inne");
  // A name with a parent step, an empty name and an absolute path are all rejected, even though
  // ../ut/hardinfo and /bin/sh exist.
  EXPECT_EQ(findSystemInfoProgram(root.file("inne"), {"../ut/hardinfo", "", "/bin/sh"}),
            std::nullopt);
}

}  // namespace
}  // namespace vindel
