/*
 * Reads whole regular files and replaces files through a uniquely named temporary beside them. The
 * temporary is synced and renamed over the target, then the folder is synced so the rename itself
 * reaches the disk. Reads and writes retry on EINTR and loop until every byte is handled.
 */
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/core/ProgramFolder.h"

namespace vindel {
namespace {

// write may take fewer bytes than asked, so the loop resumes at done until all are written.
bool writeAll(int fd, const std::string& content) {
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string temporaryNameFor(const std::string& path) {
  // The suffix is unique per process by pid and per call by 32 random bits, e.g.
  // ".1234.9f3a0c1e.tmp"; O_EXCL at open makes a clash fail rather than share a file.
  static std::mt19937_64 rng{std::random_device{}()};
  // Dot, pid, dot, at most eight hex digits and ".tmp" fit well within 32 bytes.
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%d.%llx.tmp", static_cast<int>(getpid()),
                static_cast<unsigned long long>(rng() & 0xffffffffULL));
  return path + suffix;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // Only regular files are read; a folder or device gives nothing.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string content;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return content;
}

bool replaceFileAtomically(const std::string& path, const std::string& content) {
  // Keep the permissions of the file being replaced.
  mode_t mode = 0644;
  struct stat st {};
  const bool existed = stat(path.c_str(), &st) == 0;
  // Only the permission bits, setuid, setgid and sticky included, are carried over; a new file
  // gets 0644 less the umask.
  if (existed) mode = st.st_mode & 07777;

  const std::string temp = temporaryNameFor(path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return false;
  // The umask must not take away what the old file allowed (a group-writable
  // shared file stays group-writable).
  bool ok = (!existed || fchmod(fd, mode) == 0) && writeAll(fd, content) && fsync(fd) == 0;
  // close runs whatever happened before and is checked too, since a deferred write error can
  // surface there.
  ok = (::close(fd) == 0) && ok;
  // On any failure the temporary is removed and the target keeps its old content.
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename has already happened, so failing to open or sync the folder still returns true.
  int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace vindel
