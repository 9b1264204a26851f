/*
 * Tests the options dialog over a browser window that shares the fixture's settings store and uses
 * a FakeWebView. The pop-up blocking box is written to the store on every click. Closing with Lukk
 * sets the browser's pop-up status label. Clearing the recent addresses first asks through the
 * fixture's recorded messages and answer. The remaining tests cover the two tab pages sharing one
 * place, Lukk and Hjelp keeping to the lower right corner, the help topic, and the engine settings
 * opening as a modal child of this dialog.
 */
#include "dialogs/frmSettings.h"

#include <glibmm/main.h>
#include <gtest/gtest.h>

#include <optional>

#include "browser/frmBrowser.h"
#include "dialogs/frmNettleserinnstillinger.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "testing/FakeWebView.h"
#include "testing/GtkTestUtil.h"

namespace vindel {
namespace {

using testing::helpTopics;
using testing::press;

// The options dialog over a browser window of its own store.
class SettingsDialogTest : public testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The browser shares the dialog's store so the dialog's effects on it, such as the status
    // label and the recent list, can be read back. TearDown resets it before the base fixture
    // tears down.
    browser = std::make_unique<frmBrowser>(std::make_unique<testing::FakeWebView>(), settings());
  }
  void TearDown() override {
    browser.reset();
    DialogTest::TearDown();
  }

  std::unique_ptr<frmBrowser> browser;
};

TEST_F(SettingsDialogTest, NothingStoredOpensTickedAndWritesNothing) {
  frmSettings dialog(settings());
  EXPECT_EQ(dialog.get_title(), "Innstillinger");
  EXPECT_TRUE(dialog.wvButton3().value());
  // The box opens ticked, yet the store still holds no value for the key, so opening writes
  // nothing.
  EXPECT_EQ(stored(keys::kPopUpBlokkering), "<none>");
}

TEST_F(SettingsDialogTest, StoredValueOpensTheCheckBox) {
  settings().write(keys::kPopUpBlokkering, "False");
  frmSettings dialog(settings());
  EXPECT_FALSE(dialog.wvButton3().value());
  EXPECT_EQ(stored(keys::kPopUpBlokkering), "False");
}

TEST_F(SettingsDialogTest, EveryClickIsStoredAndUntickTickLeavesTrue) {
  frmSettings dialog(settings());
  // Every press is written at once: untick stores False and the next tick stores True, so closing
  // leaves True.
  press(dialog.wvButton3());
  EXPECT_EQ(stored(keys::kPopUpBlokkering), "False");
  press(dialog.wvButton3());
  EXPECT_EQ(stored(keys::kPopUpBlokkering), "True");
  press(dialog.cmdLukk());
  EXPECT_EQ(stored(keys::kPopUpBlokkering), "True");
  EXPECT_TRUE(dialog.isClosed());
}

TEST_F(SettingsDialogTest, CloseSetsTheFirstWindowsPopUpStatus) {
  // Each row gives how many clicks come before Lukk and whether the browser's label must end up
  // shown. One click leaves blocking off, so the label appears with the blocking-off text. Two
  // clicks or none leave blocking on, which hides the label even though it was shown beforehand.
  const struct {
    int clicks;
    bool labelShown;
  } rows[] = {{1, true}, {2, false}, {0, false}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    settings().write(keys::kPopUpBlokkering, "True");
    // The label starts visible with different text, so the row proves that Lukk sets both its
    // visibility and its text.
    browser->lblStatusPop().set_text("PopUp-vinduer er tillatt!");
    browser->lblStatusPop().show();
    frmSettings dialog(settings());
    for (int c = 0; c < rows[i].clicks; ++c) press(dialog.wvButton3());
    press(dialog.cmdLukk());
    EXPECT_EQ(browser->lblStatusPop().get_visible(), rows[i].labelShown);
    if (rows[i].labelShown) {
      EXPECT_EQ(browser->lblStatusPop().get_text(), "PopUp-blokkering er slått av!");
    }
  }
}

TEST_F(SettingsDialogTest, ClearingRecentAddressesOnlyAfterYes) {
  // Answer 2 declines and leaves both addresses; answer 1 agrees and empties the list.
  const struct {
    std::int16_t answer;
    size_t left;
  } rows[] = {{2, 2}, {1, 0}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    meldinger.clear();
    browser->SisteLeggTil("http://en.no/");
    browser->SisteLeggTil("http://to.no/");
    answer = rows[i].answer;
    frmSettings dialog(settings());
    press(dialog.wvButton2());
    ASSERT_EQ(meldinger.size(), 1u);
    EXPECT_EQ(meldinger[0].text, "Vil du slette alle siste internettadresser?");
    EXPECT_EQ(meldinger[0].heading, "Slette internettadresser");
    EXPECT_EQ(meldinger[0].title, "Vindel Internett");
    EXPECT_EQ(meldinger[0].buttons, 1);
    EXPECT_EQ(meldinger[0].icon, 1);
    EXPECT_EQ(browser->recentList().size(), rows[i].left);
    // Asking and clearing happen inside the dialog; it stays open either way.
    EXPECT_FALSE(dialog.isClosed());
  }
}

