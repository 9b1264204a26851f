// The four buttons in real GTK windows: events synthesised as the toolkit
// delivers them, timers and pointer driven by a manual clock.

#include <gdk/gdkkeysyms.h>

#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/entry.h>
#include <gtkmm/main.h>
#include <gtkmm/offscreenwindow.h>
#include <algorithm>

#include "controls/FormLayout.h"
#include "controls/tests/AccessTestUtil.h"
#include "controls/wvButton.h"
#include "controls/wvCheckBox.h"
#include "controls/wvCommand.h"
#include "controls/wvTButton.h"
#include "testing/GtkTestUtil.h"

namespace vindel::controls {
namespace {

// Lets the windows paint: a while of the main loop, then every pending update at once.
void settle() {
  // A one-shot 40 ms timeout ends the blocking loop, which gives idle handlers and redraws a real
  // stretch of time rather than a fixed number of iterations.
  bool done = false;
  Glib::signal_timeout().connect_once([&done] { done = true; }, 40);
  while (!done) Gtk::Main::iteration(true);
  // All queued window updates are flushed before the events are drained, so a following get_pixbuf
  // reads the repainted pixels.
  gdk_window_process_all_updates();
  testing::drainEvents();
}

skin::Colour pixelOf(const Glib::RefPtr<Gdk::Pixbuf>& pb, int x, int y) {
  // The offset is the row times the rowstride, which may include padding, plus the column times
  // the channel count. Only the first three bytes are read, so alpha is ignored.
  const guint8* p = pb->get_pixels() + y * pb->get_rowstride() + x * pb->get_n_channels();
  return skin::RGB(p[0], p[1], p[2]);
}

GdkDevice* pointerDevice(GdkWindow* win) {
  // Each synthesised event below is given this pointer device of the window's display.
  return gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(win)));
}

// Delivers a pointer event at (x, y) in the widget's own coordinates.
void pointer(Gtk::Widget& w, GdkEventType type, double x, double y, guint button = 0,
             guint state = 0) {
  GdkWindow* win = w.get_window()->gobj();
  // The union member filled depends on the type. Each branch takes its own reference to the
  // window, which gdk_event_free drops along with the event.
  GdkEvent* ev = gdk_event_new(type);
  switch (type) {
    case GDK_MOTION_NOTIFY:
      ev->motion.window = GDK_WINDOW(g_object_ref(win));
      ev->motion.x = x;
      ev->motion.y = y;
      ev->motion.state = state;
      ev->motion.time = GDK_CURRENT_TIME;
      break;
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
      ev->button.window = GDK_WINDOW(g_object_ref(win));
      ev->button.x = x;
      ev->button.y = y;
      ev->button.button = button;
      ev->button.state = state;
      ev->button.time = GDK_CURRENT_TIME;
      break;
    case GDK_LEAVE_NOTIFY:
      ev->crossing.window = GDK_WINDOW(g_object_ref(win));
      ev->crossing.x = x;
      ev->crossing.y = y;
      ev->crossing.mode = GDK_CROSSING_NORMAL;
      ev->crossing.state = state;
      ev->crossing.time = GDK_CURRENT_TIME;
      break;
    // Any other type is sent with only its type and device set.
    default:
      break;
  }
  gdk_event_set_device(ev, pointerDevice(win));
  // gtk_main_do_event dispatches at once, so the widget's handlers have run before this returns
  // and results can be checked straight after each call.
  gtk_main_do_event(ev);
  gdk_event_free(ev);
}

void key(Gtk::Window& window, guint keyval, guint state = 0) {
  testing::pressKey(window, keyval, state);
}

