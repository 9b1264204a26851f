/*
 * Takes a per-user single-instance lock with a non-blocking exclusive flock on a file, and keeps
 * the descriptor open, and so the lock held, for the object's lifetime. It also picks the lock
 * file's path.
 */
#include "tray/core/InstanceLock.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "common/core/SettingsStore.h"

namespace vindel::tray {

InstanceLock::InstanceLock(const std::string& path) {
  // Close-on-exec: a browser started from the tool must not carry the lock on.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return;
  int rc;
  // The flock is retried while a signal interrupts it.
  do {
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    state_ = LockState::Acquired;
  } else {
    // EWOULDBLOCK means another process holds the lock. The descriptor is closed so that the
    // destructor closes only a held lock.
    state_ = errno == EWOULDBLOCK ? LockState::HeldByAnother : LockState::Unavailable;
    ::close(fd_);
    fd_ = -1;
  }
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string instanceLockPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat st {};
  // The runtime folder is used only when it is set, non-empty and an existing directory.
  if (runtime && *runtime && ::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode))
    return std::string(runtime) + "/vindel-lynkar.lock";
  const std::string folder = SettingsStore::userFolder();
  g_mkdir_with_parents(folder.c_str(), 0700);
  return folder + "/lynkar.lock";
}

}  // namespace vindel::tray
