// The open-file filter text: any text gives trimmed names and non-empty
// patterns, and the filters written back in the same form read the same.
#include "browser/core/FileFilters.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace vindel;

bool trimmed(const std::string& s) {
  return s.empty() ||
         (s.front() != ' ' && s.front() != '\t' && s.back() != ' ' && s.back() != '\t');
}

// Builds the text that joins filters with "|" and ends each pattern with ";", so a filter "Text"
// with "*.txt" and "*.md" becomes "Text|*.txt;*.md;". The last ";" leaves an empty tail that the
// parse at 559 must drop.
std::string filterText(const std::vector<FileFilter>& filters) {
  std::string text;
  for (std::size_t i = 0; i < filters.size(); ++i) {
    if (i) text += '|';
    text += filters[i].name + '|';
    for (const auto& pattern : filters[i].patterns) text += pattern + ';';
  }
  return text;
}

// Compares only names and patterns, position by position, so any other FileFilter fields play no
// part in the round trip.
bool sameFilters(const std::vector<FileFilter>& a, const std::vector<FileFilter>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].patterns != b[i].patterns) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::bytesOf(data, size));
  const auto filters = parseFileFilters(text);
  for (const auto& filter : filters) {
    FUZZ_CHECK(trimmed(filter.name));
    FUZZ_CHECK(filter.name.find('|') == std::string::npos);
    for (const auto& pattern : filter.patterns) {
      FUZZ_CHECK(!pattern.empty() && trimmed(pattern));
      FUZZ_CHECK(pattern.find_first_of("|;") == std::string::npos);
    }
  }
  // Closes the loop: the parsed filters, written back in the same form, must parse to the same
  // list.
  FUZZ_CHECK(sameFilters(parseFileFilters(filterText(filters)), filters));
  return 0;
}
