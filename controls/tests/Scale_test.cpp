// The controls' pictures at a screen scale of 2: what the per-pixel helpers
// draw is the scale-1 picture with every pixel a 2 x 2 square (lines two
// device pixels wide, nothing blurred); text, curves and pictures are drawn
// at the full resolution.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "controls/core/ButtonStyles.h"
#include "controls/core/Draw.h"
#include "controls/core/GdiPlus.h"
#include "controls/core/Picture.h"
#include "controls/core/ProgressPaint.h"
#include "controls/core/ShadeBoxPaint.h"
#include "controls/core/Text.h"
#include "controls/tests/StylePaint.h"
#include "testing/TempDir.h"

namespace vindel::controls {
namespace {

using skin::RGB;

// The first device pixel of `doubled` that is not its scale-1 pixel, as
// "(x, y)"; empty when every one is.
std::string firstDifference(const Image& single, const Image& doubled) {
  if (doubled.deviceWidth() != 2 * single.width() || doubled.deviceHeight() != 2 * single.height())
    return "size";
  for (int y = 0; y < doubled.deviceHeight(); ++y)
    for (int x = 0; x < doubled.deviceWidth(); ++x)
      if (doubled.devicePixel(x, y) != single.pixel(x / 2, y / 2) ||
          doubled.deviceAlpha(x, y) != single.alpha(x / 2, y / 2))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return {};
}

TEST(Scale, PixelDrawnLooksAreTheScaleOnePictureDoubled) {
  struct Case {
    const char* name;
    int width, height;
    std::function<void(Image&)> draw;
  };
  const Case cases[] = {
      {"command glass, three looks", 83, 25,
       [](Image& image) {
         for (int look = 0; look < 3; ++look) {
           ButtonPaint p = paint(83, 25);
           p.defaultMarking = look == 0;
           Image part(83, 25, image.scale());
           DrawCommandStyle(part, p, 10, look);
           image.copyFrom(part, 0, 0, 83, 8, 0, look * 8);
         }
       }},
      {"command light, hover bar", 61, 31,
       [](Image& image) { DrawCommandStyle(image, paint(61, 31), 9, 1); }},
      {"selected tab", 66, 21,
       [](Image& image) {
         ButtonPaint p = paint(66, 21);
         p.mode = 2;
         p.value = true;
         DrawTButtonStyle(image, p, 11, 0);
       }},
      {"flat highlight", 40, 30,
       [](Image& image) { DrawTButtonStyle(image, paint(40, 30), 3, 2); }},
      {"glass panel with region lines", 120, 40,
       [](Image& image) {
         skin::ShadeBoxLook look;
         look.style = 3;
         look.makeRegionLines = true;
         look.text = "";
         std::optional<skin::Region> region;
         skin::PaintShadeBoxBody(image, look, 120, 40, region);
       }},
      {"panel with shadow and grip", 100, 30,
       [](Image& image) {
         skin::ShadeBoxLook look;
         look.text = "";
         look.shadow = true;
         look.statusBar = true;
         skin::ShadeBoxScene scene{100, 30, true, nullptr, {}, RGB(10, 20, 30)};
         skin::PaintShadeBox(image, look, {}, scene);
       }},
      {"progress bar at 40 %", 173, 14,
       [](Image& image) {
         skin::ProgressLook look;
         look.style = 6;
         skin::PaintProgress(image, look, 40);
       }},
      {"dotted focus mark", 30, 20,
       [](Image& image) {
         image.fill(RGB(200, 100, 50));
         skin::DrawFocusRect(image, {5, 5, 25, 15});
       }},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << c.name);
    Image single(c.width, c.height), doubled(c.width, c.height, 2);
    c.draw(single);
    c.draw(doubled);
    EXPECT_EQ(doubled.width(), c.width);
    EXPECT_EQ(firstDifference(single, doubled), "");
  }
}

TEST(Scale, OnePixelLinesAreTwoDevicePixelsWide) {
  Image image(20, 10, 2);
  image.fill(RGB(255, 255, 255));
  skin::DrawLine(image, 2, 4, 18, 4, RGB(0, 0, 0));
  for (int x : {4, 20, 35}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(image.devicePixel(x, 7), RGB(255, 255, 255));
    EXPECT_EQ(image.devicePixel(x, 8), RGB(0, 0, 0));
    EXPECT_EQ(image.devicePixel(x, 9), RGB(0, 0, 0));
    EXPECT_EQ(image.devicePixel(x, 10), RGB(255, 255, 255));
  }
  // A rounded outline drawn by cairo: its straight stretch too is exactly
  // two device pixels of the pen, nothing half covered beside it.
  Image outline(37, 35, 2);
  outline.fill(RGB(255, 255, 255));
  skin::RoundRectStyle s;
  s.fillColour = 0x00FFFFFF;
  skin::GdiPlusRoundRect(outline, 0, 0, 36, 34, 3, s);
  for (int x : {20, 36, 50}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(outline.devicePixel(x, 0), RGB(0, 0, 0));
    EXPECT_EQ(outline.devicePixel(x, 1), RGB(0, 0, 0));
    EXPECT_EQ(outline.devicePixel(x, 2), RGB(255, 255, 255));
  }
}

// Of the pixels text touched, the share that are neither ground nor ink: a
// blown-up picture has more of them than the one it was made from.
double halfToneShare(const Image& image, int width, int height) {
  int inked = 0, halfTone = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int g = skin::GetGreen(image.devicePixel(x, y));
      if (g >= 250) continue;
      ++inked;
      if (g > 10) ++halfTone;
    }
  return inked ? static_cast<double>(halfTone) / inked : 1.0;
}

