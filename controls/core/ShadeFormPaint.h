#pragma once

// The gradient background a window (or a picture box on it) gets from its
// form background component.

#include <optional>

#include "controls/core/Colour.h"
#include "controls/core/Image.h"

namespace vindel::skin {

struct ShadeFormLook {
  int fadeType = 0;
  Colour colorA = 0xFFFFFF;
  Colour colorB = 0x00FFFF;
  Colour triColorTL = 0xC0E0FF;
  Colour triColorTR = 0xC0FFFF;
  Colour triColorBL = 0x80C0FF;
  Colour triColorBR = 0x80FFFF;
  bool fadeEnabled = false;
  int destinasjon = 0;  // 0 the window, 1 a picture box
  bool fadeDouble = false;
  bool makeRegion = false;
  bool border = false;
  Colour borderColor = 0;
};

// What a paint does to the picture box's window region.
enum class RegionChange { Keep, Remove, Set };

struct ShadeFormPainted {
  bool cleared = false;  // the fade is off: the destination shows its plain colour
  RegionChange regionChange = RegionChange::Keep;
  std::optional<Region> region;  // with Set
};

// Paints the destination's picture (its size is the destination's).
// `plain` is the destination's own background colour, shown when the fade
// is off.
ShadeFormPainted PaintShadeForm(Image& destination, const ShadeFormLook& look, Colour plain);

}  // namespace vindel::skin
