#pragma once

#include <string_view>

namespace vindel {

// Whether the text has the form of a URL: a scheme of at least two
// characters, each a letter, a digit, "+", "-" or ".", followed by a colon
// ("http://...", "file:///...", "ftp://...", "mailto:..."). Nothing after the
// colon is checked. A drive letter ("c:\\x") has a one-character scheme and is
// not a URL; neither is text with blanks before the scheme.
bool PathIsURL(std::string_view text);

}  // namespace vindel