// A window with a plain background at known colour, its buttons at pixel places.
struct Window {
  Gtk::OffscreenWindow window;
  FormLayout form;
  skin::ManualClock clock;
  Window() {
    // Clears the shared press state so that no test starts with a press left over from another.
    buttonPressState() = {};
    // The form's background is the colour the pixel checks expect wherever a button leaves the
    // form visible, as at a cut corner.
    form.setBackground(10, 20, 30);
    form.set_size_request(400, 200);
    window.add(form);
  }
  void add(ButtonWidget& b, int x, int y, int w, int h) {
    // The button reads time and the pointer position from this clock, so advancing it runs fades,
    // repeats and hover polls without waiting.
    b.setButtonClock(&clock);
    form.place(b, x, y, w, h);
  }
  void show() {
    window.show_all();
    // Settling after show_all makes the first get_pixbuf show the painted state.
    settle();
  }
  // Moves the manual pointer to a point of the widget.
  void pointTo(ButtonWidget& b, int x, int y) {
    // get_origin gives the widget window's root position, and adding the local point gives what
    // the clock reports. For example, origin (100, 50) and point (40, 12) give (140, 62).
    int ox = 0, oy = 0;
    b.get_window()->get_origin(ox, oy);
    clock.setPointer({ox + x, oy + y});
  }
};

struct Recorder {
  std::vector<std::string> events;
  void attach(ButtonWidget& b) {
    b.signal_button_event().connect([this, &b](const ButtonEvent& e) {
      // The array is indexed by the enum's integer value, so its order must follow
      // ButtonEventKind.
      static const char* names[] = {"MouseLeave", "DoubleClick", "Click",     "KeyDown", "KeyPress",
                                    "KeyUp",      "MouseDown",   "MouseMove", "MouseUp"};
      // Moves, key presses and key releases are dropped, so the expected sequences list only
      // downs, ups, clicks, double clicks, leaves and key downs.
      if (e.kind == ButtonEventKind::MouseMove || e.kind == ButtonEventKind::KeyPress ||
          e.kind == ButtonEventKind::KeyUp)
        return;
      // Entries read like "cmdOK:Click", which tells apart events from several buttons on one
      // recorder.
      events.push_back(b.name() + ":" + names[static_cast<int>(e.kind)]);
    });
  }
};

TEST(ButtonsUi, DialogButtonClicksOnceAndShowsItsLooks) {
  Window w;
  wvCommand cmd("cmdOK");
  cmd.setCaption("OK");
  cmd.setStyle(10);
  w.add(cmd, 10, 10, 83, 25);
  int clicks = 0;
  cmd.signal_click().connect([&clicks] { ++clicks; });
  w.show();

  auto pb = w.window.get_pixbuf();
  // The resting glass with its frame; the cut corner shows the window behind.
  EXPECT_EQ(pixelOf(pb, 10 + 41, 10), skin::RGB(49, 86, 147));
  EXPECT_EQ(pixelOf(pb, 10, 10), skin::RGB(10, 20, 30));
  EXPECT_EQ(pixelOf(pb, 10 + 1, 10 + 5), skin::RGB(144, 196, 255));

  // The clock's pointer is moved before the motion event so that position queries agree with the
  // event coordinates.
  w.pointTo(cmd, 40, 12);
  pointer(cmd, GDK_MOTION_NOTIFY, 40, 12);
  pointer(cmd, GDK_BUTTON_PRESS, 40, 12, 1);
  settle();
  pb = w.window.get_pixbuf();
  // One step into the down gradient from (203, 224, 241).
  const skin::Colour down = pixelOf(pb, 10 + 41, 10 + 1);
  EXPECT_NEAR(skin::GetRed(down), 203, 12);
  EXPECT_NEAR(skin::GetBlue(down), 241, 8);
  pointer(cmd, GDK_BUTTON_RELEASE, 40, 12, 1, GDK_BUTTON1_MASK);
  // The click is counted at the release, exactly once, and the capture taken at the press is
  // released with it.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(cmd.core().captured());
}

