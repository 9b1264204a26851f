/*
 * Checks the anti-aliased shape routines from GdiPlus.h on Images: lines with caps and alpha,
 * round rectangles with an outline or with solid and linear-gradient fills, ellipses with a
 * centre-to-edge path gradient, and texture fills whose file cannot be read. Anti-aliased edges
 * make exact values unreliable, so most checks use EXPECT_NEAR.
 */
#include "controls/core/GdiPlus.h"

#include <gtest/gtest.h>

namespace vindel::skin {
namespace {

TEST(GdiPlusLineTest, OnePixelLineCoversItsColumn) {
  Image img(10, 20);
  img.fill(RGB(255, 255, 255));
  // A one-pixel vertical line at x = 4 from y = 2 to y = 15 must fill its own column fully and
  // leave its neighbours white.
  GdiPlusLine(img, 4, 2, 4, 15, 1, MakeARGB(255, 0, 0, 0));
  EXPECT_EQ(img.pixel(4, 8), RGB(0, 0, 0));
  EXPECT_EQ(img.pixel(3, 8), RGB(255, 255, 255));
  EXPECT_EQ(img.pixel(5, 8), RGB(255, 255, 255));
  // Flat caps end at the end points.
  EXPECT_EQ(img.pixel(4, 0), RGB(255, 255, 255));
}

TEST(GdiPlusLineTest, AlphaBlendsOnce) {
  Image img(10, 10);
  img.fill(RGB(0, 0, 0));
  // Half-opaque white over black should give about 128 in the middle of the line. The tolerance of
  // 1 allows for rounding of the alpha.
  GdiPlusLine(img, 1, 5, 8, 5, 1, MakeARGB(128, 255, 255, 255), LineCap::Round, LineCap::Square);
  Colour c = img.pixel(4, 5);
  EXPECT_NEAR(GetRed(c), 128, 1);
}

TEST(GdiPlusRoundRectTest, OutlineAndTransparentFill) {
  Image img(37, 35);
  img.fill(RGB(10, 20, 30));
  RoundRectStyle style;
  style.penColour = MakeARGB(255, 0, 0, 0);
  // An alpha of zero in the fill colour leaves the inside showing the background, which the check
  // at (18, 17) confirms.
  style.fillColour = 0x00FFFFFF;  // fully transparent fill
  GdiPlusRoundRect(img, 0, 0, 36, 34, 3, style);
  EXPECT_EQ(img.pixel(18, 0), RGB(0, 0, 0));
  EXPECT_EQ(img.pixel(36, 17), RGB(0, 0, 0));
  EXPECT_EQ(img.pixel(18, 17), RGB(10, 20, 30));
  // The corner is rounded: the corner pixel is not fully black.
  EXPECT_NE(img.pixel(0, 0), RGB(0, 0, 0));
}

TEST(GdiPlusRoundRectTest, FillModes) {
  struct Case {
    int mode;
    Colour top, bottom;
  } cases[] = {
      {kFillSolid, RGB(255, 0, 0), RGB(255, 0, 0)},
      {kFillLinearGradient, RGB(255, 0, 0), RGB(0, 0, 255)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    Image img(20, 41);
    img.fill(RGB(255, 255, 255));
    RoundRectStyle style;
    style.fillMode = cases[i].mode;
    // A pen mode of -1 leaves the outline out, so the sampled pixels show only the fill.
    style.penMode = -1;  // no pen
    style.fillColour = MakeARGB(255, 255, 0, 0);
    style.fillColour2 = MakeARGB(255, 0, 0, 255);
    GdiPlusRoundRect(img, 0, 0, 19, 40, 0, style);
    Colour top = img.pixel(10, 1), bottom = img.pixel(10, 39);
    EXPECT_NEAR(GetRed(top), GetRed(cases[i].top), 15);
    EXPECT_NEAR(GetBlue(bottom), GetBlue(cases[i].bottom), 15);
  }
}

TEST(GdiPlusEllipseTest, PathGradientCentreToEdge) {
  Image img(41, 41);
  img.fill(RGB(0, 0, 0));
  EllipseStyle style;
  style.fillMode = kFillPathGradient;
  style.penMode = -1;
  style.fillColour = MakeARGB(255, 255, 255, 255);
  style.surroundColour = MakeARGB(255, 0, 0, 255);
  // White at the centre fades to blue at the rim, so red near the top edge must be low, and the
  // corner outside the ellipse stays black.
  GdiPlusEllipse(img, 0, 0, 40, 40, style);
  EXPECT_EQ(img.pixel(20, 20), RGB(255, 255, 255));
  Colour nearEdge = img.pixel(20, 1);
  EXPECT_LT(GetRed(nearEdge), 40);
  EXPECT_EQ(img.pixel(0, 0), RGB(0, 0, 0));  // outside the ellipse
}

TEST(GdiPlusTest, MissingTextureLeavesTheFillOut) {
  Image img(10, 10);
  img.fill(RGB(1, 2, 3));
  EllipseStyle style;
  style.fillMode = kFillTexture;
  style.fillTexture = "/nonexistent.png";
  style.penMode = kPenTexture;
  style.penTexture = "/nonexistent.png";
  // Neither texture file exists, and the draw must neither throw nor paint: the centre keeps its
  // original colour.
  GdiPlusEllipse(img, 0, 0, 9, 9, style);
  EXPECT_EQ(img.pixel(5, 5), RGB(1, 2, 3));
}

}  // namespace
}  // namespace vindel::skin
