// The settings store under writers that die, race each other or find the
// disk full: the file is always one whole version and no stored key is lost.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "common/core/SettingsStore.h"
#include "testing/ChildProcess.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

using testing::readFile;

constexpr char kApp[] = "Vindel Internett";

std::size_t temporaryFilesIn(const std::string& folder) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".tmp") ++count;
  }
  return count;
}

// A store with a few keys of its own beside the one the tests change.
class SettingsStoreCrash : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 20; ++i) {
      ASSERT_TRUE(store_.write(kApp, "s" + std::to_string(i % 3), "k" + std::to_string(i),
                               std::string(50, static_cast<char>('a' + i))));
    }
    ASSERT_TRUE(store_.write(kApp, "storrelse", "width", oldValue_));
    oldBytes_ = readFile(file());
  }

  std::string file() const { return store_.fileFor(kApp); }

  testing::TempDir dir_{testing::memoryFolder()};
  SettingsStore store_{dir_.path()};
  const std::string oldValue_ = std::string(3000, 'o');
  const std::string newValue_ = std::string(6000, 'n');
  std::string oldBytes_;
};

TEST_F(SettingsStoreCrash, AWriterKilledAtAnySystemCallLeavesTheOldOrTheNewFile) {
  if (!testing::canTraceChildren()) GTEST_SKIP() << "child processes cannot be traced here";
  const std::string newBytes = ini::assign(oldBytes_, "storrelse", "width", newValue_);
  int stop = 0;
  bool sawNew = false;
  for (bool killed = true; killed; ++stop) {
    SCOPED_TRACE(::testing::Message() << "killed at system-call stop " << stop);
    killed = testing::killAtSystemCallStop(
        [this] { store_.write(kApp, "storrelse", "width", newValue_); }, stop);
    const std::string now = readFile(file());
    ASSERT_TRUE(now == oldBytes_ || now == newBytes) << now.size() << " bytes";
    if (now == newBytes) {
      sawNew = true;
      ASSERT_TRUE(store_.write(kApp, "storrelse", "width", oldValue_));  // also: not locked out
      ASSERT_EQ(readFile(file()), oldBytes_);
    }
  }
  EXPECT_TRUE(sawNew) << "the write that was not killed replaced the file";
  EXPECT_GT(stop, 10) << "the write was stopped inside";
}

// Two writers at once, one of them killed again and again at random moments
// (often while it holds the lock): the other is never shut out, and no key
// either of them finished storing is lost.
TEST_F(SettingsStoreCrash, WritersRacingAKilledWriterLoseNoKey) {
  const int kSteadyKeys = 150;
  const pid_t steady = fork();
  ASSERT_GE(steady, 0);
  if (steady == 0) {
    SettingsStore store(dir_.path());
    bool ok = true;
    for (int i = 0; i < kSteadyKeys; ++i) {
      ok = store.write(kApp, "steady", "k" + std::to_string(i), std::to_string(i)) && ok;
    }
    _exit(ok ? 0 : 1);
  }

  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pause(0, 3000);  // microseconds
  std::set<int> finished;                             // keys the killed writers reported stored
  for (int round = 0; round < 100; ++round) {
    int done[2];
    ASSERT_EQ(pipe(done), 0);
    const pid_t victim = fork();
    ASSERT_GE(victim, 0);
    if (victim == 0) {
      close(done[0]);
      SettingsStore store(dir_.path());
      for (int i = round * 1000;; ++i) {
        if (store.write(kApp, "killed", "k" + std::to_string(i), std::to_string(i))) {
          (void)!write(done[1], &i, sizeof i);
        }
      }
    }
    close(done[1]);
    usleep(static_cast<useconds_t>(pause(rng)));
    kill(victim, SIGKILL);
    waitpid(victim, nullptr, 0);
    int key = 0;
    while (read(done[0], &key, sizeof key) == sizeof key) finished.insert(key);
    close(done[0]);
  }
  int status = 0;
  ASSERT_EQ(waitpid(steady, &status, 0), steady);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every steady write succeeded";

  for (int i = 0; i < kSteadyKeys; ++i) {
    EXPECT_EQ(store_.read(kApp, "steady", "k" + std::to_string(i)), std::to_string(i)) << i;
  }
  for (int key : finished) {
    EXPECT_EQ(store_.read(kApp, "killed", "k" + std::to_string(key)), std::to_string(key)) << key;
  }
  EXPECT_EQ(store_.read(kApp, "storrelse", "width"), oldValue_);
}

// A disk that is full, as a file size limit and, where one can be mounted,
// as a small tmpfs filled to the brim: the write reports failure, the old
// file stays, no temporary file is left, and the write succeeds once there
// is room again.
TEST_F(SettingsStoreCrash, AFullDiskKeepsTheOldFile) {
  auto writeOnFullDisk = [this](const std::string& filler) -> std::string {
    if (!filler.empty() && testing::fillDisk(filler) == 0) return "the disk did not fill";
    if (store_.write(kApp, "storrelse", "width", newValue_)) return "the write reported success";
    if (readFile(file()) != oldBytes_) return "the old file changed";
    if (temporaryFilesIn(dir_.path()) != 0) return "a temporary file was left";
    return "";
  };
  EXPECT_EQ(testing::runWithFileSizeLimit(4096, [&] { return writeOnFullDisk(""); }), "");

  auto onTmpfs = testing::runOnSmallTmpfs(dir_.path(), 64 * 1024, [&]() -> std::string {
    // The fresh tmpfs hides the folder's files: lay the old store out on it.
    for (int i = 0; i < 20; ++i) {
      store_.write(kApp, "s" + std::to_string(i % 3), "k" + std::to_string(i),
                   std::string(50, static_cast<char>('a' + i)));
    }
    store_.write(kApp, "storrelse", "width", oldValue_);
    if (readFile(file()) != oldBytes_) return "the old store was not laid out";
    const std::string filler = dir_.file("fyll");
    std::string problem = writeOnFullDisk(filler);
    if (!problem.empty()) return problem;
    std::filesystem::remove(filler);
    if (!store_.write(kApp, "storrelse", "width", newValue_) ||
        store_.read(kApp, "storrelse", "width") != newValue_) {
      return "the value was not stored once there was room";
    }
    return "";
  });
  if (!onTmpfs) {
    std::cout << "[ NOTE     ] no tmpfs can be mounted here; the file size limit stood in\n";
    return;
  }
  EXPECT_EQ(*onTmpfs, "");
}

}  // namespace
}  // namespace vindel
