#pragma once

// The look of the gradient panel, as a pure function of its properties and
// of what lies under it: fade or preset glass body, frame, region,
// decoration lines, size grip, text, soft shadow and thin extra lines.

#include <optional>
#include <string>
#include <vector>

#include "controls/core/Colour.h"
#include "controls/core/GradientLook.h"
#include "controls/core/Image.h"
#include "controls/core/Text.h"

namespace vindel::skin {

struct ShadeBoxLook : GradientLook {
  ShadeBoxLook()
      : GradientLook{.fadeType = 1,
                     .colorA = 0xFFFFFF,
                     .colorB = 0xD78853,
                     .triColorTL = 0xEDFEAB,
                     .triColorTR = 0xD78853,
                     .triColorBL = 0xD78853,
                     .triColorBR = 0xEDFEAB,
                     .border = true} {}
  int style = 0;
  int fadeDoublePoint = 50;
  bool makeRegionLines = false;
  bool statusBar = false;
  std::string text;
  Colour textColor = 0;
  int textAlign = 2;
  int textFromTop = 3;
  int textFromEdge = 3;
  bool shadow = false;
  int shadowSize = 4;
  int shadowPressure = 6;
  bool enabled = true;
  Font font;
};

// The thin lines laid over the panel.
struct ShadeBoxLines {
  std::vector<int> positions;
  Colour colour = 0;
  int alpha = 255;
  bool vertical = false;  // true: lines across, at rows
};

// What the panel needs from its surroundings.
struct ShadeBoxScene {
  int width = 0;  // the panel's inner size
  int height = 0;
  bool windowNormal = true;  // the window is neither minimised nor maximised
  // What lies under the panel: its container's picture and the panel's
  // place in it. Without a picture the shadow falls on `ground`.
  const Image* container = nullptr;
  Point position;
  Colour ground = 0;
};

struct ShadeBoxPainted {
  std::optional<Region> region;  // the window region, none for the rectangle
  int paintWidth = 0;            // W and H: the panel without its shadow
  int paintHeight = 0;
  int shadowSize = 0;  // the shadow width drawn
};

// The shadow width of a ShadowSize: at most 10 (and not below 0).
int ShadowWidth(int shadowSize);

// Paints the panel on `out` (made the panel's inner size).
ShadeBoxPainted PaintShadeBox(Image& out, const ShadeBoxLook& look, const ShadeBoxLines& lines,
                              const ShadeBoxScene& scene);

// Parts of the paint, for tests and for other controls.
void PaintShadeBoxBody(Image& out, const ShadeBoxLook& look, int W, int H,
                       std::optional<Region>& region);
void PaintSizeGrip(Image& out, int W, int H, Colour colorB);
void PaintShadow(Image& out, int W, int H, int s, int pressure, const Image* container,
                 Point position, Colour ground);

}  // namespace vindel::skin
