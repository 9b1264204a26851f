#pragma once

// Text of the skinned controls, drawn with pango on a control's image.
//
// Fonts are named as the windows name them: "Arial" is left to fontconfig
// (which picks its metric twin, Liberation Sans); "MS Sans Serif" (and the
// misspelt "MS Sans Serife") become the default sans-serif face. Sizes are
// in points and become a character height of MulDiv(points, 96, 72) pixels,
// the screen being taken as 96 pixels per inch.

#include <string>

#include "controls/core/Colour.h"
#include "controls/core/Image.h"

namespace vindel::skin {

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  // 0 takes 700 for bold and 500 otherwise.
  int weight = 0;
  bool operator==(const Font&) const = default;
};

// MulDiv(round(points), 96, 72): the character height in pixels.
int FontPixelHeight(double points);

// The face fontconfig is asked for.
std::string FontFace(const std::string& name);

struct TextSize {
  int width = 0;
  int height = 0;
  bool operator==(const TextSize&) const = default;
};

// Width and height of a single line of text, "&" measured as it is.
TextSize MeasureText(const Font& font, const std::string& text);

// The text with "&" prefixes processed: "&&" shows one "&", "&x" shows x
// underlined. mnemonic is the byte index of the underlined character in the
// result, or -1.
struct PrefixedText {
  std::string text;
  int mnemonic = -1;
};
PrefixedText ProcessPrefix(const std::string& caption);

// The character after the first "&" (the access key), or 0.
char32_t AccessKey(const std::string& caption);

// Draws one line of text at (x, y) (its top-left corner) with prefix
// processing. A disabled text is embossed: white one pixel down and right,
// then the button-shadow grey in place.
void DrawStateText(Image& image, const Font& font, const std::string& text, int x, int y,
                   Colour colour, bool disabled, bool prefix = true);

// Format flags of DrawText.
inline constexpr unsigned kDtLeft = 0x0;
inline constexpr unsigned kDtCenter = 0x1;
inline constexpr unsigned kDtRight = 0x2;
inline constexpr unsigned kDtVCenter = 0x4;
inline constexpr unsigned kDtBottom = 0x8;
inline constexpr unsigned kDtWordBreak = 0x10;
inline constexpr unsigned kDtSingleLine = 0x20;
inline constexpr unsigned kDtNoClip = 0x100;
inline constexpr unsigned kDtNoPrefix = 0x800;

// Draws text in the rectangle with the format flags (clipped to it unless
// kDtNoClip); returns the height of the text drawn.
int DrawText(Image& image, const Font& font, const std::string& text, const Rect& rect,
             Colour colour, unsigned format);

}  // namespace vindel::skin
