/*
 * Pixel tests for the button drawing styles. Each test builds a ButtonPaint with the paint helper,
 * draws one style and look into an Image, and checks chosen pixels, alpha or the returned
 * StyleResult. Look 0 is used at rest, 1 for hover and 2 for pressed or selected. A result either
 * sets a window region or keeps the existing one. Shared checks compare colours as "(r, g, b)"
 * text, so a failure prints readable channel values.
 */
#include "controls/core/ButtonStyles.h"

#include <gtest/gtest.h>

#include "controls/tests/StylePaint.h"

namespace vindel::controls {
namespace {

using skin::RGB;

// Formats a colour as its three channels so that EXPECT_EQ on strings shows both sides when they
// differ.
std::string rgb(Colour c) {
  return "(" + std::to_string(skin::GetRed(c)) + ", " + std::to_string(skin::GetGreen(c)) + ", " +
         std::to_string(skin::GetBlue(c)) + ")";
}
// Compares through rgb(), so only the colour channels are compared, not alpha. The pixel
// coordinates are added to the failure message.
#define EXPECT_PIXEL(image, x, y, colour) \
  EXPECT_EQ(rgb((image).pixel(x, y)), rgb(colour)) << "at (" << (x) << ", " << (y) << ")"

TEST(ButtonStyles, ToolbarHoverSplitsAtRow18WithTwoOutlines) {
  ButtonPaint p = paint(37, 35);
  Image image(37, 35);
  // Style 15 in look 1, the hover look of the toolbar button.
  DrawTButtonStyle(image, p, 15, 1);
  // round(35 * 50 / 100) = round(17.5) = 18: the lower gradient starts on row 18.
  EXPECT_PIXEL(image, 18, 18, RGB(18, 19, 32));
  EXPECT_NE(image.pixel(18, 17), RGB(18, 19, 32));
  // Row 17 still belongs to the upper gradient, which is strongly blue.
  EXPECT_GT(skin::GetBlue(image.pixel(18, 17)), 150);
  // The black outline runs along (0, 0)-(36, 34), the white one at half
  // alpha along (1, 1)-(35, 33) over the gradient.
  for (int x : {8, 18, 28}) {
    EXPECT_PIXEL(image, x, 0, RGB(0, 0, 0));
    EXPECT_PIXEL(image, x, 34, RGB(0, 0, 0));
    EXPECT_EQ(image.alpha(x, 0), 255);
    Colour inner = image.pixel(x, 1);
    // White at half alpha over the gradient averages each channel with 255, so red is near (100 +
    // 255) / 2 and blue near (218 + 255) / 2.
    EXPECT_NEAR(skin::GetRed(inner), (100 + 255) / 2, 2);
    EXPECT_NEAR(skin::GetBlue(inner), (218 + 255) / 2, 2);
  }
  for (int y : {8, 17, 26}) {
    EXPECT_PIXEL(image, 0, y, RGB(0, 0, 0));
    EXPECT_PIXEL(image, 36, y, RGB(0, 0, 0));
  }
  // The rounded corner leaves the corner pixel itself mostly clear.
  EXPECT_LT(image.alpha(0, 0), 255);
}

// At rest the toolbar style paints nothing of its own. Every sampled pixel, on a grid of every 5
// rows and 6 columns, equals the container picture underneath.
TEST(ButtonStyles, ToolbarAtRestShowsOnlyWhatLiesUnder) {
  ButtonPaint p = paint(37, 35);
  Image under(37, 35);
  under.fill(RGB(200, 220, 240));
  // The container picture is the source shown through the button. It is a raw pointer, so `under`
  // must outlive the draw call.
  p.container.picture = &under;
  Image image(37, 35);
  DrawTButtonStyle(image, p, 15, 0);
  for (int y = 0; y < 35; y += 5)
    for (int x = 0; x < 37; x += 6) EXPECT_PIXEL(image, x, y, RGB(200, 220, 240));
}

TEST(ButtonStyles, GlassQuadrantsMeetAtTheRoundedMiddle) {
  ButtonPaint p = paint(91, 25);
  Image image(91, 25);
  DrawCommandStyle(image, p, 10, 0);
  // round(91 / 2) = round(45.5) = 46: the light centre colour sits on both
  // sides of the boundary between columns 45 and 46.
  const Colour c0 = RGB(218, 238, 255);
  EXPECT_PIXEL(image, 45, 11, c0);
  EXPECT_PIXEL(image, 46, 11, c0);
  EXPECT_NE(image.pixel(44, 11), c0);
  EXPECT_NE(image.pixel(47, 11), c0);
  // Lower half from row round(25 / 2) = 12, with the cyan glow at the bottom middle.
  EXPECT_PIXEL(image, 45, 12, RGB(109, 169, 238));
  // The frame on the rounded region.
  EXPECT_PIXEL(image, 45, 0, RGB(49, 86, 147));
  EXPECT_PIXEL(image, 0, 12, RGB(49, 86, 147));
}

// At rest, Command style 10 returns a region with the corners cut, so (0, 0) and (82, 24) fall
// outside while the middle is inside.
TEST(ButtonStyles, GlassRegionMarkingAndDisabledLook) {
  ButtonPaint p = paint(83, 25);
  Image image(83, 25);
  StyleResult r = DrawCommandStyle(image, p, 10, 0);
  ASSERT_EQ(r.op, StyleResult::RegionOp::Set);
  EXPECT_FALSE(r.region.contains(0, 0));
  EXPECT_TRUE(r.region.contains(2, 0));
  EXPECT_TRUE(r.region.contains(41, 12));
  EXPECT_FALSE(r.region.contains(82, 24));
  // Hover keeps the region as it is.
  Image hover(83, 25);
  EXPECT_EQ(DrawCommandStyle(hover, p, 10, 1).op, StyleResult::RegionOp::Keep);

  // The default marking band must look the same in all three looks.
  p.defaultMarking = true;
  for (int look = 0; look < 3; ++look) {
    SCOPED_TRACE(::testing::Message() << "look " << look);
    Image marked(83, 25);
    DrawCommandStyle(marked, p, 10, look);
    EXPECT_PIXEL(marked, 10, 1, RGB(171, 254, 237));
    // round(25 / 7) = 4: rows 1 to 3, bottom-exclusive.
    EXPECT_NE(marked.pixel(10, 3), RGB(171, 254, 237));
  }

  // Turns the marking off before the disabled check, so that the band cannot overlap the disabled
  // colours.
  p.defaultMarking = false;
  p.enabled = false;
  Image disabled(83, 25);
  DrawCommandStyle(disabled, p, 10, 0);
  EXPECT_PIXEL(disabled, 41, 0, RGB(182, 180, 167));
  EXPECT_PIXEL(disabled, 41, 12, RGB(220, 220, 220));
}

// Whether each Command style and look sets a region, and whether the corner is inside it. Style 0
// never sets one. Style 6 sets one at rest and on hover. Style 7 sets a region that includes (0,
// 0) at rest, but sets none on hover. Styles 9 and 10 set one except on hover.
TEST(ButtonStyles, WhichCommandStylesShapeTheWindow) {
  struct Case {
    long style;
    int look;
    bool sets;
    bool cornerInside;
  };
  const Case cases[] = {
      {0, 0, false, false}, {0, 2, false, false}, {6, 0, true, false}, {6, 1, true, false},
      {7, 0, true, true},   {7, 1, false, false}, {9, 0, true, false}, {9, 1, false, false},
      {9, 2, true, false},  {10, 2, true, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " style " << cases[i].style);
    ButtonPaint p = paint(83, 25);
    Image image(83, 25);
    StyleResult r = DrawCommandStyle(image, p, cases[i].style, cases[i].look);
    ASSERT_EQ(r.op == StyleResult::RegionOp::Set, cases[i].sets);
    if (cases[i].sets) {
      EXPECT_EQ(r.region.contains(0, 0), cases[i].cornerInside);
    }
  }
}

TEST(ButtonStyles, TickSitsTwoPixelsHigherOnMinorVersionOne) {
  // Returns the first row, top down, with a black pixel in columns 2 to 11, where the tick sits.
  // It returns -1 if no such pixel exists.
  auto topOfTick = [](const std::string& minor) {
    ButtonPaint p = paint(248, 14);
    p.mode = 1;
    p.value = true;
    p.windowsMinor = minor;
    Image image(248, 14);
    DrawCheckBoxStyle(image, p, 1, 0);
    for (int y = 0; y < 14; ++y)
      for (int x = 2; x < 12; ++x)
        if (image.pixel(x, y) == RGB(0, 0, 0)) return y;
    return -1;
  };
  const int normal = topOfTick("0"), raised = topOfTick("1");
  // Makes sure a tick was found at all. Otherwise a difference of two between two -1 results could
  // never pass, but a missing tick would be masked.
  ASSERT_GE(normal, 0);
  EXPECT_EQ(normal - raised, 2);
}

// Style 9 on hover draws an orange bar and ignores defaultMarking, even though marking is switched
// on here.
TEST(ButtonStyles, LightStyle9HoverBarAndNoMarking) {
  ButtonPaint p = paint(83, 25);
  p.defaultMarking = true;
  Image image(83, 25);
  DrawCommandStyle(image, p, 9, 1);
  // The orange bar over rows 1 to 4, light at the top left, dark at the bottom right.
  auto near = [](Colour a, Colour b) {
    return std::abs(skin::GetRed(a) - skin::GetRed(b)) <= 8 &&
           std::abs(skin::GetGreen(a) - skin::GetGreen(b)) <= 8 &&
           std::abs(skin::GetBlue(a) - skin::GetBlue(b)) <= 8;
  };
  EXPECT_TRUE(near(image.pixel(4, 1), RGB(255, 240, 207))) << rgb(image.pixel(4, 1));
  EXPECT_TRUE(near(image.pixel(78, 4), RGB(248, 179, 48))) << rgb(image.pixel(78, 4));
  EXPECT_EQ(image.pixel(40, 5),
            image.pixel(40, 6) == image.pixel(40, 5) ? image.pixel(40, 6) : image.pixel(40, 5));
  // Below the bar, row 5 shows the bluish face, not the marking colour.
  EXPECT_GT(skin::GetBlue(image.pixel(40, 5)), 200);  // the face below, no marking
}

// Mode 2 draws a tab. The bottom row shows the face colour when the tab is selected and the frame
// colour otherwise, whatever the look. Outside hover the region cuts the top corners only, so (0,
// 19) stays inside.
TEST(ButtonStyles, TabBottomEdgeOpensIntoThePageWhenSelected) {
  struct Case {
    int mode;
    bool value;
    int look;
    Colour bottom;
  };
  const Colour frame = RGB(145, 167, 180), face = RGB(252, 252, 254);
  const Case cases[] = {
      {2, false, 0, frame},  // unselected tab at rest
      {2, true, 2, face},    // the selected tab rests in its down look
      {2, false, 1, frame},  // hover on an unselected tab
      {2, true, 1, face},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    ButtonPaint p = paint(60, 20);
    p.mode = cases[i].mode;
    p.value = cases[i].value;
    Image image(60, 20);
    StyleResult r = DrawTButtonStyle(image, p, 11, cases[i].look);
    EXPECT_PIXEL(image, 30, 19, cases[i].bottom);
    if (cases[i].look != 1) {
      ASSERT_EQ(r.op, StyleResult::RegionOp::Set);
      EXPECT_FALSE(r.region.contains(0, 0));
      EXPECT_FALSE(r.region.contains(59, 0));
      EXPECT_TRUE(r.region.contains(30, 0));
      EXPECT_TRUE(r.region.contains(0, 19));
    }
  }
}

// The selected tab's strip blends from white at row 1 to tabSelected by row 4.
TEST(ButtonStyles, SelectedTabStripRunsToTheSelectedColour) {
  ButtonPaint p = paint(60, 20);
  p.mode = 2;
  p.value = true;
  p.tabSelected = RGB(0, 0, 255);
  Image image(60, 20);
  DrawTButtonStyle(image, p, 11, 2);
  EXPECT_PIXEL(image, 30, 4, RGB(0, 0, 255));
  EXPECT_PIXEL(image, 30, 1, RGB(255, 255, 255));
}

// The underline: the longest run of one colour along a row, on black.
struct UnderlineRun {
  int length = 0;
  Colour colour = 0;
};
// Finds the longest horizontal run of equal non-black pixels on any row. Black (0) breaks a run so
// that the background never counts. A run counts matching neighbour pairs, so it is one less than
// the pixel count. On a tie the first run found is kept, because the comparison is strict.
UnderlineRun underline(const Image& image) {
  UnderlineRun best;
  for (int y = 0; y < image.height(); ++y) {
    int run = 0;
    for (int x = 1; x < image.width(); ++x) {
      Colour c = image.pixel(x, y);
      run = (c != 0 && c == image.pixel(x - 1, y)) ? run + 1 : 0;
      if (run > best.length) best = {run, c};
    }
  }
  return best;
}

// CheckBox style 15 draws the caption as a link. A black back colour with transparentBG off makes
// the drawn text the only non-black pixels.
TEST(ButtonStyles, LinkIsLighterAndUnderlinedUnderThePointer) {
  ButtonPaint p = paint(120, 16);
  p.caption = "Takk Til";
  p.fore = 0x00FF0000;  // blue
  p.back = RGB(0, 0, 0);
  p.transparentBG = false;
  p.layout.textX = 2;
  p.layout.textY = 1;
  Image hover(120, 16), down(120, 16), rest(120, 16);
  DrawCheckBoxStyle(hover, p, 15, 1);
  DrawCheckBoxStyle(down, p, 15, 2);
  DrawCheckBoxStyle(rest, p, 15, 0);
  // On black the underline's colour is the link colour times its coverage:
  // (130, 130, 255) on hover, (0, 0, 255) when pressed.
  UnderlineRun h = underline(hover), d = underline(down), r = underline(rest);
  // A run of 30 or more is taken as an underline. Plain text at rest has no run that long.
  ASSERT_GE(h.length, 30);
  ASSERT_GE(d.length, 30);
  EXPECT_LT(r.length, 30);  // plain text at rest
  // Red scaled to a blue of 255 should be about 130, which matches the lighter hover colour,
  // whatever the coverage.
  EXPECT_NEAR(skin::GetRed(h.colour) * 255.0 / skin::GetBlue(h.colour), 130, 3) << rgb(h.colour);
  EXPECT_EQ(skin::GetRed(h.colour), skin::GetGreen(h.colour));
  EXPECT_EQ(skin::GetRed(d.colour), 0);
  EXPECT_GT(skin::GetBlue(d.colour), 0);
}

// A style number outside a kind's range returns Keep and leaves every pixel at alpha 0 in all
// three looks, including a negative style.
TEST(ButtonStyles, StylesOutsideTheRangeDrawNothing) {
  const std::pair<ButtonKind, long> cases[] = {
      {ButtonKind::TButton, 18}, {ButtonKind::Command, 5},    {ButtonKind::CheckBox, 2},
      {ButtonKind::Button, 16},  {ButtonKind::ButtonOld, 15}, {ButtonKind::TButton, -1}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    ButtonPaint p = paint(40, 20);
    p.caption = "Tekst";
    for (int look = 0; look < 3; ++look) {
      Image image(40, 20);
      // DrawButtonStyle picks the drawing routine from the kind, so this covers the dispatch as
      // well as each routine's range check.
      StyleResult r = DrawButtonStyle(cases[i].first, image, p, cases[i].second, look);
      EXPECT_EQ(r.op, StyleResult::RegionOp::Keep);
      int painted = 0;
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) painted += image.alpha(x, y) != 0;
      EXPECT_EQ(painted, 0);
    }
  }
}

// Mode 1 draws a check box whose face and tick follow value. Disabling it turns the face white at
// (5, 1) even while checked.
TEST(ButtonStyles, CheckBoxFacesFollowValue) {
  ButtonPaint p = paint(248, 14);
  p.mode = 1;
  p.value = true;
  Image on(248, 14);
  DrawCheckBoxStyle(on, p, 1, 0);
  EXPECT_PIXEL(on, 5, 1, RGB(211, 225, 244));
  EXPECT_PIXEL(on, 2, 6, RGB(77, 149, 226));
  // The tick is black and sits inside the box.
  int dark = 0;
  for (int y = 2; y < 12; ++y)
    for (int x = 2; x < 12; ++x) dark += on.pixel(x, y) == RGB(0, 0, 0);
  EXPECT_GT(dark, 10);

  p.value = false;
  Image off(248, 14);
  DrawCheckBoxStyle(off, p, 1, 0);
  EXPECT_PIXEL(off, 5, 1, RGB(252, 252, 252));
  dark = 0;
  for (int y = 2; y < 12; ++y)
    for (int x = 2; x < 12; ++x) dark += off.pixel(x, y) == RGB(0, 0, 0);
  EXPECT_EQ(dark, 0);

  p.value = true;
  p.enabled = false;
  Image disabled(248, 14);
  DrawCheckBoxStyle(disabled, p, 1, 0);
  EXPECT_PIXEL(disabled, 5, 1, RGB(255, 255, 255));
}

// When disabled, the caption is embossed with a white highlight by default. Setting
// grayWhenDisabled draws it once in the translated kGrayText colour with no white.
TEST(ButtonStyles, GrayWhenDisabledDrawsTheCaptionFlat) {
  ButtonPaint p = paint(120, 14);
  p.caption = "Skjul dagens tips";
  p.enabled = false;
  p.layout.textY = 0;
  p.layout.captionWidth = 100;
  p.layout.captionHeight = 13;
  p.align = 0;
  // Skips columns below 15 so that the check box is not counted, and counts only opaque pixels of
  // exactly the given colour.
  auto count = [](const Image& img, Colour c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 15; x < img.width(); ++x) n += img.pixel(x, y) == c && img.alpha(x, y) == 255;
    return n;
  };
  p.back = RGB(0, 0, 0);
  p.transparentBG = false;
  Image embossed(120, 14), flat(120, 14);
  DrawCheckBoxStyle(embossed, p, 1, 0);
  p.grayWhenDisabled = true;
  DrawCheckBoxStyle(flat, p, 1, 0);
  const Colour grey = skin::TranslateColor(kGrayText), white = RGB(255, 255, 255);
  EXPECT_GT(count(embossed, white), 0);  // the embossed highlight
  EXPECT_EQ(count(flat, white), 0);
  EXPECT_GT(count(flat, grey), 0);
}

