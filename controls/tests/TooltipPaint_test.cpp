/*
 * Tests tooltip layout and painting. Style 1 is a balloon with a stem whose anchor touches the top
 * or bottom edge, and whose region leaves out a corner. A plain tip is a full rectangle; a title
 * line adds height only when the title is not empty; long text wraps within a width limit.
 * Painting draws a black frame around the back colour and leaves alpha zero outside a balloon's
 * region.
 */
#include "controls/core/TooltipPaint.h"

#include <gtest/gtest.h>

namespace vindel::skin {
namespace {

TEST(TooltipLayoutTest, BalloonHasAStemOnTheChosenSide) {
  TooltipLook look;
  look.style = 1;
  look.icon = kTooltipIconInfo;
  look.title = "Tilbake";
  look.text = "Gå til forrige side";
  // true puts the stem above: the anchor sits on row 0 and the body starts below it. false puts
  // the anchor on the last row, height - 1, and the body starts at 0.
  TooltipShape up = LayoutTooltip(look, true);
  EXPECT_TRUE(up.region.contains(up.anchor.x, up.anchor.y));
  EXPECT_EQ(up.anchor.y, 0);
  EXPECT_GT(up.body.top, 0);
  // The top-right corner is outside the region, so the balloon's region is not a plain rectangle.
  EXPECT_FALSE(up.region.contains(up.width - 1, 0));
  TooltipShape down = LayoutTooltip(look, false);
  EXPECT_EQ(down.anchor.y, down.height - 1);
  EXPECT_TRUE(down.region.contains(down.anchor.x, down.anchor.y));
  EXPECT_EQ(down.body.top, 0);
}

TEST(TooltipLayoutTest, RectangleAndTitleLine) {
  TooltipLook look;
  look.text = "Gå til forrige side";
  TooltipShape plain = LayoutTooltip(look);
  EXPECT_EQ(plain.region, Region::FromRect({0, 0, plain.width, plain.height}));
  look.title = "Tilbake";
  look.icon = kTooltipIconWarning;
  TooltipShape titled = LayoutTooltip(look);
  EXPECT_GT(titled.height, plain.height);
  // An icon without a title shows no title line.
  look.title = "";
  // An icon alone does not bring the title line, so the height is the same as the plain tip's.
  EXPECT_EQ(LayoutTooltip(look).height, plain.height);
}

TEST(TooltipLayoutTest, LongTextWraps) {
  TooltipLook look;
  look.text = std::string(200, 'a') + " " + std::string(200, 'b');
  TooltipShape shape = LayoutTooltip(look);
  // Each 200-character word has no break inside it, yet the width stays within 340 and the text
  // goes onto more lines.
  EXPECT_LE(shape.width, 340);
  EXPECT_GT(shape.height, 2 * FontPixelHeight(look.font.size));
}

TEST(TooltipPaintTest, ColoursAndFrame) {
  TooltipLook look;
  look.text = "Hei";
  TooltipShape shape = LayoutTooltip(look);
  Image img;
  PaintTooltip(img, look, shape);
  // The corner pixel belongs to the black frame, while (2, 2) is inside it and shows the back
  // colour.
  EXPECT_EQ(img.pixel(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(img.pixel(2, 2), TranslateColor(kSysInfoBackground));
  look.backColor = RGB(200, 255, 200);
  PaintTooltip(img, look, shape);
  EXPECT_EQ(img.pixel(2, 2), RGB(200, 255, 200));
  // Outside a balloon's region nothing is drawn.
  look.style = 1;
  TooltipShape balloon = LayoutTooltip(look);
  PaintTooltip(img, look, balloon);
  // An alpha of zero at the balloon's top-right corner shows that nothing was painted outside its
  // region.
  EXPECT_EQ(img.alpha(balloon.width - 1, 0), 0);
}

}  // namespace
}  // namespace vindel::skin
