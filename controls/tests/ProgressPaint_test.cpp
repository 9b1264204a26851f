/*
 * Checks the rounding behind the progress percentage and the front column, and the pixels that
 * PaintProgress draws into an Image for styles 0 to 6. The tests expect an optional Region back
 * only for the rounded style 4, and a percentage label only when viewPercent is 1. Each painting
 * test builds a fresh Image and ProgressLook, sets only the fields under test, and reads pixels
 * back.
 */
#include "controls/core/ProgressPaint.h"

#include <gtest/gtest.h>

namespace vindel::skin {
namespace {

TEST(ProgressPercentTest, Cases) {
  struct Case {
    long long value, max;
    int percent;
  } cases[] = {
      {0, 100, 0},     {50, 100, 50}, {100, 100, 100}, {410, 1000, 41}, {413, 1000, 41},
      {415, 1000, 42}, {1, 0, 0},     {1, 3, 33},      {5, 200, 2},  // 2.5 rounds to even
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    // SCOPED_TRACE above names the failing row by its index into cases.
    EXPECT_EQ(ProgressPercent(cases[i].value, cases[i].max), cases[i].percent);
  }
  // The front is percent of the width, rounded the same way: 173 * 50 / 100 = 86.5 gives the even
  // 86. At 100 % it reaches the full width of 173.
  EXPECT_EQ(ProgressFront(50, 173), 86);  // round(86.5)
  EXPECT_EQ(ProgressFront(100, 173), 173);
}

TEST(ProgressPaintTest, BrowserBarAtHalf) {
  Image bar(173, 14);
  ProgressLook look;
  look.style = 6;
  look.colorB = 0xFF0000;
  // Style 6 paints a plain rectangle, so no region comes back.
  EXPECT_FALSE(PaintProgress(bar, look, 50).has_value());
  // Background bands split at rows 6 and 10; borders; the bar up to the
  // front line on column 84.
  struct Case {
    int x, y;
    Colour colour;
  } cases[] = {
      {120, 0, RGB(156, 163, 181)},  {120, 12, RGB(110, 116, 130)}, {0, 5, RGB(148, 158, 188)},
      {172, 13, RGB(148, 158, 188)}, {120, 6, RGB(18, 19, 32)},     {120, 9, RGB(22, 23, 24)},
      {120, 10, RGB(22, 23, 24)},    {120, 13, RGB(150, 161, 243)}, {84, 2, RGB(94, 111, 142)},
      {84, 11, RGB(94, 111, 142)},   {1, 2, RGB(116, 129, 156)},    {1, 6, RGB(35, 47, 68)},
      {1, 10, RGB(39, 50, 62)},      {85, 6, RGB(18, 19, 32)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bar.pixel(cases[i].x, cases[i].y), cases[i].colour);
  }
  // Bright blue just behind the front.
  EXPECT_GT(GetBlue(bar.pixel(83, 2)), 240);
}

// Style 0 repeats a block every 5 pixels: a 4-pixel block outlined in TranslateColor(colorA) and
// filled with colorB, then a 1-pixel gap in backColor.
TEST(ProgressPaintTest, Style0BlocksOn14Pixels) {
  Image bar(100, 14);
  ProgressLook look;
  look.style = 0;
  PaintProgress(bar, look, 100);
  Colour pen = TranslateColor(look.colorA), back = look.backColor;
  // Blocks 4 wide with a 1-pixel gap from x = 2: outlines at 2 and 5.
  EXPECT_EQ(bar.pixel(2, 5), pen);
  EXPECT_EQ(bar.pixel(5, 5), pen);
  EXPECT_EQ(bar.pixel(3, 5), look.colorB);
  EXPECT_EQ(bar.pixel(6, 5), back);
  EXPECT_EQ(bar.pixel(7, 5), pen);
  // At 100 % every block is drawn, yet the corner still shows the frame, not a block.
  EXPECT_EQ(bar.pixel(0, 0), RGB(0, 0, 0));  // the frame
}

// Style 1 with a border fills the bar from x = 1 in the light green and leaves white beyond the
// front at x = 49. Without a border the fill reaches (0, 0). Style 2 darkens column 49, and style
// 3 is lighter at rows 1 and 12 than at row 7.
TEST(ProgressPaintTest, FlatStylesInsetByTheBorder) {
  struct Case {
    int style;
    bool border;
    Point at;
    Colour colour;
  } cases[] = {
      {1, true, {1, 5}, RGB(171, 237, 172)},  {1, true, {48, 5}, RGB(171, 237, 172)},
      {1, true, {49, 5}, RGB(255, 255, 255)}, {1, false, {0, 0}, RGB(171, 237, 172)},
      {2, false, {0, 5}, RGB(171, 237, 172)}, {2, false, {49, 5}, RGB(46, 211, 49)},
      {3, true, {10, 1}, RGB(171, 237, 172)}, {3, true, {10, 12}, RGB(171, 237, 172)},
      {3, true, {10, 7}, RGB(46, 211, 49)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    Image bar(100, 14);
    ProgressLook look;
    look.style = cases[i].style;
    look.border = cases[i].border;
    PaintProgress(bar, look, 50);
    EXPECT_EQ(bar.pixel(cases[i].at.x, cases[i].at.y), cases[i].colour);
  }
}

// Style 4 returns a region that cuts the rounded corner at (0, 0) but keeps (86, 0) on the top
// edge. The front is 173 * 42 / 100 = 72.66, rounded to 73.
TEST(ProgressPaintTest, Style4RoundedAndLabelled) {
  Image bar(173, 14);
  ProgressLook look;
  look.style = 4;
  look.viewPercent = 1;
  std::optional<Region> region = PaintProgress(bar, look, 42);
  ASSERT_TRUE(region.has_value());
  EXPECT_FALSE(region->contains(0, 0));
  EXPECT_TRUE(region->contains(86, 0));
  EXPECT_EQ(bar.pixel(86, 0), RGB(104, 104, 104));
  // The label box (W / 2 - 15 .. W / 2 + 20) on top of the blocks.
  EXPECT_EQ(bar.pixel(72, 3), RGB(104, 104, 104));
  EXPECT_EQ(bar.pixel(105, 6), RGB(104, 104, 104));
  EXPECT_EQ(bar.pixel(106, 6), RGB(190, 190, 190));  // its shadow
  // Blocks every 8 pixels from x = 4, up to the front at 73.
  EXPECT_EQ(bar.pixel(4, 5), bar.pixel(12, 5));
  // Column 10 falls in the white gap between the blocks at 4 and 12, and column 150 lies past the
  // front.
  EXPECT_EQ(bar.pixel(10, 5), RGB(255, 255, 255));
  EXPECT_EQ(bar.pixel(150, 5), RGB(255, 255, 255));
}

// The red foreColor shows only in the label, so any strongly red pixel in the middle columns 60 to
// 119 means a label was drawn.
TEST(ProgressPaintTest, LabelOnlyForViewPercent1) {
  for (int view : {1, 0, -1}) {
    SCOPED_TRACE(view);
    Image bar(173, 14);
    ProgressLook look;
    look.style = 1;
    look.viewPercent = view;
    look.foreColor = RGB(255, 0, 0);
    PaintProgress(bar, look, 42);
    bool red = false;
    for (int y = 0; y < 14; ++y)
      for (int x = 60; x < 120; ++x) {
        Colour c = bar.pixel(x, y);
        red |= GetRed(c) > 200 && GetGreen(c) < 120;
      }
    EXPECT_EQ(red, view == 1);
  }
}

// Style 5 shades a sunken field: a grey left edge, a white right edge, a black front line at x =
// 50 followed by two lighter columns, and a dark outline just inside the bar.
TEST(ProgressPaintTest, Style5SunkenField) {
  Image bar(100, 14);
  ProgressLook look;
  look.style = 5;
  PaintProgress(bar, look, 50);
  EXPECT_EQ(bar.pixel(0, 5), RGB(170, 170, 170));
  EXPECT_EQ(bar.pixel(99, 5), RGB(255, 255, 255));
  EXPECT_EQ(bar.pixel(50, 5), RGB(0, 0, 0));  // the black front line
  EXPECT_EQ(bar.pixel(51, 5), RGB(85, 85, 85));
  EXPECT_EQ(bar.pixel(52, 5), RGB(136, 136, 136));
  EXPECT_EQ(bar.pixel(49, 5), RGB(40, 40, 40));  // the bar's outline
}

}  // namespace
}  // namespace vindel::skin
