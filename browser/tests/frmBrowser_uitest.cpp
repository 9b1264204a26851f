/*
 * Tests for the browser window built over a fake web view. Each test opens windows through the
 * BrowserWindowTest fixture. It then drives them by command names, by signals emitted on `fake`,
 * or by direct widget calls. The checks cover the calls the fake recorded, the stored settings and
 * recent-address file, and the boxes, `meldinger`, launches and `ended` count the fixture
 * collects. Helpers later in the file read menus back as label lists to check the favourites menu,
 * which is filled from Favoritter.bmk.
 */
#include "browser/tests/BrowserWindowTest.h"

#include <gtest/gtest.h>
#include <gtkmm/separatormenuitem.h>

#include <filesystem>

#include "browser/core/CommandLine.h"
#include "common/core/RecentList.h"
#include "common/modFelles.h"
#include "dialogs/frmCal.h"
#include "dialogs/frmMelding.h"
#include "favourites/frmFavoritter.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"
#include "testing/FakeWebView.h"
#include "testing/GtkTestUtil.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

// The first call the window makes on the view is the start-page navigation, and the default size
// is the design size 798×399.
TEST_F(BrowserWindowTest, FreshStartOpensTheStartPageAtDesignSize) {
  auto& w = open();
  ASSERT_FALSE(fake->calls.empty());
  EXPECT_EQ(fake->calls[0], "Navigate " + localStartPage());
  EXPECT_EQ(w.get_title(), "Vindel 2007");
  int width = 0, height = 0;
  w.get_size(width, height);
  EXPECT_EQ(width, 798);
  EXPECT_EQ(height, 399);
  EXPECT_FALSE(w.lblStatusPop().get_visible());
  EXPECT_EQ(felles().ResMappe, folder.path() + "/Res/");
}

// The program may ask the engine for the first page before it builds the
// window: the opening sequence then asks for no page of its own, and for the
// command line's only where the start page was asked for in its place.
TEST_F(BrowserWindowTest, TheFirstPageIsAskedForOnce) {
  using First = frmBrowser::FirstPage;
  settings().write(keys::kNyttVinduAdresse, "http://example.org/forrige");
  // StartPage means the window navigates to the start page itself and then to any command-line
  // address. StartPageRequested means the start page was already asked for, so only the command
  // line's page is asked, or the stored address for "/s". CommandLinePageRequested means the
  // window asks for nothing.
  const struct {
    const char* commandLine;
    First first;
    std::vector<std::string> navigations;
  } cases[] = {
      {"", First::StartPage, {"Navigate " + localStartPage()}},
      {"", First::StartPageRequested, {}},
      {"example.org", First::StartPage, {"Navigate " + localStartPage(), "Navigate example.org"}},
      {"example.org", First::StartPageRequested, {"Navigate example.org"}},
      {"example.org", First::CommandLinePageRequested, {}},
      {"/s", First::StartPageRequested, {"Navigate http://example.org/forrige"}},
      {"/s", First::CommandLinePageRequested, {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": [" << cases[i].commandLine << "]");
    open(cases[i].commandLine, cases[i].first);
    std::vector<std::string> navigations;
    for (const auto& call : fake->calls)
      if (call.rfind("Navigate ", 0) == 0) navigations.push_back(call);
    EXPECT_EQ(navigations, cases[i].navigations);
  }
}

TEST_F(BrowserWindowTest, StoredSizeIsRestoredAndBadSizesKeepTheDesignSize) {
  struct {
    const char* width;
    const char* height;
    int expectW, expectH;
  } cases[] = {{"13500", "7500", 900, 500}, {"bred", "7500", 798, 399}, {"", "", 798, 399},
               {"-15", "7500", 798, 399},   {"1e12", "7500", 798, 399}, {"13500", "høy", 900, 399}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    settings().write(keys::kWidth, cases[i].width);
    settings().write(keys::kHeight, cases[i].height);
    auto& w = open();
    int width = 0, height = 0;
    w.get_size(width, height);
    EXPECT_EQ(width, cases[i].expectW);
    EXPECT_EQ(height, cases[i].expectH);
  }
}

TEST_F(BrowserWindowTest, ClosingSavesSizeAddressAndStateThenEndsTheLastWindow) {
  auto& w = open();
  w.resize(900, 500);
  testing::drainEvents();
  fake->location = "http://example.org/side";
  // The page stops before anything is saved; the window is gone after.
  windows.erase(std::remove(windows.begin(), windows.end(), &w), windows.end());
  w.closeWindow();
  EXPECT_TRUE(fake->contains("Stop"));
  EXPECT_FALSE(w.get_visible());
  testing::drainEvents();
  // 900 × 15 = 13500 and 500 × 15 = 7500.
  EXPECT_EQ(stored(keys::kWidth), "13500");
  EXPECT_EQ(stored(keys::kHeight), "7500");
  EXPECT_EQ(stored(keys::kNyttVinduAdresse), "http://example.org/side");
  EXPECT_EQ(stored(keys::kMaximized), "0");
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(felles().AntallVinduer, -1);
}

TEST_F(BrowserWindowTest, ProcessEndsOnlyWithItsLastWindow) {
  auto& first = open();
  auto& second = open();
  // A count of 1 stands for the second window having come in as a pop-up, so closing the first
  // does not end the process.
  felles().AntallVinduer = 1;  // the second came in as a pop-up window
  close(first);
  EXPECT_EQ(ended, 0);
  close(second);
  EXPECT_EQ(ended, 1);
}

TEST_F(BrowserWindowTest, CommandLineDecidesWhatOpens) {
  settings().write(keys::kNyttVinduAdresse, "http://sist.no/");
  struct {
    const char* line;
    const char* lastNavigate;
  } cases[] = {{"/S", "http://sist.no/"},
               {"s", "http://sist.no/"},
               {"-s", "http://sist.no/"},
               {"/x", nullptr},
               {"\"http://a.no/b c\"", "http://a.no/b c"},
               {"vg.no", "vg.no"}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " " << cases[i].line);
    open(cases[i].line);
    // calls[0] is the start page, so calls[1] is what the command line added.
    std::string last = fake->calls.size() > 1 ? fake->calls[1] : "";
    if (cases[i].lastNavigate)
      EXPECT_EQ(last, std::string("Navigate ") + cases[i].lastNavigate);
    else
      EXPECT_TRUE(last.rfind("Navigate", 0) != 0) << last;
  }
}

