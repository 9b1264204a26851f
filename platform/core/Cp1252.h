#pragma once

#include <string>
#include <string_view>

namespace vindel::cp1252 {

// Text in the program is UTF-8; the user data files (favourites, recent
// addresses) hold Windows-1252 bytes, one byte per character, so that files
// written by older copies of the program stay readable.

// Windows-1252 bytes to UTF-8. Never fails and never drops a byte: the five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as
// the C1 control characters of the same number (U+0081 ...), as the old
// platform's own conversion did, so they survive a read and a write unchanged.
std::string toUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. A character the code page lacks is written as
// "?", the code page's replacement character; so is every byte of input that
// is not valid UTF-8. U+0081, U+008D, U+008F, U+0090 and U+009D go back to
// their single bytes.
std::string fromUtf8(std::string_view text);

// True when every character of the UTF-8 text has a byte of its own in the
// code page, so that fromUtf8 loses nothing.
bool canEncode(std::string_view text);

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF). Embedded zero bytes are allowed.
bool isValidUtf8(std::string_view bytes);

// How the text of a hand-editable file is to be read. The program writes
// Windows-1252, but a desktop text editor saves new non-ASCII text as UTF-8.
// A file that is valid UTF-8 and holds a non-ASCII byte (or starts with the
// UTF-8 byte-order mark) is taken as UTF-8; anything else as Windows-1252.
// Windows-1252 text only passes as UTF-8 when it holds sequences such as "Ã¦",
// which real names and addresses do not.
enum class FileText { Windows1252, Utf8 };
FileText detectFileText(std::string_view bytes);

// The bytes of one field of such a file as UTF-8.
std::string decodeField(std::string_view bytes, FileText kind);

// Appends one code point to UTF-8 text.
void appendUtf8(std::string& out, char32_t cp);

// The number of bytes of the UTF-8 byte-order mark at the start, 0 or 3.
std::size_t byteOrderMarkLength(std::string_view bytes);

}  // namespace vindel::cp1252
