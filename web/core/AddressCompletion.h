#pragma once

#include <string>

namespace vindel {

// Turns what a user typed into an address the engine can load, the way a
// browser does: text with a scheme is kept, an absolute path becomes a file
// address, anything else is taken as a web host ("vg.no" -> "http://vg.no").
// Surrounding blanks are dropped; blank text gives an empty result.
std::string completeAddress(const std::string& typed);

// True when the text starts with a scheme of two or more characters
// (letters, digits, "+", "-", ".") followed by a colon.
bool hasScheme(const std::string& text);

}  // namespace vindel
