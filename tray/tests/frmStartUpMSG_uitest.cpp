/*
 * UI tests for the start-up message editor under a display. The fixture opens the editor over a
 * settings store in its own TempDir with a manual clock, records each message box and answers Ok,
 * and counts the closed signal. The tests follow the editor's two states: clean, where the close
 * button reads "Lukk" and the note is hidden, and edited, where it reads "Avbryt" and the note
 * shows. Typing or ticking makes it edited. A save writes the three lines and the flag and returns
 * it to clean. Cancel closes it without writing. A failed save shows an error box and leaves the
 * edit in place. One test checks the form's gradient and that the check box draws the form behind
 * itself.
 */
#include "tray/frmStartUpMSG.h"

#include <gtest/gtest.h>

#include "platform/MessageBox.h"
#include "testing/GtkTestUtil.h"
#include "testing/TempDir.h"
#include "tray/tests/StartupMessagePrinter.h"
#include "tray/tests/TrayUiTestUtil.h"

namespace vindel::tray {
namespace {

using vindel::testing::TempDir;

// The editor over a settings store of its own, its timers on a manual
// clock; message boxes are recorded.
class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setMsgBoxResponderForTesting([this](const MsgBoxRequest& r) {
      boxes.push_back(r);
      return MsgResult::Ok;
    });
  }
  void TearDown() override {
    // The form is destroyed and its queued events drained while the recording responder is still
    // installed; only then are the hooks removed.
    editor.reset();
    vindel::testing::drainEvents();
    setMsgBoxResponderForTesting(nullptr);
  }

  frmStartUpMSG& open(const Settings& settings) {
    editor = std::make_unique<frmStartUpMSG>(settings, &clock);
    // The signal is connected before Form_Load, so a close that happens during loading is counted
    // as well.
    editor->signal_closed().connect([this] { ++closed; });
    editor->Form_Load();
    letTimePass();
    return *editor;
  }
  frmStartUpMSG& open() { return open(settings()); }

  // Each call builds a new Settings over the same store path, so stored() reads whatever a save
  // wrote into that folder.
  Settings settings() const { return Settings(SettingsStore(store.path()), apps::kTray); }
  StartupMessage stored() const { return readStartupMessage(settings()); }

  // Runs the timers that fall due (the background's paint, the buttons'
  // redraws) and gets past the double-click time, then paints.
  void letTimePass() {
    clock.advance(1000);
    testing::settle();
  }
  void click(controls::wvButton& button) {
    testing::click(button, button.get_width() / 2.0, button.get_height() / 2.0);
    // Tests click the check box and then the save button one after another; this wait keeps the
    // two clicks from being taken as a double-click.
    letTimePass();
  }
  std::array<std::string, 3> texts() {
    return {editor->text(0).get_text(), editor->text(1).get_text(), editor->text(2).get_text()};
  }
  bool clean() {
    // clean and edited each test both the caption and the note, so a mixed state makes both of
    // them false.
    return editor->closeButton().caption() == "Lukk" && !editor->note().get_visible();
  }
  bool edited() {
    return editor->closeButton().caption() == "Avbryt" && editor->note().get_visible();
  }

  TempDir store;
  skin::ManualClock clock;
  std::unique_ptr<frmStartUpMSG> editor;
  std::vector<MsgBoxRequest> boxes;
  int closed = 0;
};

TEST_F(EditorTest, OpensCleanWithTheSampleLinesWhenNothingIsStored) {
  open();
  // With an empty store the editor shows three sample lines and leaves the box unticked.
  EXPECT_EQ(texts(), (std::array<std::string, 3>{"Første linje", "Andre linje", "Tredje linje"}));
  EXPECT_FALSE(editor->checkBox().value());
  EXPECT_TRUE(clean());
  EXPECT_EQ(editor->get_title(), "Oppstartsmelding");
  EXPECT_EQ(editor->saveButton().caption(), "Lagre melding");
  EXPECT_EQ(editor->checkBox().caption(), "Aktiver oppstartsmelding");
  EXPECT_EQ(editor->note().get_text(),
            "Endringer er gjort. Klikk på Lagre melding for å lagre instillingene.");
}

TEST_F(EditorTest, OpensCleanWithTheStoredMessageTicked) {
  writeStartupMessage(settings(), {true, {"En", "", "Tre"}});
  open();
  // The empty middle line comes back empty; it is not replaced by a sample line.
  EXPECT_EQ(texts(), (std::array<std::string, 3>{"En", "", "Tre"}));
  EXPECT_TRUE(editor->checkBox().value());
  EXPECT_TRUE(editor->state().enabled());
  EXPECT_TRUE(clean());
}