TEST(ButtonsUi, OutsideTheRegionTheContainerTakesTheMouse) {
  Window w;
  wvCommand cmd("cmdOK");
  cmd.setStyle(10);
  w.add(cmd, 10, 10, 83, 25);
  Recorder r;
  r.attach(cmd);
  w.show();
  ASSERT_TRUE(cmd.region().has_value());
  // (0, 0) lies outside the shaped region, so neither the press nor the release reaches the
  // recorder.
  pointer(cmd, GDK_BUTTON_PRESS, 0, 0, 1);
  pointer(cmd, GDK_BUTTON_RELEASE, 0, 0, 1);
  EXPECT_TRUE(r.events.empty());
  pointer(cmd, GDK_BUTTON_PRESS, 3, 3, 1);
  EXPECT_EQ(r.events, (std::vector<std::string>{"cmdOK:MouseDown"}));
}

TEST(ButtonsUi, DragOutNoClickThenRestAndMouseLeaveWithinTheHoverPoll) {
  Window w;
  wvTButton back("wvButton2(0)");
  back.setStyle(15);
  back.setSoftStyle(true);
  w.add(back, 5, 5, 37, 35);
  Recorder r;
  r.attach(back);
  w.show();
  w.pointTo(back, 10, 10);
  pointer(back, GDK_MOTION_NOTIFY, 10, 10);
  w.clock.advance(100);  // the fade runs its frames
  pointer(back, GDK_BUTTON_PRESS, 10, 10, 1);
  w.pointTo(back, 60, 10);
  // The drag ends at x = 60, past the 37-wide button, with button 1 held. Releasing there must
  // give no MouseUp and no Click.
  pointer(back, GDK_MOTION_NOTIFY, 60, 10, 0, GDK_BUTTON1_MASK);
  pointer(back, GDK_BUTTON_RELEASE, 60, 10, 1, GDK_BUTTON1_MASK);
  // 100 ms on the clock lets the hover poll find the pointer outside and emit MouseLeave.
  w.clock.advance(100);
  EXPECT_EQ(r.events,
            (std::vector<std::string>{"wvButton2(0):MouseDown", "wvButton2(0):MouseLeave"}));
  // At rest the toolbar button shows only what lies under it.
  settle();
  auto pb = w.window.get_pixbuf();
  // (18, 17) is about the centre of the 37 x 35 button, and it must show the form's background.
  EXPECT_EQ(pixelOf(pb, 5 + 18, 5 + 17), skin::RGB(10, 20, 30));
}

TEST(ButtonsUi, AccessKeysAndTheDefaultButton) {
  Window w;
  wvCommand ja("cmdJa"), check("cmdCheck"), ok("cmdOK");
  ja.setCaption("&Ja");
  check.setCaption("&Kryss");
  check.setMode(1);
  ok.setCaption("OK");
  w.add(ja, 10, 10, 83, 25);
  w.add(check, 10, 40, 83, 25);
  w.add(ok, 10, 70, 83, 25);
  Recorder r;
  for (ButtonWidget* b : {static_cast<ButtonWidget*>(&ja), static_cast<ButtonWidget*>(&check),
                          static_cast<ButtonWidget*>(&ok)})
    r.attach(*b);
  w.show();
  key(w.window, GDK_KEY_j, GDK_MOD1_MASK);
  // Alt+K with the check-mode button must give no event, and its value must stay off.
  key(w.window, GDK_KEY_k, GDK_MOD1_MASK);  // a check button ignores its access key
  EXPECT_EQ(r.events, (std::vector<std::string>{"cmdJa:Click"}));
  EXPECT_FALSE(check.value());

  // Enter in a text field clicks the default button; a focused button takes it itself.
  r.events.clear();
  Gtk::Entry entry;
  // The entry is placed after show_all, so it has to be shown on its own.
  w.form.place(entry, 150, 10, 100, 24);
  entry.show();
  ok.setDefault(true);
  entry.grab_focus();
  key(w.window, GDK_KEY_Return);
  EXPECT_EQ(r.events, (std::vector<std::string>{"cmdOK:Click"}));
  r.events.clear();
  ja.grab_focus();
  // Once ja has the focus, Return clicks ja and not the default button.
  key(w.window, GDK_KEY_Return);
  EXPECT_EQ(r.events, (std::vector<std::string>{"cmdJa:Click"}));
}

