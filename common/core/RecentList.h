#pragma once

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

 private:
  std::vector<std::string> items_;
  std::vector<std::string> keys_;  // lower-case forms, kept beside the items
};

// The file "recent.adl" in the program folder: one record per line, the
// address in double quotes followed by CR LF, in Windows-1252. A quote inside
// an address is written as it is. Each window appends its first 25 items when
// it closes, so the file may hold more, and the same address more than once.
std::string recentFilePath();

inline constexpr std::size_t kRecentItemsWritten = 25;

// Texts of the message boxes the window shows when an operation fails (one
// OK button, no icon, title kRecentTitle).
inline constexpr char kRecentTitle[] = "Vindel Internett";
inline constexpr char kRecentReadFailed[] = "Det oppsto en feil ved lesing av fil.";
inline constexpr char kRecentWriteFailed[] = "Det oppstod en feil ved lagring til fil.";
inline constexpr char kRecentEmptyFailed[] = "Det oppsto en feil ved sletting av fil.";

// The result of a file operation: nothing on success, else the text to show.
struct RecentResult {
  const char* message = nullptr;
  bool ok() const { return message == nullptr; }
};

// Fills the list from the file. Without a regular file at the path nothing
// changes. Otherwise the list is cleared and every field read becomes one
// item, in file order (fields as in DelimitedFields.h; empty fields and blank
// lines give no item). A file that cannot be read leaves the list empty and
// reports kRecentReadFailed. Undefined bytes, binary data and missing line
// ends read as well as they can; nothing is refused.
RecentResult SisteLes(const std::string& path, RecentList& list);

// Empties the file, creating it when missing. The window then sets the
// address box's text to the current address whatever the result.
RecentResult SisteTomFil(const std::string& path);

// Appends items 0 to 24 of the list as quoted records, creating the file
// when missing. The whole batch goes to the file in one write with the file
// locked, so windows of other processes closing at the same moment never mix
// their lines; a write that fails part-way is taken back.
RecentResult SisteSkriv(const std::string& path, const RecentList& list);

// Empties the file and the list. The list is cleared even when the file
// cannot be emptied.
RecentResult SisteSlett(const std::string& path, RecentList& list);

// The bytes SisteSkriv appends for the list.
std::string encodeRecentRecords(const RecentList& list);

// The items a file's bytes read as.
std::vector<std::string> decodeRecentRecords(std::string_view bytes);

}  // namespace vindel
