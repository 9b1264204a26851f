/*
 * Splits a byte buffer into lines and each line into comma-separated fields, where every field is
 * a view into the caller's bytes, so that buffer must outlive the views. nextLine finds the next
 * line end, hands the line to splitLine, then steps past CR LF, a lone CR or a lone LF. pos_ is
 * the only state carried from one call to the next.
 */
#include "platform/core/DelimitedFields.h"

namespace vindel {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

bool DelimitedFieldReader::nextLine(std::vector<std::string_view>& fields) {
  fields.clear();
  // An empty buffer gives no lines. A buffer ending in a line end gives no extra empty line after
  // it: for "a\n", pos_ reaches 2, the size, after the first call.
  if (pos_ >= bytes_.size()) return false;
  // A plain scan: find_first_of looks each byte up in the set of two.
  std::size_t end = pos_;
  while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
  splitLine(bytes_.substr(pos_, end - pos_), fields);
  pos_ = end;
  // For "a\r\nb" both CR and LF are consumed, so "b" is the next line rather than an empty one.
  if (pos_ < bytes_.size() && bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  } else if (pos_ < bytes_.size()) {
    ++pos_;  // a lone LF
  }
  return true;
}

void DelimitedFieldReader::splitLine(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t pos = 0;
  bool afterComma = false;
  for (;;) {
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    if (pos == line.size()) {
      // This flag is why "a," gives two fields, "a" and "", while a blank line gives none.
      if (afterComma) fields.emplace_back();
      return;
    }
    std::size_t comma;
    if (line[pos] == '"') {
      std::size_t close = line.find('"', pos + 1);
      if (close == std::string_view::npos) {
        fields.push_back(line.substr(pos + 1));
        return;
      }
      fields.push_back(line.substr(pos + 1, close - pos - 1));
      comma = line.find(',', close + 1);
    } else {
      comma = line.find(',', pos);
      // Leading blanks were already skipped, so the trim only removes trailing ones: " a b ,c"
      // gives "a b" and "c".
      fields.push_back(trimBlanks(line.substr(
          pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos)));
    }
    if (comma == std::string_view::npos) return;
    pos = comma + 1;
    afterComma = true;
  }
}

}  // namespace vindel
