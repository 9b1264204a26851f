#include "controls/core/Colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace vindel::skin {
namespace {

// The system colours, by index. A light, neutral desktop: windows white,
// buttons a warm light grey, selection blue, tooltips pale yellow.
constexpr std::array<Colour, 31> kSystemColours = {
    RGB(212, 208, 200),  // 0 scroll bar
    RGB(58, 110, 165),   // 1 desktop
    RGB(10, 36, 106),    // 2 active caption
    RGB(128, 128, 128),  // 3 inactive caption
    RGB(255, 255, 255),  // 4 menu
    RGB(255, 255, 255),  // 5 window
    RGB(0, 0, 0),        // 6 window frame
    RGB(0, 0, 0),        // 7 menu text
    RGB(0, 0, 0),        // 8 window text
    RGB(255, 255, 255),  // 9 caption text
    RGB(212, 208, 200),  // 10 active border
    RGB(212, 208, 200),  // 11 inactive border
    RGB(128, 128, 128),  // 12 application workspace
    RGB(49, 106, 197),   // 13 highlight
    RGB(255, 255, 255),  // 14 highlight text
    RGB(236, 233, 216),  // 15 button face
    RGB(172, 168, 153),  // 16 button shadow
    RGB(172, 168, 153),  // 17 grey text
    RGB(0, 0, 0),        // 18 button text
    RGB(212, 208, 200),  // 19 inactive caption text
    RGB(255, 255, 255),  // 20 button highlight
    RGB(113, 111, 100),  // 21 3D dark shadow
    RGB(241, 239, 226),  // 22 3D light
    RGB(0, 0, 0),        // 23 tooltip text
    RGB(255, 255, 225),  // 24 tooltip background
    RGB(181, 181, 181),  // 25 (unused)
    RGB(0, 0, 128),      // 26 hot-tracked item
    RGB(61, 149, 255),   // 27 active caption gradient
    RGB(157, 185, 235),  // 28 inactive caption gradient
    RGB(49, 106, 197),   // 29 menu highlight
    RGB(236, 233, 216),  // 30 menu bar
};

int clampByte(double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0)); }

int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

Colour TranslateColor(Colour colour) {
  switch (colour >> 24) {
    case 0x00:
      return colour;
    case 0x02:
      return colour & 0xFFFFFF;
    case 0x80: {
      std::uint32_t index = colour & 0xFFFFFF;
      return index < kSystemColours.size() ? kSystemColours[index] : 0;
    }
    default:
      return 0;
  }
}

int GetRed(Colour colour) {
  // The colour as a signed 32-bit value: a system colour is negative and
  // its remainder does not fit a byte.
  int value = static_cast<std::int32_t>(colour) % 256;
  return value >= 0 && value <= 255 ? value : 0;
}

int GetGreen(Colour colour) { return static_cast<int>((colour & 0xFF00) / 256); }

int GetBlue(Colour colour) { return static_cast<int>((colour & 0xFF0000) / 65536); }

ArgbColour MakeARGB(int alpha, int red, int green, int blue) {
  return (static_cast<ArgbColour>(alpha & 0xFF) << 24) |
         (static_cast<ArgbColour>(red & 0xFF) << 16) |
         (static_cast<ArgbColour>(green & 0xFF) << 8) | static_cast<ArgbColour>(blue & 0xFF);
}

ArgbColour SetAlpha(ArgbColour colour, int alpha) {
  return (colour & 0x00FFFFFF) | (static_cast<ArgbColour>(alpha & 0xFF) << 24);
}

Colour ShiftColor(Colour colour, int amount, bool scaleBlue, bool avoidExtremes, bool invert) {
  // An amount so large that it gives white one way and black the other
  // would retry for ever: after a few tries the last result stands.
  Colour result = colour;
  for (int attempt = 0; attempt < 4; ++attempt) {
    double red = static_cast<double>(colour & 0xFF) + amount;
    double green = roundEven(static_cast<double>(colour & 0xFF00) / 255.0 + amount);
    double blue;
    if (scaleBlue) {
      int b0 = roundEven(static_cast<double>(colour & 0xFF0000) / 65280.0);
      blue = b0 + (b0 * amount) / 192;
    } else {
      blue = roundEven(static_cast<double>(colour & 0xFF0000) / 65280.0 + amount);
    }
    int r = clampByte(red), g = clampByte(green), b = clampByte(blue);
    if (invert) {
      r = std::abs(255 - r);
      g = std::abs(255 - g);
      b = std::abs(255 - b);
    }
    result = RGB(r, g, b);
    if (!avoidExtremes || (result != 0x000000 && result != 0xFFFFFF)) return result;
    amount = amount == 0 ? 64 : -amount;
  }
  return result;
}