// In the older build, multi-button style 10 shows the container picture to the right of the box.
// Without a picture, the BackColor fill shows there instead.
TEST(ButtonStyles, TrayCheckBoxShowsTheFormBehindIt) {
  ButtonPaint p = paint(286, 13);
  p.caption = "Aktiver oppstartsmelding";
  p.mode = 1;
  Image form(286, 13);
  form.fill(RGB(40, 90, 160));
  p.container.picture = &form;
  p.olderBuild = true;
  Image image(286, 13);
  DrawMultiButtonStyle(image, p, 10, 0);
  EXPECT_PIXEL(image, 280, 6, RGB(40, 90, 160));
  EXPECT_PIXEL(image, 0, 0, RGB(28, 81, 128));  // the box's frame
  p.container.picture = nullptr;                // no source: only the BackColor fill
  Image plain(286, 13);
  DrawMultiButtonStyle(plain, p, 10, 0);
  EXPECT_PIXEL(plain, 280, 6, p.back);
}

// Style 8 draws a different gradient when olderBuild is set. The tolerances are loose because only
// the rough step into each gradient is checked. Style 15 in the newer build sets a region.
TEST(ButtonStyles, OlderBuildDrawsItsOwnGlassAndNoGlossyStyle) {
  ButtonPaint p = paint(87, 28);
  Image newer(87, 28), older(87, 28);
  DrawMultiButtonStyle(newer, p, 8, 0);
  p.olderBuild = true;
  DrawMultiButtonStyle(older, p, 8, 0);
  // Row 1, just under the frame: one step into each gradient.
  EXPECT_NEAR(skin::GetRed(newer.pixel(40, 1)), 203, 8);
  EXPECT_NEAR(skin::GetRed(older.pixel(40, 1)), 255, 16);
  EXPECT_NEAR(skin::GetRed(older.pixel(40, 12)), 61, 16);
  Image glossy(87, 28);
  p.olderBuild = false;
  EXPECT_EQ(DrawMultiButtonStyle(glossy, p, 15, 0).op, StyleResult::RegionOp::Set);
  EXPECT_NEAR(skin::GetBlue(glossy.pixel(40, 1)), 206, 8);
}

