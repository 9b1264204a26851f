// Pages that work against the browser window, in the real engine: asking for
// windows in a loop, asking for absurd sizes, closing the window over and over,
// and a title of a megabyte. The window stays usable, on the screen, and
// keeps no growing pile of timers, windows or questions.
#include <gdkmm/display.h>
#include <gdkmm/monitor.h>

#include "browser/tests/RealEngineWindows.h"

namespace vindel {
namespace {

using testing::browserWindows;

// GLib numbers the sources of a main loop in order, so the live ones made
// since a number was handed out can be counted by looking each one up.
guint nextSourceNumber() {
  const guint id = g_idle_add([](gpointer) { return G_SOURCE_REMOVE; }, nullptr);
  g_source_remove(id);
  return id + 1;
}

int liveSourcesSince(guint first) {
  const guint end = nextSourceNumber();
  int live = 0;
  for (guint id = first; id < end; ++id)
    if (g_main_context_find_source_by_id(nullptr, id)) ++live;
  return live;
}

Gdk::Rectangle workArea(Gtk::Window& window) {
  Gdk::Rectangle area;
  auto display = window.get_display();
  auto monitor = display->get_monitor_at_window(window.get_window());
  if (!monitor) monitor = display->get_monitor(0);
  monitor->get_workarea(area);
  return area;
}

class HostilePages : public testing::RealEngineWindows {
 protected:
  void SetUp() override {
    RealEngineWindows::SetUp();
    page("b.htm", "<title>Sprettopp</title>");
  }

  static std::string title(frmBrowser& w) { return w.get_title(); }

  // The page reports how far it got in its title ("n123"); waits until it
  // has got at least that far.
  bool pageCounted(frmBrowser& w, int count) {
    return testing::runUntil(
        [&] {
          const std::string t = title(w);
          const auto at = t.rfind(" - n");
          return at != std::string::npos && std::atoi(t.c_str() + at + 4) >= count;
        },
        60000);
  }

  static int countSoFar(frmBrowser& w) {
    const std::string t = title(w);
    const auto at = t.rfind(" - n");
    return at == std::string::npos ? 0 : std::atoi(t.c_str() + at + 4);
  }

  void expectOnTheScreen(frmBrowser& w) {
    int width = 0, height = 0;
    w.get_size(width, height);
    const Gdk::Rectangle area = workArea(w);
    EXPECT_GE(width, 1);
    EXPECT_GE(height, 1);
    EXPECT_LE(width, area.get_width());
    EXPECT_LE(height, area.get_height());
  }

  // A question about closing the window is answered after the user has
  // looked at it a while, during which the page goes on.
  std::int16_t answer(const MeldingShown& shown) override {
    questions.push_back(shown.heading);
    ++openQuestions;
    deepestQuestions = std::max(deepestQuestions, openQuestions);
    settle(readingTime);
    --openQuestions;
    return closeAnswer;
  }

