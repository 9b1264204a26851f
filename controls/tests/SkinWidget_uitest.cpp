/*
 * Checks, in a live offscreen GTK window, how a skinned control paints over a container and
 * reports on itself. Each test builds a PictureContainer, which is a SkinWidget acting as a
 * window-kind SkinContainer that offers its own picture. It places a child in it, shows the window
 * and calls settle so the frame clock paints before pixels are read back through pixelOf. Pixels
 * are read at container coordinates, so the expected colours follow directly from the place()
 * offsets.
 */
#include "controls/SkinWidget.h"

#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtkmm/main.h>
#include <gtkmm/offscreenwindow.h>

#include "controls/core/Draw.h"

namespace vindel::controls {
namespace {

// Runs the main loop long enough for the frame clock to paint.
void settle() {
  // done is set only by a one-shot 100 ms timeout, and iteration(true) blocks until some event
  // arrives, so the loop handles events for at least 100 ms rather than for a fixed number of
  // frames.
  bool done = false;
  Glib::signal_timeout().connect_once([&done] { done = true; }, 100);
  while (!done) Gtk::Main::iteration(true);
}

skin::Colour pixelOf(const Glib::RefPtr<Gdk::Pixbuf>& pb, int x, int y) {
  // Rows lie rowstride bytes apart, which can exceed width times channels; with 3 channels, pixel
  // (20, 10) starts at 10 * rowstride + 60. Only the first three bytes are read, so any alpha
  // channel is ignored.
  const guint8* p = pb->get_pixels() + y * pb->get_rowstride() + x * pb->get_n_channels();
  return skin::RGB(p[0], p[1], p[2]);
}

// A container with a picture of its own, as a gradient window is.
class PictureContainer : public SkinWidget, public SkinContainer {
 public:
  // Reporting the Window kind makes this container count as a form, which is the kind formOf in
  // wvButton.cpp searches for.
  ContainerKind containerKind() const override { return ContainerKind::Window; }
  // The container offers the same picture it paints, which was given through setPicture.
  const skin::Image* containerPicture() const override { return &picture(); }
  Gtk::Widget& containerWidget() override { return *this; }
};

TEST(SkinWidgetTest, ShowsItsPictureClippedToItsRegion) {
  Gtk::OffscreenWindow window;
  PictureContainer container;
  container.setControlSize(60, 40);
  skin::Image ground(60, 40);
  ground.fill(skin::RGB(0, 0, 255));
  container.setPicture(ground);
  SkinWidget control;
  control.setControlSize(20, 10);
  skin::Image look(20, 10);
  look.fill(skin::RGB(255, 0, 0));
  control.setPicture(look);
  // With 5 by 5 rounded corners, the control's own corner pixel (0, 0) falls outside the region,
  // so the container's blue shows there.
  control.setRegion(skin::Region::RoundRect(0, 0, 20, 10, 5, 5));
  container.place(control, 10, 5);
  window.add(container);
  window.show_all();
  settle();
  auto pb = window.get_pixbuf();
  ASSERT_TRUE(pb);
  // Window point (20, 10) is control-local (10, 5), the middle of the 20 by 10 control, where no
  // rounding reaches.
  EXPECT_EQ(pixelOf(pb, 20, 10), skin::RGB(255, 0, 0));
  // The cut corner shows the container.
  EXPECT_EQ(pixelOf(pb, 10, 5), skin::RGB(0, 0, 255));
  // x = 5 lies left of the control placed at x = 10, so this pixel is the container's whatever the
  // region is.
  EXPECT_EQ(pixelOf(pb, 5, 5), skin::RGB(0, 0, 255));
  // Removing the region shows the whole rectangle again.
  control.setRegion(std::nullopt);
  settle();
  pb = window.get_pixbuf();
  EXPECT_EQ(pixelOf(pb, 10, 5), skin::RGB(255, 0, 0));
}

TEST(SkinWidgetTest, ChildCopiesWhatLiesUnderIt) {
  Gtk::OffscreenWindow window;
  PictureContainer container;
  container.setControlSize(60, 40);
  skin::Image ground(60, 40);
  // A fade makes pixels differ by position, so a wrong copy offset would show, unlike with a flat
  // fill.
  skin::FadeRect(ground, skin::RGB(0, 0, 0), skin::RGB(0, 0, 255), 0, 0, 60, 40, false);
  container.setPicture(ground);
  SkinWidget control;
  control.setControlSize(20, 10);
  container.place(control, 10, 7);
  window.add(container);
  window.show_all();
  settle();
  EXPECT_EQ(PositionInContainer(control), (skin::Point{10, 7}));
  skin::Image under(20, 10);
  ASSERT_TRUE(CopyContainerBackground(control, under, 20, 10));
  // The copy adds the place() offset to each coordinate: (0, 0) maps to (10, 7), and (19, 9) maps
  // to (10 + 19, 7 + 9) = (29, 16).
  EXPECT_EQ(under.pixel(0, 0), ground.pixel(10, 7));
  EXPECT_EQ(under.pixel(19, 9), ground.pixel(29, 16));
  // Without a container there is nothing to copy.
  SkinWidget alone;
  skin::Image none(5, 5);
  // alone has no parent container, so there is no picture to read and the copy reports false.
  EXPECT_FALSE(CopyContainerBackground(alone, none, 5, 5));
}

TEST(SkinWidgetTest, ReportsSizeChanges) {
  Gtk::OffscreenWindow window;
  SkinWidget control;
  std::vector<std::pair<int, int>> sizes;
  // Several resizes may be emitted while the window is realized, so only the last one is checked.
  control.signal_resized().connect([&](int w, int h) { sizes.push_back({w, h}); });
  control.setControlSize(30, 12);
  window.add(control);
  window.show_all();
  settle();
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back(), (std::pair<int, int>{30, 12}));
  EXPECT_EQ(control.paintWidth(), 30);
}

}  // namespace
}  // namespace vindel::controls
