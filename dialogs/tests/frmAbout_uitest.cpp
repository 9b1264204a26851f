// The About window: its links, panels, logo panel, system information and
// help, in a real window.
#include "dialogs/frmAbout.h"

#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "browser/frmBrowser.h"
#include "common/modFelles.h"
#include "dialogs/HtmlHelp.h"
#include "dialogs/core/AboutTexts.h"
#include "dialogs/frmMelding.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"
#include "testing/ButtonClick.h"
#include "testing/FakeWebView.h"
#include "testing/GtkTestUtil.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

// How long a busy machine may take to show a window or load a page.
constexpr int kWait = 30000;

// Help paths collected by the capture-less recorder set in SetUp, cleared there before each test.
std::vector<std::string> g_help;

using testing::click;

// Clicks the centre of a plain widget once it is mapped; the skinned buttons go through
// testing::click with the fixture's clock, brought in by the using-declaration above.
void click(Gtk::Widget& widget) {
  ASSERT_TRUE(testing::runUntil([&] { return widget.get_mapped(); }, kWait));
  testing::clickAt(widget, widget.get_allocated_width() / 2, widget.get_allocated_height() / 2);
}

// Replaces message boxes, messages, launches and help with recorders, points the program folder at
// a fresh temporary folder, and restores PATH afterwards because one test rewrites it.
class AboutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    felles() = Felles{};
    setProgramFolderForTesting(folder.path());
    // Every message box is recorded and answered Ok, so no test waits on a real box.
    setMsgBoxResponderForTesting([this](const MsgBoxRequest& r) {
      boxes.push_back(r);
      return MsgResult::Ok;
    });
    setMeldingResponderForTesting([this](const MeldingShown& m) {
      meldinger.push_back(m);
      return std::int16_t{0};
    });
    // Launches are recorded and reported as started without running anything.
    setLauncherForTesting([this](const LaunchRecord& r) {
      launched.push_back(r);
      return LaunchResult::Started;
    });
    g_help.clear();
    setHtmlHelpRecorderForTesting([](const std::string& path) { g_help.push_back(path); });
    // getenv may return null; an unset PATH is saved as empty and put back as an empty value.
    const char* path = std::getenv("PATH");
    savedPath = path ? path : "";
  }
  void TearDown() override {
    setenv("PATH", savedPath.c_str(), 1);
    setMsgBoxResponderForTesting(nullptr);
    setMeldingResponderForTesting(nullptr);
    setLauncherForTesting(nullptr);
    setHtmlHelpRecorderForTesting(nullptr);
    setProgramFolderForTesting("");
  }

  // Form_Load runs before show, and the wait lets the window map before the caller clicks or reads
  // placements; a window left from an earlier call is replaced.
  frmAbout& open() {
    about = std::make_unique<frmAbout>();
    about->Form_Load();
    about->show();
    testing::runUntil([&] { return about->get_mapped(); }, kWait);
    return *about;
  }

  testing::TempDir folder;
  std::unique_ptr<frmAbout> about;
  std::vector<MsgBoxRequest> boxes;
  std::vector<MeldingShown> meldinger;
  std::vector<LaunchRecord> launched;
  std::string savedPath;
  // Passed to testing::click for the skinned buttons.
  skin::ManualClock clock;
};

TEST_F(AboutTest, TextsNameTheProgramItsVersionAndMaker) {
  auto& w = open();
  EXPECT_EQ(w.get_title(), "Om Vindel Internett");
  EXPECT_EQ(w.lblTitle().get_text(), "Vindel Internett");
  EXPECT_EQ(w.lblVersion().get_text(), programVersionLine());
  EXPECT_EQ(w.Label1().get_text(), "Laget av Ekvilo Software");
  EXPECT_EQ(w.wvCheckBox2().caption(), kSupportAddress);
  // The logo panel names the engine the pages are really shown with.
  EXPECT_EQ(w.lblBasert().get_text(), "Vindel Internett 2007 er delvis basert på");
  EXPECT_EQ(w.lblMotor().get_text(), "WebKitGTK");
}

TEST_F(AboutTest, MailLinkOpensAnEscapedMessageToSupport) {
  auto& w = open();
  click(w.wvCheckBox2(), clock);
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].kind, "uri");
  EXPECT_EQ(launched[0].argv,
            std::vector<std::string>{"mailto:support@ekvilo.example?subject=Support"
                                     "&body=Skriv%20inn%20meldingen%20din%20her..."});
}

// Two rounds check that the thanks panel opens again after going back; each time it sits one pixel
// right of and below the credits panel.
TEST_F(AboutTest, ThanksLieOverTheCreditsUntilBack) {
  auto& w = open();
  EXPECT_FALSE(w.ShdBox1().get_visible());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(::testing::Message() << "round " << round);
    click(w.wvCheckBox3(), clock);
    ASSERT_TRUE(w.ShdBox1().get_visible());
    const auto thanks = w.form().placeOf(w.ShdBox1());
    const auto credits = w.form().placeOf(w.wvShadeBox3());
    EXPECT_EQ(thanks.get_x(), credits.get_x() + 1);
    EXPECT_EQ(thanks.get_y(), credits.get_y() + 1);
    EXPECT_EQ(w.txtTakk().get_buffer()->get_text().rfind("Takk til:", 0), 0u);
    click(w.wvCheckBox1(), clock);
    EXPECT_FALSE(w.ShdBox1().get_visible());
  }
}

