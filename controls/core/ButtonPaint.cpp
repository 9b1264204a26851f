/*
 * Turns the shared paint data into pixels. It converts the button font to the skin font and draws
 * the caption, either with prefix processing and embossing or as a flat grey, aligned block. It
 * draws the icon, dropping it silently when its picture cannot be read, and copies the container's
 * picture under the control unless the container reports a frame colour. It also strokes the check
 * tick as a filled polygon and builds the rounded window region.
 */
#include "controls/core/ButtonPaint.h"

#include <cairomm/context.h>

#include "controls/core/Draw.h"
#include "controls/core/Picture.h"

namespace vindel::controls {

skin::Font toSkinFont(const ButtonFont& font) {
  skin::Font f;
  f.name = font.name;
  f.size = font.size;
  f.bold = font.bold;
  f.italic = font.italic;
  f.underline = font.underline;
  f.strikethrough = font.strikeout;
  return f;
}

void DrawCaption(Image& image, const ButtonPaint& p, Colour colour, int x, int y) {
  if (p.caption.empty()) return;
  skin::DrawStateText(image, p.font, p.caption, x, y, colour, !p.enabled);
}

void DrawCaptionGray(Image& image, const ButtonPaint& p, Colour colour, int d) {
  if (p.caption.empty()) return;
  // Without GrayWhenDisabled the caption is drawn as DrawCaption draws it, embossed when disabled;
  // with it, a disabled caption is drawn flat in the system grey-text colour instead.
  if (!p.grayWhenDisabled) {
    DrawCaption(image, p, colour, p.layout.textX + d, p.layout.textY + d);
    return;
  }
  if (!p.enabled) colour = skin::TranslateColor(skin::kSysGrayText);
  Rect r;
  // An icon above or below leaves the caption a box the full width minus 3 pixels at each side, so
  // Align has room to move it; beside an icon the box is exactly the measured caption, so the
  // alignment flag cannot shift it.
  if (p.iconAlign == 1 || p.iconAlign == 3) {
    r = {d + 3, d + p.layout.textY, p.width + d - 3, d + p.layout.textY + p.layout.captionHeight};
  } else {
    r = {d + p.layout.textX, d + p.layout.textY, d + p.layout.textX + p.layout.captionWidth,
         d + p.layout.textY + p.layout.captionHeight};
  }
  unsigned format =
      p.align == 1 ? skin::kDtCenter : (p.align == 2 ? skin::kDtRight : skin::kDtLeft);
  skin::DrawText(image, p.font, p.caption, r, colour,
                 format | skin::kDtSingleLine | skin::kDtNoClip);
}

void DrawButtonIcon(Image& image, const ButtonPaint& p, int x, int y) {
  if (!p.icons) return;
  try {
    skin::DrawIcon(image, x, y, *p.icons, p.enabled);
  } catch (const skin::PictureError&) {
    // A missing icon file leaves the button without its icon.
  }
}

void DrawCaptionAndIcon(Image& image, const ButtonPaint& p, Colour colour, int d) {
  DrawCaption(image, p, colour, p.layout.textX + d, p.layout.textY + d);
  DrawButtonIcon(image, p, p.layout.iconX + d, p.layout.iconY + d);
}

std::optional<Colour> CopyContainerBackground(Image& image, const ButtonPaint& p) {
  // A frame colour wins: nothing is copied and the caller takes the colour. With neither a colour
  // nor a picture the image is left as it was.
  if (p.container.frameColour) return p.container.frameColour;
  if (p.container.picture) image.copyFrom(*p.container.picture, 0, 0, p.width, p.height, 0, 0);
  return std::nullopt;
}

void DrawTick(Image& image, int x, int y, int fontPixels, Colour colour, bool embossed) {
  // The glyph's tick fills the middle of its cell: a short stroke down to the
  // right, then a long one up to the right, three pixels thick.
  const double s = fontPixels / 16.0;
  auto draw = [&](int ox, int oy, Colour c) {
    auto cr = image.context();
    cr->set_antialias(Cairo::ANTIALIAS_NONE);
    cr->set_source_rgb(skin::GetRed(c) / 255.0, skin::GetGreen(c) / 255.0,
                       skin::GetBlue(c) / 255.0);
    const double bx = ox + x + 4 * s, by = oy + y + 3 * s;
    // Outline of the tick in cell units of a 16-pixel cell, 7 x 7 pixels.
    const double pts[][2] = {{0, 2}, {2, 4}, {6, 0}, {7, 0}, {7, 2.9}, {2.5, 7.4}, {0, 4.9}};
    cr->move_to(bx + pts[0][0] * s, by + pts[0][1] * s);
    for (size_t i = 1; i < std::size(pts); ++i) cr->line_to(bx + pts[i][0] * s, by + pts[i][1] * s);
    cr->close_path();
    cr->fill();
  };
  // The highlight copy goes one pixel down and right first, and the shadow copy is painted over
  // it, leaving a light edge below and to the right.
  if (embossed) {
    draw(1, 1, skin::TranslateColor(skin::kSysButtonHighlight));
    draw(0, 0, skin::TranslateColor(skin::kSysButtonShadow));
    return;
  }
  draw(0, 0, colour);
}

Region RoundButtonRegion(int width, int height) {
  return Region::RoundRect(0, 0, width, height, 5, 5);
}

}  // namespace vindel::controls