TEST(Scale, CaptionsAreDrawnAtTheFullResolution) {
  ButtonPaint p = paint(120, 25);
  p.caption = "Hindre &PopUp";
  p.fore = RGB(0, 0, 0);
  p.font = toSkinFont({"Liberation Sans", 8.25});
  p.layout.textX = 4;
  p.layout.textY = 5;
  Image single(120, 25), doubled(120, 25, 2);
  for (Image* image : {&single, &doubled}) {
    image->fill(RGB(255, 255, 255));
    DrawCaption(*image, p, p.fore, p.layout.textX, p.layout.textY);
  }
  // Not the scale-1 text blown up: the 2 x 2 squares differ inside.
  bool detail = false;
  for (int y = 0; y < 50 && !detail; y += 2)
    for (int x = 0; x < 240 && !detail; x += 2)
      detail = doubled.devicePixel(x, y) != doubled.devicePixel(x + 1, y + 1);
  EXPECT_TRUE(detail);
  // And sharper than it: fewer half-tone pixels along the letters.
  EXPECT_LT(halfToneShare(doubled, 240, 50), halfToneShare(single, 120, 25));
}

TEST(Scale, PicturesComeFromTheLargerFileOneToOne) {
  vindel::testing::TempDir dir;
  std::filesystem::create_directory(dir.file("2x"));
  // A 24-pixel picture and its 48-pixel twin, with a checker only the twin has.
  Image small(24, 24), large(48, 48);
  small.fill(RGB(0, 0, 200));
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      large.setPixel(x, y, (x + y) % 2 ? RGB(255, 0, 0) : RGB(0, 255, 0));
  ASSERT_TRUE(small.writePng(dir.file("Back.png")));
  ASSERT_TRUE(large.writePng(dir.file("2x/Back.png")));

  EXPECT_EQ(skin::PicturePathForScale(dir.file("Back.png"), 1), dir.file("Back.png"));
  EXPECT_EQ(skin::PicturePathForScale(dir.file("Back.png"), 2), dir.file("2x/Back.png"));
  EXPECT_EQ(skin::PicturePathForScale(dir.file("Go.png"), 2), dir.file("Go.png"));

  Image doubled(30, 30, 2);
  int size = 24;
  skin::DrawPicture(doubled, dir.file("Back.png"), 3, 3, size, size, true, true);
  for (int y = 0; y < 48; y += 7)
    for (int x = 0; x < 48; x += 5) {
      SCOPED_TRACE(::testing::Message() << x << ", " << y);
      EXPECT_EQ(doubled.devicePixel(6 + x, 6 + y), large.pixel(x, y));
    }
  Image single(30, 30);
  skin::DrawPicture(single, dir.file("Back.png"), 3, 3, size, size, true, true);
  EXPECT_EQ(single.pixel(10, 10), RGB(0, 0, 200));
}

}  // namespace
}  // namespace vindel::controls
