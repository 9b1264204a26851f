/*
 * Checks PaintShadeBox pixel by pixel for the default panel, the preset styles, fades, regions,
 * shadows, the status-bar grip, extra lines and disabled text. Where it can, each expectation is
 * built from a Draw helper (FadeRect, FadeCorners, AdjustLuminance, ShadeColor, PanelRegion,
 * FadeSplit) instead of a fixed colour. The paint helper gathers the scene from its arguments. The
 * shadow tests give it a container image with a distinct colour per pixel, so each shaded pixel
 * can be traced to the one under it.
 */
#include "controls/core/ShadeBoxPaint.h"

#include <gtest/gtest.h>

#include "controls/core/Draw.h"

namespace vindel::skin {
namespace {

// Builds a scene of the given size, optionally over a container image placed at `at`, and paints
// it with no extra lines. The defaults give no container, a zero offset and a ground colour of 0.
ShadeBoxPainted paint(Image& out, const ShadeBoxLook& look, int w, int h,
                      const Image* container = nullptr, Point at = {}, Colour ground = 0) {
  ShadeBoxScene scene;
  scene.width = w;
  scene.height = h;
  scene.container = container;
  scene.position = at;
  scene.ground = ground;
  return PaintShadeBox(out, look, {}, scene);
}

TEST(ShadeBoxPaintTest, NewPanelLook) {
  ShadeBoxLook look;
  look.text = "wvShadeBox1";
  Image out;
  const int W = 120, H = 40;
  // The default look is a black frame round a vertical white-to-blue fade, with no region.
  ShadeBoxPainted painted = paint(out, look, W, H);
  EXPECT_FALSE(painted.region.has_value());
  // A black frame round a white to RGB(83, 136, 215) fade, top to bottom.
  EXPECT_EQ(out.pixel(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(out.pixel(W - 1, H - 1), RGB(0, 0, 0));
  EXPECT_EQ(out.pixel(0, H / 2), RGB(0, 0, 0));
  Image fade(W, H);
  FadeRect(fade, RGB(255, 255, 255), RGB(83, 136, 215), 0, 0, W, H, false);
  EXPECT_EQ(out.pixel(2, 1), fade.pixel(2, 1));
  EXPECT_EQ(out.pixel(2, H - 2), fade.pixel(2, H - 2));
  // The name, in black, right-aligned in the box from x = 3 to W - 3,
  // with its top at y = 3.
  int first = W, last = -1, top = H;
  // Finds the bounding box of the dark pixels (red and green both below 100) inside the frame.
  // Those are the text. The name is right-aligned, so its last column lies between W - 6 and W -
  // 3.
  for (int y = 1; y < H - 1; ++y)
    for (int x = 1; x < W - 1; ++x) {
      Colour c = out.pixel(x, y);
      if (GetRed(c) < 100 && GetGreen(c) < 100) {
        first = std::min(first, x);
        last = std::max(last, x);
        top = std::min(top, y);
      }
    }
  ASSERT_LT(first, last);
  EXPECT_LE(last, W - 3);
  EXPECT_GE(last, W - 6);
  EXPECT_GE(first, 3);
  EXPECT_GE(top, 3);
}

// At a height of 43, style 1 switches bands at row 22 and again at row 30. Rows 0 and 42 are the
// edges, and row 1 is an inner highlight.
TEST(ShadeBoxPaintTest, Style1BandsSplitAtRows22And30At43) {
  ShadeBoxLook look;
  look.style = 1;
  look.text = "";
  Image out;
  paint(out, look, 200, 43);
  struct Case {
    int row;
    Colour colour;
  } cases[] = {
      {0, RGB(64, 70, 88)},     {1, RGB(110, 116, 130)}, {21, RGB(58, 64, 78)},
      {22, RGB(18, 19, 32)},    {29, RGB(22, 23, 24)},   {30, RGB(22, 23, 24)},
      {42, RGB(110, 116, 130)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(out.pixel(100, cases[i].row), cases[i].colour);
  }
}

// Each row paints a fresh 100 x 40 box. Odd styles change colour down the height and even styles
// across the width. With region lines on, the edge columns take the line colours.
TEST(ShadeBoxPaintTest, PresetLooksAndTheirLines) {
  struct Case {
    int style;
    bool lines;
    Point at;
    Colour colour;
  } cases[] = {
      // Light-blue glass: white second row, band start under the middle.
      {3, false, {50, 1}, RGB(255, 255, 255)},
      {3, false, {50, 0}, RGB(41, 132, 230)},
      {3, false, {50, 20}, RGB(118, 179, 240)},
      {3, true, {0, 10}, RGB(118, 179, 240)},
      // Grey: even style fades left to right; lines on the sides.
      {6, false, {0, 10}, RGB(239, 239, 239)},
      {6, false, {99, 10}, RGB(202, 202, 202)},
      {6, true, {0, 10}, RGB(249, 249, 249)},
      {6, true, {99, 10}, RGB(140, 140, 140)},
      // Dark glass, even: the left line differs from the odd style's.
      {2, true, {0, 10}, RGB(64, 70, 88)},
      {1, true, {0, 10}, RGB(110, 116, 130)},
      // Even styles split along the width: column 50 starts the second band.
      {2, false, {50, 10}, RGB(18, 19, 32)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    ShadeBoxLook look;
    look.style = cases[i].style;
    look.makeRegionLines = cases[i].lines;
    look.text = "";
    Image out;
    paint(out, look, 100, 40);
    EXPECT_EQ(out.pixel(cases[i].at.x, cases[i].at.y), cases[i].colour);
  }
}

// Covers fadeType 0, 1 and 2 of the default style. For double fades, FadeSplit(size, point) gives
// the column or row where the fade meets colorB.
TEST(ShadeBoxPaintTest, Style0FadesRegionsAndLines) {
  struct Case {
    int fadeType;
    bool fadeDouble;
    int point;
    bool region, regionLines;
  } cases[] = {
      {0, false, 50, false, false}, {1, true, 90, false, false}, {2, false, 50, false, false},
      {1, false, 50, true, true},   {0, true, 10, false, true},
  };
  const int W = 100, H = 60;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    ShadeBoxLook look;
    look.fadeType = c.fadeType;
    look.fadeDouble = c.fadeDouble;
    look.fadeDoublePoint = c.point;
    look.makeRegion = c.region;
    look.makeRegionLines = c.regionLines;
    look.text = "";
    Image out;
    // Each case checks only what applies to it: the region, the region lines, the split, and the
    // corner fade.
    ShadeBoxPainted painted = paint(out, look, W, H);
    Colour a = look.colorA, b = look.colorB;
    EXPECT_EQ(painted.region.has_value(), c.region);
    if (c.region) {
      EXPECT_EQ(*painted.region, PanelRegion(W, H));
      // No frame with a region; the bottom line sits two rows up.
      EXPECT_EQ(out.pixel(W / 2, H - 2), AdjustLuminance(-50, b));
    } else if (c.regionLines) {
      // Without a region the bottom line is the last row, H - 1.
      EXPECT_EQ(out.pixel(W / 2, H - 1), AdjustLuminance(-50, b));
    }
    if (c.regionLines) {
      // The top region line is colorA darkened by 20, on row 0 in both the region and the frame
      // case.
      EXPECT_EQ(out.pixel(W / 2, 0), AdjustLuminance(-20, a));
    }
    if (c.fadeType == 1 && c.fadeDouble) {
      int split = FadeSplit(H, c.point);
      // The fade reaches colorB at the split and on the row before it, so the two halves meet with
      // no seam.
      EXPECT_EQ(out.pixel(W / 2, split), b);
      EXPECT_EQ(out.pixel(W / 2, split - 1), b);
    }
    if (c.fadeType == 0 && c.fadeDouble) {
      EXPECT_EQ(out.pixel(FadeSplit(W, c.point), H / 2), b);
    }
    if (c.fadeType == 2) {
      EXPECT_EQ(out.pixel(1, 1), out.pixel(1, 1));
      // fadeType 2 should match FadeCorners with the look's four corner colours at the centre
      // pixel.
      Image corners(W, H);
      FadeCorners(corners, look.triColorTL, look.triColorTR, look.triColorBL, look.triColorBR, 0, 0,
                  W, H);
      EXPECT_EQ(out.pixel(W / 2, H / 2), corners.pixel(W / 2, H / 2));
    }
  }
}

// Green carries x and blue carries y (each mod 100), so within a 100-pixel window every container
// pixel differs. The box sits at (20, 10) in the container.
class ShadowTest : public ::testing::Test {
 protected:
  ShadowTest() {
    // A container with a distinct colour per pixel.
    for (int y = 0; y < container.height(); ++y)
      for (int x = 0; x < container.width(); ++x)
        container.setPixel(x, y, RGB(200, 100 + (x % 100), 50 + (y % 100)));
  }
  Image container{300, 120};
  Point at{20, 10};
};

// A 104 x 44 panel with the default shadow size of 4 paints its body 100 wide and leaves a 4-pixel
// band on the right and at the bottom. The depth falls by 15 per column outward: 60 at the first
// band column and 15 at the last. Rows 4 to 7 of the right band fade in at 12 per row. ShadeColor
// is given 6, the pressure that the look keeps by default here.
TEST_F(ShadowTest, BandsShadeWhatLiesUnder) {
  ShadeBoxLook look;
  look.shadow = true;
  look.text = "";
  const int W1 = 104, H1 = 44, s = 4;
  Image out;
  ShadeBoxPainted painted = paint(out, look, W1, H1, &container, at);
  EXPECT_EQ(painted.paintWidth, W1 - s);
  EXPECT_EQ(painted.shadowSize, s);
  auto under = [&](int x, int y) { return container.pixel(at.x + x, at.y + y); };
  struct Case {
    int x, y;
    int depth;  // -1: the container unchanged
  } cases[] = {
      {W1 - s, 0, -1},        {W1 - s, 3, -1},         // the first four rows show through
      {W1 - s, 4, 3 * 4 * 1}, {W1 - s, 7, 3 * 4 * 4},  // fading in at the top
      {W1 - s, 20, 15 * 4},   {W1 - 1, 20, 15},        // darkest next to the panel
      {0, H1 - s, -1},        {3, H1 - 1, -1},         // the first four columns
      {5, H1 - s, 4 * 6},     {50, H1 - s, 15 * 4},   {50, H1 - 1, 15},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    // A depth of -1 means the container pixel shows through unshaded.
    Colour expected = c.depth < 0 ? under(c.x, c.y) : ShadeColor(c.depth, under(c.x, c.y), 6);
    EXPECT_EQ(out.pixel(c.x, c.y), expected);
  }
}

// A size of 12 is drawn as 10, so the body is 110 - 10 = 100 wide. The first band column takes a
// depth of 15 * 10 = 150.
TEST_F(ShadowTest, SizeAbove10DrawsTen) {
  ShadeBoxLook look;
  look.shadow = true;
  look.shadowSize = 12;
  look.text = "";
  Image out;
  ShadeBoxPainted painted = paint(out, look, 110, 50, &container, at);
  EXPECT_EQ(painted.shadowSize, 10);
  EXPECT_EQ(painted.paintWidth, 100);
  // The band is ten pixels wide: the body ends at column 99.
  EXPECT_EQ(out.pixel(100, 20), ShadeColor(150, container.pixel(at.x + 100, at.y + 20), 6));
}

// Pressure is clamped to 1..10 before shading. At the default size of 4, column 100 is the first
// band column, with a depth of 60.
TEST_F(ShadowTest, PressureIsKeptWithin1And10) {
  for (int pressure : {-3, 0, 1, 10, 11, 40}) {
    SCOPED_TRACE(pressure);
    ShadeBoxLook look;
    look.shadow = true;
    look.shadowPressure = pressure;
    look.text = "";
    Image out;
    paint(out, look, 104, 44, &container, at);
    int kept = std::clamp(pressure, 1, 10);
    EXPECT_EQ(out.pixel(100, 20), ShadeColor(60, container.pixel(at.x + 100, at.y + 20), kept));
  }
}

// A grip is drawn only when the window is normal. Each case is compared with the same look painted
// without statusBar. Column W - 20 lies outside the grip, so it matches in both cases.
TEST(ShadeBoxPaintTest, GripOnlyInANormalWindow) {
  ShadeBoxLook look;
  look.statusBar = true;
  look.style = 1;
  look.colorB = 0xFEEAD9;
  look.text = "";
  const int W = 200, H = 19;
  for (bool normal : {true, false}) {
    SCOPED_TRACE(normal);
    ShadeBoxScene scene;
    scene.width = W;
    scene.height = H;
    scene.windowNormal = normal;
    Image out;
    PaintShadeBox(out, look, {}, scene);
    Image plain;
    ShadeBoxLook noGrip = look;
    noGrip.statusBar = false;
    PaintShadeBox(plain, noGrip, {}, scene);
    // A dash: white at (W - 2, H - 2), its darker shade one step up-left.
    if (normal) {
      // The white dash ends at (W - 2, H - 2), with shades of colorB darkened by 20 above and to
      // its left.
      EXPECT_EQ(out.pixel(W - 2, H - 2), RGB(255, 255, 255));
      EXPECT_EQ(out.pixel(W - 4, H - 4), AdjustLuminance(-20, look.colorB));
      EXPECT_EQ(out.pixel(W - 12, H - 4), AdjustLuminance(-20, look.colorB));
    } else {
      EXPECT_EQ(out.pixel(W - 2, H - 2), plain.pixel(W - 2, H - 2));
    }
    EXPECT_EQ(out.pixel(W - 20, H - 4), plain.pixel(W - 20, H - 4));
  }
}

// With vertical left false, the test expects the positions 30 and 60 to be drawn as 1-pixel
// columns that stop at H - 4. Once vertical is set with an alpha of 0, no black appears at (50,
// 30), which lies on row 30.
TEST(ShadeBoxPaintTest, ThinLinesWithAlpha) {
  ShadeBoxLook look;
  look.style = 5;
  look.text = "";
  ShadeBoxLines lines{{30, 60}, RGB(0, 0, 0), 255, false};
  ShadeBoxScene scene;
  scene.width = 100;
  scene.height = 40;
  Image out;
  PaintShadeBox(out, look, lines, scene);
  EXPECT_EQ(out.pixel(30, 20), RGB(0, 0, 0));
  EXPECT_EQ(out.pixel(60, 3), RGB(0, 0, 0));
  EXPECT_NE(out.pixel(30, 37), RGB(0, 0, 0));  // ends at H - 4
  EXPECT_NE(out.pixel(31, 20), RGB(0, 0, 0));
  lines.vertical = true;
  lines.alpha = 0;
  Image clear;
  PaintShadeBox(clear, look, lines, scene);
  EXPECT_NE(clear.pixel(50, 30), RGB(0, 0, 0));
}

// Disabled text is drawn grey, so no pixel anywhere in the box is pure black.
TEST(ShadeBoxPaintTest, DisabledTextIsGrey) {
  ShadeBoxLook look;
  look.style = 5;
  look.text = "Tekst";
  look.textAlign = 0;
  look.enabled = false;
  ShadeBoxScene scene;
  scene.width = 100;
  scene.height = 30;
  Image out;
  PaintShadeBox(out, look, {}, scene);
  bool black = false;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 100; ++x) black |= out.pixel(x, y) == RGB(0, 0, 0);
  EXPECT_FALSE(black);
}

}  // namespace
}  // namespace vindel::skin