TEST_F(BrowserWindowTest, HelpSwitchShowsTheHelpAndEnds) {
  auto& w = open("/?");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Vindel Komandolinjehjelp");
  EXPECT_EQ(boxes[0].text, commandLineHelpText());
  EXPECT_EQ(boxes[0].icon, MsgIcon::Information);
  EXPECT_EQ(boxes[0].buttons, MsgButtons::Ok);
  EXPECT_TRUE(fake->contains("Stop"));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(w.get_visible());
}

TEST_F(BrowserWindowTest, LoadWatcherFollowsTheBusyView) {
  auto& w = open();
  fake->busy = true;
  w.runCommand("tool:3");
  EXPECT_TRUE(fake->contains("Refresh"));
  EXPECT_TRUE(w.loadWatcherRunning());
  // Lets the main loop run a short while with the view still busy, so the watcher has a chance to
  // tick.
  EXPECT_TRUE(testing::runUntil([&] { return true; }, 20));
  fake->busy = false;
  fake->location = "http://ferdig.no/";
  // Once the view is idle, the watcher stops and copies the view's location into the address box.
  EXPECT_TRUE(testing::runUntil([&] { return !w.loadWatcherRunning(); }));
  EXPECT_EQ(w.addressText(), "http://ferdig.no/");
  // The menu's reload does not start the watcher.
  fake->calls.clear();
  w.runCommand("mnuOppdater");
  EXPECT_TRUE(fake->contains("Refresh"));
  EXPECT_FALSE(w.loadWatcherRunning());
}

TEST_F(BrowserWindowTest, ProgressLabel) {
  auto& w = open();
  struct {
    long progress, max;
    const char* before;
    const char* after;
  } cases[] = {{50, 200, "", "25%"}, {0, 0, "40%", ""},      {1000, 1000, "", "100%"},
               {0, 1000, "", "0%"},  {333, 1000, "", "33%"}, {-1, 0, "7%", "7%"}};
  fake->busy = true;  // the engine reports progress while it loads
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    w.lblStatus().set_text(cases[i].before);
    fake->ProgressChange.emit(cases[i].progress, cases[i].max);
    EXPECT_EQ(w.lblStatus().get_text(), cases[i].after);
  }
  fake->busy = false;
  fake->DownloadComplete.emit();
  EXPECT_EQ(w.lblStatus().get_text(), "");
  // A last step the engine reports after the end leaves no "100%" behind.
  fake->ProgressChange.emit(1000, 1000);
  EXPECT_EQ(w.lblStatus().get_text(), "");
}

