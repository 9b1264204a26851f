// The tip of the day: its setting across starts, and "Neste tips" in the real
// engine on local pages.
#include "dialogs/frmTips.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "browser/frmBrowser.h"
#include "common/modFelles.h"
#include "dialogs/frmMelding.h"
#include "platform/core/ProgramFolder.h"
#include "testing/ButtonClick.h"
#include "testing/FakeWebView.h"
#include "testing/GtkTestUtil.h"
#include "testing/TempDir.h"
#include "web/WebKitView.h"

namespace vindel {
namespace {

// How long a busy machine may take to show a window or load a page.
constexpr int kWait = 30000;

using testing::FakeWebView;

frmTips* openTips() {
  for (auto* w : Gtk::Window::list_toplevels())
    if (auto* t = dynamic_cast<frmTips*>(w); t && t->get_visible()) return t;
  return nullptr;
}

using testing::click;

std::string stored() { return Settings().text(keys::kTipsDeaktivert).value_or("<none>"); }

class TipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    felles() = Felles{};
    setProgramFolderForTesting(folder.path());
    setEndProgramHookForTesting([](int) {});
    // Every test starts as a first run: nothing stored.
    std::filesystem::remove(SettingsStore::user().fileFor(apps::kBrowser));
  }
  void TearDown() override {
    closeTips();
    for (auto* w : browsers) delete w;
    testing::drainEvents();
    setEndProgramHookForTesting(nullptr);
    setProgramFolderForTesting("");
  }

  // A start of the browser over a scripted view, up to its start page loaded
  // (or not yet).
  frmBrowser& start(bool pageLoaded = true) {
    auto view = std::make_unique<FakeWebView>();
    fake = view.get();
    auto* w = new frmBrowser(std::move(view));
    browsers.push_back(w);
    w->Form_Load();
    w->show();
    testing::drainEvents();
    if (pageLoaded) {
      fake->DownloadComplete.emit();
      testing::drainEvents();
    }
    return *w;
  }

  // Closes the tip window and the browser, as the user ends a session.
  void endSession() {
    closeTips();
    for (auto* w : browsers) delete w;
    browsers.clear();
    felles() = Felles{};
    testing::drainEvents();
  }

  void closeTips() {
    while (auto* t = openTips()) t->closeWindow();
    testing::drainEvents();
  }

  testing::TempDir folder;
  std::vector<frmBrowser*> browsers;
  FakeWebView* fake = nullptr;
  skin::ManualClock clock;
};

TEST_F(TipsTest, TheTipComesUpOnceTheStartPageHasLoaded) {
  start(false);
  EXPECT_EQ(openTips(), nullptr);
  fake->DownloadComplete.emit();
  testing::drainEvents();
  ASSERT_NE(openTips(), nullptr);
  // A later page leaves the tip window as it is: one tip per start.
  closeTips();
  fake->DownloadComplete.emit();
  testing::drainEvents();
  EXPECT_EQ(openTips(), nullptr);
}

TEST_F(TipsTest, ALoadCutShortByTheNextPageKeepsTheTipWaitingForThatPage) {
  start(false);
  fake->busy = true;  // the command line's address already loading
  fake->DownloadComplete.emit();
  testing::drainEvents();
  EXPECT_EQ(openTips(), nullptr);
  fake->busy = false;
  fake->DownloadComplete.emit();
  testing::drainEvents();
  EXPECT_NE(openTips(), nullptr);
}

TEST_F(TipsTest, ASlowStartPageDoesNotHoldTheTipBackForGood) {
  start(false);
  EXPECT_TRUE(testing::runUntil([&] { return openTips() != nullptr; }, kWait));
}

// The start page fails while the tip is due: the load-error message is up
// (modal) when the tip comes; the tip still answers and the message stays on
// top until it is answered.
TEST_F(TipsTest, ATipUnderALoadErrorMessageStillAnswers) {
  start(false);
  bool answered = false, messageOnTop = false;
  Glib::signal_idle().connect_once([&] {
    fake->DownloadComplete.emit();
    ASSERT_TRUE(testing::runUntil([] { return openTips() != nullptr; }, kWait));
    frmTips* tips = openTips();
    auto& tipView = dynamic_cast<FakeWebView&>(tips->TipBrowser());
    click(tips->wvButton1(), clock);
    answered = tipView.contains("Navigate javascript:goNext()");
    for (auto* window : Gtk::Window::list_toplevels()) {
      if (auto* message = dynamic_cast<frmMelding*>(window); message && message->get_visible()) {
        messageOnTop = message->get_modal() && message->get_group() != tips->get_group();
        message->closeDialog();
      }
    }
  });
  VisMelding("Vindel klarte ikke å laste inn nettsiden!", "Feil ved lasting av siden",
             apps::kBrowser, 0, 2);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(messageOnTop);
}

TEST_F(TipsTest, HidingTipsHoldsUntilTheMenuAsksForThemAgain) {
  // First start: nothing stored, the tip comes on the tip page, unticked.
  start();
  frmTips* tips = openTips();
  ASSERT_NE(tips, nullptr);
  EXPECT_FALSE(tips->wvchkSjul().value());
  EXPECT_TRUE(fake->contains("createRelatedView"));
  auto& tipView = dynamic_cast<FakeWebView&>(tips->TipBrowser());
  EXPECT_TRUE(tipView.contains("Navigate " + folder.path() + "/HTML/tip.htm"));

  // Every click is stored at once.
  click(tips->wvchkSjul(), clock);
  EXPECT_TRUE(tips->wvchkSjul().value());
  EXPECT_EQ(stored(), "True");
  click(tips->wvchkSjul(), clock);
  EXPECT_EQ(stored(), "False");
  click(tips->wvchkSjul(), clock);
  EXPECT_EQ(stored(), "True");
  endSession();

  // Next start: no tip.
  auto& second = start();
  EXPECT_EQ(openTips(), nullptr);

  // The menu stores "false" first, then shows the window unticked.
  second.runCommand("mnuDagensTips");
  EXPECT_EQ(stored(), "false");
  tips = openTips();
  ASSERT_NE(tips, nullptr);
  EXPECT_FALSE(tips->wvchkSjul().value());
  EXPECT_EQ(tips->get_transient_for(), &second);
  endSession();

  // And the start after that shows it again.
  start();
  EXPECT_NE(openTips(), nullptr);
}

