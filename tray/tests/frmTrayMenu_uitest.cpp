/*
 * UI tests for the tray window, built on the TrayTest fixture: launches, message boxes and the end
 * of the program are recorded, and the timers run on a manual clock. Menu items are driven through
 * choose(name), and the tests check what each one starts or asks. They also cover which mouse
 * buttons open the menu, the start-up splash and its message, the about splash, the editor opening
 * once, and the note printed when no tray host is present. Helpers start outside programs through
 * Glib spawning. TrayHostTest runs a real tray host, trayer, and clicks the icon with xdotool. The
 * last test starts the built lynkar program while this process holds the instance lock.
 */
#include "tray/frmTrayMenu.h"

#include <glibmm/spawn.h>
#include <gtest/gtest.h>
#include <gtkmm/label.h>
#include <gtkmm/separatormenuitem.h>
#include <signal.h>
#include <sys/wait.h>

#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"
#include "testing/GtkTestUtil.h"
#include "testing/TempDir.h"
#include "tray/core/InstanceLock.h"
#include "tray/core/StartupMessage.h"
#include "tray/frmLoading.h"
#include "tray/frmStartUpMSG.h"
#include "tray/modSystemTray.h"
#include "tray/tests/TrayTestFixture.h"
#include "tray/tests/TrayUiTestUtil.h"