TEST(ButtonsUi, TabsInDifferentContainersFormOneGroup) {
  Gtk::OffscreenWindow window;
  Gtk::Box box;
  FormLayout left, right;
  wvTButton general("kTab(0)"), other("kTab(1)");
  for (wvTButton* t : {&general, &other}) {
    t->setStyle(11);
    t->setMode(2);
    // The same group ID joins the two tabs although they sit in different layouts.
    t->setGruppeID("tab");
  }
  left.place(general, 0, 0, 66, 21);
  right.place(other, 0, 0, 66, 21);
  left.set_size_request(80, 30);
  right.set_size_request(80, 30);
  box.pack_start(left);
  box.pack_start(right);
  window.add(box);
  general.setValue(true);
  window.show_all();
  settle();
  int otherClicks = 0, generalClicks = 0;
  other.signal_click().connect([&] { ++otherClicks; });
  general.signal_click().connect([&] { ++generalClicks; });
  other.setCaption("&Annet");
  // Alt+A must select the other tab, clear the first, and fire the click only on the tab that was
  // chosen.
  key(window, GDK_KEY_a, GDK_MOD1_MASK);  // an option tab takes its access key
  EXPECT_TRUE(other.value());
  EXPECT_FALSE(general.value());
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(generalClicks, 0);
  settle();
  // The selected tab opens into the page below it.
  auto pb = window.get_pixbuf();
  // x = 80 + 30 falls in the right layout, beside the 80-wide left one, 30 columns in.
  EXPECT_EQ(pixelOf(pb, 80 + 30, 20), skin::RGB(252, 252, 254));
  EXPECT_EQ(pixelOf(pb, 30, 20), skin::RGB(145, 167, 180));
}

TEST(ButtonsUi, DoubleClickRepeatAndSpaceOnRealWidgets) {
  Window w;
  wvCommand cmd("cmdDobbel");
  wvTButton fwd("wvButton2(1)");
  wvCheckBox chk("chkSkjul");
  fwd.setStyle(15);
  fwd.setRepeat(true);
  chk.setMode(1);
  chk.setCaption("Skjul dagens tips");
  w.add(cmd, 10, 10, 83, 25);
  w.add(fwd, 10, 50, 37, 35);
  w.add(chk, 10, 100, 200, 14);
  Recorder r;
  r.attach(cmd);
  r.attach(fwd);
  r.attach(chk);
  w.show();

  // The toolkit's own double-press event is left out; the core tells the double click.
  w.pointTo(cmd, 20, 10);
  pointer(cmd, GDK_MOTION_NOTIFY, 20, 10);
  pointer(cmd, GDK_BUTTON_PRESS, 20, 10, 1);
  pointer(cmd, GDK_BUTTON_RELEASE, 20, 10, 1, GDK_BUTTON1_MASK);
  pointer(cmd, GDK_BUTTON_PRESS, 20, 10, 1);
  // The toolkit's own double-press event gives nothing. The second press reports DoubleClick
  // before its MouseDown, and its release gives no Click.
  pointer(cmd, GDK_2BUTTON_PRESS, 20, 10, 1);
  pointer(cmd, GDK_BUTTON_RELEASE, 20, 10, 1, GDK_BUTTON1_MASK);
  EXPECT_EQ(r.events, (std::vector<std::string>{"cmdDobbel:MouseDown", "cmdDobbel:MouseUp",
                                                "cmdDobbel:Click", "cmdDobbel:DoubleClick",
                                                "cmdDobbel:MouseDown", "cmdDobbel:MouseUp"}));

  // Held for a second: 400 ms, then every 100 ms; the release clicks once more.
  r.events.clear();
  w.pointTo(fwd, 10, 10);
  pointer(fwd, GDK_MOTION_NOTIFY, 10, 10);
  pointer(fwd, GDK_BUTTON_PRESS, 10, 10, 1);
  w.clock.advance(1000);
  pointer(fwd, GDK_BUTTON_RELEASE, 10, 10, 1, GDK_BUTTON1_MASK);
  // The repeat fires at 400 ms and then every 100 ms up to 1000, which is 7 clicks, and the
  // release adds an eighth.
  EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "wvButton2(1):Click"), 8);

  // Space toggles a focused check box.
  r.events.clear();
  chk.grab_focus();
  key(w.window, GDK_KEY_space);
  EXPECT_TRUE(chk.value());
  EXPECT_EQ(r.events, (std::vector<std::string>{"chkSkjul:Click"}));
}

