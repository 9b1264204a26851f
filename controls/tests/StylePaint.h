#pragma once

// The paint values the style tests start from: a control of a size with the
// default colours.

#include "controls/core/ButtonPaint.h"

namespace vindel::controls {

inline ButtonPaint paint(int width, int height) {
  ButtonPaint p;
  p.width = width;
  p.height = height;
  p.back = skin::TranslateColor(kButtonFace);
  p.fore = skin::TranslateColor(kButtonText);
  p.tabBorder = 11839377;
  p.tabSelected = 14763292;
  return p;
}

}  // namespace vindel::controls
