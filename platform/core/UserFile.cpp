/*
 * Reads, replaces, appends to, empties and locks the user's data files with POSIX calls. Files are
 * opened without following links or waiting on pipes, and fstat checks that a regular file was
 * opened. A replacement writes a uniquely named temporary beside the target and renames it over
 * the target, while appends go into the file in place under the caller's FileLock on a side file.
 * removeLeftoverTemporaries parses the temporary names back to a process id to clear those whose
 * writer is gone.
 */
#include "platform/core/UserFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/core/ProgramFolder.h"

namespace vindel {
namespace {

// Closes a descriptor when it goes.
class Descriptor {
 public:
  // Takes ownership of the descriptor; a negative value means there is nothing to close.
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; false when the close reports a failed write.
  bool close() {
    const int fd = fd_;
    // Cleared before closing so the destructor never closes the same number again, even when this
    // close fails.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The open errors that mean "something other than a regular file is there":
// a link under O_NOFOLLOW, a folder opened for writing, a pipe without a
// reader or a socket opened without blocking.
bool meansNotRegular(int error) { return error == ELOOP || error == EISDIR || error == ENXIO; }

FileStatus failed(FileFault fault, const std::string& file) { return {fault, file}; }

// Opens a data file for writing (`flags` hold O_WRONLY or O_RDWR): never
// through a link, never waiting on a pipe, and only when what it opened is a
// regular file.
int openForWriting(const std::string& path, int flags, FileStatus& status, struct stat& st) {
  // O_NONBLOCK keeps the open from waiting for a reader on a FIFO; the 0644 mode applies only when
  // the file is created.
  const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    status = failed(meansNotRegular(errno) ? FileFault::NotRegular : FileFault::WriteFailed, path);
    return -1;
  }
  // The check is made on the opened descriptor, not the path, so what gets written is what was
  // checked.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    status = failed(FileFault::NotRegular, path);
    return -1;
  }
  return fd;
}

std::string temporaryNameFor(const std::string& path) {
  // Seeded once per process. The process id plus 32 random bits keep writers' names apart, and
  // O_EXCL at open catches any clash: for example, "fav.txt" gives "fav.txt.1234.3fa9c01e.tmp".
  static std::mt19937_64 rng{std::random_device{}()};
  char suffix[48];
  std::snprintf(suffix, sizeof suffix, ".%d.%llx.tmp", static_cast<int>(getpid()),
                static_cast<unsigned long long>(rng() & 0xffffffffULL));
  return path + suffix;
}

// Only lower case, matching the %llx output of temporaryNameFor.
bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

FileRead readUserFile(const std::string& path, Links links) {
  FileRead result;
  const int nofollow = links == Links::Refuse ? O_NOFOLLOW : 0;
  // O_NONBLOCK returns at once from opening a FIFO, which the S_ISREG check below then refuses.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | nofollow));
  if (!fd.valid()) {
    if (errno == ENOENT || errno == ENOTDIR) {
      result.status = FileRead::Missing;
    } else {
      result.status = meansNotRegular(errno) ? FileRead::NotRegular : FileRead::Unreadable;
    }
    return result;
  }
  struct stat st {};
  if (fstat(fd.get(), &st) != 0) {
    result.status = FileRead::Unreadable;
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.status = FileRead::NotRegular;
    return result;
  }
  // st_size is only a size hint; reading goes on to end of file, so a file that changed size since
  // fstat is still read whole.
  result.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Partial bytes are dropped so a cut-off read is never reported as Read.
      result.bytes.clear();
      result.status = FileRead::Unreadable;
      return result;
    }
    if (n == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  result.status = FileRead::Read;
  return result;
}

FileStatus replaceFileAtomically(const std::string& path, std::string_view content) {
  // Keep the permissions of the file being replaced.
  mode_t mode = 0644;
  struct stat st {};
  // lstat sees a link at the path as a link, so it is refused rather than followed.
  const bool existed = lstat(path.c_str(), &st) == 0;
  if (existed) {
    if (!S_ISREG(st.st_mode)) return failed(FileFault::NotRegular, path);
    // Keeps all permission bits, including setuid, setgid and sticky.
    mode = st.st_mode & 07777;
  } else if (errno != ENOENT) {
    return failed(FileFault::WriteFailed, path);
  }

  const std::string temp = temporaryNameFor(path);
  // O_EXCL with O_NOFOLLOW refuses anything already under the temporary name, a link included.
  Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
  if (!fd.valid()) return failed(FileFault::WriteFailed, path);
  // The umask must not take away what the old file allowed (a group-writable
  // shared file stays group-writable).
  bool ok = (!existed || fchmod(fd.get(), mode) == 0) && writeAll(fd.get(), content) &&
            fsync(fd.get()) == 0;
  // Close is called first so it always runs, and its failure also fails the replacement.
  ok = fd.close() && ok;
  // A rename replaces a link planted after the check above, never its target.
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return failed(FileFault::WriteFailed, path);
  }
  // Syncing the folder makes the rename itself durable. A failure here is ignored because the new
  // content is already in place.
  Descriptor dir(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) fsync(dir.get());
  return {};
}

FileStatus appendToFile(const std::string& path, std::string_view bytes) {
  FileStatus status;
  struct stat st {};
  Descriptor fd(openForWriting(path, O_RDWR | O_APPEND | O_CREAT, status, st));
  if (!fd.valid()) return status;
  std::string batch;
  char last = '\n';
  // pread leaves the append position alone. An empty file counts as ending in a line end.
  if (st.st_size > 0 && pread(fd.get(), &last, 1, st.st_size - 1) != 1) {
    return failed(FileFault::WriteFailed, path);
  }
  // For example, a file ending "x\r" gets "\n" to finish the pair, one ending "x" gets "\r\n", and
  // one ending "\n" gets nothing.
  if (last == '\r') batch = "\n";
  if (last != '\n' && last != '\r') batch = "\r\n";
  batch.append(bytes);
  if (!writeAll(fd.get(), batch) || fdatasync(fd.get()) != 0) {
    // Leave no half record behind; when even that fails the caller's
    // message is all that is left to do.
    [[maybe_unused]] const int undone = ftruncate(fd.get(), st.st_size);
    return failed(FileFault::WriteFailed, path);
  }
  if (!fd.close()) return failed(FileFault::WriteFailed, path);
  return {};
}

FileStatus emptyFile(const std::string& path) {
  FileStatus status;
  struct stat st {};
  Descriptor fd(openForWriting(path, O_WRONLY | O_CREAT, status, st));
  if (!fd.valid()) return status;
  // Truncation happens only after openForWriting has confirmed a regular file, which is why
  // O_TRUNC is not passed to the open.
  if (ftruncate(fd.get(), 0) != 0) return failed(FileFault::WriteFailed, path);
  return {};
}

FileLock::FileLock(const std::string& lockFile) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  // flock works on a read-only descriptor, so a lock file this user may not write can still carry
  // the lock.
  if (fd_ < 0 && errno == EACCES) fd_ = ::open(lockFile.c_str(), O_RDONLY | kFlags);
  if (fd_ < 0) {
    status_ =
        failed(meansNotRegular(errno) ? FileFault::NotRegular : FileFault::WriteFailed, lockFile);
    return;
  }
  struct stat st {};
  if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    status_ = failed(FileFault::NotRegular, lockFile);
    return;
  }
  int rc;
  // Without LOCK_NB this blocks until the other holder lets go; a wait cut short by a signal is
  // retried.
  while ((rc = flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    ::close(fd_);
    fd_ = -1;
    status_ = failed(FileFault::WriteFailed, lockFile);
  }
}