// Three cases for the logo file in the program folder: a real PNG, no file, and a file that is not
// a picture. Only the missing file gives the critical message; in every case the panel shows at
// (26, 3) and a click on it hides it again.
TEST_F(AboutTest, LogoPanelShowsTheLogoOrSaysItIsMissing) {
  skin::Image logo(319, 180);
  logo.fill(skin::RGB(200, 30, 40));
  const struct {
    const char* name;
    const char* bytes;  // nullptr: no file
    bool picture;
    size_t messages;
  } cases[] = {
      {"logo present", "png", true, 0},
      {"no logo file", nullptr, false, 1},
      {"a file that is no picture", "ikke et bilde", false, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << cases[i].name);
    const std::string file = folder.file("ekvilo.lgf");
    // The previous row's file is removed first, so the no-file row really finds none.
    std::remove(file.c_str());
    // The word png selects a real image written from the red picture; any other bytes are written
    // as they are.
    if (cases[i].bytes && std::string(cases[i].bytes) == "png")
      logo.writePng(file);
    else if (cases[i].bytes)
      testing::writeFile(file, cases[i].bytes);
    boxes.clear();

    auto& w = open();
    EXPECT_FALSE(w.PicLogo().get_visible());
    // The panel starts hidden; calling the image's click handler is what opens it.
    w.on_Image1_click();
    ASSERT_EQ(boxes.size(), cases[i].messages);
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0].text, "VindelLogoen er ikke funnet på datamaskinen din!");
      EXPECT_EQ(boxes[0].icon, MsgIcon::Critical);
      EXPECT_EQ(boxes[0].buttons, MsgButtons::Ok);
    }
    ASSERT_TRUE(testing::runUntil([&] { return w.PicLogo().get_mapped(); }, kWait));
    EXPECT_EQ(w.form().placeOf(w.PicLogo()).get_x(), 26);
    EXPECT_EQ(w.form().placeOf(w.PicLogo()).get_y(), 3);
    EXPECT_EQ(w.logoShown(), cases[i].picture);
    // The result of this wait is not asserted, so rows without a picture go on once it ends.
    testing::runUntil([&] { return w.PicLogo().picture().width() == 319; }, kWait);
    // Pixel (100, 100) matches the fill colour only when the real logo was loaded.
    EXPECT_EQ(w.PicLogo().picture().pixel(100, 100) == skin::RGB(200, 30, 40), cases[i].picture);
    EXPECT_TRUE(w.lblMotor().get_mapped());

    click(w.PicLogo());
    EXPECT_FALSE(w.PicLogo().get_visible());
  }
}

// An empty executable script named gnome-system-monitor in a temporary folder; PATH is then
// pointed at that folder, at the program folder that lacks it, and at nothing.
TEST_F(AboutTest, SystemInfoStartsAnInstalledProgramOrSaysThereIsNone) {
  testing::TempDir bin;
  const std::string program = bin.file("gnome-system-monitor");
  testing::writeFile(program, "#!/bin/sh\n");
  chmod(program.c_str(), 0755);
  const struct {
    std::string path;
    bool found;
  } cases[] = {{bin.path(), true}, {folder.path(), false}, {"", false}};
  auto& w = open();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": PATH=" << cases[i].path);
    launched.clear();
    meldinger.clear();
    // The same window serves every row and only PATH changes, so each click has to look the
    // program up again.
    setenv("PATH", cases[i].path.c_str(), 1);
    click(w.cmdSysInfo(), clock);
    if (cases[i].found) {
      ASSERT_EQ(launched.size(), 1u);
      EXPECT_EQ(launched[0].kind, "program");
      EXPECT_EQ(launched[0].argv, std::vector<std::string>{program});
      EXPECT_TRUE(meldinger.empty());
    } else {
      EXPECT_TRUE(launched.empty());
      ASSERT_EQ(meldinger.size(), 1u);
      EXPECT_EQ(meldinger[0].text, "Systeminfo er ikke tilgjengelig.");
      EXPECT_EQ(meldinger[0].heading, "Feil!");
      EXPECT_EQ(meldinger[0].title, "Vindel Internett");
      EXPECT_EQ(meldinger[0].buttons, 0);
      EXPECT_EQ(meldinger[0].icon, 0);
    }
  }
}

// Opens the About window through the browser's menu command. The end-program hook becomes a no-op,
// and tips are written as disabled before Form_Load runs.
TEST_F(AboutTest, OpensModalFromTheMenuWithWhatsNewAndClosesWithLukk) {
  setEndProgramHookForTesting([](int) {});
  auto* browser = new frmBrowser(std::make_unique<testing::FakeWebView>());
  Settings().write(keys::kTipsDeaktivert, "True");
  browser->Form_Load();
  browser->show();
  bool modal = false;
  // runCommand blocks in the window's loop, so the clicks are queued on a zero timeout that fires
  // inside it: What's new records one help topic, then OK closes the window and lets runCommand
  // return.
  Glib::signal_timeout().connect_once(
      [&] {
        for (auto* w : Gtk::Window::list_toplevels()) {
          auto* a = dynamic_cast<frmAbout*>(w);
          if (!a || !a->get_visible()) continue;
          modal = a->get_modal();
          click(a->cmdHvaErNytt(), clock);
          click(a->cmdOK(), clock);
        }
      },
      0);
  browser->runCommand("mnuOm");  // returns once the window is closed
  EXPECT_TRUE(modal);
  EXPECT_EQ(g_help, std::vector<std::string>{help::kWhatsNew});
  // Queued events are run out before the browser is deleted and again after, before the hook is
  // restored.
  testing::drainEvents();
  delete browser;
  testing::drainEvents();
  setEndProgramHookForTesting(nullptr);
}

}  // namespace
}  // namespace vindel
