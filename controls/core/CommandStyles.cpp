// The five looks of the dialog push button wvCommand.

#include "controls/core/ButtonStyles.h"
#include "controls/core/Draw.h"

namespace vindel::controls {

using skin::FadeCorners;
using skin::FadeRect;
using skin::RGB;
using skin::ShiftColor;

namespace {

// The outline colour of the enabled glass button; the disabled looks use kDisabledFrame instead.
constexpr Colour kGlassFrame = RGB(49, 86, 147);
constexpr Colour kWhite = kStyleWhite;

// Four corner colours, in the order top-left, top-right, bottom-right, bottom-left.
struct Corners {
  // Fields are in clockwise order, while FadeCorners takes bottom-left before bottom-right.
  Colour tl, tr, br, bl;
};
// Puts the clockwise Corners into FadeCorners' argument order; the aggregate initialisers below
// are listed clockwise too.
void fadeCorners(Image& image, const Corners& c, int l, int t, int r, int b) {
  FadeCorners(image, c.tl, c.tr, c.bl, c.br, l, t, r, b);
}

// The blue marking of style 9 and 7, grey when disabled.
constexpr Corners kMarkBlue{RGB(191, 223, 255), RGB(140, 174, 231), RGB(107, 130, 239),
                            RGB(140, 174, 231)};
// The disabled form of the default marking, picked wherever p.enabled is false.
constexpr Corners kMarkGrey{RGB(217, 217, 217), RGB(217, 217, 217), RGB(142, 142, 142),
                            RGB(186, 186, 186)};
// The hover bar of style 9, drawn over rows 1..4 across the full width.
constexpr Corners kOrangeBar{RGB(255, 240, 207), RGB(251, 200, 99), RGB(248, 179, 48),
                             RGB(251, 200, 99)};

// ---- style 10: blue glass ----

struct GlassQuadrants {
  Colour outerTop, centreTop, outerBottom, centreBottom;
};

// Splits at the rounded middle into four FadeCorners calls; the two top quadrants use the top
// colours and the two bottom ones the bottom colours. Example: W 80, H 30 gives quadrants meeting
// at x 40, y 15.
void glassQuadrants(Image& image, int W, int H, const GlassQuadrants& q) {
  const int hW = roundEven(W / 2.0), hH = roundEven(H / 2.0);
  // Top-left: the centre colour at its bottom-right corner, and so on round the middle.
  FadeCorners(image, q.outerTop, q.outerTop, q.outerTop, q.centreTop, 0, 0, hW, hH);
  FadeCorners(image, q.outerTop, q.outerTop, q.centreTop, q.outerTop, hW, 0, W, hH);
  FadeCorners(image, q.outerBottom, q.outerBottom, q.outerBottom, q.centreBottom, 0, hH, hW, H);
  FadeCorners(image, q.outerBottom, q.outerBottom, q.centreBottom, q.outerBottom, hW, hH, W, H);
}

// look 1 draws the quadrants with lightened base colours, look 2 draws two darker fades and passes
// 1 to DrawCaptionAndIcon, and any other look draws the plain quadrants. Only look 1 returns an
// empty StyleResult.
StyleResult style10(Image& image, const ButtonPaint& p, int look) {
  const int W = p.width, H = p.height, hH = roundEven(H / 2.0);
  // Base colours: c1 and c2 are the outer top and bottom, and c0 and c3 the centre top and bottom.
  const Colour c0 = RGB(218, 238, 255), c1 = RGB(144, 196, 255), c2 = RGB(109, 169, 238),
               c3 = RGB(191, 255, 255);
  const Region region = RoundButtonRegion(W, H);
  const bool enabled = p.enabled;
  StyleResult result;
  Colour frame = kGlassFrame;
  Colour markFrom = RGB(171, 254, 237), markTo = RGB(83, 136, 215);
  // The marking follows the button's default flag, except for the disabled look 2, which clears
  // it.
  bool marking = p.defaultMarking;
  int d = 0;
  if (look == 1) {
    glassQuadrants(
        image, W, H,
        {ShiftColor(c1, 10), ShiftColor(c0, 40), ShiftColor(c2, 10), ShiftColor(c3, 40)});
  } else if (look == 2) {
    // d is the last argument to DrawCaptionAndIcon: 1 for this look, 0 for the others.
    d = 1;
    if (enabled) {
      // The upper fade runs to H / 1.5 but the lower one, drawn after, starts at hH and overwrites
      // the overlap. Example: H 24 gives an upper fade to row 16, with rows 12..15 repainted by
      // the lower fade.
      FadeRect(image, ShiftColor(c0, -15), ShiftColor(c1, -85), 0, 0, W, roundEven(H / 1.5), false);
      FadeRect(image, ShiftColor(c2, -55), ShiftColor(c3, -25), 0, hH, W, H, false);
    } else {
      FadeRect(image, RGB(233, 233, 233), RGB(221, 221, 221), 0, 0, W, hH, false);
      FadeRect(image, RGB(200, 200, 200), RGB(235, 235, 235), 0, hH, W, H, false);
      frame = kDisabledFrame;
      marking = false;
    }
    // The region is returned as the button's shape for this look.
    result = StyleResult::set(region);
  } else {
    if (enabled) {
      glassQuadrants(image, W, H, {c1, c0, c2, c3});
    } else {
      FadeRect(image, RGB(253, 253, 253), RGB(241, 241, 241), 0, 0, W, hH, false);
      FadeRect(image, RGB(220, 220, 220), kWhite, 0, hH, W, H, false);
      frame = kDisabledFrame;
      // Disabled, the marking fades from white to light grey rather than being dropped.
      markFrom = kWhite;
      markTo = RGB(220, 220, 220);
    }
    result = StyleResult::set(region);
  }
  // The frame is drawn after the fills, so the outline lies over their edges.
  skin::FrameRegion(image, region, frame);
  // A strip from row 1 to about H / 7, inset 2 pixels from each side. Example: H 21 covers rows 1
  // and 2.
  if (marking) FadeRect(image, markFrom, markTo, 2, 1, W - 3, roundEven(H / 7.0), false);
  // After the frame, so the corner pixels take the frame's colours.
  skin::SmoothCorners(image, W, H);
  // Caption last, so it lies above every fill and marking.
  DrawCaptionAndIcon(image, p, p.fore, d);
  return result;
}

// ---- style 9: light face with an orange bar on hover ----

void lightFace(Image& image, int W, int H) {
  // A white-to-beige vertical fade, followed by shade lines near the bottom and right edge and a
  // white line at x = 1.
  FadeRect(image, kWhite, RGB(236, 235, 230), 0, 0, W, H, false);
  Line(image, 0, H - 3, W, H - 3, RGB(214, 208, 197));
  Line(image, 0, H - 4, W, H - 4, RGB(226, 223, 214));
  Line(image, W - 3, 0, W - 3, H, RGB(226, 223, 214));
  Line(image, 1, 0, 1, H, kWhite);
}

}  // namespace

// Shared with the tray tool's button, which has no default marking.
StyleResult DrawLightStyle9(Image& image, const ButtonPaint& p, int look, bool withMarking) {
  const int W = p.width, H = p.height;
  // One frame colour for every look; only the enabled flag picks it.
  const Colour frame = p.enabled ? RGB(28, 81, 128) : kDisabledFrame;
  const Region region = RoundButtonRegion(W, H);
  StyleResult result;
  int d = 0;
  if (look == 1) {
    lightFace(image, W, H);
    // The orange bar covers rows 1..4 over the face; look 1 leaves the result empty.
    fadeCorners(image, kOrangeBar, 0, 1, W, 5);
  } else if (look == 2) {
    fadeCorners(image,
                {RGB(176, 176, 167), RGB(215, 213, 200), RGB(241, 239, 223), RGB(215, 213, 200)}, 0,
                0, W, H);
    // look 2 draws no face or marking, only the four-corner fade, and passes 1 to
    // DrawCaptionAndIcon.
    result = StyleResult::set(region);
    d = 1;
  } else {
    if (p.enabled)
      lightFace(image, W, H);
    else
      image.fillRect({0, 0, W, H}, kWhite);
    // withMarking is false for the tray tool's button, so its marking never shows.
    if (withMarking && p.defaultMarking)
      fadeCorners(image, p.enabled ? kMarkBlue : kMarkGrey, 0, 1, W, 5);
    result = StyleResult::set(region);
  }
  skin::FrameRegion(image, region, frame);
  skin::SmoothCorners(image, W, H);
  DrawCaptionAndIcon(image, p, p.fore, d);
  return result;
}

// ---- style 7: silver gradient ----

StyleResult DrawSilverStyle7(Image& image, const ButtonPaint& p, int look, bool withMarking) {
  const int W = p.width, H = p.height;
  const Region outline = Region::Polygon({{0, H - 1}, {0, 0}, {W - 1, 0}, {W - 1, H}, {0, H - 1}});
  // look 1 keeps the dark edge even when disabled; only the other looks turn it grey.
  const Colour edge = (!p.enabled && look != 1) ? RGB(150, 150, 150) : RGB(64, 64, 64);
  StyleResult result;
  int d = 0;
  if (look == 2) {
    fadeCorners(image,
                p.enabled ? Corners{RGB(140, 140, 140), RGB(230, 240, 250), RGB(130, 140, 150),
                                    RGB(160, 170, 180)}
                          : Corners{RGB(140, 140, 140), RGB(240, 240, 240), RGB(140, 140, 140),
                                    RGB(170, 170, 170)},
                0, 0, W, H);
    // look 2 draws the outline white and then the top and left edges dark, the reverse of the
    // other looks.
    skin::FrameRegion(image, outline, kWhite);
    result = StyleResult::set(outline);
    skin::DrawPolyline(image, {{0, H - 1}, {0, 0}, {W - 1, 0}}, edge);
    d = 1;
  } else {
    Corners c = look == 1   ? Corners{RGB(240, 240, 240), RGB(230, 240, 250), RGB(180, 190, 200),
                                    RGB(210, 220, 230)}
                : p.enabled ? Corners{RGB(245, 245, 245), RGB(230, 240, 250), RGB(140, 150, 160),
                                      RGB(180, 190, 200)}
                            : Corners{RGB(245, 245, 245), RGB(240, 240, 240), RGB(150, 150, 150),
                                      RGB(190, 190, 190)};
    fadeCorners(image, c, 0, 0, W, H);
    skin::FrameRegion(image, outline, edge);
    // Only look 0 returns the outline; look 1 returns an empty result.
    if (look == 0) result = StyleResult::set(outline);
    // A white highlight on the left and top edges, over the frame drawn just before.
    skin::DrawPolyline(image, {{0, H - 1}, {0, 0}, {W - 1, 0}}, kWhite);
    if (withMarking && p.defaultMarking)
      fadeCorners(image, p.enabled ? kMarkBlue : kMarkGrey, 1, 1, W - 1, 5);
  }
  DrawCaptionAndIcon(image, p, p.fore, d);
  return result;
}

// ---- style 6: beige rounded ----

StyleResult DrawBeigeStyle6(Image& image, const ButtonPaint& p, int look, bool withMarking) {
  const int W = p.width, H = p.height;
  const Colour face = RGB(243, 240, 232), downFace = RGB(223, 220, 212);
  const Colour outer = p.enabled ? RGB(0, 0, 0) : RGB(150, 150, 150);
  const Region region = RoundButtonRegion(W, H);
  int d = 0;
  if (look == 2) {
    // Two nested rounded rectangles in the darker face; then dark lines on the top and left and
    // white ones on the bottom and right.
    skin::DrawRoundRect(image, {0, 0, W - 1, H - 1}, 6, 6, RGB(0, 0, 0), downFace);
    skin::DrawRoundRect(image, {1, 1, W - 2, H - 2}, 4, 4, kWhite, downFace);
    Line(image, 1, H - 4, 1, 1, RGB(129, 127, 106));
    Line(image, 2, 1, W - 3, 1, RGB(129, 127, 106));
    skin::DrawPolyline(image, {{W - 4, 2}, {W - 4, H - 4}, {2, H - 4}}, kWhite);
    d = 1;
  } else {
    skin::FrameRegion(image, region, outer);
    // The inner ring and the face fill share one call.
    skin::DrawRoundRect(image, {1, 1, W - 2, H - 2}, 4, 4, RGB(179, 177, 156), face);
    skin::DrawPolyline(image, {{2, H - 4}, {2, 2}, {W - 3, 2}}, kWhite);
    // look 1 adds a second inner ring over the face.
    if (look == 1) skin::DrawRoundRect(image, {2, 2, W - 3, H - 3}, 6, 6, RGB(177, 179, 156), face);
    if (withMarking && p.defaultMarking) {
      if (p.enabled)
        FadeRect(image, RGB(245, 245, 245), RGB(174, 154, 100), 2, 1, W - 3, roundEven(H / 8.0),
                 false);
      else
        FadeRect(image, kWhite, RGB(145, 145, 145), 2, 1, W - 3, roundEven(H / 8.0), false);
    }
  }
  DrawCaptionAndIcon(image, p, p.fore, d);
  // Unlike the other styles, every look here returns the rounded region.
  return StyleResult::set(region);
}

// ---- style 0: flat bevel ----

void DrawRaisedBevel(Image& image, int W, int H, Colour face, Colour dark, bool fill) {
  // White outline and optional fill, then the dark right and bottom edges over it.
  skin::DrawRectangle(image, {0, 0, W, H}, kWhite,
                      fill ? std::optional<Colour>(face) : std::nullopt);
  // Ends at x = -1 because line ends are not drawn, so the bottom edge reaches x = 0. The right
  // edge covers rows 0..H-2 and the bottom row H-1 from W-1 to 0.
  skin::DrawPolyline(image, {{W - 1, 0}, {W - 1, H - 1}, {-1, H - 1}}, dark);
}

void DrawSunkenBevel(Image& image, int W, int H, Colour face, Colour dark) {
  // The dark pen outlines the whole rectangle; the white right and bottom edges drawn next give
  // the sunken look.
  skin::DrawRectangle(image, {0, 0, W, H}, dark, face);
  skin::DrawPolyline(image, {{W - 1, 0}, {W - 1, H - 1}, {-1, H - 1}}, kWhite);
}

// Draws no region of its own: every look returns an empty StyleResult, and look 2 never draws the
// marking.
StyleResult DrawBevelStyle0(Image& image, const ButtonPaint& p, int look, bool withMarking) {
  const int W = p.width, H = p.height;
  const Colour dark = p.enabled ? RGB(64, 64, 64) : RGB(150, 150, 150);
  if (look == 2) {
    DrawSunkenBevel(image, W, H, p.back, dark);
    DrawCaptionAndIcon(image, p, p.fore, 1);
    return {};
  }
  DrawRaisedBevel(image, W, H, p.back, dark, true);
  if (withMarking && p.defaultMarking)
    skin::DrawPolyline(image, {{W - 2, 1}, {W - 2, H - 2}, {0, H - 2}}, dark);
  DrawCaptionAndIcon(image, p, p.fore, 0);
  return {};
}

// Every style is called with withMarking true; an unknown style draws nothing and returns an empty
// result.
StyleResult DrawCommandStyle(Image& image, const ButtonPaint& p, long style, int look) {
  switch (style) {
    case 0:
      return DrawBevelStyle0(image, p, look, true);
    case 6:
      return DrawBeigeStyle6(image, p, look, true);
    case 7:
      return DrawSilverStyle7(image, p, look, true);
    case 9:
      return DrawLightStyle9(image, p, look, true);
    case 10:
      return style10(image, p, look);
    default:
      return {};
  }
}

}  // namespace vindel::controls
