/*
 * Tests the single-instance lock across real processes. A forked child takes the lock and reports
 * its state over a pipe. The parent then checks that a second taker is refused while the child
 * lives and is let in once the child is killed. The tests also cover release when the lock object
 * ends, a path that cannot be opened, and where the lock file goes: the runtime folder, or the
 * settings folder when XDG_RUNTIME_DIR is unset, empty or missing.
 */
#include "tray/core/InstanceLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "testing/TempDir.h"

namespace vindel::tray {
namespace {

using testing::TempDir;

// Another process that takes the lock and keeps it until it is killed.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) {
    int ready[2];
    // Without the pipe no child is forked, so pid_ stays -1 and state() stays empty, and the
    // caller's ASSERT fails instead of hanging.
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      InstanceLock lock(path);
      // The state travels as one digit: LockState's value added to '0' here, and '0' taken off
      // again in the parent.
      const char state = static_cast<char>('0' + static_cast<int>(lock.state()));
      if (write(ready[1], &state, 1) != 1) _exit(2);
      // The child never returns into the test; it sleeps holding the lock until SIGKILL.
      for (;;) pause();
    }
    close(ready[1]);
    char state = 0;
    // Blocks until the child has tried the lock, so the parent's checks never race the child's
    // attempt.
    if (read(ready[0], &state, 1) == 1) state_ = static_cast<LockState>(state - '0');
    close(ready[0]);
  }
  ~LockHolder() { kill(); }

  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    // Reaping the child makes sure its lock is gone before the next attempt.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  std::optional<LockState> state() const { return state_; }

 private:
  pid_t pid_ = -1;
  std::optional<LockState> state_;
};

TEST(InstanceLock, SecondProcessIsRefusedUntilTheFirstDies) {
  TempDir dir;
  const std::string path = dir.file("lynkar.lock");
  LockHolder first(path);
  ASSERT_EQ(first.state(), LockState::Acquired);

  EXPECT_EQ(InstanceLock(path).state(), LockState::HeldByAnother);

  // Killed outright: the lock file stays behind but holds nobody out.
  first.kill();
  EXPECT_TRUE(testing::fileExists(path));
  InstanceLock next(path);
  EXPECT_EQ(next.state(), LockState::Acquired);
  LockHolder later(path);
  EXPECT_EQ(later.state(), LockState::HeldByAnother);
}

TEST(InstanceLock, ReleasedWhenTheHolderEnds) {
  TempDir dir;
  const std::string path = dir.file("lynkar.lock");
  { InstanceLock first(path); }
  EXPECT_EQ(InstanceLock(path).state(), LockState::Acquired);
}

TEST(InstanceLock, UnopenableFileDoesNotCountAsAnotherCopy) {
  TempDir dir;
  EXPECT_EQ(InstanceLock(dir.file("no/such/folder/lynkar.lock")).state(), LockState::Unavailable);
}

TEST(InstanceLock, LivesInTheRuntimeFolderOrElseTheSettingsFolder) {
  TempDir runtime;
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string savedValue = saved ? saved : "";
  struct Case {
    const char* runtime;  // nullptr: unset
    bool inRuntime;
  };
  const std::string missing = runtime.file("gone");
  const Case cases[] = {
      {runtime.path().c_str(), true}, {nullptr, false}, {"", false}, {missing.c_str(), false}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    if (cases[i].runtime)
      setenv("XDG_RUNTIME_DIR", cases[i].runtime, 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
    const std::string path = instanceLockPath();
    if (cases[i].inRuntime) {
      EXPECT_EQ(path, runtime.file("vindel-lynkar.lock"));
    } else {
      EXPECT_EQ(path, std::string(std::getenv("XDG_CONFIG_HOME")) + "/vindel/lynkar.lock");
      EXPECT_EQ(InstanceLock(path).state(), LockState::Acquired);
    }
  }
  if (saved)
    setenv("XDG_RUNTIME_DIR", savedValue.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace vindel::tray