TEST_F(SettingsDialogTest, TabsShowTheirPageInOnePlace) {
  frmSettings dialog(settings());
  dialog.show();
  testing::drainEvents();
  EXPECT_EQ(dialog.shownPage(), 0);
  EXPECT_TRUE(dialog.TabBox(0).get_visible());
  EXPECT_FALSE(dialog.TabBox(1).get_visible());
  // Clicks tab 1 twice, checking that a second click on the current tab keeps it, then goes back
  // to 0.
  const int sequence[] = {1, 1, 0};
  for (size_t i = 0; i < std::size(sequence); ++i) {
    SCOPED_TRACE(::testing::Message() << "click " << i);
    int tab = sequence[i];
    press(dialog.kTab(tab));
    testing::drainEvents();
    EXPECT_EQ(dialog.shownPage(), tab);
    EXPECT_TRUE(dialog.kTab(tab).value());
    EXPECT_FALSE(dialog.kTab(1 - tab).value());
    EXPECT_TRUE(dialog.TabBox(tab).get_visible());
    EXPECT_FALSE(dialog.TabBox(1 - tab).get_visible());
    // Both pages occupy the same rectangle in the form, so switching tabs never moves content.
    EXPECT_EQ(dialog.form().placeOf(dialog.TabBox(tab)),
              dialog.form().placeOf(dialog.TabBox(1 - tab)));
  }
  dialog.hide();
}

TEST_F(SettingsDialogTest, CloseAndHelpKeepToTheLowerRightCorner) {
  frmSettings dialog(settings());
  dialog.show();
  testing::drainEvents();
  // The first pass (0, 0) keeps the dialog's natural size; the second forces 520 x 430, so the
  // corner rule is checked at two sizes.
  for (auto [width, height] : {std::pair{0, 0}, std::pair{520, 430}}) {
    SCOPED_TRACE(::testing::Message() << width << " x " << height);
    if (width) dialog.form().set_size_request(width, height);
    ASSERT_TRUE(
        testing::runUntil([&] { return !width || dialog.form().get_allocated_width() == width; }));
    int w = dialog.form().get_allocated_width(), h = dialog.form().get_allocated_height();
    Gdk::Rectangle lukk = dialog.form().placeOf(dialog.cmdLukk());
    Gdk::Rectangle hjelp = dialog.form().placeOf(dialog.cmdHjelp());
    // Lukk's right edge sits 8 px in from the form's right edge and its bottom 5 px above the
    // form's bottom. Hjelp ends exactly where Lukk begins, on the same top line.
    EXPECT_EQ(lukk.get_x() + lukk.get_width(), w - 8);
    EXPECT_EQ(lukk.get_y() + lukk.get_height(), h - 5);
    EXPECT_EQ(hjelp.get_x() + hjelp.get_width(), lukk.get_x());
    EXPECT_EQ(hjelp.get_y(), lukk.get_y());
  }
  dialog.hide();
}

TEST_F(SettingsDialogTest, HelpOpensTheOptionsTopic) {
  frmSettings dialog(settings());
  press(dialog.cmdHjelp());
  EXPECT_EQ(helpTopics(), std::vector<std::string>{help::kOptions});
}

TEST_F(SettingsDialogTest, EngineButtonOpensTheEngineSettingsOverTheDialog) {
  frmSettings dialog(settings());
  dialog.show();
  testing::drainEvents();
  std::optional<bool> modalOverSettings;
  // Pressing wvbAFI runs the engine dialog modally and only returns once it closes, so a 20 ms
  // timer finds it, records whether it is modal and transient for this dialog, and closes it with
  // its own Lukk.
  Glib::signal_timeout().connect(
      [&] {
        for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
          auto* engine = dynamic_cast<frmNettleserinnstillinger*>(w);
          if (!engine || !engine->get_visible()) continue;
          modalOverSettings = engine->get_modal() && engine->get_transient_for() == &dialog;
          press(engine->cmdLukk());
          return false;
        }
        return true;
      },
      20);
  press(dialog.wvbAFI());
  EXPECT_EQ(modalOverSettings, std::optional<bool>(true));
  // Closing the child returns to the options dialog, which stays open.
  EXPECT_FALSE(dialog.isClosed());
  dialog.hide();
}

}  // namespace
}  // namespace vindel