// A window with a gradient picture of its own, as the tray tool's forms are.
class PictureForm : public SkinWidget, public SkinContainer {
 public:
  ContainerKind containerKind() const override { return ContainerKind::Window; }
  // The pointer is to the widget's current picture, so setPicture must run before its children
  // draw.
  const skin::Image* containerPicture() const override { return &picture(); }
  Gtk::Widget& containerWidget() override { return *this; }
};

TEST(ButtonsUi, TrayCheckBoxShowsTheFormUnderIt) {
  Gtk::OffscreenWindow window;
  PictureForm form;
  form.setControlSize(320, 60);
  skin::Image ground(320, 60);
  ground.fill(skin::RGB(70, 120, 200));
  form.setPicture(ground);
  wvButton check("chkAktiver", wvButton::Build::Older);
  check.setCaption("Aktiver oppstartsmelding");
  check.setStyle(10);
  check.setCopyBGSource(1);
  form.place(check, 10, 20, 286, 20);
  window.add(form);
  window.show_all();
  settle();
  // The test expects this older build with style 10 to end in mode 1 and 13 pixels high, despite
  // the 20 requested.
  EXPECT_EQ(check.props().mode, 1);
  EXPECT_EQ(check.get_allocated_height(), 13);
  auto pb = window.get_pixbuf();
  // (290, 26) lies inside the check box's width but away from its drawn parts, and it must show
  // the form's fill copied as background.
  EXPECT_EQ(pixelOf(pb, 10 + 280, 20 + 6), skin::RGB(70, 120, 200));
  int clicks = 0;
  check.signal_click().connect([&] { ++clicks; });
  pointer(check, GDK_MOTION_NOTIFY, 5, 5);
  pointer(check, GDK_BUTTON_PRESS, 5, 5, 1);
  pointer(check, GDK_BUTTON_RELEASE, 5, 5, 1, GDK_BUTTON1_MASK);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(check.value());
}

TEST(ButtonsUi, TooltipComesWithTheFirstHoverAndGoesWhenThePointerLeaves) {
  Window w;
  wvTButton back("wvButton2(0)");
  back.setStyle(15);
  back.setToolTip("Gå tilbake til forrige side");
  back.setToolTipHeader("Tilbake");
  back.setToolTipIcon(1);
  back.setToolTipStyle(1);
  w.add(back, 5, 5, 37, 35);
  w.show();
  w.pointTo(back, 10, 10);
  pointer(back, GDK_MOTION_NOTIFY, 10, 10);
  // The first motion over the button creates the tip at once, carrying header, style and icon.
  EXPECT_TRUE(back.tip().exists());
  EXPECT_EQ(back.tip().TTTitle(), "Tilbake");
  EXPECT_EQ(back.tip().TTStyle(), 1);
  EXPECT_EQ(back.tip().TTIcon(), 1);
  w.pointTo(back, 200, 100);
  pointer(back, GDK_LEAVE_NOTIFY, 200, 100);
  // After the leave event, 100 ms on the clock must be enough for the tip to go.
  w.clock.advance(100);
  EXPECT_FALSE(back.tip().exists());
}

}  // namespace
}  // namespace vindel::controls
