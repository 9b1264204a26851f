#pragma once

#include <string>

namespace vindel {

// Vindel as the desktop's web browser: the program that opens web addresses
// and HTML files from other programs.

// The kinds of content a browser is the default for.
inline constexpr const char* kBrowserContentTypes[] = {"x-scheme-handler/http",
                                                       "x-scheme-handler/https", "text/html"};

// Whether the desktop opens http, https and HTML with this program.
bool isDefaultBrowser();

// Makes this program the desktop's choice for them. An installed program
// registers its own desktop entry; a program folder elsewhere first puts a
// desktop entry naming its own path among the user's applications. Empty on
// success, else what went wrong.
std::string makeDefaultBrowser();

}  // namespace vindel
