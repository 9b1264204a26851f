/*
 * Tests the message dialog in two ways. With a responder installed, VisMelding does not show a
 * window: it hands the responder a MeldingShown record with the captions, button places and icon
 * it would use, and returns the button the responder picks, which is also kept in
 * felles().MeldingSvar. The window tests instead build a real frmMelding and check what only a
 * shown window reveals: its drawn pixels, how it treats a close request, and the modal run until a
 * button is clicked.
 */
#include "dialogs/frmMelding.h"

#include <glibmm/main.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/modFelles.h"
#include "platform/core/ProgramFolder.h"
#include "testing/GtkTestUtil.h"

namespace vindel {
namespace {

// Records every call and presses the button the test names.
class MeldingTest : public ::testing::Test {
 protected:
  // The responder stands in for the user: it records each dialog it is shown and answers with
  // whatever the test has put in press.
  void SetUp() override {
    felles() = Felles{};
    setMeldingResponderForTesting([this](const MeldingShown& m) {
      shown.push_back(m);
      return press;
    });
  }
  void TearDown() override {
    setMeldingResponderForTesting(nullptr);
    setProgramFolderForTesting("");
  }

  std::vector<MeldingShown> shown;
  // The button number the responder returns for every dialog until the test changes it.
  std::int16_t press = 0;
};

// One expected button: its caption, its position in the dialog, and whether it sits inside the
// visible area.
struct ButtonPlace {
  const char* caption;
  int x, y;
  bool inView;
};

TEST_F(MeldingTest, ButtonAndIconModes) {
  // Each row gives the buttons and icon modes passed to VisMelding and where the single OK and the
  // two paired buttons must land. Mode 1 shows &Ja/&Nei at y 85 and moves OK out of view, and mode
  // 2 shows &OK/&Avbryt there. Modes 0 and 5 keep only OK in view, with the pair parked at y 147.
  // Icon 3 shows no picture, while icons 0, 7 and -1 all use Error.png.
  const struct {
    std::int32_t buttons, icon;
    ButtonPlace ok, first, second;
    const char* iconFile;  // nullptr: no picture
  } rows[] = {
      {1,
       1,
       {"OK", 119, 85, false},
       {"&Ja", 73, 85, true},
       {"&Nei", 156, 85, true},
       "\\Res\\Question.png"},
      {2,
       2,
       {"OK", 119, 85, false},
       {"&OK", 73, 85, true},
       {"&Avbryt", 156, 85, true},
       "\\Res\\Warning.png"},
      {0,
       0,
       {"OK", 119, 85, true},
       {"&Ja", 75, 147, false},
       {"&Nei", 159, 147, false},
       "\\Res\\Error.png"},
      {0, 3, {"OK", 119, 85, true}, {"&Ja", 75, 147, false}, {"&Nei", 159, 147, false}, nullptr},
      {0,
       4,
       {"OK", 119, 85, true},
       {"&Ja", 75, 147, false},
       {"&Nei", 159, 147, false},
       "\\Res\\Info.png"},
      {0,
       7,
       {"OK", 119, 85, true},
       {"&Ja", 75, 147, false},
       {"&Nei", 159, 147, false},
       "\\Res\\Error.png"},
      {5,
       -1,
       {"OK", 119, 85, true},
       {"&Ja", 75, 147, false},
       {"&Nei", 159, 147, false},
       "\\Res\\Error.png"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    const auto& row = rows[i];
    shown.clear();
    // shown is cleared first, so exactly one record must come from this call.
    VisMelding("Tekst", "Overskrift", "Vindel Internett", row.buttons, row.icon);
    ASSERT_EQ(shown.size(), 1u);
    const MeldingShown& m = shown[0];
    EXPECT_EQ(m.title, "Vindel Internett");
    EXPECT_EQ(m.heading, "Overskrift");
    EXPECT_EQ(m.text, "Tekst");
    // Pairs each reported button with its expected place, so a single loop checks all three
    // buttons.
    const std::pair<const MeldingShown::Button*, const ButtonPlace*> buttons[] = {
        {&m.ok, &row.ok}, {&m.first, &row.first}, {&m.second, &row.second}};
    for (size_t b = 0; b < std::size(buttons); ++b) {
      SCOPED_TRACE(::testing::Message() << "button " << b);
      const auto& [got, want] = buttons[b];
      EXPECT_EQ(got->caption, want->caption);
      EXPECT_EQ(got->x, want->x);
      EXPECT_EQ(got->y, want->y);
      // Every button is 83 x 25 whatever the mode; only caption and place vary.
      EXPECT_EQ(got->width, 83);
      EXPECT_EQ(got->height, 25);
      EXPECT_EQ(got->inView, want->inView);
    }
    EXPECT_EQ(m.iconVisible, row.iconFile != nullptr);
    // With no picture the dialog reports an empty file name rather than a stale one.
    EXPECT_EQ(m.iconFile, row.iconFile ? row.iconFile : "");
  }
}

// Each row gives the buttons mode, what the responder presses and the value VisMelding must
// return.
TEST_F(MeldingTest, EachButtonReturnsItsResultAndKeepsItAsTheLastAnswer) {
  const struct {
    std::int32_t buttons;
    std::int16_t press, result;
  } rows[] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 1}, {2, 2, 2}, {0, 0, 0}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    // Preset to 99 so a value left from an earlier call cannot pass; each call must overwrite it
    // with its own result.
    felles().MeldingSvar = 99;
    press = rows[i].press;
    EXPECT_EQ(VisMelding("Tekst", "Overskrift", "Vindel Internett", rows[i].buttons, 1),
              rows[i].result);
    EXPECT_EQ(felles().MeldingSvar, rows[i].result);
  }
}

// Each call starts from the design state: captions and places never carry over.
TEST_F(MeldingTest, OkCancelThenSingleOkThenYesNo) {
  // The order 2, 0, 1 makes every call follow one with other captions. If &OK/&Avbryt carried
  // over, the single-OK call would report it instead of the design caption &Ja.
  VisMelding("a", "b", "c", 2, 0);
  VisMelding("a", "b", "c", 0, 0);
  VisMelding("a", "b", "c", 1, 0);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].firstCaption, "&OK");
  EXPECT_EQ(shown[0].secondCaption, "&Avbryt");
  EXPECT_FALSE(shown[0].singleOk);
  EXPECT_TRUE(shown[1].singleOk);
  EXPECT_FALSE(shown[1].first.inView);
  EXPECT_FALSE(shown[1].second.inView);
  EXPECT_EQ(shown[1].first.caption, "&Ja");
  EXPECT_FALSE(shown[2].singleOk);
  EXPECT_EQ(shown[2].firstCaption, "&Ja");
  EXPECT_EQ(shown[2].secondCaption, "&Nei");
  EXPECT_TRUE(shown[2].first.inView);
}

