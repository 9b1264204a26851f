/*
 * Parses the '|'-separated text of an open-file dialog into named filters. Fields are taken in
 * name-and-patterns pairs, and each pattern list is split on ';' and trimmed.
 */
#include "browser/core/FileFilters.h"

namespace vindel {
namespace {

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  // A string of only blanks, or an empty one, gives "".
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    auto pos = s.find(sep, start);
    // Empty fields are kept, so "a||b" gives three parts and the name/pattern pairing stays in
    // step.
    parts.push_back(s.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
    if (pos == std::string::npos) break;
    start = pos + 1;
  }
  return parts;
}

}  // namespace

std::vector<FileFilter> parseFileFilters(const std::string& text) {
  std::vector<FileFilter> filters;
  auto fields = split(text, '|');
  // A final name with no pattern field after it is dropped: 5 fields make 2 filters.
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    FileFilter filter{trim(fields[i]), {}};
    for (const auto& p : split(fields[i + 1], ';')) {
      auto pattern = trim(p);
      if (!pattern.empty()) filter.patterns.push_back(pattern);
    }
    filters.push_back(std::move(filter));
  }
  return filters;
}

}  // namespace vindel
