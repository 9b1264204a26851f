#pragma once

#include <string>
#include <vector>

namespace vindel {

struct FileFilter {
  std::string name;
  std::vector<std::string> patterns;  // "*.htm", ...
};

// Reads a filter text of the form "Name | *.a;*.b; |Other | *.c" into its
// filters: names and patterns trimmed, empty patterns dropped.
std::vector<FileFilter> parseFileFilters(const std::string& text);

// The filters of "Åpne...", the fourth of which is chosen when it opens.
inline constexpr const char* kOpenFileFilters =
    "Websider (*.htm;*.html;*.shtml;*.shtm;*.asp;*.css) | *.htm;*.html;*.shtml;*.shtm;*.asp;*.css; "
    "|Bilder (*.bmp;*.jpg;*.jpeg;*.png;*.gif) | *.bmp;*.jpg;*.jpeg;*.png;*.gif; "
    "|Videoer (*.avi;*.mpg;*.mpeg;*.mov;*.swf) | *.avi;*.mpg;*.mpeg;*.mov;*.swf; "
    "|Alle supporterte filer | "
    "*.avi;*.mpg;*.mpeg;*.bmp;*.jpg;*.jpeg;*.png;*.Gif;*.htm;*.html;*.shtml;*.shtm;*.asp;*.css;*."
    "mov;*.swf; "
    "|Alle filer (*.*) | *.*";
inline constexpr int kOpenFileFilterIndex = 4;  // counted from 1
inline constexpr const char* kOpenFileTitle = "Åpne en fil i Vindel";

}  // namespace vindel
