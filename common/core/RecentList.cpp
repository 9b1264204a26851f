/*
 * Keeps the address box's recent list in memory with a lower-case key beside each item, and reads,
 * appends to and empties the shared recent-address file while holding its lock file. RecentShare
 * lets a window move the file's records aside into its own ".taken" file when it opens. Taken
 * files left by processes that no longer run are merged into it. The window's taken file is
 * removed only after its list has been appended back. A process-wide set holds the taken files of
 * this process's live windows, so abandonedTakenFiles can tell a leftover from a file still in
 * use.
 */
#include "common/core/RecentList.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/core/Cp1252.h"
#include "platform/core/DelimitedFields.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/TextCase.h"
#include "platform/core/UserFile.h"

namespace vindel {
namespace {

// Both recentTakenOwner and take rely on this exact suffix, so taken files named with any other
// spelling are never recognised.
constexpr std::string_view kTakenTail = ".taken";

// The taken files of this process's windows that are still open. A taken
// file with this process's id that is not one of them was left by an earlier
// process that had the same id.
std::set<std::string>& openTakenFiles() {
  // A function-local static is built on first use and is shared by every RecentShare in the
  // process.
  static std::set<std::string> files;
  return files;
}

std::string fileNameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool endsWithLineEnd(std::string_view bytes) {
  return bytes.empty() || bytes.back() == '\n' || bytes.back() == '\r';
}

struct Taken {
  std::string path;
  std::string bytes;
};

// The taken files whose windows are gone, oldest first.
std::vector<std::string> abandonedTakenFiles(const std::string& path) {
  std::vector<std::pair<struct timespec, std::string>> found;
  const std::string folder = folderOf(path);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return {};
  while (dirent* entry = readdir(dir)) {
    const pid_t owner = recentTakenOwner(path, entry->d_name);
    if (owner == 0) continue;
    const std::string file = folder + "/" + entry->d_name;
    // A file with this process's id counts as open only while a live RecentShare has registered
    // it. For another id, what processRuns reports for that process decides.
    const bool open = owner == getpid() ? openTakenFiles().count(file) > 0 : processRuns(owner);
    struct stat st {};
    // lstat is used rather than stat, so a symbolic link named like a taken file is skipped rather
    // than followed.
    if (open || lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    found.emplace_back(st.st_mtim, file);
  }
  closedir(dir);
  // Files are ordered by modification time, seconds then nanoseconds, with the path breaking ties.
  // Older leftovers therefore come first in the joined records.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.first.tv_sec != b.first.tv_sec) return a.first.tv_sec < b.first.tv_sec;
    if (a.first.tv_nsec != b.first.tv_nsec) return a.first.tv_nsec < b.first.tv_nsec;
    return a.second < b.second;
  });
  std::vector<std::string> files;
  for (auto& [time, file] : found) files.push_back(std::move(file));
  return files;
}

bool isAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The bytes of several files as one file that reads as all their records in
// order. Text beyond ASCII is joined as UTF-8 behind a byte-order mark, each
// file converted from the encoding it reads in, so that no file is read in
// another's encoding.
std::string joinRecordFiles(const std::vector<Taken>& parts) {
  const bool ascii = std::all_of(parts.begin(), parts.end(),
                                 [](const Taken& part) { return isAscii(part.bytes); });
  // If any part has a byte of 0x80 or above, the output starts with a UTF-8 byte-order mark so
  // decodeRecentRecords reads it as UTF-8. Pure ASCII is left unmarked.
  std::string joined = ascii ? "" : "\xEF\xBB\xBF";
  for (const auto& part : parts) {
    std::string_view bytes = part.bytes;
    if (ascii) {
      joined.append(bytes);
    } else if (cp1252::detectFileText(bytes) == cp1252::FileText::Utf8) {
      // Each part's own mark is stripped, so only the leading one remains.
      bytes.remove_prefix(cp1252::byteOrderMarkLength(bytes));
      joined.append(bytes);
    } else {
      joined += cp1252::toUtf8(bytes);
    }
    // A part whose last record lacks a line end gets CR LF, so it cannot run into the next part's
    // first record. For example, parts "\"a\"" and "\"b\"\r\n" join as "\"a\"\r\n\"b\"\r\n". An
    // empty result so far gets nothing added.
    if (!endsWithLineEnd(joined)) joined += "\r\n";
  }
  return joined;
}

RecentResult fault(const char* message, const FileStatus& status) { return {message, status.file}; }

}  // namespace

