// The calendar and clock window: its clock driven by a manual clock, its
// closing from the menu and alone under the "/K" switch.
#include "dialogs/frmCal.h"

#include <glibmm/main.h>
#include <gtest/gtest.h>

#include "browser/core/CommandLine.h"
#include "browser/frmBrowser.h"
#include "common/modFelles.h"
#include "dialogs/HtmlHelp.h"
#include "platform/core/ProgramFolder.h"
#include "testing/FakeWebView.h"
#include "testing/GtkTestUtil.h"

namespace vindel {
namespace {

// How long a busy machine may take to show a window or load a page.
constexpr int kWait = 30000;

using testing::FakeWebView;

// Milliseconds in an hour; 24 * kHour - 1500 puts the manual clock 1.5 s before midnight.
constexpr std::int64_t kHour = 3600 * 1000;

// Collects every help path the recorder set up in SetUp receives. It is cleared there, so each
// test sees only its own requests.
std::vector<std::string> g_help;

// Returns the first visible calendar among all top-level windows, or null. Hidden ones are
// skipped, so a closed calendar counts as none.
frmCal* openCalendar() {
  for (auto* w : Gtk::Window::list_toplevels())
    if (auto* c = dynamic_cast<frmCal*>(w); c && c->get_visible()) return c;
  return nullptr;
}

// Spins the main loop until the widget is mapped, giving up after kWait ms with false so callers
// can ASSERT on it.
bool mapped(Gtk::Widget& w) {
  return testing::runUntil([&] { return w.get_mapped(); }, kWait);
}

// Clicks the middle of a skinned button on a clock of the test's, with the
// pointer there: the button's own polling cannot see the real pointer
// elsewhere and take the press back.
void click(controls::ButtonWidget& button, skin::ManualClock& clock) {
  // The clock is set before waiting for the mapping, so the button's polling runs on the test's
  // clock from the start.
  button.setButtonClock(&clock);
  ASSERT_TRUE(mapped(button));
  // Centre of the button in its own coordinates. get_origin gives the window's screen position, so
  // the pointer goes where clickAt presses: a 80 x 24 button at origin (100, 200) puts the pointer
  // at (140, 212).
  const int x = button.get_allocated_width() / 2, y = button.get_allocated_height() / 2;
  int left = 0, top = 0;
  button.get_window()->get_origin(left, top);
  clock.setPointer({left + x, top + y});
  testing::clickAt(button, x, y);
  // Only advance moves the manual clock, so this second lets anything the button scheduled on it
  // run.
  clock.advance(1000);
}

// A browser window over a scripted view is the process's first window.
class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh Felles keeps the start mode and command line of earlier tests from leaking into this
    // one.
    felles() = Felles{};
    // The hook counts calls instead of ending the process; tests compare ended with how often the
    // program would have ended.
    setEndProgramHookForTesting([this](int) { ++ended; });
    g_help.clear();
    setHtmlHelpRecorderForTesting([](const std::string& path) { g_help.push_back(path); });
    Settings().write(keys::kTipsDeaktivert, "True");
  }
  void TearDown() override {
    // Hides any calendar still shown, so openCalendar in a later test cannot find a leftover.
    for (auto* w : Gtk::Window::list_toplevels())
      if (auto* c = dynamic_cast<frmCal*>(w); c && c->get_visible()) c->hide();
    // browser stays null when openBrowser was never called, and deleting null does nothing.
    delete browser;
    // Handles the events the destroyed windows left behind before the hooks are taken away.
    testing::drainEvents();
    setEndProgramHookForTesting(nullptr);
    setHtmlHelpRecorderForTesting(nullptr);
    setProgramFolderForTesting("");
  }

  // Stores the command line, then builds a browser over a FakeWebView and keeps a pointer to the
  // view so stops() can read its call log. The fixture owns the browser and deletes it in
  // TearDown.
  frmBrowser& openBrowser(const std::string& commandLine) {
    felles().commandLine = commandLine;
    auto view = std::make_unique<FakeWebView>();
    fake = view.get();
    browser = new frmBrowser(std::move(view));
    browser->Form_Load();
    // A command line read as CalendarOnly leaves the browser hidden; the /K test checks that it
    // stays so.
    if (interpretCommandLine(commandLine).kind != StartKind::CalendarOnly) browser->show();
    testing::drainEvents();
    return *browser;
  }

  // Counts the "Stop" entries in the fake view's call log. fake is null until openBrowser runs, so
  // only tests that open a browser may call this.
  int stops() const {
    return static_cast<int>(std::count(fake->calls.begin(), fake->calls.end(), "Stop"));
  }

  frmBrowser* browser = nullptr;
  FakeWebView* fake = nullptr;
  int ended = 0;
  // Handed to every button click touches; its time moves only when a test advances it.
  skin::ManualClock clock;
};

TEST_F(CalendarTest, ClockShowsEachSecondAsItBeginsThroughMidnight) {
  const std::int64_t start = 24 * kHour - 1500;  // 23:59:58.500
  // The reading adds the manual clock's elapsed milliseconds to start, so each advance walks the
  // shown time forward.
  frmCal calendar(&clock, [&] { return clockReadingAt(start + clock.nowMs()); });
  calendar.Form_Load();
  calendar.show();
  testing::drainEvents();

  auto expectClock = [&](const std::string& text) {
    EXPECT_EQ(calendar.Label1().get_text(), text);
    EXPECT_EQ(calendar.LblKlokke().get_text(), text);
  };
  expectClock("Klokke: ");  // before the first tick
  // 1 ms elapsed: 23:59:58.501, so the first tick shows second 58.
  clock.advance(1);
  expectClock("Klokke: 23:59:58");
  // 499 ms elapsed: 23:59:58.999, still inside second 58.
  clock.advance(498);  // 23:59:58.999
  expectClock("Klokke: 23:59:58");
  // 501 ms elapsed: 23:59:59.001, so each new second shows as soon as it begins.
  clock.advance(2);  // 23:59:59.001
  expectClock("Klokke: 23:59:59");
  // 1501 ms elapsed: 00:00:00.001, across midnight with the hours wrapping to 00.
  clock.advance(1000);
  expectClock("Klokke: 00:00:00");
  clock.advance(9 * 1000);
  expectClock("Klokke: 00:00:09");
  // The clock does not wake much more often than once a second.
  EXPECT_EQ(clock.activeTimers(), 1);
}

