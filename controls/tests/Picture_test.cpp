/*
 * Checks picture loading and drawing, icon decoding and icon drawing. LoadPicture decodes files,
 * hands out copies that stand alone, and reads a file again once it changes or has gone.
 * DrawPicture scales onto an Image, keeping the aspect at the top left if asked, taking -1 as the
 * picture's own size, and drawing at alpha 90 when disabled. Icon sources (PNG, file, library,
 * default) are chosen in a fixed order by DrawIcon, with a file loader that can be swapped in and
 * that the fixture's TearDown resets.
 */
#include "controls/core/Picture.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "controls/core/Draw.h"
#include "controls/core/GdiPlus.h"
#include "controls/core/Icon.h"
#include "testing/TempDir.h"

namespace vindel::skin {
namespace {

// A 4 x 2 PNG: left half red, right half transparent.
std::string writeTestPng(const vindel::testing::TempDir& dir, const std::string& name) {
  Image img(4, 2);
  // After clearing, the image is fully transparent, so after the fill only columns 0..1 are opaque
  // red.
  img.clear();
  img.fillRect({0, 0, 2, 2}, RGB(255, 0, 0));
  std::string path = dir.file(name);
  EXPECT_TRUE(img.writePng(path));
  return path;
}

TEST(DrawPictureTest, MissingFileThrowsWithTheMessage) {
  Image img(10, 10);
  int w = 16, h = 16;
  try {
    // A missing file throws PictureError, and the message must name the path exactly as given.
    DrawPicture(img, "/nonexistent/bilde.png", 0, 0, w, h, true, true);
    FAIL() << "no exception";
  } catch (const PictureError& e) {
    EXPECT_STREQ(e.what(), "Feil ved lasting av bilde /nonexistent/bilde.png");
  }
}

// Pictures are decoded once, but a file that changes (or goes) is read again;
// a caller that changes its copy changes no one else's.
TEST(LoadPictureTest, AChangedFileIsReadAgainAndCopiesStandAlone) {
  vindel::testing::TempDir dir;
  const std::string path = writeTestPng(dir, "a.png");
  Image first = LoadPicture(path);
  // Filling the returned image must not reach the decoded copy that later loads of the same path
  // return.
  first.fill(RGB(0, 255, 0));
  EXPECT_EQ(LoadPicture(path).pixel(0, 0), RGB(255, 0, 0));

  Image other(6, 3);
  other.fill(RGB(0, 0, 255));
  // Rewriting the same path with a different size and colour must give the new content on the next
  // load.
  ASSERT_TRUE(other.writePng(path));
  const Image second = LoadPicture(path);
  EXPECT_EQ(second.width(), 6);
  EXPECT_EQ(second.pixel(0, 0), RGB(0, 0, 255));

  ASSERT_EQ(std::remove(path.c_str()), 0);
  // Once the file is removed, loading must throw again and not hand back the earlier decode.
  EXPECT_THROW(LoadPicture(path), PictureError);
}

TEST(DrawPictureTest, KeepsAspectAtTheTopLeft) {
  vindel::testing::TempDir dir;
  std::string path = writeTestPng(dir, "a.png");
  Image img(20, 20);
  img.fill(RGB(0, 0, 255));
  int w = 16, h = 16;
  // With the aspect kept, 4:2 fitted into 16 x 16 is 16 x 8 at (2, 2). That covers rows 2..9, red
  // in columns 2..9 and transparent in columns 10..17.
  DrawPicture(img, path, 2, 2, w, h, true, true);
  // 4:2 in 16 x 16 becomes 16 x 8 at (2, 2), not centred.
  EXPECT_EQ(img.pixel(4, 4), RGB(255, 0, 0));
  EXPECT_EQ(img.pixel(4, 12), RGB(0, 0, 255));
  EXPECT_EQ(img.pixel(15, 5), RGB(0, 0, 255));  // transparent half shows the ground
}

TEST(DrawPictureTest, MinusOneTakesThePictureSize) {
  vindel::testing::TempDir dir;
  std::string path = writeTestPng(dir, "a.png");
  Image img(20, 20);
  int w = -1, h = -1;
  // Both -1 values are replaced by the picture's own size, 4 x 2.
  DrawPicture(img, path, 0, 0, w, h, true, false);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 2);
  // One variable for both ends up with the height.
  int size = -1;
  // The same variable receives the width and then the height, so it ends as 2.
  DrawPicture(img, path, 0, 0, size, size, true, true);
  EXPECT_EQ(size, 2);
}

TEST(DrawPictureTest, DisabledDrawsAtAlpha90KeepingTheShape) {
  vindel::testing::TempDir dir;
  std::string path = writeTestPng(dir, "a.png");
  Image img(4, 2);
  img.clear();
  int w = 4, h = 2;
  // Disabled drawing keeps each pixel's colour but sets alpha 90 where the picture is opaque.
  // Fully transparent pixels stay at alpha 0.
  DrawPicture(img, path, 0, 0, w, h, false, false);
  EXPECT_EQ(img.alpha(0, 0), 90);
  EXPECT_EQ(img.pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(img.alpha(3, 1), 0);
}

// Button looks draw their pictures from file again and again, scaled once
// per size: every draw must give the pixels of scaling in place, over any
// ground, at either screen scale, and a changed file must show.
TEST(DrawPictureTest, ScaledFromFileAsInPlaceEveryTime) {
  vindel::testing::TempDir dir;
  const std::string path = dir.file("ikon.png");
  auto writePicture = [&](int seed) {
    Image picture(48, 36);
    for (int y = 0; y < 36; ++y)
      for (int x = 0; x < 48; ++x)
        picture.setPixel(x, y, RGB((x * 5 + seed) % 256, (y * 7) % 256, (x * y + seed) % 256));
    picture.fillRect({0, 0, 6, 6}, RGB(0, 0, 0));
    ASSERT_TRUE(picture.writePng(path));
  };
  struct {
    int scale, x, y, width, height;
    bool enabled, keepAspect;
  } cases[] = {{1, 0, 0, 24, 18, true, false}, {1, 3, 5, 24, 24, true, true},
               {1, 2, 1, 20, 20, false, true}, {2, 1, 2, 24, 18, true, false},
               {2, 0, 3, 16, 16, false, true}, {1, 1, 1, 17, 13, true, true}};
  auto same = [](const Image& a, const Image& b) {
    for (int y = 0; y < a.deviceHeight(); ++y)
      for (int x = 0; x < a.deviceWidth(); ++x)
        if (a.devicePixel(x, y) != b.devicePixel(x, y) ||
            a.deviceAlpha(x, y) != b.deviceAlpha(x, y))
          return false;
    return true;
  };
  for (int seed : {0, 90}) {
    writePicture(seed);
    for (size_t i = 0; i < std::size(cases); ++i) {
      const auto& c = cases[i];
      SCOPED_TRACE(::testing::Message() << "seed " << seed << ", row " << i);
      Image expected(32, 32, c.scale);
      expected.fill(RGB(10, 200, 30));
      int w = c.width, h = c.height;
      // The expected image is drawn from an Image loaded at the case's scale, not from the path.
      // Every draw from the path must match it pixel for pixel, alpha included.
      DrawPicture(expected, LoadPicture(path, c.scale), c.x, c.y, w, h, c.enabled, c.keepAspect);
      // Each case is drawn twice so that a scaled result kept from the first draw is checked as
      // well.
      for (int draw = 0; draw < 2; ++draw) {
        Image drawn(32, 32, c.scale);
        drawn.fill(RGB(10, 200, 30));
        w = c.width, h = c.height;
        DrawPicture(drawn, path, c.x, c.y, w, h, c.enabled, c.keepAspect);
        EXPECT_TRUE(same(drawn, expected)) << "draw " << draw;
      }
    }
  }
}

// An icon file with one 2 x 2 32-bit bitmap and one PNG picture.
std::string iconBytes() {
  std::string b;
  // Every value is written low byte first.
  auto u16 = [&b](int v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
  };
  auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  u16(0);
  u16(1);
  u16(1);
  // Entry: 2 x 2, 32 bits, 40 + 16 + 8 bytes at offset 22.
  b += '\x02';
  b += '\x02';
  b += '\0';
  b += '\0';
  u16(1);
  u16(32);
  u32(40 + 16 + 8);
  u32(22);
  u32(40);
  u32(2);
  u32(4);  // twice the height: colour and mask
  u16(1);
  u16(32);
  for (int i = 0; i < 6; ++i) u32(0);
  // Bottom-up rows, BGRA: bottom row blue + green, top row red + transparent.
  u32(0xFF0000FF);
  u32(0xFF00FF00);
  u32(0xFFFF0000);
  u32(0x00000000);
  u32(0);
  u32(0);  // mask rows
  return b;
}

TEST(IconFileTest, DecodesBitmapIcons) {
  // Asked for 2, the native size, DecodeIcon must give the bitmap with bottom-up rows turned the
  // right way and the transparent pixel at alpha 0.
  std::optional<Image> icon = DecodeIcon(iconBytes(), 2);
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(icon->alpha(1, 0), 0);
  EXPECT_EQ(icon->pixel(0, 1), RGB(0, 0, 255));
  EXPECT_EQ(icon->pixel(1, 1), RGB(0, 255, 0));
  // Asked for 16, the 2 x 2 bitmap must come back scaled to 16 wide.
  std::optional<Image> big = DecodeIcon(iconBytes(), 16);
  ASSERT_TRUE(big.has_value());
  EXPECT_EQ(big->width(), 16);
}

TEST(IconFileTest, RejectsBrokenFiles) {
  std::string bytes = iconBytes();
  EXPECT_FALSE(DecodeIcon("", 16).has_value());
  EXPECT_FALSE(DecodeIcon(bytes.substr(0, 30), 16).has_value());
  std::string badType = bytes;
  // Byte 2 is the low byte of the second header word. Setting it to 7 must make DecodeIcon refuse
  // the file.
  badType[2] = 7;
  EXPECT_FALSE(DecodeIcon(badType, 16).has_value());
  EXPECT_FALSE(LoadIconFile("/nonexistent.ico", 16).has_value());
}

class DrawIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    png = writeTestPng(dir, "ikon.png");
    image.fill(RGB(0, 0, 255));
  }
  // Restoring the default loader keeps one test's replaced loader from reaching the next.
  void TearDown() override { SetFileIconLoader({}); }
  vindel::testing::TempDir dir;
  std::string png;
  Image image{20, 20};
  IconSources sources;
};