FileLock::~FileLock() {
  // Closing the descriptor releases the flock.
  if (fd_ >= 0) ::close(fd_);
}

std::string lockFileFor(const std::string& path) { return path + ".lock"; }

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write that reports zero bytes counts as failed, so the loop cannot spin forever.
    if (n == 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool processRuns(pid_t pid) {
  if (pid <= 0) return false;
  // Signal 0 tests for the process without sending anything; EPERM means it exists under another
  // user.
  return kill(pid, 0) == 0 || errno == EPERM;
}

// For example, "fav.txt.1234.3fa9c01e.tmp" loses ".tmp", then the hex "3fa9c01e", leaving the
// digits "1234", which give 1234. At most 9 digits keeps the value within pid_t, and pidDot 0
// refuses a name with nothing before the id.
pid_t temporaryFileOwner(std::string_view name) {
  constexpr std::string_view kTail = ".tmp";
  if (name.size() <= kTail.size() || name.substr(name.size() - kTail.size()) != kTail) return 0;
  name.remove_suffix(kTail.size());
  const auto hexDot = name.rfind('.');
  if (hexDot == std::string_view::npos) return 0;
  const std::string_view hex = name.substr(hexDot + 1);
  if (hex.empty() || hex.size() > 16 || !std::all_of(hex.begin(), hex.end(), isHex)) return 0;
  name = name.substr(0, hexDot);
  const auto pidDot = name.rfind('.');
  if (pidDot == std::string_view::npos || pidDot == 0) return 0;
  const std::string_view digits = name.substr(pidDot + 1);
  if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), isDigit))
    return 0;
  pid_t pid = 0;
  for (char c : digits) pid = pid * 10 + (c - '0');
  return pid;
}

void removeLeftoverTemporaries(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  const int dirFd = dirfd(dir);
  while (dirent* entry = readdir(dir)) {
    const pid_t owner = temporaryFileOwner(entry->d_name);
    // Temporaries of this process or of any running one may be mid-replacement, so they are kept.
    if (owner == 0 || owner == getpid() || processRuns(owner)) continue;
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW makes a link be judged as itself, so only regular files are removed.
    if (fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
      continue;
    unlinkat(dirFd, entry->d_name, 0);
  }
  closedir(dir);
}

bool makeFolders(const std::string& path) {
  std::string partial;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      // Each prefix ending at a '/' is created in turn: "/a/b" tries "" (skipped), then "/a", then
      // "/a/b". An existing entry (EEXIST) is not an error.
      if (!partial.empty() && mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    if (i < path.size()) partial += path[i];
  }
  struct stat st {};
  // EEXIST is also given when a file holds the name, so the final stat confirms a folder is there.
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace vindel