  std::vector<std::string> questions;
  int openQuestions = 0;
  int deepestQuestions = 0;
  int readingTime = 0;
  std::int16_t closeAnswer = 2;  // "Avbryt"
};

TEST_F(HostilePages, WindowsAskedForInALoopWhileBlockingMakeNoWindowsAndNoPileOfTimers) {
  auto& w = open(page("a.htm",
                      "<title>n0</title><script>let n = 0;"
                      "setInterval(() => { for (let i = 0; i < 20; ++i, ++n) "
                      "window.open('b.htm', '_blank', 'width=300,height=200');"
                      " document.title = 'n' + n; }, 5);</script>"));
  ASSERT_TRUE(pageCounted(w, 20));
  const guint baseline = nextSourceNumber();
  ASSERT_TRUE(pageCounted(w, 2000));
  EXPECT_TRUE(w.warningBarVisible());
  EXPECT_EQ(browserWindows().size(), 1u);
  EXPECT_EQ(felles().AntallVinduer, 0);
  EXPECT_GT(sounds, 0);
  // The bar flashes once at a time however often the page asks.
  EXPECT_LT(liveSourcesSince(baseline), 10);

  // The window still does what it is told while the page goes on.
  w.runCommand("wvbClosePopUp");
  EXPECT_FALSE(w.warningBarVisible());
  // Chimes come a few a second however often the page asks, so the page's
  // own count shows that it goes on being refused.
  ASSERT_TRUE(pageCounted(w, countSoFar(w) + 2000));
  w.brwWebBrowser().Navigate(page("c.htm", "<title>Rolig</title>"));
  ASSERT_TRUE(titled(w, "Rolig"));
  EXPECT_EQ(browserWindows().size(), 1u);
}

struct SizeCase {
  const char* name;
  const char* script;
};

const SizeCase kSizes[] = {
    {"resizeTo 0 x 0", "window.resizeTo(0, 0)"},
    {"resizeTo 100000 x 100000", "window.resizeTo(100000, 100000)"},
    {"resizeBy 100000 x 100000", "window.resizeBy(100000, 100000)"},
    {"resizeTo negative", "window.resizeTo(-500, -500)"},
    {"resizeTo beyond 32 bits", "window.resizeTo(1e12, 1e12)"},
    {"resizeTo over and over",
     "for (let i = 0; i < 500; ++i) window.resizeTo(i % 2 ? 100000 : 0, i % 2 ? 0 : 100000)"},
};

TEST_F(HostilePages, SizesAPageAsksForKeepItsWindowOnTheScreen) {
  for (std::size_t i = 0; i < std::size(kSizes); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << kSizes[i].name);
    auto& w =
        open(page("s" + std::to_string(i) + ".htm", "<title>Stor</title><script>onload = () => { " +
                                                        std::string(kSizes[i].script) +
                                                        "; document.title = 'Ferdig'; }</script>"));
    ASSERT_TRUE(titled(w, "Ferdig"));
    settle(300);
    expectOnTheScreen(w);
    delete &w;
    testing::drainEvents();
  }
}

TEST_F(HostilePages, APopUpAskingForAnAbsurdSizeOpensOnTheScreen) {
  const char* features[] = {"width=100000,height=100000", "width=0,height=0",
                            "width=-1,height=99999999999"};
  for (std::size_t i = 0; i < std::size(features); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << features[i]);
    auto& w = open(page("p" + std::to_string(i) + ".htm",
                        "<title>Side</title><script>function p() { window.open('b.htm', "
                        "'_blank', '" +
                            std::string(features[i]) + "') }</script>"),
                   false);
    ASSERT_TRUE(titled(w, "Side"));
    dynamic_cast<WebKitView&>(w.brwWebBrowser()).runScript("p()");
    ASSERT_TRUE(testing::runUntil([] { return browserWindows().size() == 2; }, 20000));
    frmBrowser* popUp = nullptr;
    for (auto* b : browserWindows())
      if (b != &w) popUp = b;
    ASSERT_TRUE(titled(*popUp, "Sprettopp"));
    settle(300);
    expectOnTheScreen(*popUp);
    expectOnTheScreen(w);
    for (auto* b : browserWindows()) delete b;
    testing::drainEvents();
  }
}

// The page calls window.close() every few milliseconds while the user is
// still reading the question: one question at a time, never one inside
// another; once the user has said no, the page asks no more until another
// page is shown, and none once the window has closed.
TEST_F(HostilePages, AWindowThatClosesItselfOverAndOverAsksOneQuestionAtATime) {
  readingTime = 300;
  auto& w = open(page("c.htm",
                      "<title>Lukk</title><script>let n = 0; const t = setInterval(() => "
                      "{ window.close(); document.title = 'n' + (++n); }, 5)</script>"));
  ASSERT_TRUE(testing::runUntil([&] { return questions.size() == 1; }, 20000));
  EXPECT_EQ(questions[0], "Steng vindu");
  // The page goes on asking for a good while after the answer.
  ASSERT_TRUE(pageCounted(w, countSoFar(w) + 200));
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_EQ(deepestQuestions, 1);
  EXPECT_EQ(browserWindows().size(), 1u);
  EXPECT_TRUE(w.get_visible());

  // Another page asks afresh, and "Ja" closes the window. (The engine lets a
  // page close only a window with one page in its history, so the second
  // page's request is handed to the window as the engine would hand it.)
  closeAnswer = 1;  // "Ja"
  dynamic_cast<WebKitView&>(w.brwWebBrowser()).runScript("clearInterval(t)");
  ASSERT_TRUE(caughtUp(w));
  w.brwWebBrowser().Navigate(page("c2.htm", "<title>Andre</title>"));
  ASSERT_TRUE(titled(w, "Andre"));
  bool cancel = false;
  w.brwWebBrowser().WindowClosing.emit(false, cancel);
  ASSERT_TRUE(testing::runUntil([&] { return browserWindows().empty(); }, 20000));
  EXPECT_EQ(questions.size(), 2u);
  const std::size_t asked = questions.size();
  settle(300);
  EXPECT_EQ(questions.size(), asked) << "no question about a window that is gone";
  EXPECT_EQ(deepestQuestions, 1);
  EXPECT_EQ(ended, 1);
}