namespace vindel::tray {
namespace {

using vindel::testing::drainEvents;
using vindel::testing::runUntil;
using vindel::testing::TempDir;

TEST_F(TrayTest, MenuShowsItsItemsInOrderWithTheStartItemBold) {
  loadQuietly();
  std::vector<std::string> shown;
  for (Gtk::Widget* child : tray->mnuFil().get_children()) {
    if (dynamic_cast<Gtk::SeparatorMenuItem*>(child)) {
      shown.push_back("-");
      continue;
    }
    auto* label = dynamic_cast<Gtk::Label*>(dynamic_cast<Gtk::MenuItem&>(*child).get_child());
    ASSERT_NE(label, nullptr);
    shown.push_back(label->get_label());
  }
  // The labels are compared in their raw form: the start item is wrapped in <b> markup, and "_"
  // marks the mnemonic letter.
  const std::vector<std::string> expected{"<b>_Start Vindel Internett 2006</b>",
                                          "_Åpne sist besøkte internettside",
                                          "-",
                                          "_Rediger favoritter",
                                          "_Kalender og klokke",
                                          "-",
                                          "R_ediger/Lag oppstartsmelding",
                                          "Besøk Ekvilo Softwares hjemmeside",
                                          "Om Lynkar Tools",
                                          "Avslutt",
                                          "-",
                                          "_Lukk meny"};
  EXPECT_EQ(shown, expected);
  auto* bold = dynamic_cast<Gtk::Label*>(tray->menuItem("mnuSt")->get_child());
  // The start item's label uses markup, so get_text drops both the tags and the underscore.
  EXPECT_TRUE(bold->get_use_markup());
  EXPECT_EQ(bold->get_text(), "Start Vindel Internett 2006");
}

TEST_F(TrayTest, StartItemsStartTheBrowserProgramWithTheirArguments) {
  loadQuietly();
  const std::string vindel = folder.file("vindel");
  const struct {
    const char* item;
    std::vector<std::string> argv;
  } cases[] = {
      {"mnuSt", {vindel}},
      {"mnuStSist", {vindel, "/S"}},
      {"mnuRediger", {vindel, "/F"}},
      {"mnuKal", {vindel, "/K"}},
      {"mnuEkvilo", {vindel, folder.file("HTML/ekvilo.htm")}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].item);
    // launched is cleared for each case, so exactly one launch per item is expected.
    launched.clear();
    tray->choose(cases[i].item);
    ASSERT_EQ(launched.size(), 1u);
    // Each of these items starts a program with its argv; none of them opens a document.
    EXPECT_EQ(launched[0].kind, "program");
    EXPECT_EQ(launched[0].argv, cases[i].argv);
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(TrayTest, MissingBrowserIsReportedAndTheToolRunsOn) {
  loadQuietly();
  // The real launcher, over a program folder without the browser.
  setLauncherForTesting(nullptr);
  tray->choose("mnuKal");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, MsgIcon::Critical);
  EXPECT_EQ(boxes[0].title, "Vindel Lynkar");
  EXPECT_EQ(boxes[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(boxes[0].text,
            "Applikasjonen \"vindel\" ble ikke funnet på ditt system.\n"
            "Prøv å installere Vindel Internett på nytt.");
  // A missing browser only shows a box: the program does not end and the tray icon stays.
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(tray->trayIcon());
}

TEST_F(TrayTest, OtherStartFailuresPassSilently) {
  loadQuietly();
  // Any other failure from the launcher shows no box at all.
  launchResult = LaunchResult::Failed;
  tray->choose("mnuSt");
  EXPECT_EQ(launched.size(), 1u);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(TrayTest, CloseMenuItemDoesNothing) {
  loadQuietly();
  tray->choose("mnuLukk");
  drainEvents();
  EXPECT_TRUE(launched.empty());
  EXPECT_TRUE(boxes.empty());
  // "Lukk meny" starts nothing and opens neither the splash nor the editor.
  EXPECT_EQ(tray->splash(), nullptr);
  EXPECT_EQ(tray->editor(), nullptr);
  EXPECT_EQ(ended, 0);
}

TEST_F(TrayTest, ExitAsksWithNoAsTheDefaultAndEndsOnlyOnYes) {
  loadQuietly();
  // The responder answers No by default, so the first Exit must leave the tool running.
  tray->choose("mnuExit");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Vil du avslutte Vindel Internett Lynkar Tools?");
  EXPECT_EQ(boxes[0].title, "Vindel Lynkar");
  EXPECT_EQ(boxes[0].icon, MsgIcon::Question);
  EXPECT_EQ(boxes[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(boxes[0].defaultButton, MsgResult::No);
  EXPECT_EQ(ended, 0);
  ASSERT_TRUE(tray->trayIcon());

  // Answering Yes ends the program through the hook and removes the tray icon.
  boxAnswer = MsgResult::Yes;
  tray->choose("mnuExit");
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(tray->trayIcon());
}

TEST_F(TrayTest, LeftAndRightButtonReleaseOpenTheMenu) {
  loadQuietly();
  // The event needs a GDK window, so the tray window is shown to provide one; the signal itself is
  // emitted on the icon.
  tray->show();  // a window for the pointer events
  drainEvents();
  const struct {
    guint button;
    bool opens;
  } cases[] = {{1, true}, {3, true}, {2, false}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].button);
    GdkEvent* ev = testing::newButtonEvent(tray->get_window()->gobj(), GDK_BUTTON_RELEASE,
                                           cases[i].button, 5, 5);
    gboolean handled = FALSE;
    g_signal_emit_by_name(tray->trayIcon()->gobj(), "button-release-event", ev, &handled);
    gdk_event_free(ev);
    drainEvents();
    EXPECT_EQ(tray->mnuFil().get_visible(), cases[i].opens);
    // The menu is closed after each case so the next case starts with it hidden.
    tray->mnuFil().popdown();
    drainEvents();
  }
}

TEST_F(TrayTest, StartUpSplashClosesAfterTwoSecondsAndShowsTheMessageWhenOn) {
  // The message is stored before load, because the splash reads it when it closes.
  writeStartupMessage(traySettings(), {true, {"God morgen", "", "Ha en fin dag"}});
  load();
  ASSERT_NE(tray->splash(), nullptr);
  EXPECT_TRUE(tray->splash()->get_visible());
  // Only the start of the version label is fixed; whatever follows the four spaces is not checked.
  EXPECT_EQ(tray->splash()->versionLabel().rfind("Versjon 2.0    ", 0), 0u);

  // One millisecond short of the interval the splash is still open and no box has been shown.
  clock.advance(SplashCore::kIntervalMs - 1);
  EXPECT_NE(tray->splash(), nullptr);
  EXPECT_TRUE(boxes.empty());
  clock.advance(1);
  drainEvents();
  EXPECT_EQ(tray->splash(), nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  // Each stored line becomes one line of the box, and the empty middle line gives the blank line
  // between them.
  EXPECT_EQ(boxes[0].text, "God morgen\n\nHa en fin dag");
  EXPECT_EQ(boxes[0].title, "Vindel Lynkar");
  EXPECT_EQ(boxes[0].icon, MsgIcon::Information);
  EXPECT_EQ(boxes[0].buttons, MsgButtons::Ok);
}

TEST_F(TrayTest, WithoutAStoredMessageTheToolStartsSilently) {
  loadQuietly();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(tray->splash(), nullptr);
}

TEST_F(TrayTest, AboutSplashStaysUntilClickedAndDoesNotRepeatTheMessage) {
  loadQuietly();
  // The message is on, but the about splash must not show it.
  writeStartupMessage(traySettings(), {true, {"a", "b", "c"}});
  tray->choose("mnuOm");
  frmLoading* splash = tray->splash();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->about());
  // Five full intervals pass and the about splash stays the same object; only a click closes it.
  clock.advance(5 * SplashCore::kIntervalMs);
  drainEvents();
  EXPECT_EQ(tray->splash(), splash);
  EXPECT_TRUE(boxes.empty());

  testing::click(*splash, 200, 100);
  drainEvents();
  EXPECT_EQ(tray->splash(), nullptr);
}

TEST_F(TrayTest, EditorOpensOnceFromTheMenu) {
  loadQuietly();
  tray->choose("mnuStartMldng");
  frmStartUpMSG* editor = tray->editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->get_visible());
  EXPECT_TRUE(editor->get_modal());
  tray->choose("mnuStartMldng");
  // A second choice reuses the open editor instead of creating another one.
  EXPECT_EQ(tray->editor(), editor);
}

TEST_F(TrayTest, MissingNotificationAreaIsSaidOnceAndTheToolRunsOn) {
  ::testing::internal::CaptureStderr();
  loadQuietly();
  clock.advance(10000);
  drainEvents();
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Another test may have a tray host up on the shared display.
  const bool embedded = tray->trayIcon()->is_embedded();
  // With no host the note is printed once, even after ten seconds of timers; with a host nothing
  // is printed.
  EXPECT_EQ(said, embedded ? "" : std::string(kNoTrayHost) + "\n");
  tray->choose("mnuSt");
  // Starting the browser still works with no tray host.
  EXPECT_EQ(launched.size(), 1u);
}

// Runs a helper program to its end; its exit status.
int runTool(const std::vector<std::string>& argv, std::string* out = nullptr) {
  int status = -1;
  // Stderr is discarded. status stays -1 if the spawn produces no status, and spawn_sync throws if
  // the program cannot be started.
  Glib::spawn_sync("", argv, Glib::SPAWN_SEARCH_PATH | Glib::SPAWN_STDERR_TO_DEV_NULL,
                   Glib::SlotSpawnChildSetup(), out, nullptr, &status);
  return status;
}

// Starts a program and leaves it running; its process id.
GPid startTool(const std::vector<std::string>& argv, const std::vector<std::string>& envp) {
  GPid pid = 0;
  const auto flags = Glib::SPAWN_SEARCH_PATH | Glib::SPAWN_DO_NOT_REAP_CHILD |
                     Glib::SPAWN_STDOUT_TO_DEV_NULL | Glib::SPAWN_STDERR_TO_DEV_NULL;
  // DO_NOT_REAP_CHILD leaves the child for stop() or a child watch to collect.
  Glib::spawn_async("", argv, envp, flags, Glib::SlotSpawnChildSetup(), &pid);
  return pid;
}

// This process's environment with one variable set.
std::vector<std::string> environmentWith(const std::string& name, const std::string& value) {
  std::vector<std::string> envp;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind(name + "=", 0) != 0) envp.emplace_back(*e);
  envp.push_back(name + "=" + value);
  return envp;
}

void stop(GPid pid) {
  // A pid of zero or less means nothing was started.
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  // waitpid collects the killed child so it does not linger as a zombie.
  waitpid(pid, nullptr, 0);
}

// A tray host on the test's display: the real icon, clicked with the pointer.
class TrayHostTest : public TrayTest {
 protected:
  void SetUp() override {
    TrayTest::SetUp();
    // The host is given a fixed 100 by 24 pixel strip at the bottom right; NO_AT_BRIDGE=1 goes
    // into its environment.
    trayer_ = startTool({"trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                         "--width", "100", "--height", "24"},
                        environmentWith("NO_AT_BRIDGE", "1"));
  }
  void TearDown() override {
    // The fixture is torn down before the host is killed, so the icon goes away while the host is
    // still running.
    TrayTest::TearDown();
    stop(trayer_);
  }

  // Clicks the middle of the icon with the real pointer, once the tray has
  // given it its place.
  void clickIcon(int button) {
    Gdk::Rectangle area;
    // The wait lasts until the icon has a real position and a width greater than one pixel.
    ASSERT_TRUE(runUntil([&] {
      Glib::RefPtr<Gdk::Screen> screen;
      Gtk::Orientation orientation;
      return tray->trayIcon()->get_geometry(screen, area, orientation) && area.get_x() >= 0 &&
             area.get_y() >= 0 && area.get_width() > 1;
    })) << area.get_x()
        << "," << area.get_y() << " " << area.get_width();
    const std::string x = std::to_string(area.get_x() + area.get_width() / 2);
    const std::string y = std::to_string(area.get_y() + area.get_height() / 2);
    // xdotool moves the real pointer to the icon's centre and clicks the given button there.
    ASSERT_EQ(runTool({"xdotool", "mousemove", x, y, "click", std::to_string(button)}), 0);
  }

  GPid trayer_ = 0;
};

TEST_F(TrayHostTest, IconSitsInTheTrayWithItsTipAndBothButtonsOpenTheMenu) {
  ::testing::internal::CaptureStderr();
  loadQuietly();
  ASSERT_TRUE(runUntil([&] { return tray->trayIcon()->is_embedded(); }));
  EXPECT_EQ(tray->trayIcon()->get_tooltip_text(), "Vindel Internett 2006 Lynkar Tools.");

  for (int button : {1, 3}) {
    SCOPED_TRACE(button);
    clickIcon(button);
    EXPECT_TRUE(runUntil([&] { return tray->mnuFil().get_visible(); }));
    tray->mnuFil().popdown();
    drainEvents();
  }
  clock.advance(10000);
  // With a host present, the no-host note is never printed, even after ten seconds on the clock.
  EXPECT_EQ(::testing::internal::GetCapturedStderr().find(kNoTrayHost), std::string::npos);

  boxAnswer = MsgResult::Yes;
  tray->choose("mnuExit");
  // Once the tool exits, the icon is gone from the real tray host.
  EXPECT_FALSE(tray->trayIcon());
}

// The program itself, started while another copy holds the lock.
TEST(LynkarProgram, SecondCopySaysItIsRunningAndEnds) {
  TempDir runtime;
  // This process holds the lock file inside the runtime folder that the started program is given.
  InstanceLock first(runtime.file("vindel-lynkar.lock"));
  ASSERT_EQ(first.state(), LockState::Acquired);

  const GPid pid = startTool({std::string(VINDEL_PROGRAM_DIR) + "/lynkar"},
                             environmentWith("XDG_RUNTIME_DIR", runtime.path()));
  bool ended = false;
  int status = -1;
  // The watch reaps the child and records its wait status.
  Glib::signal_child_watch().connect(
      [&](GPid, int s) {
        ended = true;
        status = s;
      },
      pid);

  // Its box, titled as the tool, is the only window it shows.
  std::string window;
  const bool shown = runUntil(
      [&] {
        std::string out;
        // The search lists visible windows of that pid with any name; the first line of its output
        // is the first window id.
        runTool({"xdotool", "search", "--all", "--onlyvisible", "--pid", std::to_string(pid),
                 "--name", "."},
                &out);
        window = out.substr(0, out.find('\n'));
        // The loop also stops if the program ends without showing a window.
        return !window.empty() || ended;
      },
      20000);
  if (!shown || window.empty()) stop(pid);
  ASSERT_FALSE(window.empty()) << "no window shown";
  std::string title;
  runTool({"xdotool", "getwindowname", window}, &title);
  // xdotool prints the window name followed by a newline.
  EXPECT_EQ(title, "Vindel Lynkar\n");

  // OK closes the box and ends the program. A key sent before the box has
  // taken the focus is lost on a busy machine, so it is sent again.
  for (int attempt = 0; attempt < 10 && !ended; ++attempt) {
    runTool({"xdotool", "windowfocus", "--sync", window});
    runTool({"xdotool", "key", "Return"});
    runUntil([&] { return ended; }, 2000);
  }
  if (!ended) stop(pid);
  ASSERT_TRUE(ended) << "still running";
  // A clean exit with status 0 is expected after OK.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace vindel::tray