TEST_F(CalendarTest, OpensOnTodayWithTheShadowOnePixelRightAndBelow) {
  frmCal calendar;
  calendar.Form_Load();
  Glib::Date today;
  today.set_time_current();
  guint year = 0, month = 0, day = 0;
  // The calendar widget counts months from 0 while Glib::Date counts from 1, hence month + 1.
  calendar.MonthView1().get_date(year, month, day);
  EXPECT_EQ(year, today.get_year());
  EXPECT_EQ(month + 1, static_cast<guint>(today.get_month()));
  EXPECT_EQ(day, today.get_day());

  // Label1 and LblKlokke carry the same text; LblKlokke is the shadow set one pixel right and one
  // pixel down within the form.
  const auto white = calendar.form().placeOf(calendar.Label1());
  const auto shadow = calendar.form().placeOf(calendar.LblKlokke());
  EXPECT_EQ(shadow.get_x(), white.get_x() + 1);
  EXPECT_EQ(shadow.get_y(), white.get_y() + 1);
  EXPECT_TRUE(calendar.clockRunning());
}

TEST_F(CalendarTest, HelpOpensTheCalendarTopic) {
  frmCal calendar;
  calendar.Form_Load();
  calendar.show();
  click(calendar.cmdHlp(), clock);
  EXPECT_EQ(g_help, std::vector<std::string>{help::kCalendar});
  EXPECT_TRUE(calendar.get_visible());
}

// Every way of closing stops the first window's page; only the calendar
// started alone ends the program.
TEST_F(CalendarTest, ClosingStopsThePageAndEndsOnlyTheCalendarAlone) {
  // Each row gives the start mode, whether to close with the window's close box or the Lukk
  // button, and how many times the program must end.
  const struct {
    const char* startmodus;
    bool closeBox;
    int ends;
  } cases[] = {{"", false, 0}, {"", true, 0}, {"k", false, 1}, {"k", true, 1}, {"s", false, 0}};
  // A single browser serves every row, so its Stop count keeps growing; each row compares against
  // the count taken before it.
  openBrowser("");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": '" << cases[i].startmodus << "'"
                                      << (cases[i].closeBox ? " close box" : " Lukk"));
    felles().Startmodus = cases[i].startmodus;
    ended = 0;
    const int stopsBefore = stops();
    frmCal calendar;
    calendar.Form_Load();
    calendar.show();
    ASSERT_TRUE(mapped(calendar));
    if (cases[i].closeBox) {
      // Builds the delete request a window manager sends for the close box. gdk_event_free drops a
      // reference to the event's window, so one is taken first.
      GdkEvent* event = gdk_event_new(GDK_DELETE);
      event->any.window = GDK_WINDOW(g_object_ref(calendar.get_window()->gobj()));
      gtk_main_do_event(event);
      gdk_event_free(event);
    } else {
      click(calendar.wvButton1(), clock);
    }
    EXPECT_FALSE(calendar.get_visible());
    EXPECT_FALSE(calendar.clockRunning());
    EXPECT_EQ(stops(), stopsBefore + 1);
    EXPECT_EQ(ended, cases[i].ends);
  }
}

// With /K the browser loads but stays hidden, and the calendar it opens is non-modal yet transient
// for the hidden browser.
TEST_F(CalendarTest, KSwitchShowsTheCalendarAloneAndClosingItEndsTheProgram) {
  auto& w = openBrowser("/K");
  frmCal* calendar = openCalendar();
  ASSERT_NE(calendar, nullptr);
  EXPECT_FALSE(w.get_visible());
  EXPECT_FALSE(calendar->get_modal());
  EXPECT_EQ(calendar->get_transient_for(), &w);
  EXPECT_EQ(calendar->get_title(), "Kalender og klokke");
  // Waits until the label shows a time, proving the calendar's clock is running before it is
  // closed.
  ASSERT_TRUE(
      testing::runUntil([&] { return calendar->Label1().get_text() != "Klokke: "; }, kWait));
  click(calendar->wvButton1(), clock);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(stops(), 1);
}

TEST_F(CalendarTest, FromTheMenuItIsModalAndClosingReturnsToTheBrowser) {
  auto& w = openBrowser("");
  bool wasModal = false, hadOwner = true;
  // runCommand only returns once the calendar closes, so a zero timeout runs inside its modal loop
  // to inspect the calendar and click its Lukk.
  Glib::signal_timeout().connect_once(
      [&] {
        frmCal* calendar = openCalendar();
        ASSERT_NE(calendar, nullptr);
        wasModal = calendar->get_modal();
        hadOwner = calendar->get_transient_for() != nullptr;
        click(calendar->wvButton1(), clock);
      },
      0);
  w.runCommand("mnuKalender");  // returns once the calendar is closed
  EXPECT_TRUE(wasModal);
  // From the menu the calendar is modal and has no owner window, unlike under /K.
  EXPECT_FALSE(hadOwner);
  EXPECT_EQ(openCalendar(), nullptr);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(stops(), 1);
  EXPECT_TRUE(w.get_visible());
}

}  // namespace
}  // namespace vindel
