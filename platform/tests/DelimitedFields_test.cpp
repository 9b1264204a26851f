/*
 * Tests DelimitedFieldReader's splitting of comma-separated text into string views. splitLine
 * handles one line, and nextLine walks a whole buffer line by line. The helpers copy the views
 * into strings so rows compare by value.
 */
#include "platform/core/DelimitedFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vindel {
namespace {

using Fields = std::vector<std::string>;

// The views point into line, so they are copied into owned strings before line can go away.
Fields split(std::string_view line) {
  std::vector<std::string_view> views;
  DelimitedFieldReader::splitLine(line, views);
  return Fields(views.begin(), views.end());
}

// nextLine fills views with one line's fields each time and returns false once the buffer is used
// up.
std::vector<Fields> readAll(std::string_view bytes) {
  std::vector<Fields> lines;
  std::vector<std::string_view> views;
  DelimitedFieldReader reader(bytes);
  while (reader.nextLine(views)) lines.emplace_back(views.begin(), views.end());
  return lines;
}

// Blanks and tabs around a field are trimmed. A quoted field ends at its closing quote, and text
// after it up to the next comma is dropped. An unclosed quote runs to the end of the line, and a
// quote inside an unquoted field is kept. A trailing comma adds an empty field, while a blank line
// gives no fields at all.
TEST(DelimitedFields, FieldsOfALine) {
  struct {
    const char* line;
    Fields fields;
  } cases[] = {
      {R"("http://a.no","Navn")", {"http://a.no", "Navn"}},
      {R"(  "med blank" , "komma, inni")", {"med blank", "komma, inni"}},
      {"\t \"x\"", {"x"}},
      {"http://a.no , Navn  ", {"http://a.no", "Navn"}},
      {"  a b  ,\tc\t", {"a b", "c"}},
      {R"("a"ignored text,"b")", {"a", "b"}},
      {R"("a" , "b" tail)", {"a", "b"}},
      {R"("not closed, at all)", {"not closed, at all"}},
      {R"(a"b,c)", {"a\"b", "c"}},
      {R"("","")", {"", ""}},
      {"a,", {"a", ""}},
      {",", {"", ""}},
      {",,x", {"", "", "x"}},
      {"", {}},
      {" \t  ", {}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " [" << cases[i].line << "]");
    EXPECT_EQ(split(cases[i].line), cases[i].fields);
  }
}

// "\r\n" ends one line, but "\r\r\n" and "\n\r" each give an empty line in between. A quoted field
// is cut at the line end, so the rest of it starts the next line.
TEST(DelimitedFields, EveryKindOfLineEndEndsALine) {
  struct {
    std::string bytes;
    std::vector<Fields> lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {{"a"}, {"b"}}},
      {"a\nb\n", {{"a"}, {"b"}}},
      {"a\rb\r", {{"a"}, {"b"}}},
      {"a\r\nb", {{"a"}, {"b"}}},  // no line end after the last line
      {"a\r\n\r\nb", {{"a"}, {}, {"b"}}},
      {"a\r\r\nb", {{"a"}, {}, {"b"}}},
      {"a\n\rb", {{"a"}, {}, {"b"}}},
      {"\"x\ny\"", {{"x"}, {"y\""}}},  // a quoted field does not run past its line
      {"\r\n", {{}}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(readAll(cases[i].bytes), cases[i].lines);
  }
}

TEST(DelimitedFields, ZeroBytesAndHighBytesAreOrdinaryCharacters) {
  // Zero bytes and bytes above 0x7F are kept inside fields as ordinary characters.
  const std::string line("\"a\0\xFF\x81\",b\0", 9);
  EXPECT_EQ(split(line), (Fields{std::string("a\0\xFF\x81", 4), std::string("b\0", 2)}));
}

}  // namespace
}  // namespace vindel