// A fresh dialog shown on the screen, for what only a real window shows.
class MeldingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { felles() = Felles{}; }
  void TearDown() override { setProgramFolderForTesting(""); }

  // The client area as drawn: the gradient, labels and controls.
  static Cairo::RefPtr<Cairo::ImageSurface> snapshot(frmMelding& dialog) {
    Gtk::Widget& form = dialog.form();
    auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, form.get_allocated_width(),
                                               form.get_allocated_height());
    auto cr = Cairo::Context::create(surface);
    gtk_widget_draw(GTK_WIDGET(form.gobj()), cr->cobj());
    // Flushes pending drawing so the pixel data read afterwards is complete.
    surface->flush();
    return surface;
  }
  // Scans the half-open box [x0,x1) x [y0,y1). In RGB24 each pixel is a 32-bit word with red in
  // bits 16-23, green in 8-15 and blue in 0-7. A pixel counts as white only if all three exceed
  // 230. Rows are reached by stride, which may be wider than width * 4.
  static bool whiteIn(const Cairo::RefPtr<Cairo::ImageSurface>& s, int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(s->get_data() + y * s->get_stride());
      for (int x = x0; x < x1; ++x) {
        std::uint32_t p = row[x];
        if (((p >> 16) & 0xFF) > 230 && ((p >> 8) & 0xFF) > 230 && (p & 0xFF) > 230) return true;
      }
    }
    return false;
  }
};

TEST_F(MeldingWindowTest, LongTextIsCutAtTheBottomOfItsLabel) {
  frmMelding dialog;
  std::string text;
  // 40 copies of a 29-character sentence make 1160 characters, far more than the label can hold.
  for (int i = 0; i < 40; ++i) text += "Mange ord i en lang melding. ";
  dialog.fill(text, "Overskrift", "Vindel Internett", 0, 0);
  dialog.show();
  // Waits until the form has a real size, since drawing before layout would give an empty picture.
  ASSERT_TRUE(testing::runUntil([&] { return dialog.form().get_allocated_height() > 1; }));
  testing::drainEvents();
  auto picture = snapshot(dialog);
  // Text reaches the label's last rows, and nothing of it shows below the
  // label (left and right of the centred "OK").
  EXPECT_TRUE(whiteIn(picture, 49, 311, 70, 85));
  // Columns 49-115 and 206-311 flank the centred OK, which spans x 119 to 202 (119 + 83). Checking
  // only there keeps the button's own white out of the test.
  EXPECT_FALSE(whiteIn(picture, 49, 115, 86, picture->get_height()));
  EXPECT_FALSE(whiteIn(picture, 206, 311, 86, picture->get_height()));
  dialog.hide();
}

TEST_F(MeldingWindowTest, HasNoCloseBoxAndIgnoresTheDesktopsClose) {
  frmMelding dialog;
  dialog.fill("Tekst", "Overskrift", "Vindel Internett", 1, 1);
  EXPECT_FALSE(dialog.get_deletable());
  EXPECT_TRUE(dialog.get_skip_taskbar_hint());
  dialog.show();
  testing::drainEvents();
  // close() raises the same delete request the desktop sends; the dialog must refuse it and stay
  // up.
  dialog.close();  // what the desktop's close asks
  testing::drainEvents();
  EXPECT_TRUE(dialog.get_visible());
  dialog.hide();
}

// Without a responder the dialog is a real modal window that a pointer click
// on one of its buttons closes.
TEST_F(MeldingWindowTest, ModalDialogReturnsThePressedButton) {
  std::optional<bool> modal;
  // VisMelding blocks in the dialog's modal loop, so a 20 ms timer polls the top-level windows.
  // Once a visible frmMelding with a realised wvButton2 exists, it records whether the dialog is
  // modal and clicks that button. Returning false stops the timer, and returning true keeps
  // polling.
  Glib::signal_timeout().connect(
      [&modal] {
        for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
          auto* dialog = dynamic_cast<frmMelding*>(w);
          if (!dialog || !dialog->get_visible() || !dialog->wvButton2().get_window()) continue;
          modal = dialog->get_modal();
          testing::clickAt(dialog->wvButton2(), 10, 10);
          return false;
        }
        return true;
      },
      20);
  // With no responder installed, the real click on the second button must end the call with 2.
  EXPECT_EQ(VisMelding("Tekst", "Overskrift", "Vindel Internett", 1, 1), 2);
  EXPECT_EQ(modal, std::optional<bool>(true));
}

}  // namespace
}  // namespace vindel
