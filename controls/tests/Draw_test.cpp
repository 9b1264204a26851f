/*
 * Checks the drawing primitives on small in-memory Images by exact pixel values, most of them
 * traced from integer arithmetic. Fades come in three kinds: linear between two colours, two-part
 * split at a rounded point, and four-corner fades built from two triangles. Regions come from
 * rounded rectangles or polygons, and the frame drawn along their edge is then thinned by corner
 * smoothing. Lines, rectangles, focus rectangles that a second draw removes, and image blend and
 * copy with clipping complete the set.
 */
#include "controls/core/Draw.h"

#include <gtest/gtest.h>

namespace vindel::skin {
namespace {

TEST(FadeRectTest, EndsHaveTheirColours) {
  struct Case {
    bool horizontal;
    int length;
  } cases[] = {{false, 10}, {true, 10}, {false, 2}, {true, 300}, {false, 43}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    int w = c.horizontal ? c.length : 5, h = c.horizontal ? 5 : c.length;
    Image img(w, h);
    FadeRect(img, 0x0000FF, 0xFF0000, 0, 0, w, h, c.horizontal);
    EXPECT_EQ(img.pixel(0, 0), 0x0000FFu);          // red first
    EXPECT_EQ(img.pixel(w - 1, h - 1), 0xFF0000u);  // blue last
    // Constant across the other direction.
    if (c.horizontal) {
      EXPECT_EQ(img.pixel(w / 2, 0), img.pixel(w / 2, h - 1));
    } else {
      EXPECT_EQ(img.pixel(0, h / 2), img.pixel(w - 1, h / 2));
    }
  }
}

TEST(FadeRectTest, StepsAreCutFrom16Bits) {
  Image img(1, 3);
  // With three rows the middle row sits half way. Each channel is stepped on a 16-bit scale and
  // cut, not rounded, so both red and green land on 127.
  FadeRect(img, RGB(255, 0, 10), RGB(0, 255, 11), 0, 0, 1, 3, false);
  // Middle row: 0xFF00 / 2 = 0x7F80 -> 127 on the way down, 127 on the way up,
  // and 10.5 steps cut to 10.
  EXPECT_EQ(img.pixel(0, 1), RGB(127, 127, 10));
}

TEST(FadeRectTest, ClipsAndIgnoresEmptyRectangles) {
  Image img(4, 4);
  img.fill(RGB(1, 2, 3));
  // A width of zero and a negative span must each leave the image untouched, which the check of
  // (2, 0) below confirms.
  FadeRect(img, 0, 0xFFFFFF, 2, 0, 2, 4, true);  // no width
  FadeRect(img, 0, 0xFFFFFF, 3, 0, 1, 4, true);  // reversed
  EXPECT_EQ(img.pixel(2, 0), RGB(1, 2, 3));
  // Interpolation runs over the whole rectangle, drawing only what is inside.
  FadeRect(img, 0, RGB(255, 255, 255), -2, 0, 6, 4, true);
  Image full(8, 1);
  FadeRect(full, 0, RGB(255, 255, 255), 0, 0, 8, 1, true);
  EXPECT_EQ(img.pixel(0, 0), full.pixel(2, 0));
  EXPECT_EQ(img.pixel(3, 3), full.pixel(5, 0));
}

TEST(FadeDoubleTest, SplitsTiesToEven) {
  struct Case {
    int length;
    double percent;
    int split;
  } cases[] = {{101, 50, 50}, {103, 50, 52}, {301, 50, 150}, {43, 50, 22}, {200, 10, 20}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(FadeSplit(cases[i].length, cases[i].percent), cases[i].split);
  }
  Image img(101, 2);
  Colour a = RGB(10, 20, 30), b = RGB(200, 150, 100);
  // With the split at 50 the fade is expected to run from a to b across the first part and back to
  // a across the second, so columns 49 and 50 both hold b.
  FadeDouble(img, a, b, 101, 2, true, FadeSplit(101, 50));
  EXPECT_EQ(img.pixel(0, 0), a);
  EXPECT_EQ(img.pixel(49, 0), b);
  EXPECT_EQ(img.pixel(50, 0), b);
  EXPECT_EQ(img.pixel(100, 1), a);
}

TEST(FadeCornersTest, CornersAndDiagonals) {
  Image img(20, 10);
  Colour tl = RGB(255, 224, 192), tr = RGB(255, 255, 192), bl = RGB(255, 192, 128),
         br = RGB(255, 255, 128);
  FadeCorners(img, tl, tr, bl, br, 0, 0, 20, 10);
  EXPECT_EQ(img.pixel(0, 0), tl);
  EXPECT_EQ(img.pixel(19, 0), tr);
  EXPECT_EQ(img.pixel(0, 9), bl);
  EXPECT_EQ(img.pixel(19, 9), br);
  // The visible triangles share the top-right to bottom-left diagonal: its
  // middle is half way between those two corners.
  Image sq(3, 3);
  FadeCorners(sq, RGB(0, 0, 0), RGB(200, 0, 0), RGB(0, 200, 0), RGB(255, 255, 255), 0, 0, 3, 3);
  // Pixel (1, 1) lies on the diagonal half way between top-right (200, 0, 0) and bottom-left (0,
  // 200, 0), which gives (100, 100, 0).
  EXPECT_EQ(sq.pixel(1, 1), RGB(100, 100, 0));
  // Below the diagonal the bottom-right corner counts, above it the top-left.
  EXPECT_EQ(sq.pixel(2, 1), RGB(227, 127, 127));
  EXPECT_EQ(sq.pixel(1, 0), RGB(100, 0, 0));
}

TEST(FadeCornersTest, ThinRectanglesFadeAlongTheirLength) {
  Image img(1, 5);
  // In a one-column rectangle only the left corners reach the ends, so the right-hand colours
  // never show at rows 0 and 4.
  FadeCorners(img, RGB(0, 0, 0), RGB(9, 9, 9), RGB(255, 255, 255), RGB(9, 9, 9), 0, 0, 1, 5);
  EXPECT_EQ(img.pixel(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(img.pixel(0, 4), RGB(255, 255, 255));
}

TEST(RegionTest, RoundRectCorners) {
  // The panel's region on 200 x 100: columns 2..197 and rows 0..98, the
  // 5 x 5 corners cut two pixels on the edge row and one on the next.
  Region r = PanelRegion(200, 100);
  // The bounds' right and bottom are exclusive: 198 is one past the last column, 197, and 99 is
  // one past row 98.
  EXPECT_EQ(r.bounds(), (Rect{2, 0, 198, 99}));
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {
      {2, 0, false},    {3, 0, false},    {4, 0, true},    {2, 1, false},   {3, 1, true},
      {2, 2, true},     {197, 0, false},  {195, 0, true},  {196, 0, false}, {197, 2, true},
      {198, 50, false}, {197, 98, false}, {196, 97, true}, {1, 50, false},  {100, 98, true},
      {100, 99, false}, {4, 98, true},    {3, 98, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.contains(cases[i].x, cases[i].y), cases[i].inside);
  }
  // Without the flag ApplyPanelRegion gives no region at all. With it, it gives the same region
  // PanelRegion builds.
  EXPECT_FALSE(ApplyPanelRegion(200, 100, false).has_value());
  EXPECT_EQ(*ApplyPanelRegion(200, 100, true), r);
}

TEST(SmoothCornersTest, ThinsTheFramedCornersOfARoundedRegion) {
  // The doubled pixels of a framed 5 x 5 corner are exactly the ones the
  // smoothing replaces.
  const int W = 40, H = 30;
  Image img(W, H);
  img.fill(RGB(255, 255, 255));
  Region r = Region::RoundRect(0, 0, W, H, 5, 5);
  FrameRegion(img, r, RGB(0, 0, 0));
  // Eight pixels, two per corner. Each sits next to the frame's corner step, so the unsmoothed
  // frame is two pixels thick there.
  Point doubled[] = {{1, 2},         {2, 1},         {W - 4, 1}, {W - 3, 2},
                     {W - 3, H - 4}, {W - 4, H - 3}, {1, H - 4}, {2, H - 3}};
  for (size_t i = 0; i < std::size(doubled); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(img.pixel(doubled[i].x, doubled[i].y), RGB(0, 0, 0));
  }
  SmoothCorners(img, W, H);
  for (size_t i = 0; i < std::size(doubled); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(img.pixel(doubled[i].x, doubled[i].y), RGB(255, 255, 255));
  }
}

TEST(RegionTest, PolygonByPixelCentres) {
  // The tab outline: top corners cut by two pixels.
  int W = 10, H = 6;
  // Membership is decided at each pixel's centre. (0, 0) falls outside the cut corner, while (2,
  // 0) and (0, 2) are inside, and the far edges at x = 10 and y = 6 are excluded.
  Region r = Region::Polygon({{0, H}, {0, 2}, {2, 0}, {W - 2, 0}, {W, 2}, {W, H}});
  EXPECT_FALSE(r.contains(0, 0));
  EXPECT_TRUE(r.contains(2, 0));
  EXPECT_FALSE(r.contains(9, 0));
  EXPECT_TRUE(r.contains(0, 2));
  EXPECT_TRUE(r.contains(9, 5));
  EXPECT_FALSE(r.contains(10, 5));
  EXPECT_FALSE(r.contains(5, 6));
}

TEST(FrameRegionTest, FramesEdgePixelsOnly) {
  Image img(10, 8);
  img.fill(RGB(255, 255, 255));
  // The region is 11 x 9 on a 10 x 8 image, so its right and bottom edges fall outside. Only the
  // top and left frame rows are visible to check.
  Region r = Region::RoundRect(0, 0, 11, 9, 5, 5);
  FrameRegion(img, r, RGB(0, 0, 0));
  EXPECT_EQ(img.pixel(2, 0), RGB(0, 0, 0));
  EXPECT_EQ(img.pixel(1, 1), RGB(0, 0, 0));
  // The corner step is two pixels thick until smoothed.
  EXPECT_EQ(img.pixel(2, 1), RGB(0, 0, 0));
  EXPECT_EQ(img.pixel(1, 2), RGB(0, 0, 0));
  EXPECT_EQ(img.pixel(5, 4), RGB(255, 255, 255));
  EXPECT_EQ(img.pixel(0, 0), RGB(255, 255, 255));  // outside stays
}

TEST(SmoothCornersTest, CopiesFromTwoStepsAlong) {
  const int W = 12, H = 10;
  for (bool tab : {false, true}) {
    SCOPED_TRACE(tab);
    Image img(W, H);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) img.setPixel(x, y, RGB(x, y, 0));
    SmoothCorners(img, W, H, tab);
    EXPECT_EQ(img.pixel(1, 2), RGB(1, 3, 0));
    EXPECT_EQ(img.pixel(2, 1), RGB(3, 1, 0));
    // Tab smoothing takes the top-right corner from other places than the plain mode does, and it
    // leaves (W - 4, 1) as it was.
    if (tab) {
      EXPECT_EQ(img.pixel(W - 3, 1), RGB(W - 5, 1, 0));
      EXPECT_EQ(img.pixel(W - 2, 2), RGB(W - 3, 3, 0));
      EXPECT_EQ(img.pixel(W - 4, 1), RGB(W - 4, 1, 0));
    } else {
      EXPECT_EQ(img.pixel(W - 4, 1), RGB(W - 5, 1, 0));
      EXPECT_EQ(img.pixel(W - 3, 2), RGB(W - 3, 3, 0));
    }
    EXPECT_EQ(img.pixel(W - 3, H - 4), RGB(W - 3, H - 5, 0));
    EXPECT_EQ(img.pixel(W - 4, H - 3), RGB(W - 5, H - 3, 0));
    EXPECT_EQ(img.pixel(1, H - 4), RGB(1, H - 5, 0));
    EXPECT_EQ(img.pixel(2, H - 3), RGB(3, H - 3, 0));
  }
}

TEST(LineTest, EndPointLeftOutAndThickPen) {
  Image img(10, 10);
  img.fill(0);
  // The end point is left out: the line colours columns 1..7 on row 5, and (8, 5) stays black.
  DrawLine(img, 1, 5, 8, 5, RGB(255, 0, 0));
  EXPECT_EQ(img.pixel(1, 5), RGB(255, 0, 0));
  EXPECT_EQ(img.pixel(7, 5), RGB(255, 0, 0));
  EXPECT_EQ(img.pixel(8, 5), 0u);
  img.fill(0);
  // With a pen two wide, the segment from (5, 5) to (4, 4) covers both of those pixels but not (3,
  // 3) beyond its end.
  DrawLine(img, 5, 5, 4, 4, RGB(255, 255, 255), 2);
  EXPECT_EQ(img.pixel(4, 4), RGB(255, 255, 255));
  EXPECT_EQ(img.pixel(5, 5), RGB(255, 255, 255));
  EXPECT_EQ(img.pixel(3, 3), 0u);
  img.fill(0);
  // Each segment leaves out its own end point. (2, 2) is still drawn because the second segment
  // starts there, while (7, 2) ends the polyline and stays black.
  DrawPolyline(img, {{2, 8}, {2, 2}, {7, 2}}, RGB(0, 255, 0));
  EXPECT_EQ(img.pixel(2, 8), RGB(0, 255, 0));
  EXPECT_EQ(img.pixel(2, 2), RGB(0, 255, 0));
  EXPECT_EQ(img.pixel(6, 2), RGB(0, 255, 0));
  EXPECT_EQ(img.pixel(7, 2), 0u);
}

TEST(RectangleTest, PenAndBrush) {
  Image img(6, 6);
  img.fill(0);
  // Right and bottom are exclusive: the pen colours the border at 1..4 and the brush fills 2..3,
  // so (5, 5) is untouched.
  DrawRectangle(img, {1, 1, 5, 5}, RGB(255, 0, 0), RGB(0, 0, 255));
  EXPECT_EQ(img.pixel(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(img.pixel(4, 4), RGB(255, 0, 0));
  EXPECT_EQ(img.pixel(2, 2), RGB(0, 0, 255));
  EXPECT_EQ(img.pixel(5, 5), 0u);
}

TEST(FocusRectTest, DrawingTwiceRemovesIt) {
  Image img(8, 6);
  img.fill(RGB(10, 20, 30));
  Image before = img.clone();
  DrawFocusRect(img, {1, 1, 7, 5});
  EXPECT_NE(img.pixel(1, 1), RGB(10, 20, 30));
  EXPECT_EQ(img.pixel(2, 1), RGB(10, 20, 30));  // dotted
  // The second draw over the same rectangle must restore every pixel, checked against the clone
  // taken before.
  DrawFocusRect(img, {1, 1, 7, 5});
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(img.pixel(x, y), before.pixel(x, y));
}

TEST(ImageTest, BlendAndCopy) {
  Image a(4, 4), b(4, 4);
  a.fill(RGB(0, 0, 0));
  b.fill(RGB(255, 255, 255));
  // Blending white at 150 over black gives 0 + (255 - 0) * 150 / 255 = 150 per channel.
  a.blendFrom(b, 150);
  EXPECT_EQ(a.pixel(0, 0), RGB(150, 150, 150));
  Image c(2, 2);
  c.fill(RGB(1, 2, 3));
  // Placed at (3, 3), the 2 x 2 source has only its top-left pixel inside the 4 x 4 image.
  a.copyFrom(c, 3, 3);  // clipped to one pixel
  EXPECT_EQ(a.pixel(3, 3), RGB(1, 2, 3));
  EXPECT_EQ(a.pixel(2, 2), RGB(150, 150, 150));
  // The test expects only (0, 0) to receive the source, as a 2 x 2 copy placed at (-1, -1) would.
  a.copyFrom(c, 0, 0, 2, 2, -1, -1);
  EXPECT_EQ(a.pixel(0, 0), RGB(1, 2, 3));
  EXPECT_EQ(a.pixel(1, 1), RGB(150, 150, 150));
}

}  // namespace
}  // namespace vindel::skin