HSL RGBToHSL(int red, int green, int blue) {
  float r = red / 255.0f, g = green / 255.0f, b = blue / 255.0f;
  float max = std::max({r, g, b});
  float min = std::min({r, g, b});
  float l = (max + min) / 2.0f;
  float h = 0.0f, s = 0.0f;
  if (max != min) {
    float d = max - min;
    s = l < 0.5f ? d / (max + min) : d / (2.0f - max - min);
    if (max == r) {
      h = (g - b) / d;
    } else if (max == g) {
      h = 2.0f + (b - r) / d;
    } else {
      h = 4.0f + (r - g) / d;
    }
  }
  HSL out;
  out.hue = static_cast<int>(std::nearbyint(h * 239.0f)) / 6;
  if (out.hue < 0) out.hue += 240;
  out.saturation = static_cast<int>(std::floor(s * 239.0f));
  out.luminance = static_cast<int>(std::floor(l * 239.0f));
  return out;
}

RGBTriple HSLToRGB(const HSL& hsl) {
  float s = hsl.saturation / 239.0f;
  float l = hsl.luminance / 239.0f;
  float rgb[3];
  if (s == 0.0f) {
    rgb[0] = rgb[1] = rgb[2] = l;
  } else {
    float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    float p = 2.0f * l - q;
    float h = hsl.hue / 239.0f;
    float ts[3] = {h + 1.0f / 3.0f, h, h - 1.0f / 3.0f};
    for (int i = 0; i < 3; ++i) {
      float t = ts[i];
      if (t < 0.0f) t += 1.0f;
      if (t > 1.0f) t -= 1.0f;
      if (6.0f * t < 1.0f) {
        rgb[i] = p + (q - p) * 6.0f * t;
      } else if (2.0f * t < 1.0f) {
        rgb[i] = q;
      } else if (3.0f * t < 2.0f) {
        rgb[i] = p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
      } else {
        rgb[i] = p;
      }
    }
  }
  auto channel = [](float v) {
    return std::clamp(static_cast<int>(std::floor(v * 255.0f)), 0, 255);
  };
  return {channel(rgb[0]), channel(rgb[1]), channel(rgb[2])};
}

Colour AdjustLuminance(int percent, Colour colour) {
  HSL hsl = RGBToHSL(GetRed(colour), GetGreen(colour), GetBlue(colour));
  int l = hsl.luminance;
  if (percent >= 0) {
    l += roundEven((239.0 - l) * percent / 100.0);
  } else {
    l -= roundEven(l * std::abs(percent) / 100.0);
    l = std::max(l, 0);
  }
  hsl.luminance = std::min(l, 239);
  RGBTriple rgb = HSLToRGB(hsl);
  return RGB(rgb.red, rgb.green, rgb.blue);
}

Colour ShadeColor(int depth, Colour colour, int pressure) {
  // Whole-number arithmetic with the same rounding: m / 3 and n / 255 never
  // fall exactly half way, so rounding to nearest needs no tie rule.
  const long m = static_cast<long>(depth) * pressure;
  const long k = m >= 0 ? (m + 1) / 3 : -((-m + 1) / 3);
  auto shade = [k](long c) {
    long n = c * (255 - k);
    if (n <= 0) return 0L;
    long q = n / 255, rem = n % 255;
    return std::min(q + (rem * 2 > 255 ? 1 : 0), 255L);
  };
  return RGB(static_cast<int>(shade(GetRed(colour))), static_cast<int>(shade(GetGreen(colour))),
             static_cast<int>(shade(GetBlue(colour))));
}

Colour BlendColour(Colour dst, Colour src, int alpha) {
  auto mix = [alpha](int d, int s) { return (s * alpha + d * (255 - alpha) + 127) / 255; };
  return RGB(mix(GetRed(dst), GetRed(src)), mix(GetGreen(dst), GetGreen(src)),
             mix(GetBlue(dst), GetBlue(src)));
}

}  // namespace vindel::skin