TEST_F(DrawIconTest, PngSource) {
  // Surrounding spaces are trimmed from the path before it is stored.
  IconFromPNG(sources, "  " + png + "  ", 8);
  EXPECT_EQ(sources.pngPath, png);
  DrawIcon(image, 0, 0, sources, true);
  EXPECT_EQ(image.pixel(1, 1), RGB(255, 0, 0));
}

TEST_F(DrawIconTest, MissingPngThrowsSoTheRedrawSkipsIt) {
  IconFromPNG(sources, dir.file("borte.png"), 16);
  EXPECT_THROW(DrawIcon(image, 0, 0, sources, true), PictureError);
}

TEST_F(DrawIconTest, FileSourceOnlyAt16And32) {
  int calls = 0;
  SetFileIconLoader([&calls](const std::string&, int size) {
    ++calls;
    Image icon(size, size);
    icon.fill(RGB(0, 255, 0));
    return std::optional<Image>(icon);
  });
  // The loader is only asked for sizes 16 and 32. At 24 it is never called and nothing is drawn.
  IconFromFile(sources, "/etc/hostname", 24);
  DrawIcon(image, 0, 0, sources, true);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(image.pixel(0, 0), RGB(0, 0, 255));
  IconFromFile(sources, "/etc/hostname", 16);
  DrawIcon(image, 0, 0, sources, true);
  EXPECT_EQ(image.pixel(15, 15), RGB(0, 255, 0));
  EXPECT_EQ(image.pixel(16, 16), RGB(0, 0, 255));
  // A disabled icon is dimmed half way to black: green 255 becomes 127.
  DrawIcon(image, 0, 0, sources, false);  // dimmed half way to black
  EXPECT_EQ(image.pixel(0, 0), RGB(0, 127, 0));
}