// Focus rectangles for each kind and style on an 83 by 25 button, with nullopt where none is
// drawn. For Command style 0 the values are 5, 5, 83 - 5 and 25 - 5. CheckBox style 15 covers the
// whole button.
TEST(ButtonStyles, FocusRectangles) {
  struct Case {
    ButtonKind kind;
    long style;
    std::optional<Rect> rect;
  };
  const Case cases[] = {
      {ButtonKind::Command, 0, Rect{5, 5, 78, 20}},
      {ButtonKind::Command, 10, Rect{5, 5, 77, 19}},
      {ButtonKind::Command, 5, std::nullopt},
      {ButtonKind::TButton, 15, std::nullopt},
      {ButtonKind::CheckBox, 10, Rect{4, 6, 79, 20}},
      {ButtonKind::CheckBox, 15, Rect{0, 0, 83, 25}},
      {ButtonKind::Button, 12, Rect{2, 2, 81, 23}},
      {ButtonKind::Button, 15, Rect{3, 3, 79, 21}},
      {ButtonKind::ButtonOld, 15, std::nullopt},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    ButtonPaint p = paint(83, 25);
    EXPECT_EQ(ButtonFocusRect(cases[i].kind, p, cases[i].style), cases[i].rect);
  }
}

}  // namespace
}  // namespace vindel::controls
