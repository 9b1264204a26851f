#pragma once

// The one way the programs read, write and lock the user's files (the
// favourites, the recent-address list, the settings store). Anyone who can
// write the shared program folder can plant a symbolic link or a pipe under
// one of their names, so nothing here is ever written through a link or into
// anything but a regular file.

#include <sys/types.h>

#include <string>
#include <string_view>

namespace vindel {

// Why an operation on a user file failed.
enum class FileFault {
  None,
  NotRegular,   // a symbolic link, a folder, a pipe or a device where the file should be
  Unreadable,   // it is there but cannot be read (no permission, an I/O error)
  WriteFailed,  // it cannot be created or written (a folder that cannot be written, a full disk)
};

// The result of an operation: nothing wrong, or the fault and the file it
// concerns (the data file, or its lock file).
struct FileStatus {
  FileFault fault = FileFault::None;
  std::string file;
  bool ok() const { return fault == FileFault::None; }
};

enum class Links { Follow, Refuse };

// What reading a file found.
struct FileRead {
  enum Status { Read, Missing, NotRegular, Unreadable };
  Status status = Missing;
  std::string bytes;  // the whole file when Read
};

// The whole file. A link counts as NotRegular unless `links` is Follow; a
// pipe or a device is never opened for long (no read of it can hang).
FileRead readUserFile(const std::string& path, Links links = Links::Refuse);

// Replaces the file's content so that a crash or a full disk at any moment
// leaves either the old file or the new one: the bytes go to a temporary file
// "<path>.<process id>.<random>.tmp" in the same folder, are flushed to disk,
// and the temporary is renamed over the old name, whose permissions it keeps.
// A link or anything else but a regular file at the path is refused
// (NotRegular) and left as it is; any other failure is WriteFailed, and the
// old file is then untouched.
FileStatus replaceFileAtomically(const std::string& path, std::string_view content);

// Appends the bytes in one go, creating the file when missing, and flushes
// them. A write that fails part-way is taken back. When the file does not
// end with a line end (a writer was killed in the middle of its write), the
// bytes start on a line of their own, so that the cut record cannot swallow
// the first new one. The caller holds the file's lock.
FileStatus appendToFile(const std::string& path, std::string_view bytes);

// Empties the file, creating it when missing.
FileStatus emptyFile(const std::string& path);

// An exclusive lock between processes, held on a side file (the data files
// themselves are replaced by rename, so they cannot carry it) until the
// object goes. Waits for a lock held elsewhere. A lock file that another
// user created and this one may not write still locks (it is opened for
// reading).
class FileLock {
 public:
  explicit FileLock(const std::string& lockFile);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Why it is not held.
  const FileStatus& status() const { return status_; }

 private:
  int fd_ = -1;
  FileStatus status_;
};

// The lock file of a data file: "<path>.lock".
std::string lockFileFor(const std::string& path);

// Writes every byte, going on after short writes and interruptions.
bool writeAll(int fd, std::string_view bytes);

// Whether a process with this id runs (of any user).
bool processRuns(pid_t pid);

// The process id in a temporary file's name ("<name>.<pid>.<hex>.tmp"), or
// 0 when the name is not one of ours.
pid_t temporaryFileOwner(std::string_view name);

// Removes the temporary files that replacements killed part-way left in the
// folder, when the process that made them no longer runs. Links and other
// entries that are no regular files are left alone.
void removeLeftoverTemporaries(const std::string& folder);

// Creates the folder and its parents (mode 0700) as needed.
bool makeFolders(const std::string& path);

}  // namespace vindel
