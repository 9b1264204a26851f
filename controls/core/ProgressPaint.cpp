/*
 * Paints a progress bar into an image the size of the control. PaintProgress copies the look and
 * translates its colours, then turns the percentage into a front column with ProgressFront. It
 * dispatches on the style to one of the helpers here, then draws the optional percentage label
 * and, for styles 0-3 only, the frame. Styles 0-3 start from a fill with the back colour, 4 and 5
 * fill white and draw their own edges, and 6 paints three fades across the full width. Only style
 * 4 yields a window region.
 */
#include "controls/core/ProgressPaint.h"

#include <cmath>
#include <string>

#include "controls/core/Draw.h"

namespace vindel::skin {
namespace {

constexpr Colour grey(int v) { return RGB(v, v, v); }

// The row where a fade splits for a percentage of the height, as FadeSplit gives it; styles 3, 5
// and 6 divide their fades there.
int band(int H, int percent) { return FadeSplit(H, percent); }
// Rounds with std::nearbyint, which follows the current rounding mode; in the default mode ties go
// to even, so 2.5 gives 2.
int roundHalf(double v) { return static_cast<int>(std::nearbyint(v)); }

// The box behind the label of styles 4 and 5, with its shadow lines.
void labelBox(Image& out, int W, int H) {
  // The box runs from 15 px left of centre to 20 px right of it, so for W = 100 it spans columns
  // 35 to 70; the two grey lines after it shade its right and bottom edges.
  int left = roundHalf(W / 2.0 - 15), right = roundHalf(W / 2.0 + 20);
  DrawRectangle(out, {left, 3, right, H - 4}, RGB(104, 104, 104), RGB(236, 233, 216));
  DrawLine(out, right, 4, right, H - 3, grey(190));
  DrawLine(out, left + 1, H - 4, right + 1, H - 4, grey(190));
}

void style0(Image& out, const ProgressLook& look, int x, int H) {
  int k = H / 3;
  // Blocks are k = H / 3 pixels wide with a one-pixel gap, and a block starts while its left edge
  // is at or before the front x. With H = 15, k = 5 and blocks start at 2, 8, 14 and so on, so the
  // last block may reach past x.
  for (int left = 2; left <= x; left += k + 1) {
    DrawRectangle(out, {left, 2, left + k, H - 2}, look.colorA, look.colorB);
  }
}

Region style4(Image& out, const ProgressLook& look, int x, int W, int H) {
  out.fill(RGB(255, 255, 255));
  // Segments are 6 px wide and repeat every 8 px from column 4, each faded between the look's two
  // colours.
  for (int left = 4; left <= x; left += 8) {
    FadeRect(out, look.colorA, look.colorB, left, 2, left + 6, H - 4, false);
  }
  DrawLine(out, 1, 1, W - 1, 1, grey(190));
  DrawLine(out, 1, 1, 1, H - 3, grey(190));
  DrawLine(out, 2, 2, W - 2, 2, grey(239));
  DrawLine(out, 2, H - 3, W - 2, H - 3, grey(239));
  DrawLine(out, 2, 2, 2, H - 3, grey(239));
  DrawLine(out, W - 3, 2, W - 3, H - 3, grey(239));
  if (look.viewPercent == 1) labelBox(out, W, H);
  // The same rounded region is framed here and returned through PaintProgress to its caller.
  Region region = Region::RoundRect(0, 0, W, H, 5, 5);
  FrameRegion(out, region, RGB(104, 104, 104));
  return region;
}

void style5(Image& out, const ProgressLook& look, int x, int W, int H) {
  out.fill(RGB(255, 255, 255));
  DrawLine(out, 0, 0, 0, H, grey(170));
  DrawLine(out, 0, 0, W, 0, grey(170));
  DrawLine(out, W - 1, 0, W - 1, H, RGB(255, 255, 255));
  DrawLine(out, 0, H - 1, W, H - 1, RGB(255, 255, 255));
  DrawRectangle(out, {1, 1, W - 1, H - 1}, RGB(0, 0, 0), look.backColor);
  DrawLine(out, 2, 2, 2, H - 2, grey(136));
  DrawLine(out, 2, 2, W - 2, 2, grey(136));
  DrawLine(out, W - 3, 2, W - 3, H - 2, grey(221));
  DrawLine(out, 2, H - 3, W - 2, H - 3, grey(221));
  // Keeps the front inside the inner frame. For W = 100, a front of 100 becomes 97 and a front of
  // 0 becomes 2; the max keeps the range valid when W is below 5.
  x = std::clamp(x, 2, std::max(W - 3, 2));
  int h50 = band(H, 50);
  FadeRect(out, look.colorA, RGB(255, 255, 255), 2, 2, x, h50, false);
  FadeRect(out, RGB(255, 255, 255), look.colorA, 2, h50, x, H - 2, false);
  DrawPolyline(out, {{x - 1, 3}, {x - 1, H - 3}, {2, H - 3}, {2, 2}}, grey(40));
  DrawLine(out, x, 2, x, H - 2, RGB(0, 0, 0));
  // The two trailing shade lines are drawn only when the front lies strictly inside, so they never
  // land on the frame lines.
  if (x > 2 && x < W - 3) {
    DrawLine(out, x + 1, 2, x + 1, H - 2, grey(85));
    DrawLine(out, x + 2, 2, x + 2, H - 2, grey(136));
  }
  if (look.viewPercent == 1) labelBox(out, W, H);
}

void style6(Image& out, const ProgressLook& look, int x, int W, int H) {
  int h45 = band(H, 45), h70 = band(H, 70);
  FadeRect(out, RGB(95, 106, 135), RGB(58, 64, 78), 0, 0, W, h45, false);
  FadeRect(out, RGB(18, 19, 32), RGB(22, 23, 24), 0, h45, W, h70, false);
  FadeRect(out, RGB(22, 23, 24), RGB(150, 161, 243), 0, h70, W, H, false);
  if (look.border) {
    DrawLine(out, 0, 0, W, 0, RGB(156, 163, 181));
    DrawLine(out, 0, H - 2, W, H - 2, RGB(110, 116, 130));
    DrawLine(out, 0, 1, 0, H, RGB(148, 158, 188));
    DrawLine(out, W - 1, 1, W - 1, H, RGB(148, 158, 188));
  }
  // Three corner fades fill columns 1 to x - 1, split at the same rows as the background fades
  // above.
  FadeCorners(out, RGB(116, 129, 156), RGB(218, 238, 255), RGB(76, 90, 114), RGB(144, 196, 255), 1,
              2, x - 1, h45);
  FadeCorners(out, RGB(35, 47, 68), RGB(118, 179, 240), RGB(39, 50, 62), RGB(109, 175, 238), 1, h45,
              x - 1, h70);
  FadeCorners(out, RGB(39, 50, 62), RGB(118, 179, 240), RGB(139, 157, 213), RGB(191, 255, 255), 1,
              h70, x - 1, H - 2);
  DrawLine(out, x - 2, 2, x - 2, H - 2, RGB(94, 111, 142));
}

void label(Image& out, const ProgressLook& look, int percent, int W, int H) {
  std::string text = std::to_string(percent) + "%";
  int h = MeasureText(look.font, "ProsentVerdi").height;
  int left = roundHalf(W / 2.0 - text.size() / 0.3);
  int top = roundHalf(H / 2.0 - h / 2.0);
  Font font;
  font.name = "MS Sans Serife";
  font.size = (look.style <= 3 || look.style == 6) ? 8 : 7;
  font.weight = 500;
  DrawText(out, font, text, {left, top, left + 30, H}, look.foreColor,
           kDtCenter | kDtWordBreak | kDtNoPrefix);
}

}  // namespace

// Example: a value of 30 out of 120 gives 100 - 90 / 120 * 100 = 25. Values above max give more
// than 100 and negative values give less than 0, since nothing clamps here.
int ProgressPercent(long long value, long long maxValue) {
  if (maxValue == 0) return 0;
  double p = 100.0 - static_cast<double>(maxValue - value) / static_cast<double>(maxValue) * 100.0;
  return static_cast<int>(std::nearbyint(p));
}

// Example: percent 25 on a width of 200 puts the front at column 50.
int ProgressFront(int percent, int width) {
  return static_cast<int>(std::nearbyint(percent * static_cast<double>(width) / 100.0));
}

std::optional<Region> PaintProgress(Image& out, const ProgressLook& given, int percent) {
  // Colours read from form data may still be system colours.
  ProgressLook look = given;
  // Works on a copy so the caller's look keeps its colours; all five colours are translated before
  // any drawing.
  for (Colour* c :
       {&look.colorA, &look.colorB, &look.backColor, &look.foreColor, &look.borderColor})
    *c = TranslateColor(*c);
  const int W = out.width(), H = out.height();
  const int x = ProgressFront(percent, W);
  const int b = look.border ? 1 : 0;
  std::optional<Region> region;
  // Only styles 0-3 start from the back colour; 4 and 5 fill white themselves and 6 paints fades
  // over the whole width.
  if (look.style >= 0 && look.style <= 3) out.fill(look.backColor);
  switch (look.style) {
    case 0:
      style0(out, look, x, H);
      break;
    case 1:
      // b insets the fill by one pixel when a border will later be drawn over the edge.
      FadeRect(out, look.colorA, look.colorA, b, b, x - b, H - b, true);
      break;
    case 2:
      FadeRect(out, look.colorA, look.colorB, b, b, x - b, H - b, true);
      break;
    case 3: {
      int h50 = band(H, 50);
      FadeRect(out, look.colorA, look.colorB, b, b, x - b, h50, false);
      FadeRect(out, look.colorB, look.colorA, b, h50, x - b, H - b, false);
      break;
    }
    case 4:
      region = style4(out, look, x, W, H);
      break;
    case 5:
      style5(out, look, x, W, H);
      break;
    case 6:
      style6(out, look, x, W, H);
      break;
    // An unknown style paints nothing of its own, but the label may still be drawn below.
    default:
      break;
  }
  // The label is drawn after the bar so it lies on top of it.
  if (look.viewPercent == 1) label(out, look, percent, W, H);
  // Styles 4-6 draw their own edges, so only styles 0-3 get this frame in the border colour.
  if (look.style >= 0 && look.style <= 3 && look.border) {
    DrawPolyline(out, {{0, 0}, {W - 1, 0}, {W - 1, H - 1}, {0, H - 1}, {0, 0}}, look.borderColor);
  }
  return region;
}

}  // namespace vindel::skin
