#include "controls/core/Colour.h"

#include <gtest/gtest.h>

namespace vindel::skin {
namespace {

TEST(TranslateColorTest, SystemAndPlainColours) {
  struct Case {
    Colour in;
    Colour out;
  } cases[] = {
      {0x00123456, 0x00123456},
      {kSysButtonFace, RGB(236, 233, 216)},
      {kSysButtonText, RGB(0, 0, 0)},
      {kSysGrayText, RGB(172, 168, 153)},
      {kSysWindow, RGB(255, 255, 255)},
      {kSysHighlight, RGB(49, 106, 197)},
      {0x02345678, 0x00345678},  // palette colour: its RGB part
      {0x800000FF, 0},           // unknown system colour
      {0x41000000, 0},           // not a colour at all
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(TranslateColor(cases[i].in), cases[i].out);
  }
}

TEST(ChannelTest, SplitsAndRejectsSystemColours) {
  EXPECT_EQ(GetRed(RGB(1, 2, 3)), 1);
  EXPECT_EQ(GetGreen(RGB(1, 2, 3)), 2);
  EXPECT_EQ(GetBlue(RGB(1, 2, 3)), 3);
  // An untranslated system colour does not fit the red byte.
  EXPECT_EQ(GetRed(kSysButtonFace), 0);
  EXPECT_EQ(GetGreen(kSysButtonFace), 0);
  EXPECT_EQ(MakeARGB(128, 1, 2, 3), 0x80010203u);
  EXPECT_EQ(SetAlpha(0xFF010203u, 90), 0x5A010203u);
}

TEST(ShiftColorTest, Cases) {
  struct Case {
    Colour colour;
    int amount;
    bool scaleBlue, avoidExtremes, invert;
    Colour expected;
  } cases[] = {
      // White by 0 retries with 64 (still white), then -64.
      {0xFFFFFF, 0, false, true, false, 0xC0C0BF},
      {0xFFFFFF, 0, false, false, false, 0xFFFFFF},
      // The green divisor is 255: 200 enters as 200.78 and rounds to 201.
      {RGB(0, 200, 0), 0, false, false, false, RGB(0, 201, 0)},
      // Blue divisor 65280: 100 enters as 100.39.
      {RGB(0, 0, 100), 10, false, false, false, RGB(10, 10, 110)},
      // Scaled blue: b0 + b0 * amount \ 192.
      {RGB(0, 0, 192), 96, true, false, false, RGB(96, 96, 255)},
      {RGB(0, 0, 100), -50, true, false, false, RGB(0, 0, 74)},
      // Clamped, then inverted.
      {RGB(10, 20, 30), -20, false, false, true, RGB(255, 255, 245)},
      {RGB(144, 196, 255), 10, false, false, false, RGB(154, 207, 255)},
      {RGB(218, 238, 255), 40, false, false, false, RGB(255, 255, 255)},
      {RGB(218, 238, 255), -15, false, false, false, RGB(203, 224, 241)},
      {RGB(144, 196, 255), -85, false, false, false, RGB(59, 112, 171)},
      // Black by 0 with avoidExtremes moves to 64.
      {0x000000, 0, false, true, false, RGB(64, 64, 64)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    EXPECT_EQ(ShiftColor(c.colour, c.amount, c.scaleBlue, c.avoidExtremes, c.invert), c.expected);
  }
}

TEST(ShiftColorTest, HugeAmountStopsRetrying) {
  // White one way and black the other: the last try stands.
  Colour c = ShiftColor(RGB(128, 128, 128), 400, false, true, false);
  EXPECT_TRUE(c == 0xFFFFFF || c == 0x000000);
}

TEST(HslTest, RoundTripsAndScale) {
  struct Case {
    RGBTriple rgb;
    HSL hsl;
  } cases[] = {
      {{255, 255, 255}, {0, 0, 239}},
      {{0, 0, 0}, {0, 0, 0}},
      {{255, 0, 0}, {0, 239, 119}},
      {{0, 255, 0}, {79, 239, 119}},
      {{0, 0, 255}, {159, 239, 119}},
      // Hue below zero wraps: (g - b) / d negative.
      {{255, 0, 128}, {220, 239, 119}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    EXPECT_EQ(RGBToHSL(c.rgb.red, c.rgb.green, c.rgb.blue), c.hsl);
  }
  EXPECT_EQ(HSLToRGB({0, 0, 119}), (RGBTriple{126, 126, 126}));
  EXPECT_EQ(HSLToRGB({0, 239, 119}), (RGBTriple{253, 0, 0}));
}

TEST(AdjustLuminanceTest, Cases) {
  struct Case {
    int percent;
    Colour in;
    Colour out;
  } cases[] = {
      // Luminance 239 loses round(119.5) = 120, and floor(119/239*255) = 126.
      {-50, 0xFFFFFF, RGB(126, 126, 126)},
      {-100, 0xFFFFFF, RGB(0, 0, 0)},
      {100, RGB(0, 0, 0), RGB(255, 255, 255)},
      {0, RGB(128, 128, 128), RGB(126, 126, 126)},  // the 0..239 scale loses a step
      {-20, 0xFFFFFF, RGB(203, 203, 203)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(AdjustLuminance(cases[i].percent, cases[i].in), cases[i].out);
  }
}

TEST(ShadeColorTest, DepthAndPressure) {
  struct Case {
    int depth, pressure;
    Colour in, out;
  } cases[] = {
      {0, 6, RGB(200, 100, 50), RGB(200, 100, 50)},
      // k = round(15 * 6 / 3) = 30: c - c * 30 / 255.
      {15, 6, RGB(255, 100, 50), RGB(225, 88, 44)},
      // k = round(3 * 1 / 3) = 1.
      {3, 1, RGB(255, 255, 255), RGB(254, 254, 254)},
      // Deep enough to go below zero: clamped at 0.
      {150, 10, RGB(255, 128, 1), RGB(0, 0, 0)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    EXPECT_EQ(ShadeColor(c.depth, c.in, c.pressure), c.out);
  }
}

TEST(BlendColourTest, ConstantAlpha) {
  EXPECT_EQ(BlendColour(RGB(0, 0, 0), RGB(255, 255, 255), 0), RGB(0, 0, 0));
  EXPECT_EQ(BlendColour(RGB(0, 0, 0), RGB(255, 255, 255), 255), RGB(255, 255, 255));
  EXPECT_EQ(BlendColour(RGB(0, 100, 200), RGB(200, 100, 0), 150), RGB(118, 100, 82));
}

}  // namespace
}  // namespace vindel::skin
