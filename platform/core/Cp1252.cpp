/*
 * Converts between Windows-1252 bytes and UTF-8 and judges which of the two a file holds. Decoding
 * maps each byte to a code point and appends it as UTF-8. Bytes 0x80 to 0x9F go through a table;
 * every other byte maps to itself. Encoding walks the text with decodeAt, which validates each
 * UTF-8 sequence, and turns each code point back into a byte through byteFor, the table's inverse.
 * isValidUtf8 and canEncode use the same decodeAt, so all three agree on what valid UTF-8 is.
 */
#include "platform/core/Cp1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vindel::cp1252 {
namespace {

// Code points of the bytes 0x80 to 0x9F. The undefined bytes keep the C1
// control of the same number.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr char kReplacement = '?';

// Outside 0x80 to 0x9F byte and code point are equal, e.g. byte 0xE6 gives code point 0xE6.
char32_t codePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighTable[byte - 0x80];
  return byte;
}

// Below 0x80 and from 0xA0 to 0xFF the code point is its own byte. Anything else has a byte only
// if the 32-entry table holds it, at 0x80 plus its index.
std::optional<unsigned char> byteFor(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHighTable.size(); ++i) {
    if (kHighTable[i] == cp) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

struct Decoded {
  char32_t cp;
  std::size_t length;  // 0 when the bytes at the position are not valid UTF-8
};

// Decodes one character at `pos`, refusing overlong forms, surrogates and
// anything beyond U+10FFFF.
Decoded decodeAt(std::string_view s, std::size_t pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) return {b0, 1};
  std::size_t length;
  char32_t cp;
  char32_t minimum;
  // The lead byte's top bits give the length: 110xxxxx two bytes, 1110xxxx three, 11110xxx four. A
  // continuation byte or 0xF8 and above as lead is refused.
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, cp = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, cp = b0 & 0x07, minimum = 0x10000;
  } else {
    return {0, 0};
  }
  // A sequence cut short by the end of the text is invalid.
  if (s.size() - pos < length) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return {0, 0};
    cp = (cp << 6) | (b & 0x3F);
  }
  // minimum rejects overlong forms: C0 80 builds cp 0, below 0x80, and is refused.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
  return {cp, length};
}

}  // namespace

std::string toUtf8(std::string_view bytes) {
  std::string out;
  // Non-ASCII bytes grow to two or three UTF-8 bytes; the reserve allows extra room of one byte in
  // eight.
  out.reserve(bytes.size() + bytes.size() / 8);
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Runs of ASCII, the bulk of every address, are copied whole.
    std::size_t run = pos;
    while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) ++run;
    out.append(bytes.data() + pos, run - pos);
    if (run == bytes.size()) break;
    // Each non-ASCII byte becomes exactly one code point, so none is dropped.
    appendUtf8(out, codePointOf(static_cast<unsigned char>(bytes[run])));
    pos = run + 1;
  }
  return out;
}

std::string fromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    Decoded d = decodeAt(text, pos);
    // An invalid lead costs one '?' and the scan resumes at the very next byte, so an F0 followed
    // by "ab" gives "?ab".
    if (d.length == 0) {
      out += kReplacement;
      ++pos;
      continue;
    }
    auto byte = byteFor(d.cp);
    // A valid character without a byte, e.g. U+4E2D, becomes one '?' for all three of its bytes.
    out += byte ? static_cast<char>(*byte) : kReplacement;
    pos += d.length;
  }
  return out;
}

bool canEncode(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    Decoded d = decodeAt(text, pos);
    // Stops at the first invalid sequence or missing byte, where fromUtf8 would go on with '?'.
    if (d.length == 0 || !byteFor(d.cp)) return false;
    pos += d.length;
  }
  return true;
}

bool isValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Plain ASCII runs are the common case in these files.
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    Decoded d = decodeAt(bytes, pos);
    if (d.length == 0) return false;
    pos += d.length;
  }
  return true;
}

std::size_t byteOrderMarkLength(std::string_view bytes) {
  // substr clamps, so input shorter than three bytes compares unequal and gives 0.
  return bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

FileText detectFileText(std::string_view bytes) {
  if (byteOrderMarkLength(bytes) == 3) return FileText::Utf8;
  bool nonAscii = false;
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      nonAscii = true;
      break;
    }
  }
  // Pure ASCII reads as Windows-1252, where both readings agree. Bytes C3 A6 pass validation and
  // give Utf8; a lone E6 fails and gives Windows1252.
  return nonAscii && isValidUtf8(bytes) ? FileText::Utf8 : FileText::Windows1252;
}

std::string decodeField(std::string_view bytes, FileText kind) {
  // A field that is not valid UTF-8 falls back to Windows-1252 even in a UTF-8 file, so each field
  // is judged on its own.
  if (kind == FileText::Utf8 && isValidUtf8(bytes)) return std::string(bytes);
  return toUtf8(bytes);
}

// Assumes cp is at most U+10FFFF, since four bytes carry 21 bits; e.g. U+00E6 appends C3 A6.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace vindel::cp1252