TEST_F(TipsTest, MenuOnAnOpenWindowKeepsOneWindowAndUnticksIt) {
  auto& w = start();
  frmTips* tips = openTips();
  ASSERT_NE(tips, nullptr);
  click(tips->wvchkSjul(), clock);
  ASSERT_EQ(stored(), "True");
  w.runCommand("mnuDagensTips");
  EXPECT_EQ(openTips(), tips);
  EXPECT_FALSE(tips->wvchkSjul().value());
  EXPECT_EQ(stored(), "false");
}

TEST_F(TipsTest, TipWindowGoesWithItsBrowserWindow) {
  auto& w = start();
  ASSERT_NE(openTips(), nullptr);
  w.closeWindow();
  testing::drainEvents();
  browsers.clear();  // the closed window deletes itself
  EXPECT_EQ(openTips(), nullptr);
}

// "Neste tips" in the real engine, on tip pages with and without goNext.
class NextTipTest : public TipsTest {
 protected:
  void SetUp() override {
    TipsTest::SetUp();
    std::filesystem::create_directories(folder.file("HTML"));
    testing::writeFile(folder.file("start.htm"), "<!doctype html><title>Start</title>");
    Settings().write(keys::kTipsDeaktivert, "True");
    Settings().write(keys::kStartside, folder.file("start.htm"));
    auto* w = new frmBrowser(std::make_unique<WebKitView>());
    browsers.push_back(w);
    w->Form_Load();
    w->show();
  }

  frmTips& openOn(const std::string& page) {
    testing::writeFile(folder.file("HTML/tip.htm"), page);
    browsers.front()->runCommand("mnuDagensTips");
    frmTips* tips = openTips();
    EXPECT_NE(tips, nullptr);
    return *tips;
  }

  // Runs a script after everything the page was asked before, and waits for
  // it: the page's title then tells what the page holds.
  std::string titleAfter(frmTips& tips, const std::string& expression) {
    auto& view = dynamic_cast<WebKitView&>(tips.TipBrowser());
    const std::string marker = "ferdig " + std::to_string(++markers_);
    view.runScript("document.title = '" + marker + "|' + (" + expression + ")");
    EXPECT_TRUE(
        testing::runUntil([&] { return view.LocationName().rfind(marker + "|", 0) == 0; }, kWait));
    return view.LocationName().substr(marker.size() + 1);
  }

  int markers_ = 0;
};

TEST_F(NextTipTest, NextTipRunsThePagesFunctionOrLeavesThePageAlone) {
  const struct {
    const char* name;
    const char* script;
    const char* afterOne;
    const char* afterTwo;
  } cases[] = {
      {"with goNext",
       "var n = 1; function goNext() { n++; document.getElementById('n').textContent = n; }", "2",
       "3"},
      {"without goNext", "", "1", "1"},
      {"goNext that throws", "function goNext() { throw new Error('feil'); }", "1", "1"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << cases[i].name);
    frmTips& tips = openOn(std::string("<!doctype html><meta charset=utf-8><title>Tips</title>") +
                           "<p id=n>1</p><script>" + cases[i].script + "</script>");
    auto& view = dynamic_cast<WebKitView&>(tips.TipBrowser());
    ASSERT_TRUE(testing::runUntil([&] { return view.LocationName() == "Tips"; }, kWait));
    const std::string url = view.LocationURL();

    click(tips.wvButton1(), clock);
    EXPECT_EQ(titleAfter(tips, "document.getElementById('n').textContent"), cases[i].afterOne);
    click(tips.wvButton1(), clock);
    EXPECT_EQ(titleAfter(tips, "document.getElementById('n').textContent"), cases[i].afterTwo);
    // The page stays where it was, and the view is not left loading.
    EXPECT_EQ(view.LocationURL(), url);
    EXPECT_FALSE(view.Busy());
    closeTips();
  }
}

TEST_F(NextTipTest, ProgramsTipPageCountsOnToTheNextTip) {
  testing::writeFile(folder.file("HTML/tip.htm"),
                     testing::readFile(std::string(VINDEL_PROGRAM_DIR) + "/HTML/tip.htm"));
  browsers.front()->runCommand("mnuDagensTips");
  frmTips* tips = openTips();
  ASSERT_NE(tips, nullptr);
  auto& view = dynamic_cast<WebKitView&>(tips->TipBrowser());
  ASSERT_TRUE(testing::runUntil([&] { return view.LocationName() == "Dagens tips"; }, kWait));
  const std::string before = titleAfter(*tips, "nummer");
  const std::string total = titleAfter(*tips, "tips.length");
  click(tips->wvButton1(), clock);
  const std::string after = titleAfter(*tips, "nummer");
  EXPECT_EQ(std::stoi(after), (std::stoi(before) + 1) % std::stoi(total));
}

}  // namespace
}  // namespace vindel