TEST_F(BrowserWindowTest, TitleGoesToTheCaptionAndTheProcess) {
  auto& w = open();
  fake->TitleChange.emit("Nyheter");
  EXPECT_EQ(w.get_title(), "Vindel 2007 - Nyheter");
  EXPECT_EQ(felles().SideTittel, "Nyheter");
  fake->title = "Nyheter";
  w.runCommand("mnuStopp");
  // After a stop, the caption prefix changes and the page title is taken from the view's `title`.
  EXPECT_EQ(w.get_title(), "Vindel Nettleser - Nyheter");
}

TEST_F(BrowserWindowTest, EnterMovesTheAddressToTheTopAndAListChoiceDoesNot) {
  auto& w = open();
  w.SisteLeggTil("http://b.no/");
  w.SisteLeggTil("http://a.no/");
  ASSERT_EQ(w.recentList().size(), 2u);
  // Choosing the second entry navigates but keeps the order.
  fake->calls.clear();
  w.cboAddress().set_active(1);
  EXPECT_TRUE(fake->contains("Navigate http://b.no/"));
  EXPECT_EQ(w.recentList()[0], "http://a.no/");
  // Enter on it moves it to the top, in the letter case typed.
  w.setAddressText("HTTP://B.NO/");
  w.cboAddress().get_entry()->activate();
  EXPECT_TRUE(fake->contains("Navigate HTTP://B.NO/"));
  ASSERT_EQ(w.recentList().size(), 2u);
  EXPECT_EQ(w.recentList()[0], "HTTP://B.NO/");
  EXPECT_EQ(w.cboAddress().get_model()->children().size(), 2u);
}

TEST_F(BrowserWindowTest, RecentAddressesSurviveARestart) {
  {
    auto& w = open();
    // 30 added, newest first, but only 25 survive the restart.
    for (int i = 0; i < 30; ++i) w.SisteLeggTil("http://side" + std::to_string(i) + ".no/");
    close(w);
  }
  auto& w = open();
  ASSERT_EQ(w.recentList().size(), 25u);
  EXPECT_EQ(w.recentList()[0], "http://side29.no/");
  // Taken by this window: out of the others' way, kept on disk until it closes.
  EXPECT_FALSE(testing::fileExists(recentFilePath()));
  // The window holds the list in a file of its own until it closes; decoding it gives the same 25
  // records.
  EXPECT_EQ(decodeRecentRecords(testing::readFile(w.addressBox().takenFile())).size(), 25u);
  EXPECT_TRUE(boxes.empty());
}

// A start that opens no browser window (the tray tool starts "/F" and "/K")
// must not take the list: nothing would give it back.
TEST_F(BrowserWindowTest, StartsThatOpenNoWindowLeaveTheRecentList) {
  // Two quoted records ending in CRLF. Each switch must leave these exact bytes.
  const std::string bytes = "\"http://a.no/\"\r\n\"http://b.no/\"\r\n";
  testing::writeFile(recentFilePath(), bytes);
  const char* lines[] = {"/F", "/K", "/?", "/R"};
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    SCOPED_TRACE(lines[i]);
    auto& w = open(lines[i]);
    EXPECT_TRUE(w.recentList().empty());
    EXPECT_EQ(testing::readFile(recentFilePath()), bytes);
    // Windows these switches open (the favourites editor, the calendar) are closed before the next
    // row.
    for (auto* top : Gtk::Window::list_toplevels()) {
      if (auto* editor = dynamic_cast<frmFavoritter*>(top)) editor->close();
      if (auto* calendar = dynamic_cast<frmCal*>(top)) calendar->hide();
    }
    testing::drainEvents();
  }
  auto& w = open();
  EXPECT_EQ(w.recentList().size(), 2u);
}

