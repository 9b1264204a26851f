#pragma once

// What a button style draws with, and the drawing steps the styles share:
// the caption, the icon, the copied container background, the check mark and
// the focus mark. Every style is a pure function from a ButtonPaint and a
// look to the pixels of an off-screen picture (and, for some, the window
// region it asks for).

#include <optional>
#include <string>

#include "controls/core/ButtonLayout.h"
#include "controls/core/ButtonProps.h"
#include "controls/core/Colour.h"
#include "controls/core/Draw.h"
#include "controls/core/Icon.h"
#include "controls/core/Image.h"
#include "controls/core/Text.h"

namespace vindel::controls {

using skin::Colour;
using skin::Image;
using skin::Rect;
using skin::Region;

// What lies under a control in its container.
struct ContainerBackground {
  // The container's picture at the control's place, W x H (none: nothing to copy).
  const Image* picture = nullptr;
  // The container draws nothing of its own (a frame): its background colour.
  std::optional<Colour> frameColour;
};

struct ButtonPaint {
  int width = 0;
  int height = 0;
  bool enabled = true;
  Colour back = 0;  // BackColor, translated
  Colour fore = 0;  // ForeColor, translated
  std::string caption;
  skin::Font font;
  ButtonLayout layout;
  int mode = 0;
  bool value = false;
  int iconAlign = 0;
  int iconSpace = 2;
  int align = 1;
  bool defaultMarking = false;  // DefaultView and the window shows this as its default button
  bool transparentBG = true;
  bool grayWhenDisabled = false;
  Colour tabBorder = 0;    // translated
  Colour tabSelected = 0;  // translated
  skin::IconSources* icons = nullptr;
  ContainerBackground container;
  std::string windowsMinor = "0";  // the check mark sits 2 pixels higher on "1"
  bool olderBuild = false;

  bool selected() const { return (mode == 1 || mode == 2) && value; }
};

// The window region a style leaves behind.
struct StyleResult {
  enum class RegionOp { Keep, Set } op = RegionOp::Keep;
  Region region;
  static StyleResult set(Region r) { return {RegionOp::Set, std::move(r)}; }
};

skin::Font toSkinFont(const ButtonFont& font);

// The caption with prefix processing at (x, y), embossed when disabled.
void DrawCaption(Image& image, const ButtonPaint& p, Colour colour, int x, int y);
// The caption of a control that may draw a disabled caption flat grey
// (GrayWhenDisabled): at the layout position plus the press offset d.
void DrawCaptionGray(Image& image, const ButtonPaint& p, Colour colour, int d);
// The icon at (x, y); an unreadable picture leaves it out.
void DrawButtonIcon(Image& image, const ButtonPaint& p, int x, int y);
// Caption and icon at the layout positions plus the press offset d.
void DrawCaptionAndIcon(Image& image, const ButtonPaint& p, Colour colour, int d);

// Puts what lies under the control onto the picture. A frame container gives
// its colour instead: returned (the control takes it as its BackColor).
std::optional<Colour> CopyContainerBackground(Image& image, const ButtonPaint& p);

// The tick that stands for the symbol font's check glyph "a" drawn at
// (x, y) in a font of the given pixel height; embossed when disabled.
void DrawTick(Image& image, int x, int y, int fontPixels, Colour colour, bool embossed);

// y of the check glyph: 0, or -2 on a platform version whose minor number is "1".
inline int tickY(const ButtonPaint& p) { return p.windowsMinor == "1" ? -2 : 0; }

// CreateRoundRectRgn(0, 0, W, H, 5, 5), the rounded button shape.
Region RoundButtonRegion(int width, int height);

// A line in the GDI manner, end point left out.
inline void Line(Image& image, int x1, int y1, int x2, int y2, Colour c) {
  skin::DrawLine(image, x1, y1, x2, y2, c);
}

}  // namespace vindel::controls
