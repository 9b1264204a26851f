/*
 * Gives each test binary private home and XDG folders under one temporary root, and offers
 * self-removing temporary folders and small file helpers. The global environment's SetUp runs
 * before any test, and its TearDown removes the root after all of them.
 */
#include "testing/TempDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vindel::testing {
namespace {

// Every test binary runs with its own home, config, data and cache folders,
// never the user's.
class IsolatedEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/vindel-test-XXXXXX";
    root_ = mkdtemp(pattern);
    // setenv overwrites any inherited value, so code that reads HOME or the XDG variables sees
    // only folders under root_.
    for (auto [var, sub] : {std::pair{"HOME", "home"},
                            {"XDG_CONFIG_HOME", "config"},
                            {"XDG_DATA_HOME", "data"},
                            {"XDG_CACHE_HOME", "cache"}}) {
      std::string dir = root_ + "/" + sub;
      std::filesystem::create_directories(dir);
      setenv(var, dir.c_str(), 1);
    }
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

 private:
  std::string root_;
};

// Registered during static initialization; googletest then owns the environment and calls it
// around the whole run.
[[maybe_unused]] auto* const g_environment =
    ::testing::AddGlobalTestEnvironment(new IsolatedEnvironment);

}  // namespace

TempDir::TempDir(const std::string& parent) {
  std::string pattern = parent + "/vindel-dir-XXXXXX";
  path_ = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
  std::error_code ec;
  // Owner permissions are first added back on the folder itself, so a test that removed them does
  // not block the removal. Errors go to ec, so the destructor never throws.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

// /dev/shm is chosen only when this process can write to it and search it.
std::string memoryFolder() { return access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : "/tmp"; }

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool fileExists(const std::string& path) {
  struct stat st {};
  // True for anything stat reaches, folders included.
  return stat(path.c_str(), &st) == 0;
}

std::set<std::string> entriesOf(const std::string& folder) {
  std::set<std::string> names;
  // Collects bare names, not paths, and the set keeps them sorted. This iterator overload throws
  // filesystem_error when the folder cannot be opened.
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.insert(e.path().filename());
  return names;
}

}  // namespace vindel::testing
