// The six looks of wvCheckBox: check boxes, option boxes, a tab and a link.

#include "controls/core/ButtonStyles.h"
#include "controls/core/Draw.h"
#include "controls/core/GdiPlus.h"

namespace vindel::controls {

using skin::FadeRect;
using skin::RGB;
using skin::ShiftColor;

namespace {

constexpr Colour kWhite = kStyleWhite;

// The frame turns grey when the control is disabled, whatever Value is.
Colour frameColour(const ButtonPaint& p) { return p.enabled ? kCheckFrame : kDisabledFrame; }
Colour outlineColour(const ButtonPaint& p) {
  // The blue outline marks a box that is both checked and enabled; otherwise it has the frame
  // colour.
  return p.value && p.enabled ? RGB(0, 64, 179) : frameColour(p);
}

// The box sits at the right edge when IconAlign is not 0 (style 1: 2 or 3).
bool boxRight(const ButtonPaint& p, long style) {
  // Style 1 takes the right edge only for IconAlign 2 or 3; the other styles take it for any
  // non-zero IconAlign, so IconAlign 1 puts style 0's box right but style 1's left.
  return style == 1 ? (p.iconAlign == 2 || p.iconAlign == 3) : p.iconAlign != 0;
}

void drawCheckCaption(Image& image, const ButtonPaint& p) {
  if (p.caption.empty()) return;
  // IconAlign 0 or 1 moves the caption past the 13-pixel box plus a gap: IconSpace 2 gives left
  // 17.
  const int left = (p.iconAlign == 0 || p.iconAlign == 1) ? p.iconSpace + 15 : p.iconSpace;
  if (!p.grayWhenDisabled) {
    skin::DrawStateText(image, p.font, p.caption, left, 1, p.fore, !p.enabled);
    return;
  }
  const Colour colour = p.enabled ? p.fore : skin::TranslateColor(skin::kSysGrayText);
  // IconAlign 1 and 3 align the caption in the span up to the control's right edge; the others get
  // a span only as wide as the caption.
  const int right = (p.iconAlign == 1 || p.iconAlign == 3) ? p.width : left + p.layout.captionWidth;
  const unsigned format =
      p.align == 1 ? skin::kDtCenter : (p.align == 2 ? skin::kDtRight : skin::kDtLeft);
  skin::DrawText(image, p.font, p.caption,
                 {left, p.layout.textY, right, p.layout.textY + p.layout.captionHeight}, colour,
                 format | skin::kDtSingleLine | skin::kDtNoClip);
}

// Faces of style 1 and 6: blue when on, grey-white when off, in two bands.
void blueFaces(Image& image, const ButtonPaint& p, int x, int look) {
  const int l = x + 1, r = x + 13;
  // The down look is chosen before the enabled check, so a disabled box still shows its pressed
  // bands.
  if (look == 2) {
    if (p.value) {
      FadeRect(image, RGB(199, 200, 219), RGB(106, 145, 192), l, 1, r, 6, false);
      FadeRect(image, RGB(55, 108, 184), RGB(208, 237, 237), l, 6, r, 13, false);
    } else {
      FadeRect(image, RGB(221, 221, 221), RGB(202, 202, 202), l, 1, r, 6, false);
      FadeRect(image, RGB(185, 185, 185), RGB(225, 225, 225), l, 6, r, 13, false);
    }
    return;
  }
  if (!p.enabled) {
    skin::DrawRectangle(image, {l, 1, r, 13}, kWhite, kWhite);
    return;
  }
  if (p.value) {
    FadeRect(image, RGB(211, 225, 244), RGB(134, 183, 231), l, 1, r, 6, false);
    FadeRect(image, RGB(77, 149, 226), RGB(185, 255, 255), l, 6, r, 13, false);
  } else {
    FadeRect(image, RGB(252, 252, 252), RGB(234, 234, 234), l, 1, r, 6, false);
    FadeRect(image, RGB(219, 219, 219), kWhite, l, 6, r, 13, false);
  }
}

// The four pixels just inside the round box's corners take the colour of (0, 0).
void cleanCorners(Image& image, const ButtonPaint& p) {
  const Colour c = image.pixel(0, 0);
  const int W = p.width;
  // Only IconAlign 0 and 2 get their corners cleaned; other values leave them as drawn.
  if (p.iconAlign == 0) {
    for (auto [x, y] : {std::pair{1, 1}, {12, 1}, {1, 12}, {12, 12}}) image.setPixel(x, y, c);
  } else if (p.iconAlign == 2) {
    for (auto [x, y] : {std::pair{W - 2, 1}, {W - 13, 1}, {W - 2, 12}, {W - 13, 12}})
      image.setPixel(x, y, c);
  }
}

void style0(Image& image, const ButtonPaint& p, int look) {
  const int W = p.width;
  const bool right = boxRight(p, 0);
  // Style 0's box is 13 pixels wide, so on the right it starts at W - 13.
  const int x = right ? W - 13 : 0;
  DrawCheckFaces(image, p, {x + 1, 1, x + 12, 12}, look, true, right);
  if (p.value)
    DrawTick(image, right ? W - 14 : -1, tickY(p), skin::FontPixelHeight(12),
             p.enabled ? kCheckGreen : kDisabledFrame, false);
  // The frame is drawn after the faces and tick so that it lies over their edges.
  DrawCheckFrame(image, W, right, frameColour(p));
  drawCheckCaption(image, p);
}

void style1(Image& image, const ButtonPaint& p, int look) {
  const int W = p.width;
  const bool right = boxRight(p, 1);
  const int x = right ? W - 14 : 0;
  blueFaces(image, p, x, look);
  if (p.value) {
    // A disabled box turns its tick grey only in the normal look; hover and down keep black and
    // pass the disabled flag instead.
    const Colour tick = (look == 0 && !p.enabled) ? kDisabledFrame : RGB(0, 0, 0);
    DrawTick(image, right ? W - 15 : -1, tickY(p), skin::FontPixelHeight(14), tick, !p.enabled);
  }
  if (right)
    RoundOutline(image, W - 14, 0, W - 1, 13, 2, ArgbOf(255, outlineColour(p)));
  else
    RoundOutline(image, 0, 0, 13, 13, 2, ArgbOf(255, outlineColour(p)));
  drawCheckCaption(image, p);
}

void roundBox(Image& image, const ButtonPaint& p, long style, int look) {
  const int W = p.width;
  const bool right = boxRight(p, style);
  const int x = right ? W - 14 : 0;
  if (style == 5)
    DrawCheckFaces(image, p, {x + 1, 1, x + 13, 13}, look, false, right);
  else
    blueFaces(image, p, x, look);
  if (p.value) {
    const Colour dot = p.enabled ? (style == 5 ? kCheckGreen : RGB(0, 0, 0)) : kDisabledFrame;
    skin::EllipseStyle s;
    s.penColour = ArgbOf(255, dot);
    s.fillColour = ArgbOf(255, dot);
    // A 5 x 5 dot at (4, 4) sits in the middle of the 14-pixel box (at W - 10 on the right).
    skin::GdiPlusEllipse(image, right ? W - 10 : 4, 4, 5, 5, s);
  }
  if (right)
    RoundOutline(image, W - 14, 0, W - 1, 13, 6, ArgbOf(255, outlineColour(p)));
  else
    RoundOutline(image, 0, 0, 13, 13, 6, ArgbOf(255, outlineColour(p)));
  cleanCorners(image, p);
  drawCheckCaption(image, p);
}

void tab10(Image& image, const ButtonPaint& p, int look) {
  const int W = p.width, H = p.height;
  const Colour border = p.enabled ? p.tabBorder : kDisabledFrame;
  const Colour barFrom = p.enabled ? kWhite : RGB(240, 240, 240);
  const Colour barTo = p.enabled ? p.tabSelected : RGB(170, 170, 170);
  const Colour hoverFrom = p.enabled ? RGB(255, 240, 207) : RGB(240, 240, 240);
  const Colour hoverTo = p.enabled ? RGB(248, 179, 48) : RGB(179, 179, 179);
  const Colour page = p.enabled ? RGB(252, 252, 254) : kWhite;
  auto body = [&](Colour f1, Colour f2, int alpha) {
    skin::RoundRectStyle s;
    s.fillMode = skin::kFillLinearGradient;
    s.penColour = ArgbOf(alpha, border);
    s.fillColour = ArgbOf(alpha, f1);
    s.fillColour2 = ArgbOf(alpha, f2);
    // The body runs to H + 6, below the picture, so only its top corners show rounded. Its 200
    // alpha in the normal look lets the background through.
    skin::GdiPlusRoundRect(image, 0, 0, W - 1, H + 6, 5, s);
  };
  auto bar = [&](Colour f1, Colour f2) {
    skin::RoundRectStyle s;
    s.fillMode = skin::kFillLinearGradient;
    s.penColour = 0x00FFFFFF;
    s.fillColour = ArgbOf(255, f1);
    s.fillColour2 = ArgbOf(255, f2);
    skin::GdiPlusRoundRect(image, 1, 1, W - 2, 5, 3, s);
  };
  // The bottom line is drawn in the page colour, so the tab merges into the page. The border
  // colour is used only for an unchecked tab in the normal look and for the hover look.
  Colour bottom = page;
  if (look == 0) {
    body(kWhite, p.enabled ? RGB(236, 235, 230) : kWhite, 200);
    if (!p.value) bottom = border;
  } else if (look == 1 && !p.selected()) {
    body(kWhite, RGB(236, 235, 230), 255);
    bar(hoverFrom, hoverTo);
    bottom = border;
  } else {
    body(kWhite, kWhite, 255);
    bar(barFrom, barTo);
  }
  Line(image, 1, H - 1, W - 1, H - 1, bottom);
  DrawCaption(image, p, p.fore, p.layout.textX, p.layout.textY);
  DrawButtonIcon(image, p, p.layout.iconX, p.layout.iconY);
}

}  // namespace

void DrawLinkCaption(Image& image, const ButtonPaint& p, int look) {
  if (p.caption.empty()) return;
  skin::Font font = p.font;
  Colour colour = p.fore;
  // Hover lightens the fore colour; both hover and down underline the text.
  if (look == 1) colour = ShiftColor(p.fore, 130);
  if (look != 0) font.underline = true;
  skin::DrawStateText(image, font, p.caption, p.layout.textX, p.layout.textY, colour, !p.enabled);
}

StyleResult DrawCheckBoxStyle(Image& image, const ButtonPaint& p, long style, int look) {
  // A style not listed here draws nothing and returns an empty result.
  if (style != 0 && style != 1 && style != 5 && style != 6 && style != 10 && style != 15) return {};
  if (style == 10) {
    // Style 10 draws either the background or the BackColor fill, never both. The other styles
    // fill first so DrawBackground lays its picture over the fill.
    if (p.transparentBG)
      DrawBackground(image, p);
    else
      image.fillRect({0, 0, p.width, p.height}, p.back);
  } else {
    image.fillRect({0, 0, p.width, p.height}, p.back);
    if (p.transparentBG) DrawBackground(image, p);
  }
  switch (style) {
    case 0:
      style0(image, p, look);
      break;
    case 1:
      style1(image, p, look);
      break;
    case 5:
    case 6:
      roundBox(image, p, style, look);
      break;
    case 10:
      tab10(image, p, look);
      break;
    case 15:
      DrawLinkCaption(image, p, look);
      break;
    default:
      break;
  }
  return {};
}

}  // namespace vindel::controls
