// The program folder's icons/ as an icon theme folder: with nothing
// installed, both programs' icons are found there at every size the
// desktop asks for, the pixel sizes from the PNGs and the rest from the SVG.
#include "platform/AppIcon.h"

#include <gtest/gtest.h>

#include "testing/TestProgramFolder.h"

#include <filesystem>
#include <string>

#include "platform/core/ProgramFolder.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

namespace fs = std::filesystem;

class AppIcon : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_directory(std::string(VINDEL_BINARY_DIR) + "/resources"))
      GTEST_SKIP() << "this build does not lay out the program folder";
    setProgramFolderForTesting(testing::testProgramFolder());
    // A theme of its own that sees no installed icons, so only the folder
    // can answer; it has the desktop's hicolor index, as GTK always has.
    const fs::path index = "/usr/share/icons/hicolor/index.theme";
    if (!fs::is_regular_file(index)) GTEST_SKIP() << "no hicolor icon theme on this machine";
    fs::create_directories(themeIndex_.path() + "/hicolor");
    fs::copy_file(index, themeIndex_.path() + "/hicolor/index.theme");
    theme_ = Gtk::IconTheme::create();
    theme_->set_search_path({themeIndex_.path()});
  }
  void TearDown() override { setProgramFolderForTesting(testing::testProgramFolder()); }

  testing::TempDir themeIndex_;
  Glib::RefPtr<Gtk::IconTheme> theme_;
};

TEST_F(AppIcon, ProgramFolderAnswersForBothProgramsAtEverySize) {
  addProgramFolderIcons(theme_);
  struct Row {
    const char* name;
    int size;
    const char* file;  // what the folder holds for that size
  };
  const Row rows[] = {
      {"vindel", 16, "16x16/apps/vindel.png"},    {"vindel", 22, "22x22/apps/vindel.png"},
      {"vindel", 24, "24x24/apps/vindel.png"},    {"vindel", 32, "32x32/apps/vindel.png"},
      {"vindel", 48, "48x48/apps/vindel.png"},    {"vindel", 64, "64x64/apps/vindel.png"},
      {"vindel", 128, "128x128/apps/vindel.png"}, {"vindel", 256, "256x256/apps/vindel.png"},
      {"vindel", 96, "scalable/apps/vindel.svg"}, {"lynkar", 16, "16x16/apps/lynkar.png"},
      {"lynkar", 24, "24x24/apps/lynkar.png"},    {"lynkar", 48, "48x48/apps/lynkar.png"},
      {"lynkar", 256, "256x256/apps/lynkar.png"}, {"lynkar", 96, "scalable/apps/lynkar.svg"},
  };
  const std::string hicolor = testing::testProgramFolder() + "/icons/hicolor/";
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message()
                 << "row " << i << ": " << rows[i].name << " at " << rows[i].size);
    auto info = theme_->lookup_icon(rows[i].name, rows[i].size, Gtk::IconLookupFlags(0));
    ASSERT_TRUE(info);
    EXPECT_EQ(info.get_filename(), hicolor + rows[i].file);
    auto picture = info.load_icon();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->get_width(), rows[i].size);
    EXPECT_EQ(picture->get_height(), rows[i].size);
  }
}

}  // namespace
}  // namespace vindel