TEST_F(DrawIconTest, OrderOfSourcesAndLibraryIcons) {
  Image def(4, 4);
  def.fill(RGB(255, 255, 0));
  sources.iconDefault = def;
  // The size used for layout comes from the default image while no other source is set.
  EXPECT_EQ(LayoutIconSize(sources), (IconSize{4, 4}));
  DrawIcon(image, 0, 0, sources, true);
  EXPECT_EQ(image.pixel(0, 0), RGB(255, 255, 0));
  // A library source wins over the default and draws nothing.
  image.fill(RGB(0, 0, 255));
  IconFromDLL(sources, "shell32.dll", 3, 16);
  EXPECT_EQ(LayoutIconSize(sources), (IconSize{16, 16}));
  DrawIcon(image, 0, 0, sources, true);
  EXPECT_EQ(image.pixel(0, 0), RGB(0, 0, 255));
  // A PNG wins over the library.
  IconFromPNG(sources, png, 8);
  DrawIcon(image, 0, 0, sources, true);
  EXPECT_EQ(image.pixel(0, 0), RGB(255, 0, 0));
}

TEST_F(DrawIconTest, DisabledDefaultIsEmbossed) {
  Image def(4, 4);
  def.fill(RGB(255, 0, 0));
  sources.iconDefault = def;
  DrawIcon(image, 2, 2, sources, false);
  // The disabled default is drawn as an emboss, with shadow at the icon's own top left and
  // highlight one pixel down and right, at (6, 6). The pixel above and left of (2, 2) is not
  // touched.
  EXPECT_EQ(image.pixel(2, 2), TranslateColor(kSysButtonShadow));
  EXPECT_EQ(image.pixel(6, 6), TranslateColor(kSysButtonHighlight));
  EXPECT_EQ(image.pixel(1, 1), RGB(0, 0, 255));
}

TEST(GdiPlusTest, FileExistsOnlyForFiles) {
  vindel::testing::TempDir dir;
  vindel::testing::writeFile(dir.file("f"), "x");
  EXPECT_TRUE(FileExists(dir.file("f")));
  // A directory is not a file, so it does not count.
  EXPECT_FALSE(FileExists(dir.path()));
  EXPECT_FALSE(FileExists(dir.file("nope")));
}

}  // namespace
}  // namespace vindel::skin
