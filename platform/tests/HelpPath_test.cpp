/*
 * Tests turning help paths of the form "\folder\name.chm::/topic#anchor" into pages of the program
 * folder. parseHelpPath splits a path into file, topic and anchor; helpTopicFile finds that page
 * on disk; helpTopicUri makes a file URI with the anchor. Every bad path is refused by all three.
 * The fixture points the program folder at a temporary folder whose names differ in letter case
 * from the paths.
 */
#include "platform/core/HelpPath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/ProgramFolder.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

// "::" separates the file from the topic, and the topic's leading "/" is optional. The first '#'
// starts the anchor, so "a.htm#b#c" keeps "b#c" as the anchor. The ".chm" ending matches in any
// letter case.
TEST(HelpPath, SplitsFileTopicAndAnchor) {
  struct {
    const char* path;
    const char* file;
    const char* topic;
    const char* anchor;
  } cases[] = {
      {"\\help\\help.chm", "\\help\\help.chm", "", ""},
      {"\\help\\fasthelp.chm::/favoritter.htm", "\\help\\fasthelp.chm", "favoritter.htm", ""},
      {"\\help\\fasthelp.chm::/favoritter.htm#leggtil", "\\help\\fasthelp.chm", "favoritter.htm",
       "leggtil"},
      {"\\help\\fasthelp.chm::/endre søkeside.htm", "\\help\\fasthelp.chm", "endre søkeside.htm",
       ""},
      {"\\help\\Help.CHM::favoritter.htm", "\\help\\Help.CHM", "favoritter.htm", ""},
      {"\\help\\fasthelp.chm::/", "\\help\\fasthelp.chm", "", ""},
      {"\\help\\fasthelp.chm::/a.htm#b#c", "\\help\\fasthelp.chm", "a.htm", "b#c"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " [" << cases[i].path << "]");
    auto parsed = parseHelpPath(cases[i].path);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->file, cases[i].file);
    EXPECT_EQ(parsed->topic, cases[i].topic);
    EXPECT_EQ(parsed->anchor, cases[i].anchor);
  }
}

// Refused paths include those without a file part, without a ".chm" file name, or with only ".chm"
// as the name. So are paths with ".." in the folder or topic behind either kind of slash, and
// paths with a zero byte inside.
TEST(HelpPath, GarbageAndPathsThatLeaveTheFolderAreRefused) {
  const std::string cases[] = {
      "",
      "::",
      "::/index.htm",
      "\\help\\fasthelp",
      "\\help\\.chm",
      "\\help\\notes.txt::/a.htm",
      "\\..\\..\\etc\\x.chm",
      "\\help\\fasthelp.chm::/../../../etc/passwd",
      "\\help\\fasthelp.chm::/a/..\\..\\b.htm",
      "\\...chm::/x.htm",  // the folder of "...chm" is ".."
      "\\help\\...CHM",
      std::string("\\help\\fasthelp.chm::/a\0.htm", 27),
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " [" << cases[i] << "]");
    EXPECT_FALSE(parseHelpPath(cases[i]));
    EXPECT_FALSE(helpTopicFile(cases[i]));
    EXPECT_FALSE(helpTopicUri(cases[i]));
  }
}

class HelpFolder : public ::testing::Test {
 protected:
  // Folder names are written in a different letter case from the paths the tests use, so only a
  // case-insensitive lookup finds them.
  void SetUp() override {
    setProgramFolderForTesting(dir_.path());
    std::filesystem::create_directories(dir_.file("Help/FastHelp"));
    std::filesystem::create_directories(dir_.file("Help/help"));
    testing::writeFile(dir_.file("Help/FastHelp/Favoritter.htm"), "<p>x</p>");
    testing::writeFile(dir_.file("Help/FastHelp/endre søkeside.htm"), "<p>y</p>");
    testing::writeFile(dir_.file("Help/help/index.htm"), "<p>z</p>");
  }
  // An empty program folder is restored after each test.
  void TearDown() override { setProgramFolderForTesting(""); }

  testing::TempDir dir_;
};

// "fasthelp.chm" maps to the folder Help/FastHelp, and a path without a topic maps to index.htm in
// its own folder. Each part is matched in any letter case, including the non-ASCII letter in
// "Søkeside".
TEST_F(HelpFolder, TopicsResolveWithoutRegardToLetterCase) {
  EXPECT_EQ(helpTopicFile("\\help\\fasthelp.chm::/favoritter.htm#leggtil"),
            dir_.file("Help/FastHelp/Favoritter.htm"));
  EXPECT_EQ(helpTopicFile("\\help\\Help.chm"), dir_.file("Help/help/index.htm"));
  EXPECT_EQ(helpTopicFile("\\HELP\\fasthelp.chm::/Endre Søkeside.htm"),
            dir_.file("Help/FastHelp/endre søkeside.htm"));
}

// The anchor follows '#' unchanged, while the file name is percent-encoded byte by byte in UTF-8.
// For example, "endre søkeside" becomes "endre%20s%C3%B8keside".
TEST_F(HelpFolder, UriCarriesTheAnchorAndEscapesTheName) {
  EXPECT_EQ(helpTopicUri("\\help\\fasthelp.chm::/favoritter.htm#leggtil"),
            "file://" + dir_.file("Help/FastHelp/Favoritter.htm") + "#leggtil");
  EXPECT_EQ(helpTopicUri("\\help\\fasthelp.chm::/endre søkeside.htm"),
            "file://" + dir_.file("Help/FastHelp/endre%20s%C3%B8keside.htm"));
  EXPECT_EQ(helpTopicUri("\\help\\help.chm"), "file://" + dir_.file("Help/help/index.htm"));
}

// When no file matches, the path is still built from the names as written, under the help folder,
// so callers must check whether the file exists.
TEST_F(HelpFolder, AMissingTopicStillNamesWhereItWouldBe) {
  EXPECT_EQ(helpTopicFile("\\help\\fasthelp.chm::/finnes-ikke.htm"),
            dir_.file("Help/FastHelp/finnes-ikke.htm"));
  EXPECT_EQ(helpTopicFile("\\help\\ukjent.chm::/a.htm"), dir_.file("Help/ukjent/a.htm"));
}

}  // namespace
}  // namespace vindel
