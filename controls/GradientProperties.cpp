/*
 * Maps each gradient property to the name it carries in form data and in change signals.
 * GradientProperties passes these enum values to its owner through gradientChanged.
 */
#include "controls/GradientProperties.h"

namespace vindel::controls {

const char* GradientPropertyName(GradientProperty property) {
  switch (property) {
    case GradientProperty::FadeType:
      return "FadeType";
    case GradientProperty::ColorA:
      return "ColorA";
    case GradientProperty::ColorB:
      return "ColorB";
    case GradientProperty::TriColorTL:
      return "TriColorTL";
    case GradientProperty::TriColorTR:
      return "TriColorTR";
    case GradientProperty::TriColorBL:
      return "TriColorBL";
    case GradientProperty::TriColorBR:
      return "TriColorBR";
    case GradientProperty::FadeDouble:
      return "FadeDouble";
    case GradientProperty::MakeRegion:
      return "MakeRegion";
    case GradientProperty::Border:
      return "Border";
    case GradientProperty::BorderColor:
      return "BorderColor";
  }
  // Every enumerator is named above, so only a value cast from outside the enum reaches here; it
  // gets an empty name.
  return "";
}

}  // namespace vindel::controls