// A list far longer than anyone scrolls through: the drop-down holds the
// newest addresses only, and typing finds any of them.
TEST_F(BrowserWindowTest, ALongListKeepsTheDropDownShortAndFindsTheRestByTyping) {
  // Three times the drop-down's cap, so the list must be cut for the drop-down.
  constexpr std::size_t kItems = 3 * AddressBox::kDropDownItems;
  std::string bytes;
  for (std::size_t i = 0; i < kItems; ++i)
    bytes += "\"http://side" + std::to_string(i) + ".no/\"\r\n";
  testing::writeFile(recentFilePath(), bytes);
  auto& w = open();
  ASSERT_EQ(w.recentList().size(), kItems);
  EXPECT_EQ(w.cboAddress().get_model()->children().size(), AddressBox::kDropDownItems);

  const std::string far = "http://side" + std::to_string(kItems - 1) + ".no/";
  // The match ignores letter case. "SIDE" + the last number finds only that address, while "side1"
  // matches more than the cap allows and is cut to kCompletionItems.
  w.cboAddress().get_entry()->set_text("SIDE" + std::to_string(kItems - 1));
  EXPECT_EQ(w.addressBox().completions(), std::vector<std::string>{far});
  w.cboAddress().get_entry()->set_text("side1");
  EXPECT_EQ(w.addressBox().completions().size(), AddressBox::kCompletionItems);

  // Choosing it from the completion list goes there.
  w.cboAddress().get_entry()->set_text("side" + std::to_string(kItems - 1));
  auto completion = w.cboAddress().get_entry()->get_completion();
  auto model = completion->get_model();
  ASSERT_EQ(model->children().size(), 1u);
  GtkTreeIter iter = *model->children().begin()->gobj();
  gboolean handled = FALSE;
  fake->calls.clear();
  // Sends the same signal the completion popup sends when a user picks the row.
  g_signal_emit_by_name(completion->gobj(), "match-selected", model->gobj(), &iter, &handled);
  EXPECT_TRUE(fake->contains("Navigate " + far));
  EXPECT_EQ(w.addressText(), far);

  // Moved to the top, it joins the drop-down, which keeps its length.
  w.SisteLeggTil(far);
  EXPECT_EQ(w.recentList()[0], far);
  EXPECT_EQ(w.recentList().size(), kItems);
  const auto rows = w.cboAddress().get_model()->children();
  EXPECT_EQ(rows.size(), AddressBox::kDropDownItems);
  Glib::ustring first;
  rows.begin()->get_value(0, first);
  EXPECT_EQ(first, far);
}

// Closing saves the window's size, state and address; a store that takes
// none of them (a full disk) is reported once, with the store's message.
TEST_F(BrowserWindowTest, SavesThatFailAtClosingAreReportedOnce) {
  const std::string iniFile = settings().store().fileFor(apps::kBrowser);
  auto& w = open();
  // A folder with the ini file's name that the store cannot replace, so every save at closing
  // fails.
  std::filesystem::create_directory(iniFile);  // the store cannot replace it
  close(w);
  // Size, state and address all fail, yet only one message is shown.
  ASSERT_EQ(meldinger.size(), 1u);
  EXPECT_EQ(meldinger[0].text, std::string(kStoreNotRegular) + "\n" + iniFile);
  EXPECT_EQ(meldinger[0].heading, "Feil");
}

