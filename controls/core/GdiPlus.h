#pragma once

// Anti-aliased lines, ellipses and rounded rectangles (drawn with cairo).
//
// Coordinates name pixel centres, as the controls' geometry is written: a
// one-pixel line from (p, 2) to (p, 10) covers column p exactly. Colours
// are ARGB (MakeARGB).

#include <string>

#include "controls/core/Colour.h"
#include "controls/core/Image.h"

namespace vindel::skin {

enum class LineCap { Flat = 0, Square = 1, Round = 2, Triangle = 3 };

// Fill modes: 0 solid, 2 texture from a file, 3 gradient from the centre to
// the edge, 4 linear gradient from top to bottom. Pen modes: 0 solid,
// 2 texture from a file. Other values leave the fill or the pen out.
inline constexpr int kFillSolid = 0;
inline constexpr int kFillTexture = 2;
inline constexpr int kFillPathGradient = 3;
inline constexpr int kFillLinearGradient = 4;
inline constexpr int kPenSolid = 0;
inline constexpr int kPenTexture = 2;

void GdiPlusLine(Image& image, double x1, double y1, double x2, double y2, double penWidth,
                 ArgbColour colour, LineCap startCap = LineCap::Flat,
                 LineCap endCap = LineCap::Flat);

struct EllipseStyle {
  int fillMode = kFillSolid;
  double penWidth = 1;
  int penMode = kPenSolid;
  ArgbColour penColour = 0xFF000000;
  double centreX = 0, centreY = 0;  // gradient centre; both 0: the middle
  ArgbColour fillColour = 0;
  ArgbColour surroundColour = 0;
  std::string fillTexture;
  std::string penTexture;
};

void GdiPlusEllipse(Image& image, double x, double y, double width, double height,
                    const EllipseStyle& style);

struct RoundRectStyle {
  int fillMode = kFillSolid;
  double penWidth = 1;
  int penMode = kPenSolid;
  ArgbColour penColour = 0xFF000000;
  ArgbColour edgeColour = 0;  // not 0: the lower-right edge again in this colour
  ArgbColour fillColour = 0;
  ArgbColour fillColour2 = 0;
  std::string fillTexture;
  std::string penTexture;
};

void GdiPlusRoundRect(Image& image, double left, double top, double right, double bottom,
                      double radius, const RoundRectStyle& style);

// True when the path names an existing file that is not a folder.
bool FileExists(const std::string& path);

}  // namespace vindel::skin
