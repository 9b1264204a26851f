#pragma once

// Colours of the skinned controls.
//
// A Colour is 0x00BBGGRR (red in the low byte). A value with the top bit set
// names a system colour (0x80000000 + index) and must go through
// TranslateColor before any channel arithmetic or drawing. An ARGB colour
// (for the anti-aliased helpers) has alpha in the top byte, then red, green
// and blue in the low byte.

#include <cstdint>

namespace vindel::skin {

using Colour = std::uint32_t;
using ArgbColour = std::uint32_t;

constexpr Colour RGB(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// System colours the controls use (0x80000000 + index).
inline constexpr Colour kSysScrollBar = 0x80000000;
inline constexpr Colour kSysDesktop = 0x80000001;
inline constexpr Colour kSysActiveCaption = 0x80000002;
inline constexpr Colour kSysInactiveCaption = 0x80000003;
inline constexpr Colour kSysMenu = 0x80000004;
inline constexpr Colour kSysWindow = 0x80000005;
inline constexpr Colour kSysWindowFrame = 0x80000006;
inline constexpr Colour kSysMenuText = 0x80000007;
inline constexpr Colour kSysWindowText = 0x80000008;
inline constexpr Colour kSysCaptionText = 0x80000009;
inline constexpr Colour kSysActiveBorder = 0x8000000A;
inline constexpr Colour kSysInactiveBorder = 0x8000000B;
inline constexpr Colour kSysAppWorkspace = 0x8000000C;
inline constexpr Colour kSysHighlight = 0x8000000D;
inline constexpr Colour kSysHighlightText = 0x8000000E;
inline constexpr Colour kSysButtonFace = 0x8000000F;
inline constexpr Colour kSysButtonShadow = 0x80000010;
inline constexpr Colour kSysGrayText = 0x80000011;
inline constexpr Colour kSysButtonText = 0x80000012;
inline constexpr Colour kSysInactiveCaptionText = 0x80000013;
inline constexpr Colour kSysButtonHighlight = 0x80000014;
inline constexpr Colour kSys3dDarkShadow = 0x80000015;
inline constexpr Colour kSys3dLight = 0x80000016;
inline constexpr Colour kSysInfoText = 0x80000017;
inline constexpr Colour kSysInfoBackground = 0x80000018;

// A system colour becomes its entry of a fixed table (the look of a light
// desktop, chosen once so pictures are the same on every machine; see
// Colour.cpp). A plain 0x00BBGGRR colour is returned as it is, a palette
// colour (0x02BBGGRR) as its RGB part. Anything else gives 0.
Colour TranslateColor(Colour colour);

// Channels of a 0x00BBGGRR colour. A value that does not fit a byte (an
// untranslated system colour in the red channel) gives 0.
int GetRed(Colour colour);
int GetGreen(Colour colour);
int GetBlue(Colour colour);

ArgbColour MakeARGB(int alpha, int red, int green, int blue);
ArgbColour SetAlpha(ArgbColour colour, int alpha);

// Moves every channel by amount. scaleBlue scales the blue shift by the
// blue channel; avoidExtremes retries with another amount when the result
// is pure black or white; invert mirrors each channel.
Colour ShiftColor(Colour colour, int amount, bool scaleBlue = false, bool avoidExtremes = false,
                  bool invert = false);

// Hue, saturation and luminance on the 0..239 scale.
struct HSL {
  int hue = 0;
  int saturation = 0;
  int luminance = 0;
  bool operator==(const HSL&) const = default;
};

struct RGBTriple {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const RGBTriple&) const = default;
};

HSL RGBToHSL(int red, int green, int blue);
RGBTriple HSLToRGB(const HSL& hsl);

// Lightens (percent > 0) or darkens (percent < 0) by a share of the
// distance to white or black in luminance.
Colour AdjustLuminance(int percent, Colour colour);

// Darkens each channel by round(depth * pressure / 3) / 255 of itself.
Colour ShadeColor(int depth, Colour colour, int pressure);

// Blends src over dst with a constant alpha 0..255.
Colour BlendColour(Colour dst, Colour src, int alpha);

}  // namespace vindel::skin
