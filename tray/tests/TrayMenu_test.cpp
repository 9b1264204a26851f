/*
 * Tests the tray menu table and the argument lists that browserArguments builds from each item's
 * command, over a temporary program folder. The fixture points the program folder at its TempDir
 * before each test and resets it afterwards. The cases cover the arguments for each item, finding
 * the program and page whatever their letter case, a folder name kept whole in one argument, the
 * single default item and the text of the missing-browser message.
 */
#include "tray/core/TrayMenu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/ProgramFolder.h"
#include "testing/TempDir.h"

namespace vindel::tray {
namespace {

using testing::TempDir;

class TrayMenuTest : public ::testing::Test {
 protected:
  // Paths in the expected argument lists are built under this folder, so it has to be set before
  // browserArguments runs. TearDown passes an empty path so the temporary folder does not stay set
  // for later tests.
  void SetUp() override { setProgramFolderForTesting(folder.path()); }
  void TearDown() override { setProgramFolderForTesting(""); }

  TempDir folder;
};

TEST_F(TrayMenuTest, EachItemStartsTheBrowserWithItsArguments) {
  const std::string vindel = folder.file("vindel");
  const std::string page = folder.file("HTML/ekvilo.htm");
  struct Case {
    const char* item;
    std::vector<std::string> argv;
  };
  // Items whose list is empty are expected to give no arguments at all.
  const Case cases[] = {
      {"mnuSt", {vindel}},
      {"mnuStSist", {vindel, "/S"}},
      {"mnuRediger", {vindel, "/F"}},
      {"mnuKal", {vindel, "/K"}},
      {"mnuEkvilo", {vindel, page}},
      {"mnuStartMldng", {}},
      {"mnuOm", {}},
      {"mnuExit", {}},
      {"mnuLukk", {}},
      {"strek0", {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].item);
    const TrayMenuItem* item = findTrayMenuItem(cases[i].item);
    // ASSERT ends this case when the name is not in the table, because the next line dereferences
    // item.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(browserArguments(item->command), cases[i].argv);
  }
}

TEST_F(TrayMenuTest, ProgramAndPageAreFoundWhateverTheirLetterCase) {
  // Only a lower-case "html" folder and mixed-case files exist, yet the lookup returns the paths
  // as spelled on disk, so the match ignores letter case.
  std::filesystem::create_directories(folder.file("html"));
  testing::writeFile(folder.file("html/Ekvilo.HTM"), "<p>");
  testing::writeFile(folder.file("Vindel"), "");
  EXPECT_EQ(browserArguments(TrayCommand::VisitMaker),
            (std::vector<std::string>{folder.file("Vindel"), folder.file("html/Ekvilo.HTM")}));
}

TEST(TrayMenu, FolderNameIsOneArgumentWhateverItHolds) {
  TempDir base;
  // The name holds spaces, a semicolon, $(...), backticks and quotes, and the expected result
  // keeps it whole inside a single element.
  const std::string odd = base.file("a b;$(touch x) `y` \"q\"");
  std::filesystem::create_directories(odd);
  setProgramFolderForTesting(odd);
  const auto argv = browserArguments(TrayCommand::StartLastPage);
  // This plain TEST has no fixture, so the folder is reset by hand, before the check, so that it
  // runs whatever the result.
  setProgramFolderForTesting("");
  EXPECT_EQ(argv, (std::vector<std::string>{odd + "/vindel", "/S"}));
}

TEST(TrayMenu, OneBoldDefaultItemAndItStartsTheBrowser) {
  int defaults = 0;
  for (const auto& item : trayMenu()) {
    SCOPED_TRACE(item.name);
    if (!item.isDefault) continue;
    ++defaults;
    EXPECT_EQ(item.command, TrayCommand::StartBrowser);
    EXPECT_STREQ(item.caption, "&Start Vindel Internett 2006");
  }
  EXPECT_EQ(defaults, 1);
}

TEST(TrayMenu, MissingBrowserMessageNamesTheProgramFileOnTwoLines) {
  // Only the last path part, "vindel", appears in the message, followed by a second line.
  EXPECT_EQ(missingBrowserText("/opt/Vindel/vindel"),
            "Applikasjonen \"vindel\" ble ikke funnet på ditt system.\n"
            "Prøv å installere Vindel Internett på nytt.");
}

}  // namespace
}  // namespace vindel::tray
