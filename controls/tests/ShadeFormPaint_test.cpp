/*
 * Checks PaintShadeForm on a plain window image: vertical, double and corner fades, the plain
 * colour used when fading is off, and the border and region choices that depend on destinasjon.
 * Each call reports whether it cleared the image, what should happen to the window region, and the
 * region to set.
 */
#include "controls/core/ShadeFormPaint.h"

#include <gtest/gtest.h>

#include "controls/core/Draw.h"

namespace vindel::skin {
namespace {

// The expected pixels read the colour's low byte as red: 0xCD887F paints RGB(127, 136, 205). The
// last row reaches colorB, and every pixel in a row has the same colour.
TEST(ShadeFormPaintTest, DialogFade) {
  Image window(200, 300);
  ShadeFormLook look;
  look.fadeEnabled = true;
  look.fadeType = 1;
  look.colorA = 0xCD887F;
  look.colorB = 0x6E4743;
  PaintShadeForm(window, look, kSysButtonFace);
  EXPECT_EQ(window.pixel(0, 0), RGB(127, 136, 205));
  EXPECT_EQ(window.pixel(199, 0), RGB(127, 136, 205));
  EXPECT_EQ(window.pixel(0, 299), RGB(67, 71, 110));
  EXPECT_EQ(window.pixel(100, 150), window.pixel(0, 150));
}

// A double vertical fade over 301 rows runs colorA to colorB and back. The middle rows 149 and 150
// both hold colorB, and both end rows hold colorA.
TEST(ShadeFormPaintTest, DoubleFadeSplitsInTheMiddle) {
  Image window(50, 301);
  ShadeFormLook look;
  look.fadeEnabled = true;
  look.fadeType = 1;
  look.fadeDouble = true;
  look.colorA = RGB(255, 0, 0);
  look.colorB = RGB(0, 0, 255);
  PaintShadeForm(window, look, kSysButtonFace);
  EXPECT_EQ(window.pixel(5, 0), RGB(255, 0, 0));
  EXPECT_EQ(window.pixel(5, 149), RGB(0, 0, 255));
  EXPECT_EQ(window.pixel(5, 150), RGB(0, 0, 255));
  EXPECT_EQ(window.pixel(5, 300), RGB(255, 0, 0));
}

// The corner fade uses the look's default corner colours. fadeDouble changes nothing for fadeType
// 2.
TEST(ShadeFormPaintTest, CornerFadeWithDefaults) {
  Image window(120, 80);
  ShadeFormLook look;
  look.fadeEnabled = true;
  look.fadeType = 2;
  look.fadeDouble = true;  // no effect here
  PaintShadeForm(window, look, kSysButtonFace);
  EXPECT_EQ(window.pixel(0, 0), RGB(255, 224, 192));
  EXPECT_EQ(window.pixel(119, 0), RGB(255, 255, 192));
  EXPECT_EQ(window.pixel(0, 79), RGB(255, 192, 128));
  EXPECT_EQ(window.pixel(119, 79), RGB(255, 255, 128));
}

// With fading off the whole image is cleared to TranslateColor(kSysButtonFace). No border is drawn
// even with border set and destinasjon 1, and the region is kept as it was.
TEST(ShadeFormPaintTest, FadeOffClearsToThePlainColour) {
  Image window(20, 20);
  window.fill(RGB(1, 2, 3));
  ShadeFormLook look;
  look.fadeEnabled = false;
  look.fadeType = 1;
  look.border = true;
  look.destinasjon = 1;
  ShadeFormPainted painted = PaintShadeForm(window, look, kSysButtonFace);
  EXPECT_TRUE(painted.cleared);
  EXPECT_EQ(painted.regionChange, RegionChange::Keep);
  EXPECT_EQ(window.pixel(0, 0), TranslateColor(kSysButtonFace));
  EXPECT_EQ(window.pixel(10, 10), TranslateColor(kSysButtonFace));
}

// Only destinasjon 1 draws the border frame or sets a PanelRegion. Any border setting removes the
// region, while makeRegion on destinasjon 0 keeps it. With the region set, the fade ends on row
// 98, and row 99 lies outside the region.
TEST(ShadeFormPaintTest, BorderAndRegionOnlyOnAPictureBox) {
  struct Case {
    int destinasjon;
    bool border, makeRegion;
    bool frame;
    RegionChange change;
  } cases[] = {
      {0, true, false, false, RegionChange::Remove},
      {1, true, false, true, RegionChange::Remove},
      {1, false, true, false, RegionChange::Set},
      {0, false, true, false, RegionChange::Keep},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    Image box(200, 100);
    ShadeFormLook look;
    look.fadeEnabled = true;
    look.fadeType = 1;
    look.destinasjon = c.destinasjon;
    look.border = c.border;
    look.makeRegion = c.makeRegion;
    look.borderColor = RGB(255, 0, 0);
    ShadeFormPainted painted = PaintShadeForm(box, look, kSysButtonFace);
    EXPECT_EQ(painted.regionChange, c.change);
    EXPECT_EQ(box.pixel(0, 50) == RGB(255, 0, 0), c.frame);
    if (c.change == RegionChange::Set) {
      EXPECT_EQ(*painted.region, PanelRegion(200, 100));
      EXPECT_EQ(box.pixel(50, 0), RGB(149, 183, 244));
      EXPECT_EQ(box.pixel(50, 98), RGB(49, 86, 147));
      EXPECT_TRUE(painted.region->contains(50, 98));
      EXPECT_FALSE(painted.region->contains(50, 99));
    }
  }
}

}  // namespace
}  // namespace vindel::skin