// A page that shows alert after alert is offered to be stopped after a few;
// "Ja" answers the rest as dismissed until another page, "Nei" lets them on.
TEST_F(HostilePages, DialogsInALoopCanBeStoppedUntilTheNextPage) {
  const struct {
    std::int16_t answer;
    int shown, asked;
    const char* confirmed;
  } cases[] = {{1, 2, 1, "false"}, {2, 11, 3, "true"}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    questions.clear();
    closeAnswer = cases[i].answer;
    auto& w = open(page("d.htm", "<title>Start</title>"));
    ASSERT_TRUE(titled(w, "Start"));
    // The person closes each dialog the engine shows, saying yes to confirm.
    int shown = 0;
    auto* engine = dynamic_cast<WebKitView&>(w.brwWebBrowser()).engineView();
    const gulong handler = g_signal_connect(
        engine, "script-dialog", G_CALLBACK(+[](WebKitWebView*, WebKitScriptDialog* d, int* n) {
          ++*n;
          if (webkit_script_dialog_get_dialog_type(d) == WEBKIT_SCRIPT_DIALOG_CONFIRM)
            webkit_script_dialog_confirm_set_confirmed(d, TRUE);
          return TRUE;
        }),
        &shown);
    w.brwWebBrowser().Navigate(page("l.htm",
                                    "<title>Løkke</title><script>onload = () => { for (let i = 0; "
                                    "i < 10; ++i) alert(i); document.title = 'svar ' + "
                                    "confirm('Igjen?'); }</script>"));
    ASSERT_TRUE(titled(w, std::string("svar ") + cases[i].confirmed));
    EXPECT_EQ(shown, cases[i].shown);
    EXPECT_EQ(questions.size(), static_cast<std::size_t>(cases[i].asked));
    EXPECT_EQ(questions[0], "Dialogbokser fra nettsiden");

    const int before = shown;
    w.brwWebBrowser().Navigate(page("e.htm", "<title>Ny</title><script>alert('hei')</script>"));
    ASSERT_TRUE(titled(w, "Ny"));
    ASSERT_TRUE(testing::runUntil([&] { return shown == before + 1; }, 20000));
    g_signal_handler_disconnect(engine, handler);
    w.close();
    testing::drainEvents();
  }
}

// The engine passes on only the start of a title that long; the window is
// also handed the whole megabyte directly, as an engine that passed it all
// would.
TEST_F(HostilePages, AMegabyteTitleLeavesTheWindowUsableAndOnTheScreen) {
  auto& w = open(page("t.htm",
                      "<title>Kort</title><script>function t(c) { document.title = "
                      "c.repeat(1 << 20); }</script>"));
  ASSERT_TRUE(titled(w, "Kort"));
  auto& view = dynamic_cast<WebKitView&>(w.brwWebBrowser());
  const std::pair<const char*, const char*> letters[] = {{"x", "x"}, {"\\u00e6", "æ"}, {"y", "y"}};
  for (std::size_t i = 0; i < std::size(letters); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    std::string start = "Vindel 2007 - ";
    for (int k = 0; k < 500; ++k) start += letters[i].second;
    view.runScript(std::string("t('") + letters[i].first + "')");
    ASSERT_TRUE(testing::runUntil([&] { return title(w).rfind(start, 0) == 0; }, 20000))
        << title(w).substr(0, 40);
    expectOnTheScreen(w);

    const std::string megabyte(1 << 20, letters[i].second[0] == 'x' ? 'X' : 'Y');
    view.TitleChange.emit(megabyte);
    EXPECT_EQ(title(w), "Vindel 2007 - " + megabyte);
    settle(100);
    expectOnTheScreen(w);
  }
  w.brwWebBrowser().Navigate(page("k.htm", "<title>Kort igjen</title>"));
  ASSERT_TRUE(titled(w, "Kort igjen"));
  expectOnTheScreen(w);
}

}  // namespace
}  // namespace vindel
