/*
 * Table tests of interpretCommandLine, joinArguments, commandLinePage and commandLineHelpText,
 * checking how one command-line string becomes a start kind, an address and a startmodus. Each row
 * is traced with its index and input, so a failing row names itself.
 */
#include "browser/core/CommandLine.h"

#include <gtest/gtest.h>

namespace vindel {
namespace {

// One row: the raw line, then the expected kind, address and startmodus.
struct Case {
  const char* line;
  StartKind kind;
  const char* address;
  const char* startmodus;
};

TEST(CommandLine, TableOfLines) {
  // The rows show these rules. A line of one or two characters is a switch: its last character,
  // lowercased, is the startmodus, and a letter with no meaning gives Normal. A line of three or
  // more characters is an address. A leading quote is stripped from an address and its last
  // character is dropped, whatever that character is.
  const Case cases[] = {
      {"", StartKind::Normal, "", ""},
      {"/S", StartKind::LastPage, "", "s"},
      {"/s", StartKind::LastPage, "", "s"},
      {"-s", StartKind::LastPage, "", "s"},
      {"S", StartKind::LastPage, "", "s"},
      {"xS", StartKind::LastPage, "", "s"},
      {"/K", StartKind::CalendarOnly, "", "k"},
      {"/f", StartKind::FavouritesOnly, "", "f"},
      {"/?", StartKind::CommandLineHelp, "", "?"},
      {"?", StartKind::CommandLineHelp, "", "?"},
      {"/R", StartKind::RemoveFavourites, "", "r"},
      {"/x", StartKind::Normal, "", "x"},
      {"\"s", StartKind::LastPage, "", "s"},  // a quote that starts a short line is a prefix
      {"\"", StartKind::Normal, "", "\""},
      {"/Ø", StartKind::Normal, "", "ø"},      // two characters, not two bytes
      {"/ss", StartKind::Address, "/ss", ""},  // three characters are an address
      {"example.org", StartKind::Address, "example.org", ""},
      {"\"http://a.no/x y\"", StartKind::Address, "http://a.no/x y", ""},
      {"\"http://a.no/x", StartKind::Address, "http://a.no/", ""},  // last character goes
      {"\"æøå\"", StartKind::Address, "æøå", ""},
      {"http://a.no/?q=1 && rm -rf ~", StartKind::Address, "http://a.no/?q=1 && rm -rf ~", ""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(::testing::Message() << "row " << i << ": [" << c.line << "]");
    auto command = interpretCommandLine(c.line);
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.address, c.address);
    EXPECT_EQ(command.startmodus, c.startmodus);
  }
}

TEST(CommandLine, ArgumentsJoinWithSingleBlanks) {
  EXPECT_EQ(joinArguments({}), "");
  EXPECT_EQ(joinArguments({"/S"}), "/S");
  EXPECT_EQ(joinArguments({"\"a", "b\""}), "\"a b\"");
  // "/" and "s" are joined into "/ s", which has three characters and so is an address.
  EXPECT_EQ(interpretCommandLine(joinArguments({"/", "s"})).kind, StartKind::Address);
  // Separate switches: the first one is the command line.
  EXPECT_EQ(interpretCommandLine(joinArguments({"/K", "/F", "/S"})).kind, StartKind::CalendarOnly);
  EXPECT_EQ(interpretCommandLine(joinArguments({"-f", "/K"})).kind, StartKind::FavouritesOnly);
  // An address keeps a switch that follows it, together with the blank before it.
  EXPECT_EQ(interpretCommandLine(joinArguments({"http://a.no/", "/S"})).address, "http://a.no/ /S");
}

// The page a new window goes to in place of the start page.
TEST(CommandLine, PageInPlaceOfTheStartPage) {
  const struct {
    const char* line;
    // nullopt means the window keeps its start page.
    std::optional<std::string> page;
  } cases[] = {{"", std::nullopt},
               {"/s", "file:///forrige.htm"},
               {"/K", std::nullopt},
               {"/f", std::nullopt},
               {"/?", std::nullopt},
               {"/R", std::nullopt},
               {"example.org", "example.org"},
               {"\"mailto:ola@example.no\"", "mailto:ola@example.no"}};
  // The second argument is the page used for LastPage, as the "/s" row shows.
  for (const auto& c : cases)
    EXPECT_EQ(commandLinePage(interpretCommandLine(c.line), "file:///forrige.htm"), c.page)
        << c.line;
}

TEST(CommandLine, InvalidUtf8DoesNotCrash) {
  auto c = interpretCommandLine("\xff\xfe");
  EXPECT_EQ(c.kind, StartKind::Normal);
  // Invalid bytes follow the quoted-address rule: the quote goes, and so does the last byte.
  EXPECT_EQ(interpretCommandLine("\"\xff\xfe\xfd").address, "\xff\xfe");
}

TEST(CommandLine, HelpTextHasEightLines) {
  std::string text = commandLineHelpText();
  // Seven newlines with no trailing one make eight lines.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7);
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_NE(text.find("/K   Starter kun kalender og klokke.\n"), std::string::npos);
  // The /R switch is accepted (see TableOfLines) but is not listed in the help.
  EXPECT_EQ(text.find("/R"), std::string::npos);
}

}  // namespace
}  // namespace vindel
