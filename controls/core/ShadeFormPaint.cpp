#include "controls/core/ShadeFormPaint.h"

#include "controls/core/Draw.h"

namespace vindel::skin {

ShadeFormPainted PaintShadeForm(Image& out, const ShadeFormLook& look, Colour plain) {
  ShadeFormPainted result;
  if (!look.fadeEnabled) {
    out.fill(TranslateColor(plain));
    result.cleared = true;
    return result;
  }
  const int W = out.width(), H = out.height();
  Colour a = TranslateColor(look.colorA), b = TranslateColor(look.colorB);
  switch (look.fadeType) {
    case 0:
    case 1: {
      bool horizontal = look.fadeType == 0;
      if (look.fadeDouble) {
        FadeDouble(out, a, b, W, H, horizontal, FadeSplit(horizontal ? W : H, 50));
      } else {
        FadeRect(out, a, b, 0, 0, W, H, horizontal);
      }
      break;
    }
    case 2:
      FadeCorners(out, TranslateColor(look.triColorTL), TranslateColor(look.triColorTR),
                  TranslateColor(look.triColorBL), TranslateColor(look.triColorBR), 0, 0, W, H);
      break;
    default:
      break;
  }
  const bool pictureBox = look.destinasjon == 1;
  if (!look.makeRegion) {
    result.regionChange = RegionChange::Remove;
    if (pictureBox && look.border) {
      DrawPolyline(out, {{0, 0}, {W - 1, 0}, {W - 1, H - 1}, {0, H - 1}, {0, 0}},
                   TranslateColor(look.borderColor));
    }
  } else if (pictureBox) {
    DrawLine(out, 0, 0, W, 0, RGB(149, 183, 244));
    DrawLine(out, 0, H - 2, W, H - 2, RGB(49, 86, 147));
    result.regionChange = RegionChange::Set;
    result.region = PanelRegion(W, H);
  }
  return result;
}

}  // namespace vindel::skin