RecentList::RecentList(std::vector<std::string> items) {
  for (auto& item : items) append(std::move(item));
}

void RecentList::append(std::string item) {
  // keys_ stays index-parallel to items_, so every insert or erase must be made on both.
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
  // Decrementing in the condition ends the loop after index 0 without unsigned underflow. For
  // example, with ["B","a","A"] and "a", index 2 matches, removed is 2, and the result is
  // ["a","B","a"]: only one duplicate goes.
  for (std::size_t i = keys_.size(); i-- > 0;) {
    if (keys_[i] == key) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
      // This is the index before the insertion, so a follower must remove at it first and then
      // insert at 0.
      change.removed = i;
      break;
    }
  }
  items_.insert(items_.begin(), std::string(address));
  keys_.insert(keys_.begin(), std::move(key));
  change.changed = true;
  return change;
}

std::vector<std::size_t> RecentList::find(std::string_view text, std::size_t limit) const {
  const std::string key = lowerCaseText(text);
  std::vector<std::size_t> found;
  // An empty text lowers to an empty key that every item contains, which yields the first `limit`
  // indexes. A limit of 0 yields none.
  for (std::size_t i = 0; i < keys_.size() && found.size() < limit; ++i) {
    if (keys_[i].find(key) != std::string::npos) found.push_back(i);
  }
  return found;
}

std::string recentFilePath() { return userDataPath("recent.adl"); }

std::string RecentResult::text() const {
  if (!message) return {};
  return file.empty() ? std::string(message) : std::string(message) + "\n" + file;
}

std::string encodeRecentRecords(const RecentList& list) {
  std::string bytes;
  const std::size_t count = std::min(list.size(), kRecentItemsWritten);
  for (std::size_t i = 0; i < count; ++i) {
    bytes += '"';
    // Items are held as UTF-8 in memory and written as Windows-1252.
    bytes += cp1252::fromUtf8(list[i]);
    bytes += "\"\r\n";
  }
  return bytes;
}

std::vector<std::string> decodeRecentRecords(std::string_view bytes) {
  const auto kind = cp1252::detectFileText(bytes);
  // Only UTF-8 text has a byte-order mark to strip. The detected kind is still passed on so each
  // field is converted from that encoding.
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

namespace {

void fill(RecentList& list, std::string_view bytes) {
  list.clear();
  for (auto& item : decodeRecentRecords(bytes)) list.append(std::move(item));
}

// The caller must already hold the lock for path, as SisteSkriv and giveBack do.
RecentResult appendLocked(const std::string& path, const RecentList& list) {
  const FileStatus written = appendToFile(path, encodeRecentRecords(list));
  return written.ok() ? RecentResult{} : fault(kRecentWriteFailed, written);
}

}  // namespace

RecentResult SisteLes(const std::string& path, RecentList& list) {
  FileRead read = readUserFile(path);
  switch (read.status) {
    case FileRead::Missing:
    case FileRead::NotRegular:
      return {};
    case FileRead::Unreadable:
      // Clearing here means a failed read never leaves stale items on show.
      list.clear();
      return {kRecentReadFailed, path};
    case FileRead::Read:
      break;
  }
  fill(list, read.bytes);
  return {};
}

RecentResult SisteSkriv(const std::string& path, const RecentList& list) {
  FileLock lock(lockFileFor(path));
  if (!lock.held()) return fault(kRecentWriteFailed, lock.status());
  return appendLocked(path, list);
}

RecentResult SisteSlett(const std::string& path, RecentList& list) {
  // Clearing comes before the lock, so the list is emptied even when locking fails.
  list.clear();
  FileLock lock(lockFileFor(path));
  if (!lock.held()) return fault(kRecentEmptyFailed, lock.status());
  const FileStatus emptied = emptyFile(path);
  return emptied.ok() ? RecentResult{} : fault(kRecentEmptyFailed, emptied);
}

pid_t recentTakenOwner(const std::string& path, std::string_view name) {
  // For example, path "/x/recent.adl" and name "RECENT.ADL.123.4.taken" match "recent.adl."
  // without regard to case and ".taken" exactly, leaving "123.4", so 123 is returned.
  const std::string base = fileNameOf(path) + ".";
  if (name.size() <= base.size() + kTakenTail.size() ||
      strncasecmp(name.data(), base.data(), base.size()) != 0 ||
      name.substr(name.size() - kTakenTail.size()) != kTakenTail) {
    return 0;
  }
  name = name.substr(base.size(), name.size() - base.size() - kTakenTail.size());
  const auto dot = name.find('.');
  // The id must have one to nine digits, which keeps the sum below 2^31. The serial after the dot
  // needs at least one digit.
  if (dot == std::string_view::npos || dot == 0 || dot > 9 || dot + 1 == name.size()) return 0;
  auto digits = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(name.substr(0, dot)) || !digits(name.substr(dot + 1))) return 0;
  pid_t pid = 0;
  for (char c : name.substr(0, dot)) pid = pid * 10 + (c - '0');
  return pid;
}

