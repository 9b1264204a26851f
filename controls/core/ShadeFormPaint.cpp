/*
 * Fills the destination with its plain colour when the fade is off; otherwise it paints the
 * gradient and, for a picture box, adds a frame or region edge lines and reports what to do with
 * the region.
 */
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
  PaintGradient(out, look, W, H, 50);
  const bool pictureBox = look.destinasjon == 1;
  // Without makeRegion the region change is Remove even for a window. With makeRegion, only a
  // picture box gets lines and a region, and a window stays at Keep.
  if (!look.makeRegion) {
    result.regionChange = RegionChange::Remove;
    if (pictureBox && look.border) {
      FramePicture(out, W, H, look.borderColor);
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
