#pragma once

// The gradient background a window (or a picture box on it) gets from its
// form background component.

#include <optional>

#include "controls/core/Colour.h"
#include "controls/core/GradientLook.h"
#include "controls/core/Image.h"

namespace vindel::skin {

struct ShadeFormLook : GradientLook {
  ShadeFormLook()
      : GradientLook{.fadeType = 0,
                     .colorA = 0xFFFFFF,
                     .colorB = 0x00FFFF,
                     .triColorTL = 0xC0E0FF,
                     .triColorTR = 0xC0FFFF,
                     .triColorBL = 0x80C0FF,
                     .triColorBR = 0x80FFFF} {}
  bool fadeEnabled = false;
  int destinasjon = 0;  // 0 the window, 1 a picture box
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
