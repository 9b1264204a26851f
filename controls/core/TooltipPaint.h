#pragma once

// The look of the program's tooltips: a plain rectangle or a speech balloon
// with a stem, an optional bold title with an icon, and the text.

#include <string>

#include "controls/core/Colour.h"
#include "controls/core/Image.h"
#include "controls/core/Text.h"

namespace vindel::skin {

inline constexpr int kTooltipIconNone = 0;
inline constexpr int kTooltipIconInfo = 1;
inline constexpr int kTooltipIconWarning = 2;
inline constexpr int kTooltipIconError = 3;

struct TooltipLook {
  int style = 0;  // 0 rectangle, 1 balloon
  int icon = kTooltipIconNone;
  std::string title;
  std::string text;
  Colour foreColor = 0;  // 0: the tooltip text colour
  Colour backColor = 0;  // 0: the tooltip background colour
  Font font;
};

struct TooltipShape {
  int width = 0;
  int height = 0;
  Region region;
  // Where the stem points, in the tooltip's coordinates (the balloon's stem
  // tip; the top-left corner of a rectangle).
  Point anchor;
  bool stemUp = true;
  Rect body;  // the rectangle (or the balloon's body)
};

// Lays the tooltip out; a balloon's stem points up (the tip below its tool)
// or down (above it).
TooltipShape LayoutTooltip(const TooltipLook& look, bool stemUp = true);

// Paints the tooltip on `out`, made the shape's size.
void PaintTooltip(Image& out, const TooltipLook& look, const TooltipShape& shape);

// The 16 x 16 title icons: information, warning, error.
void DrawTitleIcon(Image& out, int icon, int x, int y);

}  // namespace vindel::skin
