#pragma once

#include <sys/types.h>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vindel {

// The addresses the user typed, chose with the Go button or opened from a
// file: the drop-down list of the address box, most recent first. The list
// has no length limit while the program runs; the address box mirrors it.
class RecentList {
 public:
  RecentList() = default;
  explicit RecentList(std::vector<std::string> items);

  const std::vector<std::string>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const std::string& operator[](std::size_t i) const { return items_[i]; }

  void append(std::string item);
  void clear();

  // What SisteLeggTil did, so the address box can follow without being
  // rebuilt: the item at `removed` (if any) was taken out, then the address
  // was put in at index 0.
  struct Change {
    bool changed = false;
    std::optional<std::size_t> removed;
  };

  // Puts the address at the top. The list is searched from its end towards
  // the top for an item equal to it without regard to letter case; the first
  // one found is removed. The address goes in at index 0 with the letter case
  // given. An empty address changes nothing. No other normalisation: an
  // address with and without its scheme are different items.
  Change SisteLeggTil(std::string_view address);

  // The indexes of the items that contain the text without regard to letter
  // case, most recent first, at most `limit` of them.
  std::vector<std::size_t> find(std::string_view text, std::size_t limit) const;

 private:
  std::vector<std::string> items_;
  std::vector<std::string> keys_;  // lower-case forms, kept beside the items
};

// The file "recent.adl" in the user's data folder (the program folder, unless
// that is read-only): one record per line, the address in double quotes
// followed by CR LF, in Windows-1252. A quote inside an address is written as
// it is. Each window appends its first 25 items when it closes, so the file
// may hold more, and the same address more than once.
std::string recentFilePath();

inline constexpr std::size_t kRecentItemsWritten = 25;

// Texts of the message boxes the window shows when an operation fails (one
// OK button, no icon, title kRecentTitle).
inline constexpr char kRecentTitle[] = "Vindel Internett";
inline constexpr char kRecentReadFailed[] = "Det oppsto en feil ved lesing av fil.";
inline constexpr char kRecentWriteFailed[] = "Det oppstod en feil ved lagring til fil.";
inline constexpr char kRecentEmptyFailed[] = "Det oppsto en feil ved sletting av fil.";

// The result of a file operation: nothing on success, else the message and
// the file it concerns.
struct RecentResult {
  const char* message = nullptr;
  std::string file;
  bool ok() const { return message == nullptr; }
  // What the message box says: the message, then the file's path.
  std::string text() const;
};

// Reads the file into the list, as it is on disk. Without a file nothing
// changes. Otherwise the list is cleared and every field read becomes one
// item, in file order (fields as in DelimitedFields.h; empty fields and blank
// lines give no item). A file that cannot be read, a link and anything else
// that is no regular file leave the list empty and report kRecentReadFailed.
// Undefined bytes, binary data and missing line ends read as well as they
// can; nothing is refused.
RecentResult SisteLes(const std::string& path, RecentList& list);

// Appends items 0 to 24 of the list as quoted records, creating the file
// when missing. The whole batch goes to the file in one write with the file
// locked, so windows of other processes closing at the same moment never mix
// their lines; a write that fails part-way is taken back. A link or anything
// else that is no regular file is never written through.
RecentResult SisteSkriv(const std::string& path, const RecentList& list);

// Empties the file and the list. The list is cleared even when the file
// cannot be emptied.
RecentResult SisteSlett(const std::string& path, RecentList& list);

// The bytes SisteSkriv appends for the list.
std::string encodeRecentRecords(const RecentList& list);

// The items a file's bytes read as.
std::vector<std::string> decodeRecentRecords(std::string_view bytes);

// One window's share of the recent-address file. A window takes the file's
// records when it opens and gives its own list back when it closes; what it
// took stays on disk until then, so a crash, a kill or a failed write at
// closing never loses a record:
// - take: under the file's lock, the file is moved aside to
//   "recent.adl.<process id>.<n>.taken" and read from there. Files of that
//   kind whose process no longer runs (a window that crashed) are taken
//   along, before the file's own records, into the one taken file.
// - giveBack: the first 25 items are appended to the file; only when that
//   write succeeded is the taken file removed.
// Between the two the file holds only what windows closed since, as before.
class RecentShare {
 public:
  explicit RecentShare(std::string path);
  ~RecentShare();
  RecentShare(const RecentShare&) = delete;
  RecentShare& operator=(const RecentShare&) = delete;

  // SisteLes for a window that opens: fills the list with the records taken
  // (the list is left alone when there are none).
  RecentResult take(RecentList& list);
  // SisteSkriv of "Nytt vindu": appends the first 25 items for the new
  // process and keeps what was taken, because the window stays.
  RecentResult append(const RecentList& list);
  // SisteSkriv of a closing window: appends the first 25 items, then lets go
  // of what was taken. A failed write keeps it on disk.
  RecentResult giveBack(const RecentList& list);
  // SisteSlett: empties the list, the file, what this window took and what
  // windows of ended processes left.
  RecentResult clear(RecentList& list);

  // The file this window took, empty when it holds none.
  const std::string& takenFile() const { return taken_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string taken_;
};

// The process id in the name of a taken file of `path` ("recent.adl.<pid>.<n>.taken"),
// or 0 when the name is no such file.
pid_t recentTakenOwner(const std::string& path, std::string_view name);

}  // namespace vindel
