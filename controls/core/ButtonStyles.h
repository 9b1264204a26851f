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