TEST_F(EditorTest, TypingMakesItEditedAndSavingStoresAndCleansItUp) {
  open();
  editor->text(1).set_text("Husk møtet");
  // Setting the text alone, with no click, is enough to switch the form to edited.
  EXPECT_TRUE(edited());

  click(editor->saveButton());
  EXPECT_EQ(stored(), (StartupMessage{false, {"Første linje", "Husk møtet", "Tredje linje"}}));
  // The unticked flag is stored as the text "False" under kMeldingAktivert.
  EXPECT_EQ(settings().text(keys::kMeldingAktivert), "False");
  EXPECT_TRUE(clean());
  // Saving leaves the window open and does not emit closed.
  EXPECT_TRUE(editor->get_visible());
  EXPECT_EQ(closed, 0);
}

TEST_F(EditorTest, UntickingAndSavingSwitchesTheMessageOffAndKeepsTheLines) {
  writeStartupMessage(settings(), {true, {"a", "b", "c"}});
  open();
  // A click on the check box toggles it and counts as an edit, just as typing does.
  click(editor->checkBox());
  EXPECT_FALSE(editor->checkBox().value());
  EXPECT_TRUE(edited());
  click(editor->saveButton());
  EXPECT_EQ(stored(), (StartupMessage{false, {"a", "b", "c"}}));

  // Ticking the box again and saving turns the message back on, and the lines stay as they were
  // through both saves.
  click(editor->checkBox());
  click(editor->saveButton());
  EXPECT_EQ(stored(), (StartupMessage{true, {"a", "b", "c"}}));
  EXPECT_TRUE(clean());
}

TEST_F(EditorTest, CancelAfterTypingClosesAndLeavesTheStoredMessage) {
  writeStartupMessage(settings(), {true, {"a", "b", "c"}});
  open();
  editor->text(0).set_text("endret");
  // Both a typed change and a toggled box are pending here, and cancel discards both of them.
  click(editor->checkBox());
  ASSERT_EQ(editor->closeButton().caption(), "Avbryt");
  click(editor->closeButton());
  EXPECT_FALSE(editor->get_visible());
  EXPECT_EQ(closed, 1);
  // The store still holds exactly what was written before the editor opened.
  EXPECT_EQ(stored(), (StartupMessage{true, {"a", "b", "c"}}));
}

TEST_F(EditorTest, FailedSaveIsReportedAndTheEditStaysUnsaved) {
  TempDir base;
  // A regular file sits where the store folder should be, so writing the settings fails.
  vindel::testing::writeFile(base.file("blocked"), "a file where the folder should be");
  open(Settings(SettingsStore(base.file("blocked")), apps::kTray));
  editor->text(2).set_text("x");
  click(editor->saveButton());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Oppstartsmeldingen kunne ikke lagres.");
  EXPECT_EQ(boxes[0].icon, MsgIcon::Critical);
  EXPECT_EQ(boxes[0].title, "Vindel Lynkar");
  // After the failure the form stays in the edited state, with "Avbryt" and the note still shown.
  EXPECT_TRUE(edited());
}

TEST_F(EditorTest, FormIsAGradientAndTheCheckBoxShowsItBehindItself) {
  open();
  const skin::Image& form = editor->form().picture();
  ASSERT_FALSE(form.empty());
  // The top-left and bottom-left pixels are the two ends of a vertical gradient.
  EXPECT_EQ(form.pixel(0, 0), skin::RGB(217, 234, 254));
  EXPECT_EQ(form.pixel(0, form.height() - 1), skin::RGB(118, 161, 223));

  const skin::Image& box = editor->checkBox().picture();
  ASSERT_FALSE(box.empty());
  // Right of the caption, at the top and the bottom row of the control.
  for (int y : {0, box.height() - 1}) {
    SCOPED_TRACE(y);
    // The column two pixels from the right edge lies to the right of the caption text, so no text
    // covers it there.
    const int x = box.width() - 2;
    // The check box sits at (24, 143) on the form, so each of its background pixels must equal the
    // form pixel at that offset.
    EXPECT_EQ(box.pixel(x, y), form.pixel(24 + x, 143 + y));
  }
  // The top and bottom rows differ, so the box copies the gradient instead of filling with one
  // colour.
  EXPECT_NE(box.pixel(box.width() - 2, 0), box.pixel(box.width() - 2, box.height() - 1))
      << "a plain fill, not the gradient";
}

}  // namespace
}  // namespace vindel::tray
