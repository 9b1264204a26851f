/*
 * Tests conversion between UTF-8 text and single-byte Windows-1252 bytes. fromUtf8 and toUtf8 must
 * round-trip letters, punctuation and every byte value, and must put a '?' for each character the
 * code page lacks or each broken UTF-8 byte. detectFileText decides how a file's bytes are read,
 * and decodeField falls back when a field turns out not to be UTF-8. canEncode and isValidUtf8 are
 * checked alongside, so each row pins both the conversion and the yes/no answer.
 */
#include "platform/core/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace vindel::cp1252 {
namespace {

// Each row must convert both ways and be reported encodable. The three-byte string with a zero in
// the middle shows that a zero byte passes through both directions as data and does not end the
// text.
TEST(Cp1252, LettersAndSymbolsBothWays) {
  struct {
    const char* utf8;
    std::string bytes;
  } cases[] = {
      {"http://vg.no", "http://vg.no"},
      {"æøå", "\xE6\xF8\xE5"},
      {"ÆØÅ", "\xC6\xD8\xC5"},
      {"Blåbær-søk",
       "Bl\xE5"
       "b\xE6r-s\xF8k"},
      {"€ – “sitat” …", "\x80 \x96 \x93sitat\x94 \x85"},
      {"ŠšŽžŒœŸƒ™", "\x8A\x9A\x8E\x9E\x8C\x9C\x9F\x83\x99"},
      {"é ü ß ÿ", "\xE9 \xFC \xDF \xFF"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " [" << cases[i].utf8 << "]");
    EXPECT_EQ(fromUtf8(cases[i].utf8), cases[i].bytes);
    EXPECT_EQ(toUtf8(cases[i].bytes), cases[i].utf8);
    EXPECT_TRUE(canEncode(cases[i].utf8));
  }
  const std::string withZero("a\0b", 3);
  EXPECT_EQ(toUtf8(withZero), withZero);
  EXPECT_EQ(fromUtf8(withZero), withZero);
}

// For all 256 byte values, reading the byte gives valid UTF-8 and writing that text back gives the
// same single byte, so no byte value is lost on a read and a write.
TEST(Cp1252, EveryByteSurvivesAReadAndAWrite) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string byte(1, static_cast<char>(b));
    const std::string text = toUtf8(byte);
    EXPECT_TRUE(isValidUtf8(text));
    EXPECT_EQ(fromUtf8(text), byte);
  }
}

// Bytes with no character in the code page become the Unicode control of the same number, not '?'.
// That is what lets the every-byte test above round-trip them.
TEST(Cp1252, UndefinedBytesReadAsTheirControlCharacters) {
  EXPECT_EQ(toUtf8("a\x81"
                   "b\x8D\x8F\x90\x9D"
                   "c"),
            "a\u0081b\u008D\u008F\u0090\u009Dc");
}

// Each missing character becomes exactly one '?', however many UTF-8 bytes it takes. For example,
// the four-byte emoji in "x😀y" gives the three bytes "x?y".
TEST(Cp1252, CharactersTheCodePageLacksBecomeOneQuestionMarkEach) {
  struct {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"日本", "??"},    {"ā b", "? b"}, {"x😀y", "x?y"},
      {"\u0080", "?"},  // a C1 control that has a character of its own in the code page
      {"Ω=ø", "?=\xF8"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " [" << cases[i].utf8 << "]");
    EXPECT_EQ(fromUtf8(cases[i].utf8), cases[i].bytes);
    EXPECT_FALSE(canEncode(cases[i].utf8));
  }
}

TEST(Cp1252, BrokenUtf8BecomesQuestionMarksAndTheRestIsKept) {
  struct {
    std::string utf8;
    std::string bytes;
  } cases[] = {
      {"a\xFF"
       "b",
       "a?b"},
      {"ab\xC3", "ab?"},  // cut off at the end
      {"\xC0\xAF"
       "x",
       "??x"},  // overlong "/"
      {"\xED\xA0\x80"
       "z",
       "???z"},                      // a surrogate
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\xC3"
       "a\xC3\xA5",
       "?a\xE5"},  // a lead byte without its continuation
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(isValidUtf8(cases[i].utf8));
    EXPECT_EQ(fromUtf8(cases[i].utf8), cases[i].bytes);
  }
}

// The rows show UTF-8 chosen only for a byte order mark or for valid UTF-8 holding a multi-byte
// character. Empty or plain ASCII input stays Windows-1252, one invalid byte makes the whole file
// Windows-1252, and a zero byte does not stop the check.
TEST(Cp1252, FileTextIsUtf8OnlyWhenItClearlyIs) {
  struct {
    std::string bytes;
    FileText kind;
  } cases[] = {
      {"", FileText::Windows1252},
      {"\"http://a.no\",\"A\"\r\n", FileText::Windows1252},
      {"\"x\",\"bl\xE5\"\r\n", FileText::Windows1252},
      {"\"x\",\"blå\"\n", FileText::Utf8},
      {"\xEF\xBB\xBF\"x\",\"y\"", FileText::Utf8},
      {"\"blå\",\"bl\xE5\"", FileText::Windows1252},  // mixed: not valid UTF-8
      {std::string("\0\xC3\xA6", 3), FileText::Utf8},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(detectFileText(cases[i].bytes), cases[i].kind);
  }
  // Even in a UTF-8 file, a field that is not valid UTF-8 is read as Windows-1252. In a
  // Windows-1252 file, each byte of a UTF-8 letter reads as a separate character.
  EXPECT_EQ(decodeField("bl\xE5", FileText::Utf8), "blå");  // a field that is not UTF-8 after all
  EXPECT_EQ(decodeField("blå", FileText::Utf8), "blå");
  EXPECT_EQ(decodeField("blå", FileText::Windows1252), "blÃ¥");
}

}  // namespace
}  // namespace vindel::cp1252