TEST_F(BrowserWindowTest, AddressBoxListsTheAddressesReadAtStartAndFollowsTheList) {
  testing::writeFile(recentFilePath(),
                     "\"http://a.no/\"\r\n\"http://b.no/\"\r\n\"http://c.no/\"\r\n");
  auto& w = open();
  auto rows = [&w] {
    std::vector<std::string> texts;
    for (const auto& row : w.cboAddress().get_model()->children()) {
      Glib::ustring text;
      row.get_value(0, text);
      texts.push_back(text);
    }
    return texts;
  };
  EXPECT_EQ(rows(), (std::vector<std::string>{"http://a.no/", "http://b.no/", "http://c.no/"}));
  // The address box shows the view's location and not the first recent address.
  EXPECT_EQ(w.addressText(), "file:///start");
  // A row chosen from the drop-down list is the address navigated to.
  fake->calls.clear();
  w.cboAddress().set_active(2);
  EXPECT_TRUE(fake->contains("Navigate http://c.no/"));
  w.SisteLeggTil("http://b.no/");
  EXPECT_EQ(rows(), (std::vector<std::string>{"http://b.no/", "http://a.no/", "http://c.no/"}));
  // Clearing the list also empties the drop-down, with no box shown.
  w.SisteSlett();
  EXPECT_TRUE(rows().empty());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(BrowserWindowTest, PageAskingToCloseIsAskedFirst) {
  auto& w = open();
  // Answer 2 is the cancel choice, so the page's request to close is refused.
  meldingAnswer = 2;  // "&Avbryt"
  bool cancel = false;
  fake->WindowClosing.emit(false, cancel);
  EXPECT_TRUE(cancel);
  ASSERT_EQ(meldinger.size(), 1u);
  EXPECT_EQ(meldinger[0].heading, "Steng vindu");
  EXPECT_EQ(meldinger[0].buttons, 2);
  EXPECT_EQ(meldinger[0].icon, 2);
  EXPECT_EQ(ended, 0);
  // The same page asking again after a no is refused without a question.
  meldingAnswer = 1;
  // The answer is now 1, but no question is asked: the earlier no for this page still holds.
  fake->WindowClosing.emit(false, cancel);
  EXPECT_EQ(meldinger.size(), 1u);
  EXPECT_EQ(ended, 0);
  // Another page is asked about again.
  fake->location = "http://neste.no/";
  // A new location clears that refusal, so the page is asked about again and answer 1 lets the
  // window close.
  fake->LocationChange.emit(fake->location);
  windows.clear();  // the window deletes itself once closed
  fake->WindowClosing.emit(false, cancel);
  testing::drainEvents();
  EXPECT_EQ(ended, 1);
  (void)w;
}

TEST_F(BrowserWindowTest, LoadErrorsAreShownOnlyByVisibleWindows) {
  auto& w = open();
  fake->location = "http://forrige.no/";
  // Ignored while the window is hidden.
  fake->NavigateError.emit("http://borte.invalid/", 0);
  EXPECT_TRUE(meldinger.empty());  // not shown yet
  w.show();
  fake->calls.clear();
  fake->NavigateError.emit("http://borte.invalid/", 0);
  ASSERT_EQ(meldinger.size(), 1u);
  EXPECT_EQ(meldinger[0].heading, "Feil ved lasting av siden");
  EXPECT_EQ(meldinger[0].icon, 2);
  // A failed page sends the view back to the location it was showing before.
  EXPECT_TRUE(fake->contains("Navigate http://forrige.no/"));
  // Failing on the only page there is does not try it again forever.
  fake->calls.clear();
  fake->location = "http://borte.invalid/";
  // The failing address is the current location, so going back would only fail again, and no
  // navigation is made.
  fake->NavigateError.emit("http://borte.invalid/", 0);
  EXPECT_FALSE(fake->contains("Navigate http://borte.invalid/"));
}

TEST_F(BrowserWindowTest, PageSizeRequests) {
  auto& w = open();
  fake->WindowSetWidth.emit(400);
  fake->WindowSetHeight.emit(300);
  int width = 0, height = 0;
  w.get_size(width, height);
  EXPECT_EQ(width, 400);
  // The height asked for is the page's, and the window adds 43 + 100 for its own parts, as
  // windowHeightForPage does.
  EXPECT_EQ(height, 300 + 43 + 100);
}

TEST_F(BrowserWindowTest, NewWindowSavesStateAndStartsAnotherProcess) {
  auto& w = open();
  fake->location = "http://her.no/";
  w.SisteLeggTil("http://her.no/");
  w.runCommand("mnuNyttVindu");
  ASSERT_EQ(launched.size(), 1u);
  // The new process gets "/s" so it opens the address saved just before.
  EXPECT_EQ(launched[0].argv, (std::vector<std::string>{folder.path() + "/vindel", "/s"}));
  EXPECT_EQ(stored(keys::kNyttVinduAdresse), "http://her.no/");
  // The design width: 798 × 15 = 11970.
  EXPECT_EQ(stored(keys::kWidth), "11970");
  // The recent list is written out first, so the new process reads it.
  EXPECT_EQ(testing::readFile(recentFilePath()), "\"http://her.no/\"\r\n");
  // This window stays open beside the new process.
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(felles().AntallVinduer, 0);
  w.runCommand("mnuOppdater");
  EXPECT_TRUE(fake->contains("Refresh"));
}

}  // namespace
}  // namespace vindel

