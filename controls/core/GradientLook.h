#pragma once

// What the two gradient backgrounds share: the gradient panel (wvShadeBox)
// and the window and picture box background (wvShadeForm) both paint a
// two-colour fade across or down, optionally turned back at a split point,
// or a four-corner fade, and both may frame or round their picture.

#include "controls/core/Colour.h"
#include "controls/core/Image.h"
#include "controls/core/PropertyBag.h"

namespace vindel::skin {

struct GradientLook {
  int fadeType = 0;  // 0 left to right, 1 top to bottom, 2 four corners
  Colour colorA = 0;
  Colour colorB = 0;
  Colour triColorTL = 0;
  Colour triColorTR = 0;
  Colour triColorBL = 0;
  Colour triColorBR = 0;
  bool fadeDouble = false;
  bool makeRegion = false;
  bool border = false;
  Colour borderColor = 0;
};

// Fills [0, W) x [0, H) with the fade; a doubled fade turns back at
// `doublePercent` of its length. A fade type outside 0..2 paints nothing.
void PaintGradient(Image& out, const GradientLook& look, int W, int H, int doublePercent);

// The one-pixel frame round [0, W) x [0, H).
void FramePicture(Image& out, int W, int H, Colour colour);

// The shared properties as a window's form data keeps them.
void ReadGradient(const PropertyBag& bag, GradientLook& look, const GradientLook& defaults);
void WriteGradient(PropertyBag& bag, const GradientLook& look, const GradientLook& defaults);

}  // namespace vindel::skin
