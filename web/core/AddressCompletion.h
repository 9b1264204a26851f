#pragma once

#include <string>

namespace vindel {

// Turns what a user typed into an address the engine can load, the way a
// browser does: text with a scheme is kept ("mailto:a@b.no", "tel:112"), an
// absolute path becomes a file address, anything else is taken as a web host
// ("vg.no" -> "http://vg.no", "localhost:8080" -> "http://localhost:8080").
// Surrounding blanks are dropped; blank text gives an empty result.
std::string completeAddress(const std::string& typed);

// True when the text starts with a scheme of two or more characters
// (letters, digits, "+", "-", ".") followed by a colon.
bool hasScheme(const std::string& text);

}  // namespace vindel
