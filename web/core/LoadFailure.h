#pragma once

// Which addresses the engine loads itself, and what the user is told when a
// load cannot go on.

#include <string>

namespace vindel {

// The scheme of an address in lower case ("MailTo:a@b.no" -> "mailto"); empty
// when the text has none.
std::string schemeOf(const std::string& address);

// Whether the engine shows addresses of this (lower-case) scheme itself. The
// others (mailto, tel, magnet, ...) belong to the desktop's programs.
bool engineShowsScheme(const std::string& scheme);

// Whether the engine shows what was typed, completed as the address box
// completes it; false for nothing to go to and for the desktop's schemes.
bool engineShowsAddress(const std::string& typed);

// The message for a page whose server showed a certificate that cannot be
// trusted; `problems` are GIO's GTlsCertificateFlags. Short enough for the
// load-error message's box: the two most serious problems are named.
std::string certificateProblemText(const std::string& host, unsigned problems);

// The message for an address of a scheme that no program of the desktop opens.
std::string noProgramForSchemeText(const std::string& scheme);

}  // namespace vindel