namespace vindel {
namespace {

// Reads a menu back as text: hidden items are skipped, a separator becomes "-" and any other item
// gives its label.
std::vector<std::string> menuLabels(Gtk::Menu& menu) {
  std::vector<std::string> labels;
  for (auto* child : menu.get_children()) {
    if (!child->get_visible()) continue;
    if (dynamic_cast<Gtk::SeparatorMenuItem*>(child)) {
      labels.push_back("-");
    } else if (auto* item = dynamic_cast<Gtk::MenuItem*>(child)) {
      labels.push_back(item->get_label());
    }
  }
  return labels;
}

TEST_F(BrowserWindowTest, FavouritesMenuFollowsTheFile) {
  auto& w = open();
  EXPECT_EQ(menuLabels(w.mineFavoritter()),
            (std::vector<std::string>{"Lag/endre egne favoritter", "-"}));
  testing::writeFile(folder.file("Favoritter.bmk"),
                     "\"http://a.no/\",\"A\"\r\n\"http://b.no/\",\"&Bil\"\r\n\"x\",\"-\"\r\n");
  // A second fill replaces the entries of the first, so nothing is doubled.
  w.FyllFavorittMeny();
  w.FyllFavorittMeny();  // twice in a row: no duplicates
  // "&Bil" shows as "_Bil" because the & becomes GTK's mnemonic mark, and a record titled "-"
  // becomes a separator.
  EXPECT_EQ(menuLabels(w.mineFavoritter()),
            (std::vector<std::string>{"Lag/endre egne favoritter", "-", "A", "_Bil", "-"}));
  // The second entry: its address goes to the address box and is opened.
  auto children = w.mineFavoritter().get_children();
  fake->calls.clear();
  // Index 3 counts the editor item, the separator, "A", then "_Bil".
  dynamic_cast<Gtk::MenuItem*>(children[3])->activate();
  EXPECT_EQ(w.addressText(), "http://b.no/");
  EXPECT_TRUE(fake->contains("Navigate http://b.no/"));
  testing::writeFile(folder.file("Favoritter.bmk"), "\"http://c.no/\",\"C\"\r\n");
  // A rewritten file replaces the old entries entirely.
  w.FyllFavorittMeny();
  EXPECT_EQ(menuLabels(w.mineFavoritter()),
            (std::vector<std::string>{"Lag/endre egne favoritter", "-", "C"}));
}

TEST_F(BrowserWindowTest, RemovalSwitchAsksOnlyWhenThereIsAFile) {
  // With no favourites file there is nothing to ask about, and the process just ends.
  open("/R");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(ended, 1);

  const std::string file = folder.file("Favoritter.bmk");
  testing::writeFile(file, "\"a\",\"b\"\r\n");
  boxAnswer = MsgResult::No;
  // "r" and "-r" act as the same switch as "/R".
  open("r");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Vil du avinstallere Vindel Internetts egendefinerte favorittfil?");
  EXPECT_EQ(boxes[0].title, "Vindel Internett 2006 avinstallere");
  EXPECT_EQ(boxes[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(boxes[0].defaultButton, MsgResult::No);
  // Answering No keeps the file, and the process still ends.
  EXPECT_TRUE(testing::fileExists(file));
  EXPECT_EQ(ended, 2);

  boxAnswer = MsgResult::Yes;
  open("-r");
  EXPECT_FALSE(testing::fileExists(file));
  EXPECT_EQ(ended, 3);
}

}  // namespace
}  // namespace vindel

namespace vindel {
namespace {

TEST_F(BrowserWindowTest, LongFavouriteListsAreSplitIntoSubMenus) {
  std::string file;
  for (int i = 1; i <= 1200; ++i)
    file += "\"http://s" + std::to_string(i) + ".no/\",\"Side " + std::to_string(i) + "\"\r\n";
  testing::writeFile(folder.file("Favoritter.bmk"), file);
  auto& w = open();
  // 1200 entries are cut into groups of 500: 1–500, 501–1000, then the remaining 1001–1200.
  EXPECT_EQ(menuLabels(w.mineFavoritter()),
            (std::vector<std::string>{"Lag/endre egne favoritter", "-", "Favoritter 1–500",
                                      "Favoritter 501–1000", "Favoritter 1001–1200"}));
  // Index 3 is the second group, after the editor item, the separator and the first group.
  auto* group = dynamic_cast<Gtk::MenuItem*>(w.mineFavoritter().get_children()[3]);
  ASSERT_TRUE(group && group->get_submenu());
  group->select();
  auto labels = menuLabels(*group->get_submenu());
  ASSERT_EQ(labels.size(), 500u);
  EXPECT_EQ(labels.front(), "Side 501");
  EXPECT_EQ(labels.back(), "Side 1000");
  fake->calls.clear();
  // Item 1 of the group's 500 entries is "Side 502", with address s502.
  dynamic_cast<Gtk::MenuItem*>(group->get_submenu()->get_children()[1])->activate();
  EXPECT_EQ(w.addressText(), "http://s502.no/");
  EXPECT_TRUE(fake->contains("Navigate http://s502.no/"));
}

}  // namespace
}  // namespace vindel
