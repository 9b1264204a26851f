// The browser window's page commands and what the user is told when the
// engine refuses one, the pictures and background of its menus, and the help
// window its help command opens in the real engine.
#include <gtkmm/box.h>
#include <gtkmm/image.h>
#include <gtkmm/stylecontext.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "browser/tests/BrowserWindowTest.h"
#include "dialogs/HtmlHelp.h"
#include "dialogs/frmHjelp.h"
#include "platform/AppIcon.h"
#include "testing/TestProgramFolder.h"
#include "web/WebKitView.h"

namespace vindel {
namespace {

std::string execCall(PageCommand command) {
  return "ExecWB " + std::to_string(static_cast<int>(command));
}

struct PageCommandCase {
  const char* menuCommand;
  PageCommand command;
  const char* failureHeading;
};

const PageCommandCase kPageCommands[] = {
    {"mnuSkrivUt", PageCommand::Print, "Feil"},
    {"mnuForhandsvisning", PageCommand::PrintPreview, "Ukjent Feil"},
    {"mnuUtskriftsinnstillinger", PageCommand::PageSetup, "Feil"},
    {"mnuLagreSom", PageCommand::SaveAs, "Feil"},
    {"mnuEgenskaper", PageCommand::Properties, "Feil"},
    {"mnuKopier", PageCommand::Copy, "Feil"},
    {"mnuLimInn", PageCommand::Paste, "Feil"},
    {"mnuMerkAlt", PageCommand::SelectAll, "Feil"},
};

TEST_F(BrowserWindowTest, PageCommandsGoToTheEngineAndARefusalIsSaid) {
  auto& w = open();
  for (size_t i = 0; i < std::size(kPageCommands); ++i) {
    const auto& c = kPageCommands[i];
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << c.menuCommand);
    fake->calls.clear();
    meldinger.clear();
    fake->execSucceeds = true;
    w.runCommand(c.menuCommand);
    EXPECT_TRUE(fake->contains(execCall(c.command)));
    EXPECT_TRUE(meldinger.empty());

    fake->execSucceeds = false;
    fake->error = "Skriveren svarte ikke.";
    w.runCommand(c.menuCommand);
    ASSERT_EQ(meldinger.size(), 1u);
    EXPECT_EQ(meldinger[0].heading, c.failureHeading);
    // Preview says what the engine said; the others give the general text.
    EXPECT_EQ(meldinger[0].text, c.command == PageCommand::PrintPreview
                                     ? "Skriveren svarte ikke."
                                     : "Det oppstod en uventet feil i programmet.");
  }
}

TEST_F(BrowserWindowTest, SavingWithNoPageSaysSoInsteadOfAskingTheEngine) {
  auto& w = open();
  fake->location = "";
  fake->calls.clear();
  w.runCommand("mnuLagreSom");
  EXPECT_FALSE(fake->contains(execCall(PageCommand::SaveAs)));
  ASSERT_EQ(meldinger.size(), 1u);
  EXPECT_EQ(meldinger[0].text, "Du må være tilkoblet en netttside for å kunne lagre den.");
}

// The address box's arrow is the program folder's picture: drawing the
// window never loads the SVG library that the icon theme's arrow would need.
TEST_F(BrowserWindowTest, TheWindowDrawsWithoutTheSvgLibrary) {
  std::filesystem::create_symlink(testing::testProgramFolder() + "/Res", folder.path() + "/Res");
  useOwnDropDownArrow();
  auto& w = open();
  w.show();
  ASSERT_TRUE(testing::runUntil([&] { return w.get_mapped(); }));
  auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, w.get_allocated_width(),
                                             w.get_allocated_height());
  auto cr = Cairo::Context::create(surface);
  gtk_widget_draw(GTK_WIDGET(w.gobj()), cr->cobj());
  testing::drainEvents();
  std::ifstream maps("/proc/self/maps");
  const std::string mapped((std::istreambuf_iterator<char>(maps)), {});
  EXPECT_EQ(mapped.find("librsvg"), std::string::npos);
}

// The menu pictures are the program folder's, beside the items the window
// decorates, from the menu's first opening on; every drop-down menu carries
// the tiled background's style.
TEST_F(BrowserWindowTest, MenusCarryTheirPicturesAndBackground) {
  std::filesystem::create_symlink(testing::testProgramFolder() + "/Res", folder.path() + "/Res");
  auto& w = open();
  auto pictured = [](Gtk::MenuItem& item) {
    auto* box = dynamic_cast<Gtk::Box*>(item.get_child());
    if (!box) return false;
    auto* image = dynamic_cast<Gtk::Image*>(box->get_children().front());
    return image && image->get_storage_type() != Gtk::IMAGE_EMPTY;
  };
  std::vector<Gtk::MenuItem*> tops;
  auto* bar = dynamic_cast<Gtk::Box*>(w.get_child());
  ASSERT_NE(bar, nullptr);
  auto* menuBar = dynamic_cast<Gtk::MenuBar*>(bar->get_children().front());
  ASSERT_NE(menuBar, nullptr);
  for (auto* child : menuBar->get_children()) tops.push_back(dynamic_cast<Gtk::MenuItem*>(child));
  ASSERT_EQ(tops.size(), 5u);
  struct {
    int menu, item;
    bool pictured;
  } cases[] = {{0, 0, true},  {0, 2, true}, {0, 13, true}, {0, 15, false}, {1, 0, true},
               {1, 3, false}, {2, 2, true}, {4, 0, true},  {4, 2, false}};
  // A menu takes its pictures as it first opens.
  EXPECT_FALSE(pictured(*dynamic_cast<Gtk::MenuItem*>(tops[0]->get_submenu()->get_children()[0])));
  for (auto* top : tops) {
    top->get_submenu()->show();
    top->get_submenu()->hide();
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    auto items = tops[cases[i].menu]->get_submenu()->get_children();
    auto* item = dynamic_cast<Gtk::MenuItem*>(items.at(cases[i].item));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(pictured(*item), cases[i].pictured);
  }
  for (auto* top : tops)
    EXPECT_TRUE(top->get_submenu()->get_style_context()->has_class("vindel-meny"));
  EXPECT_TRUE(w.mineFavoritter().get_style_context()->has_class("vindel-meny"));
}

// The help command opens the help window on the main help, and a topic with
// an anchor opens at the anchor, in the program's own help pages.
TEST_F(BrowserWindowTest, HelpOpensItsTopicsInTheHelpWindow) {
  setProgramFolderForTesting(testing::testProgramFolder());  // with the help pages
  // Over the real engine: the help window's view shares the browser's.
  frmBrowser w(std::make_unique<WebKitView>(), settings());
  w.runCommand("mnuHjelp");
  auto& help = frmHjelp::instance();
  EXPECT_TRUE(help.get_visible());
  EXPECT_TRUE(testing::runUntil(
      [&] {
        return help.view().LocationURL().ends_with("/help/help/index.htm") && !help.view().Busy();
      },
      30000))
      << help.view().LocationURL();
  EXPECT_FALSE(help.view().LocationName().empty());
  HtmlHelp(&w, help::kAddFavourite);
  EXPECT_TRUE(testing::runUntil(
      [&] { return help.view().LocationURL().ends_with("/favoritter.htm#leggtil"); }, 30000))
      << help.view().LocationURL();
  help.hide();
}

}  // namespace
}  // namespace vindel
