/*
 * Paints, frames, reads and writes the gradient look that two controls share. PaintGradient
 * translates the stored colours and picks the Draw routine by fade type, and FramePicture outlines
 * the picture. ReadGradient and WriteGradient map each field to its named property, with a
 * defaults object passed alongside.
 */
#include "controls/core/GradientLook.h"

#include "controls/core/Draw.h"

namespace vindel::skin {

void PaintGradient(Image& out, const GradientLook& look, int W, int H, int doublePercent) {
  // The colours are translated here because the Draw routines take colours that are already
  // translated.
  const Colour a = TranslateColor(look.colorA), b = TranslateColor(look.colorB);
  switch (look.fadeType) {
    case 0:
    case 1: {
      const bool horizontal = look.fadeType == 0;
      if (look.fadeDouble) {
        // The split is measured along the fade direction. For example, W = 200 horizontal at 50
        // percent gives split 100.
        FadeDouble(out, a, b, W, H, horizontal, FadeSplit(horizontal ? W : H, doublePercent));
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
}

void FramePicture(Image& out, int W, int H, Colour colour) {
  // One-pixel lines leave out their end point, so each corner is drawn as the start of the next
  // segment. The fifth point, back at (0, 0), is what draws the left column.
  DrawPolyline(out, {{0, 0}, {W - 1, 0}, {W - 1, H - 1}, {0, H - 1}, {0, 0}},
               TranslateColor(colour));
}

// Each field is read under its property name, with the matching field of d passed as the default.
void ReadGradient(const PropertyBag& bag, GradientLook& look, const GradientLook& d) {
  look.fadeType = static_cast<int>(bag.readInt("FadeType", d.fadeType));
  look.colorA = bag.readColour("ColorA", d.colorA);
  look.colorB = bag.readColour("ColorB", d.colorB);
  look.triColorTL = bag.readColour("TriColorTL", d.triColorTL);
  look.triColorTR = bag.readColour("TriColorTR", d.triColorTR);
  look.triColorBL = bag.readColour("TriColorBL", d.triColorBL);
  look.triColorBR = bag.readColour("TriColorBR", d.triColorBR);
  look.fadeDouble = bag.readBool("FadeDouble", d.fadeDouble);
  look.makeRegion = bag.readBool("MakeRegion", d.makeRegion);
  look.border = bag.readBool("Border", d.border);
  look.borderColor = bag.readColour("BorderColor", d.borderColor);
}

// The property names are the ones ReadGradient uses, so written data reads back into the same
// fields.
void WriteGradient(PropertyBag& bag, const GradientLook& look, const GradientLook& d) {
  bag.write("FadeType", look.fadeType, d.fadeType);
  bag.writeColour("ColorA", look.colorA, d.colorA);
  bag.writeColour("ColorB", look.colorB, d.colorB);
  bag.writeColour("TriColorTL", look.triColorTL, d.triColorTL);
  bag.writeColour("TriColorTR", look.triColorTR, d.triColorTR);
  bag.writeColour("TriColorBL", look.triColorBL, d.triColorBL);
  bag.writeColour("TriColorBR", look.triColorBR, d.triColorBR);
  bag.write("FadeDouble", look.fadeDouble, d.fadeDouble);
  bag.write("MakeRegion", look.makeRegion, d.makeRegion);
  bag.write("Border", look.border, d.border);
  bag.writeColour("BorderColor", look.borderColor, d.borderColor);
}

}  // namespace vindel::skin
