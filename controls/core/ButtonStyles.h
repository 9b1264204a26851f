#pragma once

// The drawing styles of the four buttons. Each draws one look (0 normal,
// 1 hover, 2 down) of one style on a fresh off-screen picture of W x H and
// says which window region it leaves. A style number a control does not know
// draws nothing.

#include <optional>

#include "controls/core/ButtonPaint.h"

namespace vindel::controls {

StyleResult DrawCommandStyle(Image& image, const ButtonPaint& p, long style, int look);
StyleResult DrawTButtonStyle(Image& image, const ButtonPaint& p, long style, int look);
StyleResult DrawCheckBoxStyle(Image& image, const ButtonPaint& p, long style, int look);
StyleResult DrawMultiButtonStyle(Image& image, const ButtonPaint& p, long style, int look);

// Any control by kind.
StyleResult DrawButtonStyle(ButtonKind kind, Image& image, const ButtonPaint& p, long style,
                            int look);

// Where the dotted focus mark goes; none when the style has no mark.
std::optional<Rect> ButtonFocusRect(ButtonKind kind, const ButtonPaint& p, long style);
// The mark of a control that has none of its own (wvTButton) while it holds
// the keyboard focus: wvButton's for the same style, the toolbar looks that
// of wvButton's style 15; none for the picture holder.
std::optional<Rect> KeyboardFocusRect(ButtonKind kind, const ButtonPaint& p, long style);

// The styles each control dispatches, for the gallery and the benchmarks.
std::vector<long> ButtonStyleNumbers(ButtonKind kind);

// Colours of the down-face and frame of the flat highlight styles 2 to 5.
struct FlatStyleColours {
  Colour frame;
  Colour hover;
  Colour down;
  int selectedShift;
};
const FlatStyleColours& FlatColours(long style);

// Colours several controls' styles share.
inline constexpr Colour kStyleWhite = skin::RGB(255, 255, 255);
inline constexpr Colour kDisabledFrame = skin::RGB(182, 180, 167);
inline constexpr Colour kCheckGreen = skin::RGB(33, 161, 33);
inline constexpr Colour kCheckFrame = skin::RGB(28, 81, 128);

// An opaque or translucent pen or fill from a colour.
skin::ArgbColour ArgbOf(int alpha, Colour colour);
// The outline of a rounded rectangle, inside left open.
void RoundOutline(Image& image, double left, double top, double right, double bottom, double radius,
                  skin::ArgbColour pen);

// The square 13 x 13 check box of wvCheckBox 0 and of the small check and
// option boxes: its face for a look inside `box` (on hover with an inner
// square when asked), and its one-pixel frame at the left or right edge.
void DrawCheckFaces(Image& image, const ButtonPaint& p, const Rect& box, int look, bool inner,
                    bool right);
void DrawCheckFrame(Image& image, int width, bool right, Colour colour);

// The shared pieces of several styles.
void DrawRaisedBevel(Image& image, int w, int h, Colour face, Colour dark, bool fill);
void DrawSunkenBevel(Image& image, int w, int h, Colour face, Colour dark);
// The push-button looks wvCommand shares with the other controls; withMarking
// adds the default-button marking when it is due.
StyleResult DrawBevelStyle0(Image& image, const ButtonPaint& p, int look, bool withMarking);
StyleResult DrawBeigeStyle6(Image& image, const ButtonPaint& p, int look, bool withMarking);
StyleResult DrawSilverStyle7(Image& image, const ButtonPaint& p, int look, bool withMarking);
StyleResult DrawLightStyle9(Image& image, const ButtonPaint& p, int look, bool withMarking);
// The two-band blue glass of wvTButton and wvButton style 8.
StyleResult DrawGlassStyle8(Image& image, const ButtonPaint& p, int look);
// Styles 6 to 9 as wvTButton and wvButton draw them (no default marking).
StyleResult DrawRoundedStyles6To9(Image& image, const ButtonPaint& p, long style, int look);
// The tab with clipped top corners (wvTButton 11, wvButton 11).
StyleResult DrawTabStyle11(Image& image, const ButtonPaint& p, int look, bool tabSmoothing);
StyleResult DrawOrangeStyle14(Image& image, const ButtonPaint& p, int look, bool selectedFace);
StyleResult DrawFlatStyles0To5(Image& image, const ButtonPaint& p, long style, int look);
// The link label (wvCheckBox 15, wvButton 12).
void DrawLinkCaption(Image& image, const ButtonPaint& p, int look);
// Fills with BackColor or lays the container's picture under the control.
void DrawBackground(Image& image, const ButtonPaint& p);
// The square check box and round option box of wvTButton 10/13 and wvButton 10/13.
void DrawSmallCheckBox(Image& image, const ButtonPaint& p, int look, bool option,
                       bool tickEmbossed);

}  // namespace vindel::controls
