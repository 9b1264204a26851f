#include "common/core/RecentList.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/core/AtomicFile.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DelimitedFields.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/TextCase.h"

namespace vindel {
namespace {

// An open file that is locked against the other processes that append to or
// empty the same file, and closed (which drops the lock) when it goes.
class LockedFile {
 public:
  explicit LockedFile(const std::string& path, int flags)
      : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (fd_ >= 0) {
      while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~LockedFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

  int fd() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool emptyFile(const std::string& path) {
  LockedFile file(path, O_WRONLY | O_CREAT);
  return file.isOpen() && ftruncate(file.fd(), 0) == 0;
}

}  // namespace

RecentList::RecentList(std::vector<std::string> items) {
  for (auto& item : items) append(std::move(item));
}

void RecentList::append(std::string item) {
  keys_.push_back(lowerCaseText(item));
  items_.push_back(std::move(item));
}

void RecentList::clear() {
  items_.clear();
  keys_.clear();
}

RecentList::Change RecentList::SisteLeggTil(std::string_view address) {
  Change change;
  if (address.empty()) return change;
  std::string key = lowerCaseText(address);
  for (std::size_t i = keys_.size(); i-- > 0;) {
    if (keys_[i] == key) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
      change.removed = i;
      break;
    }
  }
  items_.insert(items_.begin(), std::string(address));
  keys_.insert(keys_.begin(), std::move(key));
  change.changed = true;
  return change;
}

std::string recentFilePath() { return programPath("\\recent.adl"); }

std::string encodeRecentRecords(const RecentList& list) {
  std::string bytes;
  const std::size_t count = std::min(list.size(), kRecentItemsWritten);
  for (std::size_t i = 0; i < count; ++i) {
    bytes += '"';
    bytes += cp1252::fromUtf8(list[i]);
    bytes += "\"\r\n";
  }
  return bytes;
}

std::vector<std::string> decodeRecentRecords(std::string_view bytes) {
  const auto kind = cp1252::detectFileText(bytes);
  if (kind == cp1252::FileText::Utf8) bytes.remove_prefix(cp1252::byteOrderMarkLength(bytes));
  std::vector<std::string> items;
  std::vector<std::string_view> fields;
  DelimitedFieldReader reader(bytes);
  while (reader.nextLine(fields)) {
    for (auto field : fields) {
      if (!field.empty()) items.push_back(cp1252::decodeField(field, kind));
    }
  }
  return items;
}

RecentResult SisteLes(const std::string& path, RecentList& list) {
  if (!isRegularFile(path)) return {};
  list.clear();
  auto bytes = readWholeFile(path);
  if (!bytes) return {kRecentReadFailed};
  for (auto& item : decodeRecentRecords(*bytes)) list.append(std::move(item));
  return {};
}

RecentResult SisteTomFil(const std::string& path) {
  return emptyFile(path) ? RecentResult{} : RecentResult{kRecentEmptyFailed};
}

RecentResult SisteSkriv(const std::string& path, const RecentList& list) {
  LockedFile file(path, O_WRONLY | O_CREAT | O_APPEND);
  if (!file.isOpen()) return {kRecentWriteFailed};
  const std::string batch = encodeRecentRecords(list);
  struct stat st {};
  if (fstat(file.fd(), &st) != 0) return {kRecentWriteFailed};
  if (!writeAll(file.fd(), batch)) {
    // Leave no half record behind for the next start to read; when even that
    // fails the message below is all that is left to do.
    [[maybe_unused]] const int undone = ftruncate(file.fd(), st.st_size);
    return {kRecentWriteFailed};
  }
  return {};
}

RecentResult SisteSlett(const std::string& path, RecentList& list) {
  list.clear();
  return emptyFile(path) ? RecentResult{} : RecentResult{kRecentEmptyFailed};
}

}  // namespace vindel
