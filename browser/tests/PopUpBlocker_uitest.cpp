// The pop-up blocker against real pages in the real engine.
#include "browser/tests/RealEngineWindows.h"

namespace vindel {
namespace {

using testing::browserWindows;

class PopUpBlockerTest : public testing::RealEngineWindows {
 protected:
  // Before each test, the fixture writes b.htm, the page every pop-up request in these tests asks
  // for.
  void SetUp() override {
    RealEngineWindows::SetUp();
    page("b.htm", "<title>Sprettopp</title><p>Jeg er et sprettoppvindu</p>");
  }
};

// One way a page can ask for a new window: its page body, an optional script run after load, and
// whether a pointer click is needed.
struct Way {
  const char* name;
  const char* body;
  const char* clickScript;    // run after loading, or nullptr
  // With pointerClick set, the whole top of the page is the link, so a click at (20, 20) follows
  // it.
  bool pointerClick = false;  // the page is one big link, clicked with the pointer
};

const Way kWays[] = {
    {"script on load",
     "<title>Side</title><script>window.open('b.htm','_blank','width=300,height=200')</script>",
     nullptr},
    {"script on a timer",
     "<title>Side</title><script>setTimeout(()=>window.open('b.htm'),50)</script>", nullptr},
    {"link with a new-window target",
     "<title>Side</title><a id=l href='b.htm' target='_blank'>lenke</a>",
     "document.getElementById('l').click()"},
    {"form with a new-window target",
     "<title>Side</title><form id=f action='b.htm' target='_blank'><input name=q value=1></form>",
     "document.getElementById('f').submit()"},
    {"link clicked with the pointer",
     "<title>Side</title><a href='b.htm' target='_blank' style='display:block;height:2000px'>x</a>",
     nullptr, true},
};

TEST_F(PopUpBlockerTest, BlockingRefusesEveryWayOfAskingForAWindow) {
  for (size_t i = 0; i < std::size(kWays); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << kWays[i].name);
    const int soundsBefore = sounds;
    auto& w = open(page("a" + std::to_string(i) + ".htm", kWays[i].body));
    ASSERT_TRUE(titled(w, "Side"));
    // The script runs in the page through the view, after the title shows it has loaded.
    if (kWays[i].clickScript)
      dynamic_cast<WebKitView&>(w.brwWebBrowser()).runScript(kWays[i].clickScript);
    if (kWays[i].pointerClick) {
      // Settling first lets layout finish, so the click lands on the link.
      settle(300);
      testing::clickAt(w.brwWebBrowser().widget(), 20, 20);
    }
    // The bar shows the refusal. caughtUp then makes sure any window the engine might still open
    // has reached this process before the windows are counted.
    ASSERT_TRUE(testing::runUntil([&] { return w.warningBarVisible(); }, 20000));
    ASSERT_TRUE(caughtUp(w));
    EXPECT_EQ(browserWindows().size(), 1u);
    EXPECT_EQ(felles().AntallVinduer, 0);
    // Each refusal must have played a sound, whichever way the window was asked for.
    EXPECT_GT(sounds, soundsBefore);
    delete &w;
    testing::drainEvents();
  }
}

TEST_F(PopUpBlockerTest, AllowLetsTheNextOneThroughIntoAWindowThatStartsBlocked) {
  auto& w =
      open(page("a.htm", "<title>Side</title><script>function p(){window.open('b.htm')}</script>"));
  ASSERT_TRUE(titled(w, "Side"));
  auto& view = dynamic_cast<WebKitView&>(w.brwWebBrowser());
  view.runScript("p()");
  ASSERT_TRUE(testing::runUntil([&] { return w.warningBarVisible(); }, 20000));

  // Allowing hides the warning bar, shows the block-again control and the allowed note in the
  // status label.
  w.runCommand("wvbTillatPopUp");
  EXPECT_TRUE(w.PopUpTillatt());
  EXPECT_FALSE(w.warningBarVisible());
  EXPECT_TRUE(w.blockAgainVisible());
  EXPECT_EQ(w.lblStatusPop().get_text(), "PopUp-vinduer er tillatt!");
  EXPECT_TRUE(w.lblStatusPop().get_visible());
  ASSERT_TRUE(caughtUp(w));
  EXPECT_EQ(browserWindows().size(), 1u);  // the refused request is not repeated

  view.runScript("p()");
  // Only a request made after allowing opens a window; it is counted in AntallVinduer.
  ASSERT_TRUE(testing::runUntil([&] { return browserWindows().size() == 2; }, 20000));
  EXPECT_EQ(felles().AntallVinduer, 1);
  frmBrowser* popUp = nullptr;
  for (auto* b : browserWindows())
    if (b != &w) popUp = b;
  ASSERT_TRUE(titled(*popUp, "Sprettopp"));
  EXPECT_TRUE(popUp->get_visible());
  // The new window begins with blocking on, whatever its opener has allowed.
  EXPECT_FALSE(popUp->PopUpTillatt());

  // "Hindre PopUp" blocks again.
  w.runCommand("tool:7");
  EXPECT_FALSE(w.PopUpTillatt());
  EXPECT_FALSE(w.blockAgainVisible());
  EXPECT_FALSE(w.lblStatusPop().get_visible());
  view.runScript("p()");
  ASSERT_TRUE(testing::runUntil([&] { return w.warningBarVisible(); }, 20000));
  ASSERT_TRUE(caughtUp(w));
  EXPECT_EQ(browserWindows().size(), 2u);
}

TEST_F(PopUpBlockerTest, WithBlockingOffEveryRequestOpensAWindowAndTheLastWindowEndsTheProcess) {
  // Blocking is switched off before the page loads, so the script's window.open is granted at once
  // and the status label says so.
  auto& w = open(page("a.htm", "<title>Side</title><script>window.open('b.htm')</script>"), false);
  EXPECT_EQ(w.lblStatusPop().get_text(), "PopUp-blokkering er slått av!");
  ASSERT_TRUE(testing::runUntil([&] { return browserWindows().size() == 2; }, 20000));
  // No refusal means no sound.
  EXPECT_EQ(sounds, 0);
  frmBrowser* popUp = nullptr;
  for (auto* b : browserWindows())
    if (b != &w) popUp = b;
  ASSERT_TRUE(titled(*popUp, "Sprettopp"));
  // Without size features the pop-up takes the opener's size.
  int openerW = 0, openerH = 0, popW = 0, popH = 0;
  w.get_size(openerW, openerH);
  popUp->get_size(popW, popH);
  EXPECT_EQ(popW, openerW);
  EXPECT_EQ(popH, openerH);

  w.closeWindow();  // the first window goes, the pop-up and the process stay
  testing::drainEvents();
  // ended counts calls to the end-program hook, which must come only when the last browser window
  // closes.
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(browserWindows().size(), 1u);
  popUp->closeWindow();
  testing::drainEvents();
  EXPECT_EQ(ended, 1);
}

TEST_F(PopUpBlockerTest, PopUpWithASizeGetsThatPageAreaWithinTheScreen) {
  struct {
    const char* features;
    int width, height;
  } cases[] = {{"width=400,height=300", 400, 300 + 43 + 100},
               {"width=0,height=0", 798, 399},  // nothing asked: the opener's size
               {"width=100000,height=100000", 1280, 1024}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << cases[i].features);
    auto& w =
        open(page("a.htm", std::string("<title>Side</title><script>window.open('b.htm','','") +
                               cases[i].features + "')</script>"),
             false);
    ASSERT_TRUE(testing::runUntil([&] { return browserWindows().size() == 2; }, 20000));
    frmBrowser* popUp = nullptr;
    for (auto* b : browserWindows())
      if (b != &w) popUp = b;
    ASSERT_TRUE(titled(*popUp, "Sprettopp"));
    settle(300);
    int width = 0, height = 0;
    popUp->get_size(width, height);
    EXPECT_EQ(width, cases[i].width);
    EXPECT_LE(height, cases[i].height);
    // The lower bound is the asked height, or 399 if that is smaller, so a clipped window still
    // passes.
    EXPECT_GE(height, std::min(cases[i].height, 399));
    delete popUp;
    delete &w;
    testing::drainEvents();
    // Windows deleted directly are not closed through the window, so the count is reset by hand
    // for each row to start from zero.
    felles().AntallVinduer = 0;
  }
}

TEST_F(PopUpBlockerTest, ASecondRefusalFlashesTheBarAndEndsWithItShown) {
  auto& w =
      open(page("a.htm", "<title>Side</title><script>function p(){window.open('b.htm')}</script>"));
  ASSERT_TRUE(titled(w, "Side"));
  auto& view = dynamic_cast<WebKitView&>(w.brwWebBrowser());
  view.runScript("p()");
  ASSERT_TRUE(testing::runUntil([&] { return w.warningBarVisible(); }, 20000));
  int hides = 0;
  bool wasVisible = true;
  // Fifty requests in a row stand in for a page that will not stop asking.
  view.runScript("for (let i = 0; i < 50; i++) p()");  // a page that will not stop asking
  testing::runUntil(
      [&] {
        bool v = w.warningBarVisible();
        if (wasVisible && !v) ++hides;
        wasVisible = v;
        return false;
      },
      1500);
  // Exactly three hides, with the bar shown at the end: the repeated refusals start no second
  // flash.
  EXPECT_EQ(hides, 3);
  EXPECT_TRUE(w.warningBarVisible());
  EXPECT_EQ(browserWindows().size(), 1u);
}

}  // namespace
}  // namespace vindel
