#pragma once

#include <string>
#include <string_view>

namespace vindel {

// The lower-case form of UTF-8 text, used where addresses and names are
// compared without regard to letter case. ASCII is lowered directly; other
// letters ("Æ", "Ø", "Å", ...) through GLib's Unicode tables. Bytes that are
// not valid UTF-8 are left as they are.
std::string lowerCaseText(std::string_view text);

}  // namespace vindel
