/*
 * Measures and paints the skin's tooltips, either a plain rectangle or, for style 1, a rounded
 * balloon with a stem. measure() sizes an optional bold title line, with a 16-pixel icon and a
 * 5-pixel gap when icon is 1 to 3, and the body text wrapped at 320 pixels. LayoutTooltip turns
 * that size into a TooltipShape: the padded body, its clip region and the stem's anchor point.
 * PaintTooltip fills and frames that region and then draws the icon, title and text inside the
 * body. PaintTooltip measures the look again instead of reading sizes from the shape, so it must
 * get the same look that LayoutTooltip laid out.
 */
#include "controls/core/TooltipPaint.h"

#include <algorithm>
#include <cmath>

#include "controls/core/Draw.h"

namespace vindel::skin {
namespace {

constexpr int kIconSize = 16;
constexpr int kIconGap = 5;
constexpr int kTitleGap = 4;
constexpr int kMaxTextWidth = 320;
constexpr int kStemHeight = 14;
constexpr int kStemLeft = 14;
constexpr int kStemWidth = 16;

// Style 1 (the balloon) gets 9 pixels of padding on each side; every other style value gets 5.
int padding(int style) { return style == 1 ? 9 : 5; }

bool showsTitle(const TooltipLook& look) { return !look.title.empty(); }

Font titleFont(const TooltipLook& look) {
  Font f = look.font;
  f.bold = true;
  return f;
}

// Size of the text wrapped at the widest line the tooltip allows.
TextSize wrappedSize(const Font& font, const std::string& text) {
  // Empty text measures as zero by zero, so measure() adds no text block and no title gap for it.
  if (text.empty()) return {};
  TextSize one = MeasureText(font, text);
  // A single line that already fits in 320 pixels keeps its one-line measurement. Wider text, or
  // text with a newline, is drawn with word breaking onto a 320 by 2000 scratch image to find its
  // wrapped height.
  if (one.width <= kMaxTextWidth && text.find('\n') == std::string::npos) return one;
  Image scratch(kMaxTextWidth, 2000);
  int h = DrawText(scratch, font, text, {0, 0, kMaxTextWidth, 2000}, 0,
                   kDtWordBreak | kDtNoPrefix | kDtNoClip);
  // The width is the one-line width capped at 320. For example, a one-line width of 500 reports
  // 320 and the height DrawText returned.
  return {std::min(one.width, kMaxTextWidth), h};
}

struct Content {
  TextSize title, text;
  int titleLine = 0;  // height of the title line
  int width = 0, height = 0;
};

Content measure(const TooltipLook& look) {
  Content c;
  if (showsTitle(look)) {
    c.title = MeasureText(titleFont(look), look.title);
    int iconPart = look.icon >= 1 && look.icon <= 3 ? kIconSize + kIconGap : 0;
    // The title line is at least as tall as the icon. For example, a 13-pixel title with an icon
    // gives a 16-pixel line, and the title is later centred 1 pixel down in it.
    c.titleLine = std::max(c.title.height, iconPart ? kIconSize : 0);
    c.width = iconPart + c.title.width;
    c.height = c.titleLine;
  }
  c.text = wrappedSize(look.font, look.text);
  c.width = std::max(c.width, c.text.width);
  // The 4-pixel gap goes in only when a title line is already counted and there is text below it.
  if (c.text.height > 0) c.height += (c.height > 0 ? kTitleGap : 0) + c.text.height;
  return c;
}

void setSource(const Cairo::RefPtr<Cairo::Context>& cr, Colour c) {
  cr->set_source_rgb(GetRed(c) / 255.0, GetGreen(c) / 255.0, GetBlue(c) / 255.0);
}

}  // namespace

TooltipShape LayoutTooltip(const TooltipLook& look, bool stemUp) {
  TooltipShape shape;
  Content c = measure(look);
  int pad = padding(look.style);
  // The balloon body is at least 14 + 16 + 12 = 42 pixels wide so that the stem fits under it; the
  // rectangle is at least 8. For example, 100 by 30 of content in a balloon gives a 118 by 48
  // body.
  int bodyW = std::max(c.width + 2 * pad, look.style == 1 ? kStemLeft + kStemWidth + 12 : 8);
  int bodyH = std::max(c.height + 2 * pad, 8);
  if (look.style != 1) {
    shape.width = bodyW;
    shape.height = bodyH;
    shape.body = {0, 0, bodyW, bodyH};
    shape.region = Region::FromRect(shape.body);
    shape.anchor = {0, 0};
    return shape;
  }
  shape.stemUp = stemUp;
  shape.width = bodyW;
  shape.height = bodyH + kStemHeight;
  // The stem takes 14 extra pixels of height, above the body when stemUp is set and below it
  // otherwise. With the 48-pixel body above, the body spans y 14 to 62.
  int top = stemUp ? kStemHeight : 0;
  shape.body = {0, top, bodyW, top + bodyH};
  shape.region = Region::RoundRect(0, top, bodyW, top + bodyH, 15, 15);
  // The stem leans back toward its tip, over the tool.
  if (stemUp) {
    shape.anchor = {kStemLeft, 0};
    // The triangle reaches one pixel into the body (top + 1), so its region overlaps the rounded
    // rectangle instead of leaving a seam.
    shape.region.unite(
        Region::Polygon({{kStemLeft, 0}, {kStemLeft + kStemWidth, top + 1}, {kStemLeft, top + 1}}));
  } else {
    int bottom = top + bodyH;
    // The anchor is the stem tip's pixel, the last row (height - 1) of the shape.
    shape.anchor = {kStemLeft, shape.height - 1};
    shape.region.unite(Region::Polygon({{kStemLeft, bottom - 1},
                                        {kStemLeft + kStemWidth, bottom - 1},
                                        {kStemLeft, shape.height}}));
  }
  return shape;
}

void DrawTitleIcon(Image& out, int icon, int x, int y) {
  // Only icon values 1 to 3 draw anything. The translate places the 16 by 16 drawing at (x, y).
  if (icon < 1 || icon > 3) return;
  auto cr = out.context();
  cr->translate(x, y);
  cr->set_line_width(1.0);
  if (icon == kTooltipIconWarning) {
    cr->move_to(8, 0.5);
    cr->line_to(15.5, 15);
    cr->line_to(0.5, 15);
    cr->close_path();
    setSource(cr, RGB(250, 200, 40));
    cr->fill_preserve();
    setSource(cr, RGB(150, 110, 0));
    cr->stroke();
    setSource(cr, RGB(0, 0, 0));
    cr->rectangle(7, 5, 2, 6);
    cr->rectangle(7, 12, 2, 2);
    cr->fill();
    return;
  }
  // Info and error share a 7.5-radius disc centred at (8, 8). Info gets a blue disc with two white
  // bars; any other value gets a red disc with a white cross.
  cr->arc(8, 8, 7.5, 0, 2 * M_PI);
  setSource(cr, icon == kTooltipIconInfo ? RGB(40, 100, 210) : RGB(210, 40, 40));
  cr->fill_preserve();
  setSource(cr, icon == kTooltipIconInfo ? RGB(20, 60, 150) : RGB(140, 20, 20));
  cr->stroke();
  setSource(cr, RGB(255, 255, 255));
  if (icon == kTooltipIconInfo) {
    cr->rectangle(7, 3, 2, 2);
    cr->rectangle(7, 6.5, 2, 6.5);
    cr->fill();
  } else {
    cr->set_line_width(2.0);
    cr->move_to(5, 5);
    cr->line_to(11, 11);
    cr->move_to(11, 5);
    cr->line_to(5, 11);
    cr->stroke();
  }
}

void PaintTooltip(Image& out, const TooltipLook& look, const TooltipShape& shape) {
  if (out.width() != shape.width || out.height() != shape.height) {
    // The image is replaced only when its size differs from the shape, and its scale is kept.
    out = Image(shape.width, shape.height, out.scale());
  }
  out.clear();
  // A colour of 0 in the look selects the system tooltip colour.
  Colour back = look.backColor ? look.backColor : TranslateColor(kSysInfoBackground);
  Colour fore = look.foreColor ? look.foreColor : TranslateColor(kSysInfoText);
  FillRegion(out, shape.region, back);
  FrameRegion(out, shape.region, RGB(0, 0, 0));
  Content c = measure(look);
  int pad = padding(look.style);
  int x = shape.body.left + pad, y = shape.body.top + pad;
  if (showsTitle(look)) {
    int tx = x;
    if (look.icon >= 1 && look.icon <= 3) {
      DrawTitleIcon(out, look.icon, x, y + (c.titleLine - kIconSize) / 2);
      tx += kIconSize + kIconGap;
    }
    DrawText(
        out, titleFont(look), look.title,
        {tx, y + (c.titleLine - c.title.height) / 2, shape.body.right - pad, shape.body.bottom},
        fore, kDtLeft | kDtNoPrefix | kDtSingleLine);
    // The text starts below the title line plus the 4-pixel gap, matching the height measure()
    // counted.
    y += c.titleLine + kTitleGap;
  }
  if (!look.text.empty()) {
    // The text rectangle is exactly the measured wrapped block, so word breaking here wraps as it
    // did in wrappedSize.
    DrawText(out, look.font, look.text,
             {x, y, x + std::max(c.width, c.text.width), y + c.text.height}, fore,
             kDtLeft | kDtNoPrefix | kDtWordBreak);
  }
}

}  // namespace vindel::skin
