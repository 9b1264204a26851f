#pragma once

#include <string>

namespace vindel::tray {

// One copy of the tray tool per user. The lock is an flock on a file, so it
// goes with the process that holds it: a lock file left behind by a crash
// does not keep the next start out.
enum class LockState {
  Acquired,       // this process holds the lock
  HeldByAnother,  // another copy is running
  Unavailable,    // the lock file cannot be opened; the tool runs anyway
};

class InstanceLock {
 public:
  explicit InstanceLock(const std::string& path);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  LockState state() const { return state_; }

 private:
  int fd_ = -1;
  LockState state_ = LockState::Unavailable;
};

// $XDG_RUNTIME_DIR/vindel-lynkar.lock, or lynkar.lock in the settings folder
// when there is no runtime folder.
std::string instanceLockPath();

}  // namespace vindel::tray
