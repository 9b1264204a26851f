/*
 * Tests the shaded panel, the progress bar, the shaded form background and the balloon tooltip on
 * offscreen and real GTK windows. It covers how properties are clamped and report changes, how a
 * shadow grows a control's size, how painting shows up in picture and on-screen pixels, timer work
 * on a manual clock, and pointer events pushed straight into GTK's dispatch. The helpers run the
 * main loop for a fixed time, read a pixel from an offscreen window's pixbuf, and build button and
 * motion events with both window and root coordinates. A ManualClock moves time only through
 * advance, so timed results are checked at exact millisecond edges.
 */
#include <gdk/gdk.h>
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtkmm/main.h>
#include <gtkmm/offscreenwindow.h>
#include <gtkmm/window.h>

#include "controls/CTooltip.h"
#include "controls/SkinForm.h"
#include "controls/core/Draw.h"
#include "controls/wvProgress.h"
#include "controls/wvShadeBox.h"
#include "controls/wvShadeForm.h"

namespace vindel::controls {
namespace {

// Runs the main loop for a while, so the frame clock paints.
void settle(int ms = 100) {
  // The one-shot timeout sets done after ms. Each blocking iteration handles at least one event,
  // so the loop ends on the first iteration after the timeout fires.
  bool done = false;
  Glib::signal_timeout().connect_once([&done] { done = true; }, ms);
  while (!done) Gtk::Main::iteration(true);
}

skin::Colour screenPixel(Gtk::OffscreenWindow& window, int x, int y) {
  auto pb = window.get_pixbuf();
  // The pixel's bytes start at y rows of rowstride plus x pixels of n_channels. The first three
  // are read as red, green and blue, which works for pixbufs with or without alpha. Each call
  // takes a fresh pixbuf.
  const guint8* p = pb->get_pixels() + y * pb->get_rowstride() + x * pb->get_n_channels();
  return skin::RGB(p[0], p[1], p[2]);
}

// A synthetic pointer event delivered to the widget's window.
void sendButton(Gtk::Widget& widget, GdkEventType type, double x, double y, int button = 1) {
  GdkEvent* ev = gdk_event_new(type);
  // The event holds its own reference to the window, which gdk_event_free releases.
  ev->button.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
  ev->button.send_event = TRUE;
  ev->button.time = GDK_CURRENT_TIME;
  ev->button.x = x;
  ev->button.y = y;
  int ox = 0, oy = 0;
  widget.get_window()->get_origin(ox, oy);
  // Root coordinates are the window's screen origin plus the local point, the same as for a real
  // press.
  ev->button.x_root = ox + x;
  ev->button.y_root = oy + y;
  ev->button.button = button;
  auto seat = gdk_display_get_default_seat(gdk_display_get_default());
  // Gives the event the default seat's pointer as its device, like a real pointer event.
  gdk_event_set_device(ev, gdk_seat_get_pointer(seat));
  // Dispatch runs synchronously, so the handlers have run by the time this returns.
  gtk_main_do_event(ev);
  gdk_event_free(ev);
}

void sendMotion(Gtk::Widget& widget, double x, double y, guint state = 0) {
  GdkEvent* ev = gdk_event_new(GDK_MOTION_NOTIFY);
  ev->motion.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
  ev->motion.send_event = TRUE;
  ev->motion.time = GDK_CURRENT_TIME;
  ev->motion.x = x;
  ev->motion.y = y;
  int ox = 0, oy = 0;
  widget.get_window()->get_origin(ox, oy);
  ev->motion.x_root = ox + x;
  ev->motion.y_root = oy + y;
  ev->motion.state = state;
  auto seat = gdk_display_get_default_seat(gdk_display_get_default());
  gdk_event_set_device(ev, gdk_seat_get_pointer(seat));
  gtk_main_do_event(ev);
  gdk_event_free(ev);
}

TEST(wvShadeBoxTest, PropertyLimits) {
  wvShadeBox box("wvShadeBox7");
  EXPECT_EQ(box.text(), "wvShadeBox7");
  std::vector<std::string> changes;
  box.signal_property_changed().connect([&](std::string n) { changes.push_back(n); });
  struct Case {
    int set, read;
  } points[] = {{95, 90}, {5, 10}, {50, 50}, {90, 90}, {10, 10}};
  for (size_t i = 0; i < std::size(points); ++i) {
    SCOPED_TRACE(i);
    box.setFadeDoublePoint(points[i].set);
    EXPECT_EQ(box.fadeDoublePoint(), points[i].read);
  }
  struct Case2 {
    int set, read;
  } pressures[] = {{0, 1}, {-4, 1}, {11, 10}, {7, 7}};
  for (size_t i = 0; i < std::size(pressures); ++i) {
    SCOPED_TRACE(i);
    box.setShadowPressure(pressures[i].set);
    EXPECT_EQ(box.shadowPressure(), pressures[i].read);
  }
  EXPECT_EQ(changes.front(), "FadeDoublePoint");
  // Border and BorderColor: an unchanged value does nothing at all.
  changes.clear();
  box.setBorder(true);
  box.setBorderColor(0);
  EXPECT_TRUE(changes.empty());
  box.setBorder(false);
  EXPECT_EQ(changes, (std::vector<std::string>{"Border"}));
}

TEST(wvShadeBoxTest, StatusBarOnlyWhenAlignedToTheBottom) {
  wvShadeBox box;
  box.setAlign(wvShadeBox::AlignTop);
  // The request is ignored while the box is aligned to the top. After aligning to the bottom the
  // same call takes effect.
  box.setStatusBar(true);
  EXPECT_FALSE(box.statusBar());
  box.setAlign(wvShadeBox::AlignBottom);
  box.setStatusBar(true);
  EXPECT_TRUE(box.statusBar());
}

TEST(wvShadeBoxTest, ShadowGrowsAndShrinksThePanel) {
  wvShadeBox box;
  box.setControlSize(200, 40);
  box.setShadow(true);
  // 60 twips each way with the default shadow size 4.
  EXPECT_EQ(box.controlWidth(), 204);
  EXPECT_EQ(box.controlHeight(), 44);
  box.setShadow(true);  // unchanged: no growth
  EXPECT_EQ(box.controlWidth(), 204);
  box.setShadow(false);
  EXPECT_EQ(box.controlWidth(), 200);
  EXPECT_EQ(box.controlHeight(), 40);
  // Placed on a window, its place grows.
  SkinForm form;
  wvShadeBox placed;
  form.place(placed, 10, 10, 200, 40);
  placed.setShadow(true);
  // A placed box changes its place on the form, not only its own size.
  EXPECT_EQ(form.placeOf(placed).get_width(), 204);
  EXPECT_EQ(form.placeOf(placed).get_height(), 44);
  placed.setShadow(false);
  EXPECT_EQ(form.placeOf(placed).get_width(), 200);
}

TEST(wvShadeBoxTest, ShadowSizeReadsBack10AfterThePaint) {
  Gtk::OffscreenWindow window;
  SkinForm form;
  form.set_size_request(300, 120);
  wvShadeBox box;
  form.place(box, 10, 10, 200, 40);
  window.add(form);
  box.setShadowSize(12);
  box.setShadow(true);  // grows by the 10 pixels it can draw
  window.show_all();
  settle();
  box.Refresh();
  // The size of 12 reads back as 10 after painting. The panel's painted area stays 200 × 40,
  // outside the shadow band.
  EXPECT_EQ(box.shadowSize(), 10);
  EXPECT_EQ(box.paintW(), 200);
  EXPECT_EQ(box.paintH(), 40);
}

TEST(wvShadeBoxTest, LinesAlphaAbove255) {
  Gtk::OffscreenWindow window;
  wvShadeBox box;
  box.setStyle(5);
  box.setText("");
  box.setControlSize(100, 40);
  window.add(box);
  window.show_all();
  settle();
  box.Lines({50}, skin::RGB(0, 0, 0), 300, false);
  box.Refresh();
  // An alpha of 300 at column 50 paints row 20 pure black.
  EXPECT_EQ(box.picture().pixel(50, 20), skin::RGB(0, 0, 0));
}

TEST(wvShadeBoxTest, RefreshingRunsTheResizeRoutineAfter50ms) {
  skin::ManualClock clock;
  Gtk::OffscreenWindow window;
  wvShadeBox box;
  box.setClock(&clock);
  window.add(box);
  window.show_all();
  settle();
  int resizes = 0;
  box.signal_resize().connect([&] { ++resizes; });
  box.Refreshing();
  // Refreshing fires the resize routine exactly once, at 50 ms: not at 49, and not again in the
  // next 200 ms.
  clock.advance(49);
  EXPECT_EQ(resizes, 0);
  clock.advance(1);
  EXPECT_EQ(resizes, 1);
  clock.advance(200);
  EXPECT_EQ(resizes, 1);
}

TEST(wvShadeBoxTest, ShadowCopiesTheWindowBackground) {
  Gtk::OffscreenWindow window;
  SkinForm form;
  form.set_size_request(300, 150);
  wvShadeForm background(form);
  background.setFadeType(1);
  background.setColorA(0xCD887F);
  background.setColorB(0x6E4743);
  wvShadeBox box;
  box.setFadeType(0);
  box.setColorA(0xCD887F);
  box.setColorB(0x6F4844);
  box.setBorder(false);
  box.setText("");
  form.place(box, 20, 20, 104, 84);
  window.add(form);
  window.show_all();
  settle();
  background.setFadeEnabled(true);
  box.setShadow(true);  // the window places it at its size: grows to 108 x 88
  settle();
  box.Refresh();
  settle();
  const skin::Image& ground = form.picture();
  // Top rows of the right band show the window; deeper in, the window's
  // colour shaded.
  int bx = box.paintW();
  // The box sits at (20, 20) on the form, so box pixel (bx, y) lies over form pixel (20 + bx, 20 +
  // y). Column bx is the first one past the painted panel, in the shadow band. Row 2 is a plain
  // copy; row 40 is shaded with ShadeColor.
  EXPECT_EQ(box.picture().pixel(bx, 2), ground.pixel(20 + bx, 22));
  EXPECT_EQ(box.picture().pixel(bx, 40), skin::ShadeColor(60, ground.pixel(20 + bx, 60), 6));
  // The form sits at the window's origin, so the screen pixel at the same form coordinates shows
  // the box's shadow as painted.
  EXPECT_EQ(screenPixel(window, 20 + bx, 60), box.picture().pixel(bx, 40));
}

TEST(wvShadeBoxTest, GripPointerAndDragResizeTheWindow) {
  Gtk::Window window;
  SkinForm form;
  wvShadeBox status("wvStatus");
  status.setAlign(wvShadeBox::AlignBottom);
  status.setStyle(1);
  status.setStatusBar(true);
  status.setText("");
  form.place(status, 0, 0, 300, 19);
  window.add(form);
  window.set_default_size(300, 200);
  window.show_all();
  settle(200);
  ASSERT_EQ(status.get_allocated_width(), 300);
  // The bottom alignment moves the bar from y 0 to 200 − 19 = 181 and stretches it to the full
  // width.
  EXPECT_EQ(status.get_allocation().get_y(), 200 - 19);
  // The grip's white dash.
  EXPECT_EQ(status.picture().pixel(298, 17), skin::RGB(255, 255, 255));
  int ups = 0;
  status.signal_mouse_up().connect([&](int b, int, double, double) { ups += b; });
  // The press at (295, 15) lands in the grip. Moving to (335, 45) drags by 40 and 30, so the
  // window becomes 300 + 40 by 200 + 30.
  sendButton(status, GDK_BUTTON_PRESS, 295, 15);
  sendMotion(status, 335, 45, GDK_BUTTON1_MASK);
  settle(200);
  EXPECT_EQ(window.get_allocated_width(), 340);
  EXPECT_EQ(window.get_allocated_height(), 230);
  sendButton(status, GDK_BUTTON_RELEASE, 335, 45);
  // The release still reports mouse-up, adding button 1 once.
  EXPECT_EQ(ups, 1);
  // Outside the grip a press does not resize.
  sendButton(status, GDK_BUTTON_PRESS, 100, 10);
  sendMotion(status, 150, 40, GDK_BUTTON1_MASK);
  sendButton(status, GDK_BUTTON_RELEASE, 150, 40);
  settle(100);
  EXPECT_EQ(window.get_allocated_width(), 340);
}

TEST(wvShadeBoxTest, ClickAndMouseEventsInOrder) {
  Gtk::OffscreenWindow window;
  wvShadeBox box;
  window.add(box);
  window.show_all();
  settle();
  std::vector<std::string> log;
  box.signal_mouse_down().connect([&](int b, int, double x, double) {
    log.push_back("down" + std::to_string(b) + "@" + std::to_string(int(x)));
  });
  box.signal_mouse_up().connect(
      [&](int b, int, double, double) { log.push_back("up" + std::to_string(b)); });
  box.signal_click().connect([&] { log.push_back("click"); });
  sendButton(box, GDK_BUTTON_PRESS, 10, 10);
  sendButton(box, GDK_BUTTON_RELEASE, 10, 10);
  // GDK's right button, 3, is reported as 2 in the mouse signals. It ends with a click just like
  // the left button.
  sendButton(box, GDK_BUTTON_PRESS, 12, 10, 3);
  sendButton(box, GDK_BUTTON_RELEASE, 12, 10, 3);
  EXPECT_EQ(log,
            (std::vector<std::string>{"down1@10", "up1", "click", "down2@12", "up2", "click"}));
}

TEST(wvShadeBoxTest, PropertyBagRoundTrip) {
  const skin::PropertyBag toolbar = {
      {"Style", 1}, {"Shadow", true}, {"ColorA", 0xFEEAD9}, {"ColorB", 0xDFA176}};
  wvShadeBox box("wvToolbar");
  // Constructed with a name, a box shows that name as its text. After reading a bag with no text
  // it shows none.
  box.ReadProperties(toolbar);
  EXPECT_EQ(box.style(), 1);
  EXPECT_TRUE(box.shadow());
  EXPECT_EQ(box.text(), "");  // no text stored: none shown
  EXPECT_EQ(box.fadeDoublePoint(), 50);
  skin::PropertyBag written;
  box.WriteProperties(written);
  // Written back, the bag equals the one read, so the defaults it reports, such as fade double
  // point 50, are not written.
  EXPECT_EQ(written, toolbar);
}

TEST(wvProgressTest, ValueIsKeptWithinRange) {
  wvProgress bar;
  struct Case {
    long long set, read;
  } cases[] = {{150, 100}, {-5, 0}, {42, 42}, {100, 100}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    bar.setValue(cases[i].set);
    EXPECT_EQ(bar.value(), cases[i].read);
  }
}

TEST(wvProgressTest, UnchangedPercentageDoesNotRepaint) {
  Gtk::OffscreenWindow window;
  wvProgress bar;
  bar.setControlSize(173, 14);
  window.add(bar);
  window.show_all();
  settle();
  bar.setMaxValue(1000);
  int start = bar.paintCount();
  bar.setValue(410);
  // With a maximum of 1000, both 410 and 413 come to 41 %, so only the first call repaints.
  bar.setValue(413);
  EXPECT_EQ(bar.paintCount(), start + 1);
  EXPECT_EQ(bar.lastPercent(), 41);
  // A new style does not repaint while the percentage is unchanged. The next change to 50 % paints
  // it.
  bar.setStyle(6);
  EXPECT_EQ(bar.paintCount(), start + 1);
  bar.setValue(500);
  EXPECT_EQ(bar.paintCount(), start + 2);
  settle();
  // Style 6 shows now, with its front line at 50 % on column 84.
  EXPECT_EQ(screenPixel(window, 84, 5), skin::RGB(94, 111, 142));
  // At 0 % every change paints.
  bar.setValue(0);
  int zero = bar.paintCount();
  // At 0 % any property change, here Border, repaints at once.
  bar.setBorder(false);
  EXPECT_EQ(bar.paintCount(), zero + 1);
}

TEST(wvProgressTest, ColourSettersStoreTranslated) {
  wvProgress bar;
  bar.setBackColor(skin::kSysWindow);
  // Setters translate system colours, so kSysWindow is stored as white. ReadProperties keeps the
  // stored value untranslated.
  EXPECT_EQ(bar.backColor(), skin::RGB(255, 255, 255));
  bar.setColorA(skin::kSysHighlight);
  EXPECT_EQ(bar.colorA(), skin::TranslateColor(skin::kSysHighlight));
  skin::PropertyBag bag = {{"ColorB", 0x80000012}, {"Style", 6}};
  bar.ReadProperties(bag);
  EXPECT_EQ(bar.colorB(), 0x80000012u);  // read as stored
  EXPECT_EQ(bar.style(), 6);
}

TEST(wvShadeFormTest, FadeOffShowsThePlainBackground) {
  Gtk::OffscreenWindow window;
  SkinForm form;
  form.set_size_request(100, 80);
  form.setBackColor(skin::RGB(10, 20, 30));
  wvShadeForm background(form);
  window.add(form);
  window.show_all();
  settle();
  background.setFadeType(1);
  background.setColorA(0xFFFFFF);
  background.setFadeEnabled(true);
  settle();
  // With the fade on, the top row shows colour A. With it off, both the top and bottom rows show
  // the form's back colour.
  EXPECT_EQ(screenPixel(window, 5, 0), skin::RGB(255, 255, 255));
  background.setFadeEnabled(false);
  settle();
  EXPECT_EQ(screenPixel(window, 5, 0), skin::RGB(10, 20, 30));
  EXPECT_EQ(screenPixel(window, 50, 79), skin::RGB(10, 20, 30));
}

TEST(wvShadeFormTest, RegionAndBorderPaintFromTheTimer) {
  skin::ManualClock clock;
  Gtk::OffscreenWindow window;
  SkinForm form;
  form.set_size_request(260, 160);
  PictureBox box;
  form.place(box, 20, 20, 200, 100);
  wvShadeForm background(form, &clock);
  window.add(form);
  window.show_all();
  settle();
  background.setDestinasjon(1);
  background.setFadeType(1);
  background.setBorder(true);
  background.setBoxName(&box);
  // Turning the fade on paints at once. Later changes wait for the timer, so the border colour
  // shows only after 1 ms of clock time.
  background.setFadeEnabled(true);  // paints at once
  EXPECT_EQ(box.picture().pixel(0, 50), skin::RGB(0, 0, 0));
  background.setBorderColor(skin::RGB(255, 0, 0));
  EXPECT_EQ(box.picture().pixel(0, 50), skin::RGB(0, 0, 0));  // not yet
  EXPECT_TRUE(background.paintPending());
  clock.advance(1);
  EXPECT_EQ(box.picture().pixel(0, 50), skin::RGB(255, 0, 0));
  background.setMakeRegion(true);
  clock.advance(1);
  ASSERT_TRUE(box.region().has_value());
  // The region appears only after a further tick and equals PanelRegion for the box's 200 × 100
  // size.
  EXPECT_EQ(*box.region(), skin::PanelRegion(200, 100));
  settle();
  // Outside the rounded region the window shows through.
  EXPECT_EQ(screenPixel(window, 20, 20), skin::TranslateColor(form.backColor()));
  EXPECT_EQ(screenPixel(window, 20 + 50, 20 + 98), skin::RGB(49, 86, 147));
  EXPECT_EQ(background.measuredWidth(), 200);
}

TEST(CTooltipTest, CreateTwiceLeavesOneWindow) {
  Gtk::OffscreenWindow window;
  wvShadeBox parent;
  window.add(parent);
  window.show_all();
  // liveWindows counts tooltip windows across all instances, so the test compares against the
  // count it found on entry.
  int before = CTooltip::liveWindows();
  {
    CTooltip tip;
    tip.TTDestroy();  // no window: nothing happens
    EXPECT_FALSE(tip.exists());
    tip.setTTTipText("Hei");
    EXPECT_EQ(tip.TTCreate(parent), 0);
    // A second create returns 0 and still leaves one window, not two.
    EXPECT_EQ(tip.TTCreate(parent), 0);
    EXPECT_EQ(CTooltip::liveWindows(), before + 1);
    tip.TTDestroy();
    EXPECT_EQ(CTooltip::liveWindows(), before);
    // This window is still open when the scope ends. The final count shows the destructor removes
    // it.
    tip.TTCreate(parent);
  }
  EXPECT_EQ(CTooltip::liveWindows(), before);
}

TEST(CTooltipTest, ShowsAfterTheDelayAndHidesAfterTheVisibleTime) {
  skin::ManualClock clock;
  Gtk::Window window;
  wvShadeBox parent;
  parent.setControlSize(100, 40);
  window.add(parent);
  window.show_all();
  settle();
  CTooltip tip(&clock);
  tip.setTTStyle(1);
  tip.setTTIcon(1);
  tip.setTTTitle("Tilbake");
  tip.setTTTipText("Gå til forrige side");
  tip.setTTVisibleTime(1000);
  tip.TTCreate(parent);
  int ox = 0, oy = 0;
  parent.get_window()->get_origin(ox, oy);
  // The clock's pointer is placed at the same screen point as the enter event at (10, 10) in the
  // parent.
  clock.setPointer({ox + 10, oy + 10});
  GdkEvent* ev = gdk_event_new(GDK_ENTER_NOTIFY);
  ev->crossing.window = GDK_WINDOW(g_object_ref(parent.get_window()->gobj()));
  ev->crossing.send_event = TRUE;
  ev->crossing.x = 10;
  ev->crossing.y = 10;
  gtk_main_do_event(ev);
  gdk_event_free(ev);
  // The tip appears 500 ms after entry and stays for the visible time of 1000 ms, so it hides at
  // 1500 ms.
  clock.advance(499);
  EXPECT_FALSE(tip.shown());
  clock.advance(1);
  EXPECT_TRUE(tip.shown());
  clock.advance(999);
  EXPECT_TRUE(tip.shown());
  clock.advance(1);
  EXPECT_FALSE(tip.shown());
  // It stays hidden while the pointer stays.
  clock.advance(2000);
  EXPECT_FALSE(tip.shown());
}

TEST(CTooltipTest, LiveSettersUpdateTheWindow) {
  Gtk::OffscreenWindow window;
  wvShadeBox parent;
  window.add(parent);
  window.show_all();
  CTooltip tip;
  tip.setTTTipText("Kort");
  tip.TTCreate(parent);
  tip.showAt(100, 100);
  settle();
  int w1 = tip.window()->get_width();
  // Changing the text on a live tooltip resizes its window, which widens after the loop settles.
  tip.setTTTipText("En mye lengre tekst enn den første");
  settle();
  EXPECT_GT(tip.window()->get_width(), w1);
  tip.TTDestroy();
}

}  // namespace
}  // namespace vindel::controls

namespace vindel::controls {
namespace {

TEST(SkinDescriptionsTest, PropertiesHaveTheirDesignerTexts) {
  EXPECT_STREQ(wvShadeBox::Description("ShadowSize"),
               "Størrelsen på skyggen i antall piksler fra 4-10.");
  // A property with no designer text returns an empty string.
  EXPECT_STREQ(wvShadeBox::Description("Border"), "");
  // The text is matched byte for byte, including its double space.
  EXPECT_STREQ(wvProgress::Description("ViewPercent"),
               "Settes til True om forløpet skal vises i prosent  på midten.");
  EXPECT_STREQ(wvShadeForm::Description("FadeEnabled"), "Slår fading av/på.");
}

}  // namespace
}  // namespace vindel::controls
