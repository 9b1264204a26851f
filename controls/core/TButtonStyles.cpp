// The eighteen looks of the toolbar, tab and picture button wvTButton, and
// the pieces it shares with the tray tool's wvButton.

#include <algorithm>

#include "controls/core/ButtonStyles.h"
#include "controls/core/Draw.h"
#include "controls/core/GdiPlus.h"

namespace vindel::controls {

using skin::FadeCorners;
using skin::FadeRect;
using skin::MakeARGB;
using skin::RGB;
using skin::ShiftColor;

namespace {

constexpr Colour kWhite = kStyleWhite;

// One row for each of styles 2 to 5, reached through FlatColours, which clamps the style. flat()
// reads frame, hover, down and selectedShift from a row.
const FlatStyleColours kFlat[] = {
    {RGB(10, 36, 106), RGB(182, 189, 210), RGB(133, 146, 181), 80},
    {RGB(117, 0, 38), RGB(255, 189, 210), RGB(255, 136, 174), 90},
    {RGB(6, 94, 41), RGB(182, 250, 210), RGB(77, 242, 142), 130},
    {RGB(117, 114, 0), RGB(255, 253, 176), RGB(255, 251, 94), 140},
};

// Background of the styles that can be transparent, for styles 15 to 17: a
// frame container gives its colour over the whole picture.
void backgroundOrFrameColour(Image& image, const ButtonPaint& p) {
  // Only a transparent button whose container reports a frame colour gets that flat fill. Every
  // other case goes through DrawBackground, which chooses between the back colour and the copied
  // container background.
  if (p.transparentBG && p.container.frameColour) {
    image.fillRect({0, 0, p.width, p.height}, *p.container.frameColour);
    return;
  }
  DrawBackground(image, p);
}

// ---- style 15: toolbar button (and its paler sibling 17) ----

StyleResult toolbar15(Image& image, const ButtonPaint& p, int look) {
  const int W = p.width, H = p.height, h2 = roundEven(H * 50 / 100.0);
  backgroundOrFrameColour(image, p);
  Colour text = p.fore;
  // Look 0 falls through both branches, so the resting toolbar button shows only its background,
  // caption and icon.
  if (look == 1) {
    // A selected button at hover keeps the light top fade, but its lower part is a corner fade
    // inset to 2 pixels rather than a second band.
    if (!p.selected()) {
      FadeRect(image, RGB(100, 138, 218), RGB(84, 111, 185), 1, 1, W - 1, h2, false);
      FadeRect(image, RGB(18, 19, 32), RGB(128, 137, 206), 1, h2, W - 1, H - 1, false);
    } else {
      FadeRect(image, RGB(188, 232, 248), RGB(84, 111, 185), 1, 1, W - 1, h2, false);
      FadeCorners(image, RGB(22, 51, 156), RGB(22, 51, 156), RGB(188, 232, 248), RGB(188, 232, 248),
                  2, h2, W - 2, H - 2);
    }
    // The outlines are drawn after the faces so they lie on top. The outer one is opaque and the
    // inner one half transparent, both with radius 3.
    RoundOutline(image, 0, 0, W - 1, H - 1, 3, MakeARGB(255, 0, 0, 0));
    RoundOutline(image, 1, 1, W - 2, H - 2, 3, MakeARGB(128, 255, 255, 255));
    text = kWhite;
  } else if (look == 2) {
    // The caption turns white only for an enabled press. A disabled press keeps p.fore and gets a
    // grey outline.
    if (p.enabled) {
      FadeRect(image, RGB(100, 138, 218), RGB(84, 111, 185), 1, 1, W - 1, h2, false);
      FadeCorners(image, RGB(22, 51, 156), RGB(22, 51, 156), RGB(85, 198, 239), RGB(85, 198, 239),
                  2, h2, W - 2, H - 2);
      RoundOutline(image, 0, 0, W - 1, H - 1, 3, MakeARGB(255, 0, 0, 0));
      text = kWhite;
    } else {
      FadeRect(image, RGB(250, 250, 250), RGB(240, 240, 240), 2, 2, W - 2, h2, false);
      FadeCorners(image, RGB(210, 210, 210), RGB(210, 210, 210), RGB(230, 230, 230),
                  RGB(230, 230, 230), 2, h2, W - 2, H - 2);
      RoundOutline(image, 0, 0, W - 1, H - 1, 3, MakeARGB(255, 140, 140, 140));
    }
    RoundOutline(image, 1, 1, W - 2, H - 2, 3, MakeARGB(170, 255, 255, 255));
  }
  DrawCaptionGray(image, p, text, 0);
  DrawButtonIcon(image, p, p.layout.iconX, p.layout.iconY);
  return {};
}

// Styles 15 and 17 share the same geometry. Here a selected button at hover keeps its plain
// background but still gets both outlines, and the caption always uses p.fore.
StyleResult pale17(Image& image, const ButtonPaint& p, int look) {
  const int W = p.width, H = p.height, h2 = roundEven(H * 50 / 100.0);
  backgroundOrFrameColour(image, p);
  const skin::ArgbColour blue = MakeARGB(255, 83, 156, 234), white = MakeARGB(255, 255, 255, 255);
  if (look == 1) {
    if (!p.selected()) {
      FadeRect(image, RGB(233, 245, 255), RGB(173, 213, 255), 1, 1, W - 1, h2, false);
      FadeRect(image, RGB(151, 198, 243), RGB(219, 251, 254), 1, h2, W - 1, H - 1, false);
    }
    RoundOutline(image, 0, 0, W - 1, H - 1, 3, blue);
    RoundOutline(image, 1, 1, W - 2, H - 2, 3, white);
  } else if (look == 2) {
    if (p.enabled) {
      FadeRect(image, RGB(158, 210, 255), RGB(84, 167, 255), 1, 1, W - 1, h2, false);
      FadeRect(image, RGB(61, 149, 233), RGB(117, 242, 251), 1, h2, W - 1, H - 1, false);
      RoundOutline(image, 0, 0, W - 1, H - 1, 3, blue);
    } else {
      FadeRect(image, RGB(250, 250, 250), RGB(240, 240, 240), 2, 2, W - 2, h2, false);
      FadeCorners(image, RGB(210, 210, 210), RGB(210, 210, 210), RGB(230, 230, 230),
                  RGB(230, 230, 230), 2, h2, W - 2, H - 2);
      RoundOutline(image, 0, 0, W - 1, H - 1, 3, MakeARGB(255, 140, 140, 140));
    }
    RoundOutline(image, 1, 1, W - 2, H - 2, 3, white);
  }
  DrawCaptionGray(image, p, p.fore, 0);
  DrawButtonIcon(image, p, p.layout.iconX, p.layout.iconY);
  return {};
}

// ---- style 16: picture holder ----

StyleResult picture16(Image& image, const ButtonPaint& p) {
  // The look is ignored, so the picture holder never changes between rest, hover and press. It
  // uses DrawCaption at the layout's text position rather than the grey variant.
  backgroundOrFrameColour(image, p);
  DrawCaption(image, p, p.fore, p.layout.textX, p.layout.textY);
  DrawButtonIcon(image, p, p.layout.iconX, p.layout.iconY);
  return {};
}

// ---- styles 0 to 5: bevels and flat highlights ----

StyleResult flat(Image& image, const ButtonPaint& p, long style, int look) {
  const int W = p.width, H = p.height;
  const Colour dark = p.enabled ? RGB(64, 64, 64) : RGB(150, 150, 150);
  int d = 0;
  // Style 0 is bevelled even at rest: sunken when pressed (look 2), raised otherwise.
  if (style == 0) {
    if (look == 2)
      DrawSunkenBevel(image, W, H, p.back, dark);
    else
      DrawRaisedBevel(image, W, H, p.back, dark, true);
  } else if (style == 1) {
    if (look == 0)
      DrawBackground(image, p);
    else if (look == 1)
      DrawRaisedBevel(image, W, H, p.back, dark, true);
    else
      DrawSunkenBevel(image, W, H, p.back, dark);
  } else {
    // Styles 2 to 5 draw nothing special at rest. Hover and press draw a filled rectangle in the
    // row's colours.
    const FlatStyleColours& c = FlatColours(style);
    if (look == 0) {
      DrawBackground(image, p);
    } else if (look == 1) {
      skin::DrawRectangle(image, {0, 0, W, H}, c.frame, c.hover);
    } else if (p.selected() && !p.enabled) {
      skin::DrawRectangle(image, {0, 0, W, H}, RGB(150, 150, 150), RGB(250, 250, 250));
    } else {
      // For a selected enabled button, the pressed face is the row's down colour shifted by its
      // selectedShift (for example 80 for style 2).
      Colour face = p.selected() ? ShiftColor(c.down, c.selectedShift) : c.down;
      skin::DrawRectangle(image, {0, 0, W, H}, c.frame, face);
    }
  }
  // Every style from 0 to 5 moves its caption and icon one pixel right and down when pressed.
  if (look == 2) d = 1;
  DrawCaptionGray(image, p, p.fore, d);
  DrawButtonIcon(image, p, p.layout.iconX + d, p.layout.iconY + d);
  return {};
}

// ---- style 12: link ----

StyleResult link12(Image& image, const ButtonPaint& p, int look) {
  // A link has no frame or icon. Its caption is drawn with an underlined copy of the font and
  // shifted by 130 at hover, and an empty caption leaves only the background.
  DrawBackground(image, p);
  skin::Font font = p.font;
  font.underline = true;
  const Colour colour = look == 1 ? ShiftColor(p.fore, 130) : p.fore;
  if (!p.caption.empty())
    skin::DrawStateText(image, font, p.caption, p.layout.textX, p.layout.textY, colour, !p.enabled);
  return {};
}

// ---- style 14: orange highlight ----

StyleResult orange14(Image& image, const ButtonPaint& p, int look, bool selectedFace) {
  // selectedFace lets a caller turn off the distinct faces of a selected button. DrawTButtonStyle
  // always passes true.
  const int W = p.width, H = p.height;
  const Colour frame = p.enabled ? RGB(0, 0, 128) : RGB(182, 182, 182);
  if (look == 0) {
    DrawBackground(image, p);
  } else if (look == 1) {
    // The frame is drawn without a fill, and the face is laid inside it one pixel in.
    skin::DrawRectangle(image, {0, 0, W, H}, frame, std::nullopt);
    if (p.selected() && selectedFace)
      image.fillRect({1, 1, W - 1, H - 1}, RGB(254, 128, 62));
    else
      FadeRect(image, RGB(255, 241, 198), RGB(255, 213, 154), 1, 1, W - 1, H - 1, false);
  } else {
    skin::DrawRectangle(image, {0, 0, W, H}, frame, std::nullopt);
    // The two pressed faces run the same pair of colours in opposite directions. The selected one
    // also gets a white inner frame and is inset to 2 pixels.
    if (p.selected() && selectedFace) {
      skin::DrawRectangle(image, {1, 1, W - 1, H - 1}, kWhite, std::nullopt);
      FadeRect(image, RGB(255, 211, 138), RGB(255, 175, 88), 2, 2, W - 2, H - 2, false);
    } else {
      FadeRect(image, RGB(255, 175, 88), RGB(255, 211, 138), 1, 1, W - 1, H - 1, false);
    }
  }
  DrawCaptionGray(image, p, p.fore, 0);
  DrawButtonIcon(image, p, p.layout.iconX, p.layout.iconY);
  return {};
}

}  // namespace

// Splits a colour into its channels and rejoins them with the given alpha for the GDI+ drawing
// calls.
skin::ArgbColour ArgbOf(int alpha, Colour colour) {
  return MakeARGB(alpha, skin::GetRed(colour), skin::GetGreen(colour), skin::GetBlue(colour));
}

// Draws a rounded outline through GdiPlusRoundRect, passing the pen and a fill colour of
// 0x00FFFFFF.
void RoundOutline(Image& image, double left, double top, double right, double bottom, double radius,
                  skin::ArgbColour pen) {
  skin::RoundRectStyle s;
  s.penColour = pen;
  s.fillColour = 0x00FFFFFF;
  skin::GdiPlusRoundRect(image, left, top, right, bottom, radius, s);
}

// Look 1 adds a small inner face, placed like the option dot in DrawSmallCheckBox: at W-10 when
// the box is on the right, at 3 otherwise. A disabled box at rest is plain white.
void DrawCheckFaces(Image& image, const ButtonPaint& p, const Rect& box, int look, bool inner,
                    bool right) {
  if (look == 1) {
    FadeCorners(image, RGB(255, 240, 207), RGB(251, 200, 99), RGB(251, 200, 99), RGB(248, 179, 48),
                box.left, box.top, box.right, box.bottom);
    if (inner) {
      const int ix = right ? p.width - 10 : 3;
      FadeCorners(image, RGB(224, 224, 219), RGB(241, 241, 239), RGB(241, 241, 239),
                  RGB(253, 253, 252), ix, 3, ix + 7, 10);
    }
  } else if (look == 2) {
    FadeCorners(image, RGB(176, 176, 167), RGB(215, 213, 200), RGB(215, 213, 200),
                RGB(241, 239, 223), box.left, box.top, box.right, box.bottom);
  } else if (p.enabled) {
    FadeCorners(image, RGB(215, 215, 210), RGB(241, 241, 239), RGB(241, 241, 239), kWhite, box.left,
                box.top, box.right, box.bottom);
  } else {
    image.fillRect(box, kWhite);
  }
}

// The box is 13 pixels square at the top of the control. On the right it is a polyline that ends
// back on the top row at W; on the left it is a rectangle at the origin.
void DrawCheckFrame(Image& image, int W, bool right, Colour colour) {
  if (right)
    skin::DrawPolyline(image, {{W - 1, 0}, {W - 1, 12}, {W - 13, 12}, {W - 13, 0}, {W, 0}}, colour);
  else
    skin::DrawRectangle(image, {0, 0, 13, 13}, colour, std::nullopt);
}

// DrawTButtonStyle sends only styles 6 to 9 here, so the default case is style 9. Styles 6, 7 and
// 9 get false as their last argument.
StyleResult DrawRoundedStyles6To9(Image& image, const ButtonPaint& p, long style, int look) {
  switch (style) {
    case 6:
      return DrawBeigeStyle6(image, p, look, false);
    case 7:
      return DrawSilverStyle7(image, p, look, false);
    case 8:
      return DrawGlassStyle8(image, p, look);
    default:
      return DrawLightStyle9(image, p, look, false);
  }
}

// Clamping maps any style to a row: style 0 or 1 reads the row of style 2, and 7 reads the row of
// style 5.
const FlatStyleColours& FlatColours(long style) { return kFlat[std::clamp<long>(style, 2, 5) - 2]; }

// A transparent button copies its container's background. When CopyContainerBackground returns a
// colour, that colour is filled over the whole picture instead.
void DrawBackground(Image& image, const ButtonPaint& p) {
  if (!p.transparentBG) {
    image.fillRect({0, 0, p.width, p.height}, p.back);
    return;
  }
  if (auto frame = CopyContainerBackground(image, p))
    image.fillRect({0, 0, p.width, p.height}, *frame);
}

StyleResult DrawGlassStyle8(Image& image, const ButtonPaint& p, int look) {
  const int W = p.width, H = p.height, hH = roundEven(H / 2.0);
  const Region region = RoundButtonRegion(W, H);
  StyleResult result;
  Colour frame = RGB(49, 86, 147);
  int d = 0;
  // olderBuild has its own pressed and resting fades and ignores p.enabled.
  if (p.olderBuild) {
    if (look == 2) {
      // The pressed fade of olderBuild splits at two thirds of the height, for example row 20 of
      // 30.
      const int split = roundEven(H / 1.5);
      FadeRect(image, RGB(39, 89, 165), RGB(217, 234, 254), 0, 0, W, split, false);
      FadeRect(image, RGB(217, 234, 254), RGB(61, 120, 209), 0, split, W, H, false);
      d = 1;
    } else {
      FadeRect(image, kWhite, RGB(61, 120, 209), 0, 0, W, hH, false);
      FadeRect(image, RGB(61, 120, 209), RGB(174, 202, 240), 0, hH, W, H, false);
      if (look == 1) skin::DrawRoundRect(image, {2, 2, W - 3, H - 3}, 5, 5, kWhite, std::nullopt);
    }
  } else if (!p.enabled && look != 1) {
    FadeRect(image, RGB(253, 253, 253), RGB(241, 241, 241), 0, 0, W, hH, false);
    FadeRect(image, RGB(220, 220, 220), kWhite, 0, hH, W, H, false);
    frame = RGB(115, 115, 115);
    d = look == 2 ? 1 : 0;
  } else if (look == 0) {
    FadeRect(image, RGB(203, 231, 255), RGB(144, 196, 255), 0, 0, W, hH, false);
    FadeRect(image, RGB(109, 169, 238), RGB(181, 244, 255), 0, hH, W, H, false);
  } else if (look == 1) {
    FadeRect(image, RGB(235, 246, 255), RGB(190, 222, 255), 0, 0, W, hH, false);
    FadeRect(image, RGB(152, 196, 242), RGB(203, 247, 255), 0, hH, W, H, false);
  } else {
    // The two pressed fades overlap and the later one wins. With H = 30 the top runs to row 20 and
    // the bottom starts at roundEven(15.79) = 16.
    FadeRect(image, RGB(180, 220, 255), RGB(118, 184, 255), 0, 0, W, roundEven(H / 1.5), false);
    FadeRect(image, RGB(86, 155, 235), RGB(135, 238, 255), 0, roundEven(H / 1.9), W, H, false);
    d = 1;
  }
  skin::FrameRegion(image, region, frame);
  // The rounded region is returned at rest and when pressed. At hover the result is empty.
  if (look != 1) result = StyleResult::set(region);
  // Corners are smoothed after the frame, and the caption and icon come last so the edge drawing
  // does not cover them.
  skin::SmoothCorners(image, W, H);
  DrawCaptionAndIcon(image, p, p.fore, d);
  return result;
}

StyleResult DrawTabStyle11(Image& image, const ButtonPaint& p, int look, bool tabSmoothing) {
  const int W = p.width, H = p.height;
  // The tab outline cuts 2 pixels off each top corner and runs straight down to the bottom at x 0
  // and W.
  const Region outline = Region::Polygon({{0, H}, {0, 2}, {2, 0}, {W - 2, 0}, {W, 2}, {W, H}});
  const Colour face = p.enabled ? RGB(252, 252, 254) : kWhite;
  const Colour frame = p.enabled ? p.tabBorder : kDisabledFrame;
  const Colour stripFrom = p.enabled ? kWhite : RGB(240, 240, 240);
  const Colour stripTo = p.enabled ? p.tabSelected : RGB(170, 170, 170);
  StyleResult result;
  Colour bottom = frame;
  // At rest an enabled tab fades and a disabled one is white. When p.value is set, the bottom line
  // takes the face colour instead of the frame colour.
  if (look == 0) {
    if (p.enabled)
      FadeRect(image, kWhite, RGB(236, 235, 230), 0, 0, W, H, false);
    else
      image.fillRect({0, 0, W, H}, kWhite);
    result = StyleResult::set(outline);
    if (p.value) bottom = face;
  } else if (look == 1 && !p.selected()) {
    FadeRect(image, kWhite, RGB(236, 235, 230), 0, 0, W, H, false);
    FadeCorners(image, RGB(255, 240, 207), RGB(251, 200, 99), RGB(251, 200, 99), RGB(248, 179, 48),
                0, 0, W, 5);
  } else {
    skin::DrawRectangle(image, {0, 0, W, H}, frame, face);
    FadeRect(image, stripFrom, stripTo, 0, 1, W, 5, false);
    bottom = face;
    // The outline is returned at rest and when pressed, but not for the framed face at hover.
    if (look == 2) result = StyleResult::set(outline);
  }
  skin::FrameRegion(image, outline, frame);
  // The bottom line is drawn after the frame, so it overwrites the outline's bottom edge between x
  // 1 and W-1.
  Line(image, 1, H - 1, W - 1, H - 1, bottom);
  skin::SmoothCorners(image, W, H, tabSmoothing);
  DrawCaptionGray(image, p, p.fore, 0);
  DrawButtonIcon(image, p, p.layout.iconX, p.layout.iconY);
  return result;
}

void DrawSmallCheckBox(Image& image, const ButtonPaint& p, int look, bool option,
                       bool tickEmbossed) {
  const int W = p.width;
  // Any iconAlign other than 0 puts the 13 pixel box at the right edge, and the caption then
  // starts at iconSpace.
  const bool right = p.iconAlign != 0;
  const int x = right ? W - 13 : 0;
  const Colour frame = p.enabled ? kCheckFrame : kDisabledFrame;
  DrawCheckFaces(image, p, {x + 1, 1, x + 12, 12}, look, true, right);
  if (p.value) {
    if (option) {
      // The option dot fills the same 7 pixel square as the inner face of DrawCheckFaces.
      const int ox = right ? W - 10 : 3;
      skin::DrawEllipse(image, {ox, 3, ox + 7, 10}, p.enabled ? kCheckGreen : frame,
                        p.enabled ? kCheckGreen : frame);
    } else {
      // An embossed tick stays green even when disabled, and the emboss is requested only for a
      // disabled box.
      const Colour tick = p.enabled ? kCheckGreen : (tickEmbossed ? kCheckGreen : RGB(0, 0, 0));
      DrawTick(image, right ? W - 14 : -1, tickY(p), skin::FontPixelHeight(12), tick,
               tickEmbossed && !p.enabled);
    }
  }
  DrawCheckFrame(image, W, right, frame);
  if (!p.caption.empty()) {
    // With the box on the left the caption moves 15 pixels further, past the 13 pixel box.
    skin::DrawStateText(image, p.font, p.caption, right ? p.iconSpace : p.iconSpace + 15, 0, p.fore,
                        !p.enabled);
  }
}

StyleResult DrawTButtonStyle(Image& image, const ButtonPaint& p, long style, int look) {
  // Styles 6 to 9 are dispatched first. Any style outside 0 to 17 draws nothing and returns an
  // empty result.
  if (style >= 6 && style <= 9) return DrawRoundedStyles6To9(image, p, style, look);
  switch (style) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
      return flat(image, p, style, look);
    case 10:
    // Styles 10 and 13 share the small check box; 13 draws the option dot instead of a tick.
    case 13:
      DrawBackground(image, p);
      DrawSmallCheckBox(image, p, look, style == 13, false);
      return {};
    case 11:
      return DrawTabStyle11(image, p, look, true);
    case 12:
      return link12(image, p, look);
    case 14:
      return orange14(image, p, look, true);
    case 15:
      return toolbar15(image, p, look);
    case 16:
      return picture16(image, p);
    case 17:
      return pale17(image, p, look);
    default:
      return {};
  }
}

// Used by the tray tool's button too.
StyleResult DrawOrangeStyle14(Image& image, const ButtonPaint& p, int look, bool selectedFace) {
  // Exposes the internal painters with the same arguments, so the tray tool's button draws
  // identical faces.
  return orange14(image, p, look, selectedFace);
}
StyleResult DrawFlatStyles0To5(Image& image, const ButtonPaint& p, long style, int look) {
  return flat(image, p, style, look);
}

}  // namespace vindel::controls
