/*
 * Paints a shaded panel into an image the size of its scene. PaintShadeBox takes the shadow width
 * off the scene size to get the body, fills the ground, then draws in turn the body, the size
 * grip, the text, the drop shadow and the guide lines. The body is a gradient for style 0 and
 * other unlisted styles, or one of three preset fades for styles 1-6. The body painters also set
 * the window region returned in ShadeBoxPainted. The shadow reads the container's picture under
 * the panel and darkens it through per-depth lookup tables kept in static storage.
 */
#include "controls/core/ShadeBoxPaint.h"

#include <algorithm>
#include <array>

#include "controls/core/Draw.h"
#include "controls/core/GdiPlus.h"

namespace vindel::skin {
namespace {

// A fade from one colour to another over a span given as percentages of the height or of the
// width.
struct Band {
  int fromPercent, toPercent;
  Colour from, to;
};

// The colours of one preset: its fade bands, the top row and an optional second row, the bottom
// row, and the side columns.
struct Preset {
  std::vector<Band> bands;
  Colour row0;
  std::optional<Colour> row1;
  Colour rowLast;
  Colour leftColumnOdd, leftColumnEven, rightColumn;  // with MakeRegionLines
};

// Styles 1-2 (dark glass), 3-4 (light-blue glass), 5-6 (grey).
const std::array<Preset, 3>& presets() {
  static const std::array<Preset, 3> table = {{
      {{{0, 50, RGB(95, 106, 135), RGB(58, 64, 78)},
        {50, 70, RGB(18, 19, 32), RGB(22, 23, 24)},
        {70, 100, RGB(22, 23, 24), RGB(150, 161, 243)}},
       RGB(64, 70, 88),
       RGB(110, 116, 130),
       RGB(110, 116, 130),
       RGB(110, 116, 130),
       RGB(64, 70, 88),
       RGB(110, 116, 130)},
      {{{0, 50, RGB(218, 238, 255), RGB(144, 196, 255)},
        {50, 100, RGB(118, 179, 240), RGB(191, 255, 255)}},
       RGB(41, 132, 230),
       RGB(255, 255, 255),
       RGB(109, 169, 238),
       RGB(118, 179, 240),
       RGB(118, 179, 240),
       RGB(118, 179, 240)},
      {{{0, 100, RGB(239, 239, 239), RGB(202, 202, 202)}},
       RGB(249, 249, 249),
       std::nullopt,
       RGB(140, 140, 140),
       RGB(249, 249, 249),
       RGB(249, 249, 249),
       RGB(140, 140, 140)},
  }};
  return table;
}

int bound(int length, int percent) { return FadeSplit(length, percent); }

// ShadeColor of every channel value at one depth and pressure. The shadow
// uses few depths (at most 150) over many pixels, so the tables are made once
// and kept.
using ShadeTable = std::array<std::uint8_t, 256>;

// Tables for depths 0-150 and pressures 0-10 are filled on first use and then kept. Any other pair
// is recomputed into one shared scratch table on every call, so that reference holds only until
// the next such call. Only the red result of ShadeColor is sampled, and the caller applies it to
// all three channels.
const ShadeTable& shadeTable(int depth, int pressure) {
  constexpr int kMaxDepth = 150, kMaxPressure = 10;
  static std::array<std::array<ShadeTable, kMaxDepth + 1>, kMaxPressure + 1> tables;
  static std::array<std::array<bool, kMaxDepth + 1>, kMaxPressure + 1> made{};
  static ShadeTable scratch;
  const bool cached = depth >= 0 && depth <= kMaxDepth && pressure >= 0 && pressure <= kMaxPressure;
  ShadeTable& t = cached ? tables[pressure][depth] : scratch;
  if (!cached || !made[pressure][depth]) {
    for (int c = 0; c < 256; ++c)
      t[c] = static_cast<std::uint8_t>(GetRed(ShadeColor(depth, RGB(c, 0, 0), pressure)));
    if (cached) made[pressure][depth] = true;
  }
  return t;
}

void paintStyle0(Image& out, const ShadeBoxLook& look, int W, int H,
                 std::optional<Region>& region) {
  PaintGradient(out, look, W, H, look.fadeDoublePoint);
  // A frame is drawn only when no region is made and border is set.
  if (!look.makeRegion && look.border) FramePicture(out, W, H, look.borderColor);
  int bottomOffset = 1;
  if (look.makeRegion) {
    // With a region, the bottom line moves up to the second row from the bottom.
    region = ApplyPanelRegion(W, H, true);
    bottomOffset = 2;
  } else {
    // Clears any region left in the caller's variable from an earlier paint.
    region.reset();
  }
  if (look.makeRegionLines) {
    DrawLine(out, 0, 0, W, 0, AdjustLuminance(-20, TranslateColor(look.colorA)));
    DrawLine(out, 0, H - bottomOffset, W, H - bottomOffset,
             AdjustLuminance(-50, TranslateColor(look.colorB)));
  }
}

void paintPreset(Image& out, const ShadeBoxLook& look, int W, int H,
                 std::optional<Region>& region) {
  // The region is set from ApplyPanelRegion whatever makeRegion is; the flag is passed through to
  // it.
  region = ApplyPanelRegion(W, H, look.makeRegion);
  const bool odd = look.style % 2 == 1;
  // Styles 1-2 use entry 0, 3-4 entry 1 and 5-6 entry 2. Odd styles fade down the height and even
  // styles across the width, so style 4 splits its bands at 50 percent of W.
  const Preset& preset = presets()[(look.style - 1) / 2];
  for (const Band& band : preset.bands) {
    if (odd) {
      FadeRect(out, band.from, band.to, 0, bound(H, band.fromPercent), W, bound(H, band.toPercent),
               false);
    } else {
      FadeRect(out, band.from, band.to, bound(W, band.fromPercent), 0, bound(W, band.toPercent), H,
               true);
    }
  }
  DrawLine(out, 0, 0, W, 0, preset.row0);
  if (preset.row1) DrawLine(out, 0, 1, W, 1, *preset.row1);
  DrawLine(out, 0, H - 1, W, H - 1, preset.rowLast);
  if (look.makeRegionLines) {
    DrawLine(out, 0, 1, 0, H - 1, odd ? preset.leftColumnOdd : preset.leftColumnEven);
    DrawLine(out, W - 1, 1, W - 1, H - 1, preset.rightColumn);
  }
}

void paintText(Image& out, const ShadeBoxLook& look, int W, int H) {
  if (look.text.empty()) return;
  // A region doubles the text's distance from the left edge, and a status bar reserves 12 px on
  // the right for the grip.
  int left = look.makeRegion ? look.textFromEdge * 2 : look.textFromEdge;
  Rect box{left, look.textFromTop, W - left - (look.statusBar ? 12 : 0), H - 3};
  Colour colour = look.enabled ? TranslateColor(look.textColor) : TranslateColor(kSysGrayText);
  unsigned align = look.textAlign == 0 ? kDtLeft : look.textAlign == 1 ? kDtCenter : kDtRight;
  // Any value outside 0-2 falls back to left, including the values the line above mapped to right.
  if (look.textAlign < 0 || look.textAlign > 2) align = kDtLeft;
  DrawText(out, look.font, look.text, box, colour, align | kDtNoPrefix | kDtWordBreak);
}

void paintLines(Image& out, const ShadeBoxLines& lines, int W, int H, bool shadow, int s) {
  if (lines.positions.empty()) return;
  Colour c = lines.colour;
  ArgbColour argb = MakeARGB(lines.alpha, GetRed(c), GetGreen(c), GetBlue(c));
  // The far end of each line sits s pixels inside the body's edge when there is a shadow, and 4
  // pixels otherwise.
  int e = shadow ? s : 4;
  for (int p : lines.positions) {
    // With vertical set, each position is a row and the line runs across from column 2; otherwise
    // each position is a column and the line runs down.
    if (lines.vertical) {
      GdiPlusLine(out, 2, p, W - e, p, 1, argb);
    } else {
      GdiPlusLine(out, p, 2, p, H - e, 1, argb);
    }
  }
}

}  // namespace

// Shadow widths outside 0-10 are clamped, so 14 gives 10.
int ShadowWidth(int shadowSize) { return std::clamp(shadowSize, 0, 10); }

void PaintShadeBoxBody(Image& out, const ShadeBoxLook& look, int W, int H,
                       std::optional<Region>& region) {
  if (look.style >= 1 && look.style <= 6) {
    paintPreset(out, look, W, H, region);
  } else {
    paintStyle0(out, look, W, H, region);
  }
}

void PaintSizeGrip(Image& out, int W, int H, Colour colorB) {
  // The six dots form a triangle of three, two and one in the bottom-right corner. Each dot is a
  // 2-px white stroke, and its darker stroke, one pixel up and left, is drawn in a second pass so
  // it lies over the whites.
  static constexpr std::array<std::pair<int, int>, 6> kDots = {
      {{2, 2}, {6, 2}, {10, 2}, {2, 6}, {6, 6}, {2, 10}}};
  Colour dark = AdjustLuminance(-20, TranslateColor(colorB));
  for (auto [a, b] : kDots) {
    DrawLine(out, W - a, H - b, W - a - 1, H - b - 1, RGB(255, 255, 255), 2);
  }
  for (auto [a, b] : kDots) {
    DrawLine(out, W - a - 1, H - b - 1, W - a - 2, H - b - 2, dark, 2);
  }
}

void PaintShadow(Image& out, int W, int H, int s, int pressure, const Image* container,
                 Point position, Colour ground) {
  // No shadow is drawn for a zero or negative width.
  if (s <= 0) return;
  const int W1 = W + s, H1 = H + s;
  // What lies under the two bands, as it was before the panel drew: the
  // container's picture where it has one, else the ground.
  const Rect bottomStrip{0, H, W1, H1}, rightStrip{W, 0, W1, H};
  // Ground comes first, then the container's picture is copied over it where there is one.
  out.fillRect(bottomStrip, ground);
  out.fillRect(rightStrip, ground);
  if (container) {
    out.copyFrom(*container, position.x, position.y + H, W1, s, 0, H);
    out.copyFrom(*container, position.x + W, position.y, s, H, W, 0);
  }
  if (container) container->flush();
  const std::uint32_t groundPixel = ToPixel(ground);
  // Pixels outside the container, or every pixel when there is none, read as the ground; container
  // pixels are made opaque.
  auto under = [&](int x, int y) {
    int cx = position.x + x, cy = position.y + y;
    if (!container || cx < 0 || cy < 0 || cx >= container->width() || cy >= container->height()) {
      return groundPixel;
    }
    return container->at(cx, cy) | 0xFF000000u;
  };
  auto shadeOf = [pressure](std::uint32_t p, int depth) {
    const ShadeTable& t = shadeTable(depth, pressure);
    return 0xFF000000u | (static_cast<std::uint32_t>(t[(p >> 16) & 0xFF]) << 16) |
           (static_cast<std::uint32_t>(t[(p >> 8) & 0xFF]) << 8) | t[p & 0xFF];
  };
  // The per-pixel writes below sit between out.flush() and out.markDirty().
  out.flush();
  auto put = [&](int x, int y, int depth, bool shade) {
    if (x < 0 || y < 0 || x >= out.width() || y >= out.height()) return;
    std::uint32_t c = under(x, y);
    out.put(x, y, shade ? shadeOf(c, depth) : c);
  };
  // Right band: darkest next to the panel, fading toward the outer edge and
  // toward the top; the container shows through its first four rows.
  for (int i = 1; i <= s; ++i) {
    int x = W1 - i;
    for (int y = 0; y < H1; ++y) {
      if (y <= 3) {
        put(x, y, 0, false);
      } else if (y <= 7) {
        // Example with s = 5 and H = 100, so H1 = 105: depth rises by 3 * i per row over rows 4-7,
        // stays at 15 * i until row 99, then falls over the last five rows. The test on i + y
        // leaves the lower outer corner unshaded, giving the band a slanted end.
        put(x, y, 3 * i * (y - 3), i + y <= H1);
      } else if (y < H1 - 5) {
        put(x, y, 15 * i, i + y <= H1);
      } else {
        put(x, y, 3 * i * (H1 - y), i + y <= H1 + 3);
      }
    }
  }
  // Bottom band, drawn last where the two meet; beyond its end the right
  // band stays.
  for (int i = 1; i <= s; ++i) {
    int y = H1 - i;
    for (int x = 0; x <= W1 - 5; ++x) {
      if (x <= 3) {
        put(x, y, 0, false);
      } else if (x <= 7) {
        // Over columns 4-7, depth rises from 3 * i to 12 * i. Past column 7, a pixel is shaded
        // only while i + x <= W1, and columns beyond W1 - 5 are not touched.
        put(x, y, i * (3 * x - 9), true);
      } else if (i + x <= W1) {
        put(x, y, 15 * i, true);
      }
    }
  }
  out.markDirty();
}

ShadeBoxPainted PaintShadeBox(Image& out, const ShadeBoxLook& look, const ShadeBoxLines& lines,
                              const ShadeBoxScene& scene) {
  ShadeBoxPainted result;
  const int s = look.shadow ? ShadowWidth(look.shadowSize) : 0;
  // Example: a 200 x 100 scene with shadowSize 14 gives s = 10 and a 190 x 90 body; a scene
  // smaller than s gives a zero-sized body.
  const int W = std::max(scene.width - s, 0), H = std::max(scene.height - s, 0);
  result.paintWidth = W;
  result.paintHeight = H;
  result.shadowSize = s;
  if (out.width() != scene.width || out.height() != scene.height) {
    // The image is reallocated at the scene's size when the sizes differ, keeping its scale.
    out = Image(scene.width, scene.height, out.scale());
  }
  // The ground shows where nothing else draws: beside the body, and in a
  // body without a fade.
  const bool bodyCovered =
      (look.style >= 1 && look.style <= 6) || (look.fadeType >= 0 && look.fadeType <= 2);
  // When the body's own painting covers it, only the strips to the right of and below the body
  // take the ground; otherwise the whole image does.
  if (bodyCovered) {
    out.fillRect({W, 0, scene.width, scene.height}, scene.ground);
    out.fillRect({0, H, W, scene.height}, scene.ground);
  } else {
    out.fill(scene.ground);
  }
  PaintShadeBoxBody(out, look, W, H, result.region);
  if (look.statusBar && scene.windowNormal) PaintSizeGrip(out, W, H, look.colorB);
  paintText(out, look, W, H);
  if (look.shadow) {
    // Pressure is clamped to 1-10, and depths here never exceed 15 * 10 = 150, so every shadow
    // lookup hits the cached tables.
    PaintShadow(out, W, H, s, std::clamp(look.shadowPressure, 1, 10), scene.container,
                scene.position, scene.ground);
  }
  // The lines come last so they lie over the shadow and the text.
  paintLines(out, lines, W, H, look.shadow, s);
  return result;
}

}  // namespace vindel::skin
