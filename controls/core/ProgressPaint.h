#pragma once

// The look of the progress bar: seven styles, an optional percentage label
// and an optional frame.

#include <optional>

#include "controls/core/Colour.h"
#include "controls/core/Image.h"
#include "controls/core/Text.h"

namespace vindel::skin {

struct ProgressLook {
  int style = 4;
  int viewPercent = 0;
  Colour colorA = 0xACEDAB;
  Colour colorB = 0x31D32E;
  Colour backColor = 0xFFFFFF;
  Colour foreColor = 0;
  bool border = true;
  Colour borderColor = 0;
  Font font;  // the control's font (it measures the label's height)
};

// round(100 - (max - value) / max * 100); 0 when max is 0.
int ProgressPercent(long long value, long long maxValue);
// The bar's front: round(percent * width / 100).
int ProgressFront(int percent, int width);

// Paints the bar at a percentage on `out` (its size is the control's);
// returns the window region (style 4 rounds its corners).
std::optional<Region> PaintProgress(Image& out, const ProgressLook& look, int percent);

}  // namespace vindel::skin