RecentShare::RecentShare(std::string path) : path_(std::move(path)) {}

RecentShare::~RecentShare() {
  // A window that goes without giving its list back leaves what it took for
  // the next window that opens, in this process or another.
  if (!taken_.empty()) openTakenFiles().erase(taken_);
}

RecentResult RecentShare::take(RecentList& list) {
  // The whole take runs under the lock, so two windows never move the same file.
  FileLock lock(lockFileFor(path_));
  if (!lock.held()) return fault(kRecentReadFailed, lock.status());
  RecentResult problem;
  std::vector<Taken> parts;
  std::vector<std::string> sources = abandonedTakenFiles(path_);
  // The main file goes last, so its records follow those of ended windows.
  sources.push_back(path_);
  for (const auto& source : sources) {
    FileRead read = readUserFile(source);
    if (read.status == FileRead::Read) {
      parts.push_back({source, std::move(read.bytes)});
    } else if (read.status == FileRead::Unreadable && problem.ok()) {
      problem = {kRecentReadFailed, source};
    }
  }
  // When nothing was read, the list stays as it was. The result is then success or the first read
  // error.
  if (parts.empty()) return problem;

  // The serial, shared by all RecentShare objects, keeps several windows of one process apart.
  static int serial = 0;
  const std::string taken =
      path_ + "." + std::to_string(getpid()) + "." + std::to_string(++serial) + ".taken";
  // A single part is used as it is, without re-encoding.
  const std::string bytes = parts.size() == 1 ? parts[0].bytes : joinRecordFiles(parts);
  fill(list, bytes);
  bool moved = false;
  if (parts.size() == 1) {
    // With one source, that file, either the main file or a lone leftover, is renamed rather than
    // rewritten.
    moved = std::rename(parts[0].path.c_str(), taken.c_str()) == 0;
  } else if (replaceFileAtomically(taken, bytes).ok()) {
    // A crash before the last of these leaves records twice, never none.
    for (const auto& part : parts) {
      if (part.path != taken) ::unlink(part.path.c_str());
    }
    moved = true;
  }
  // The list was already filled. When the move fails, taken_ stays empty, so giveBack removes
  // nothing and the sources keep their records.
  if (!moved) return problem.ok() ? RecentResult{kRecentEmptyFailed, path_} : problem;
  taken_ = taken;
  // Registering the file makes abandonedTakenFiles in this process treat it as open.
  openTakenFiles().insert(taken_);
  return problem;
}

RecentResult RecentShare::append(const RecentList& list) { return SisteSkriv(path_, list); }

RecentResult RecentShare::giveBack(const RecentList& list) {
  FileLock lock(lockFileFor(path_));
  if (!lock.held()) return fault(kRecentWriteFailed, lock.status());
  RecentResult result = appendLocked(path_, list);
  // The taken file is removed only after the append succeeded, so a failed write still leaves its
  // records on disk.
  if (result.ok() && !taken_.empty()) {
    ::unlink(taken_.c_str());
    openTakenFiles().erase(taken_);
    taken_.clear();
  }
  return result;
}

RecentResult RecentShare::clear(RecentList& list) {
  list.clear();
  FileLock lock(lockFileFor(path_));
  if (!lock.held()) return fault(kRecentEmptyFailed, lock.status());
  if (!taken_.empty()) {
    ::unlink(taken_.c_str());
    openTakenFiles().erase(taken_);
    taken_.clear();
  }
  // Leftovers of ended processes are deleted too, so the next take cannot merge them back after a
  // clear.
  for (const auto& file : abandonedTakenFiles(path_)) ::unlink(file.c_str());
  const FileStatus emptied = emptyFile(path_);
  return emptied.ok() ? RecentResult{} : fault(kRecentEmptyFailed, emptied);
}

}  // namespace vindel
