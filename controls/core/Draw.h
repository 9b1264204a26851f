#pragma once

// Gradients, lines, rectangles, regions and corner smoothing over an Image.
//
// Coordinates are pixels; rectangles have right and bottom exclusive, as the
// controls give them. Colours are 0x00BBGGRR and already translated (an
// untranslated system colour draws with its red channel read as 0).

#include <initializer_list>
#include <optional>

#include "controls/core/Colour.h"
#include "controls/core/Image.h"

namespace vindel::skin {

// Two-colour gradient over [left, right) x [top, bottom): the first column
// (horizontal) or row (vertical) has the "from" colour, the last the "to"
// colour, channels interpolated at 16 bits (v * 256) and cut to 8.
void FadeRect(Image& image, Colour from, Colour to, int left, int top, int right, int bottom,
              bool horizontal);

// Split point of a double fade: round(length * percent / 100), ties to even.
int FadeSplit(int length, double percent);

// The double fade of a width x height picture: A to B over 0..split, then B
// back to A over split..length along the fade direction.
void FadeDouble(Image& image, Colour a, Colour b, int width, int height, bool horizontal,
                int split);

// Four-corner gradient over [left, right) x [top, bottom). The corner pixels
// have the corner colours. It is drawn as four triangles (TL, TR, BR),
// (TL, BR, BL), (TR, BR, BL), (TL, TR, BL); the last two cover the
// rectangle again along the other diagonal, so only they are rasterised,
// the last one winning on the diagonal.
void FadeCorners(Image& image, Colour topLeft, Colour topRight, Colour bottomLeft,
                 Colour bottomRight, int left, int top, int right, int bottom);

// The region of a panel with rounded corners: RoundRect(2, 0, W - 1, H, 5, 5).
Region PanelRegion(int width, int height);
// ApplyPanelRegion: the region to set when on, none (no region) when off.
std::optional<Region> ApplyPanelRegion(int width, int height, bool on);

// Softens the corners of a frame with 4-pixel rounded corners by copying
// eight pixels from two steps further along the edge; the tab variant moves
// the two top-right targets one pixel right.
void SmoothCorners(Image& image, int width, int height, bool tab = false);

// A line with a pen of the given width. One-pixel lines leave out their end
// point; a wider pen stamps a width x width square at each point.
void DrawLine(Image& image, int x1, int y1, int x2, int y2, Colour colour, int penWidth = 1);
void DrawPolyline(Image& image, std::initializer_list<Point> points, Colour colour,
                  int penWidth = 1);

// A rectangle outlined with a one-pixel pen and filled with a brush (either
// may be left out).
void DrawRectangle(Image& image, const Rect& rect, std::optional<Colour> pen,
                   std::optional<Colour> brush);
// A rounded rectangle or an ellipse made of its region: brush inside, then
// the pen on the pixels at its edge.
void DrawRoundRect(Image& image, const Rect& rect, int ellipseWidth, int ellipseHeight,
                   std::optional<Colour> pen, std::optional<Colour> brush);
void DrawEllipse(Image& image, const Rect& rect, std::optional<Colour> pen,
                 std::optional<Colour> brush);
void FillRegion(Image& image, const Region& region, Colour colour);

// The dotted focus mark: every other pixel of the outline inverted, so
// drawing it twice removes it.
void DrawFocusRect(Image& image, const Rect& rect);

}  // namespace vindel::skin
