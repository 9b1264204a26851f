/*
 * Tests the text helpers: font heights from points to pixels and the mapping of face names,
 * ampersand prefixes and access keys, text measuring, aligned and word-wrapped drawing with
 * clipping, and the embossed look of disabled text. The drawing tests render onto an image filled
 * with one ground colour and look only at pixels that differ from it. inkColumns reduces such an
 * image to its leftmost and rightmost inked columns.
 */
#include "controls/core/Text.h"

#include <gtest/gtest.h>

namespace vindel::skin {
namespace {

TEST(FontTest, PixelHeightAndFaces) {
  struct Case {
    double points;
    int pixels;
  } cases[] = {{8.25, 11}, {8, 11}, {7, 9}, {9, 12}, {10, 13}, {12, 16}, {8.5, 11}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(FontPixelHeight(cases[i].points), cases[i].pixels);
  }
  EXPECT_EQ(FontFace("MS Sans Serif"), "Sans");
  // The name ending in "e" maps to Sans as well, while a face outside the mapping, such as Arial,
  // is returned unchanged.
  EXPECT_EQ(FontFace("MS Sans Serife"), "Sans");
  EXPECT_EQ(FontFace("Arial"), "Arial");
}

TEST(PrefixTest, AmpersandsAndAccessKeys) {
  struct Case {
    const char* caption;
    const char* shown;
    int mnemonic;
    char32_t key;
  } cases[] = {
      {"&Ja", "Ja", 0, U'J'},
      {"Ne&i", "Nei", 2, U'i'},
      {"Fisk && vilt", "Fisk & vilt", -1, U'&'},
      {"Uten", "Uten", -1, 0},
      {"Slutt&", "Slutt", -1, 0},
      {"&Å", "Å", 0, U'Å'},
  };
  // mnemonic is the index in the shown text of the character after a single &, or -1. "&&" shows
  // one ampersand and gives no mnemonic, yet AccessKey still returns '&'. A trailing & is dropped
  // and gives no key. Å comes back as one char32_t code point.
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    PrefixedText p = ProcessPrefix(cases[i].caption);
    EXPECT_EQ(p.text, cases[i].shown);
    EXPECT_EQ(p.mnemonic, cases[i].mnemonic);
    EXPECT_EQ(AccessKey(cases[i].caption), cases[i].key);
  }
}

TEST(MeasureTextTest, WiderTextAndBolderFont) {
  Font font;
  TextSize a = MeasureText(font, "OK");
  TextSize b = MeasureText(font, "Avbryt nå");
  EXPECT_GT(a.width, 0);
  EXPECT_GT(b.width, a.width);
  // A measured line is at least as tall as the font's pixel height.
  EXPECT_GE(a.height, FontPixelHeight(font.size));
  Font big = font;
  big.size = 16;
  EXPECT_GT(MeasureText(big, "OK").height, a.height);
}

// Columns that hold a pixel different from the ground.
std::pair<int, int> inkColumns(const Image& img, Colour ground) {
  // Both stay -1 when no pixel differs from the ground. The break moves on to the next column
  // after the first hit in a column.
  int first = -1, last = -1;
  for (int x = 0; x < img.width(); ++x)
    for (int y = 0; y < img.height(); ++y)
      if (img.pixel(x, y) != ground) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

TEST(DrawTextTest, AlignmentInTheBox) {
  Font font;
  for (unsigned align : {kDtLeft, kDtCenter, kDtRight}) {
    SCOPED_TRACE(align);
    Image img(200, 20);
    img.fill(RGB(255, 255, 255));
    // Read as left, top, right, bottom, the box spans x from 3 to 197 and is centred on 100, which
    // is what the centre check expects.
    DrawText(img, font, "Tekst", {3, 3, 197, 20}, RGB(0, 0, 0), align | kDtNoPrefix | kDtWordBreak);
    auto [first, last] = inkColumns(img, RGB(255, 255, 255));
    ASSERT_GE(first, 0);
    if (align == kDtLeft) {
      EXPECT_LE(first, 5);
    }
    if (align == kDtRight) {
      EXPECT_GE(last, 190);
    }
    if (align == kDtCenter) {
      // The tolerance of 3 pixels allows for glyph side bearings, which make the inked span not
      // quite symmetric.
      EXPECT_NEAR((first + last) / 2.0, 100, 3);
    }
  }
}

TEST(DrawTextTest, WordBreakWrapsAndClips) {
  Font font;
  Image img(60, 60);
  img.fill(RGB(255, 255, 255));
  int h = DrawText(img, font, "en to tre fire fem seks", {0, 0, 60, 60}, RGB(0, 0, 0),
                   kDtWordBreak | kDtNoPrefix);
  // A returned height above one line's height shows that the words wrapped within the 60 pixel
  // width.
  EXPECT_GT(h, MeasureText(font, "en").height);
  // Clipped to the box: nothing below row 10 when the box ends there.
  Image clip(60, 30);
  clip.fill(RGB(255, 255, 255));
  DrawText(clip, font, "en to tre fire fem seks", {0, 0, 60, 10}, RGB(0, 0, 0),
           kDtWordBreak | kDtNoPrefix);
  // Row 12 lies below the box, which ends at 10, but inside the 30 pixel high image, so any ink
  // there would mean the drawing left the box.
  for (int x = 0; x < 60; ++x) EXPECT_EQ(clip.pixel(x, 12), RGB(255, 255, 255));
}

TEST(DrawStateTextTest, DisabledIsEmbossed) {
  Font font;
  Image img(60, 20);
  img.fill(RGB(0, 0, 255));
  DrawStateText(img, font, "&Ja", 2, 2, RGB(0, 0, 0), true);
  // Anti-aliased edges blend with the ground: look at the strongest pixels.
  bool white = false, shadow = false, black = false;
  Colour grey = TranslateColor(kSysButtonShadow);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 60; ++x) {
      Colour c = img.pixel(x, y);
      // On a blue ground, red and green alone separate the white highlight from the ground; the
      // black check needs all three channels.
      white |= GetRed(c) > 230 && GetGreen(c) > 230;
      shadow |=
          std::abs(GetRed(c) - GetRed(grey)) < 20 && std::abs(GetGreen(c) - GetGreen(grey)) < 20;
      black |= GetRed(c) < 40 && GetGreen(c) < 40 && GetBlue(c) < 40;
    }
  EXPECT_TRUE(white);
  EXPECT_TRUE(shadow);
  // No near-black pixel means the disabled text is not drawn in the black colour it was given.
  EXPECT_FALSE(black);
}

}  // namespace
}  // namespace vindel::skin
