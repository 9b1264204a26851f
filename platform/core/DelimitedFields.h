#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vindel {

// The reader of comma-separated, optionally quoted text shared by the
// favourites file and the recent-address file. It works on raw bytes; the
// callers decode each field (see Cp1252.h).
//
// Lines: CR LF ends a line. So do a lone LF and a lone CR, because a desktop
// text editor on this system saves LF line ends, and a file must not read as
// one endless line when edited there.
//
// Fields of a line:
// - Blanks and tabs before a field are skipped.
// - A field that starts with a double quote runs to the next double quote;
//   commas and blanks inside belong to it. Anything after the closing quote up
//   to the next comma or the line end is ignored. A quote that is not closed
//   on its line ends at the line end, so one stray quote cannot swallow the
//   rest of the file.
// - Any other field runs to the next comma or the line end, with blanks and
//   tabs at both ends removed.
// - A comma at the end of a line is followed by one more, empty, field.
// - A line that holds nothing but blanks and tabs has no fields.
class DelimitedFieldReader {
 public:
  explicit DelimitedFieldReader(std::string_view bytes) : bytes_(bytes) {}

  // Splits the next line into `fields` (views into the bytes given to the
  // constructor). False once every line has been read.
  bool nextLine(std::vector<std::string_view>& fields);

  // Splits one line that holds no line end.
  static void splitLine(std::string_view line, std::vector<std::string_view>& fields);

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace vindel
