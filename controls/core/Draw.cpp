/*
 * Draws into an Image in software: two-colour and four-corner gradient fills, lines and polylines,
 * rectangles, regions, rounded rectangles and focus rectangles. The gradients and corner smoothing
 * take pixels of the form 0xFFRRGGBB and write them straight into rows between image.flush() and
 * image.markDirty(). The other shapes and straight one-pixel lines go through image.fillRect with
 * a Colour. Channels are read with GetRed, GetGreen and GetBlue, so a system colour has to go
 * through TranslateColor before it is passed in.
 */
#include "controls/core/Draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace vindel::skin {
namespace {

// Each channel times 256 (16-bit fixed point), so interpolation keeps fractions until lerp16
// shifts back to 8 bits.
struct Channels16 {
  long r, g, b;
};

Channels16 split16(Colour c) { return {GetRed(c) * 256L, GetGreen(c) * 256L, GetBlue(c) * 256L}; }

// The 8-bit channel at step i of n (0..n) between two 16-bit values.
inline std::uint32_t lerp16(long from, long to, long i, long n) {
  // n is the last step index; n of 0 (a fade one pixel long) gives the start value. Example: 0 to
  // 255 is 0 to 65280; with n = 3 and i = 1 that gives 21760, and 21760 >> 8 is 85.
  long v = n > 0 ? from + (to - from) * i / n : from;
  return static_cast<std::uint32_t>(std::clamp(v, 0L, 0xFFFFL) >> 8);
}

// The pixel layout puts red in bits 16..23, the opposite end from a Colour, where red is the low
// byte.
inline std::uint32_t pixelAt(const Channels16& f, const Channels16& t, long i, long n) {
  return 0xFF000000u | (lerp16(f.r, t.r, i, n) << 16) | (lerp16(f.g, t.g, i, n) << 8) |
         lerp16(f.b, t.b, i, n);
}

struct Clip {
  int x0, y0, x1, y1;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// May return an inverted box when the rectangle lies off the image; callers test empty() before
// using it.
Clip clipTo(const Image& image, int left, int top, int right, int bottom) {
  return {std::max(left, 0), std::max(top, 0), std::min(right, image.width()),
          std::min(bottom, image.height())};
}

// Single-pixel writes outside the image are dropped, so thick or clipped lines need no bounds
// checks of their own.
void putPixel(Image& image, int x, int y, std::uint32_t p) {
  if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.put(x, y, p);
}

}  // namespace

void FadeRect(Image& image, Colour from, Colour to, int left, int top, int right, int bottom,
              bool horizontal) {
  // An empty or inverted rectangle draws nothing, before any clipping or flush.
  if (right <= left || bottom <= top) return;
  Clip c = clipTo(image, left, top, right, bottom);
  if (c.empty()) return;
  Channels16 f = split16(from), t = split16(to);
  // flush before writing rows directly and markDirty after, the same bracket every direct-pixel
  // routine here uses.
  image.flush();
  if (horizontal) {
    // The step count comes from the unclipped width and the index from x - left, so a clipped fade
    // keeps the colours of the full one. Example: left -5, right 5 gives n = 9, and x = 0 is step
    // 5.
    long n = right - left - 1;
    std::vector<std::uint32_t> line(c.x1 - c.x0);
    // A horizontal fade is the same in every row, so one row is built and copied down.
    for (int x = c.x0; x < c.x1; ++x) line[x - c.x0] = pixelAt(f, t, x - left, n);
    for (int y = c.y0; y < c.y1; ++y) image.putPixels(y, c.x0, line.data(), c.x1 - c.x0);
  } else {
    long n = bottom - top - 1;
    // A vertical fade gives each row a single colour, written as one span.
    for (int y = c.y0; y < c.y1; ++y) image.putSpan(y, c.x0, c.x1, pixelAt(f, t, y - top, n));
  }
  image.markDirty();
}

// Example: length 200 at 37.5 percent gives 75.
int FadeSplit(int length, double percent) {
  return static_cast<int>(std::nearbyint(length * percent / 100.0));
}

// Fades a to b up to split, then b back to a, so both outer edges are a and the seam is b.
void FadeDouble(Image& image, Colour a, Colour b, int width, int height, bool horizontal,
                int split) {
  if (horizontal) {
    FadeRect(image, a, b, 0, 0, split, height, true);
    FadeRect(image, b, a, split, 0, width, height, true);
  } else {
    FadeRect(image, a, b, 0, 0, width, split, false);
    FadeRect(image, b, a, 0, split, width, height, false);
  }
}

void FadeCorners(Image& image, Colour topLeft, Colour topRight, Colour bottomLeft,
                 Colour bottomRight, int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  int w1 = right - left - 1, h1 = bottom - top - 1;
  // A rectangle one pixel wide or high has no area: it becomes the fade
  // along its length between the corners at its ends.
  if (w1 == 0) {
    FadeRect(image, topLeft, bottomLeft, left, top, right, bottom, false);
    return;
  }
  if (h1 == 0) {
    FadeRect(image, topLeft, topRight, left, top, right, bottom, true);
    return;
  }
  Clip c = clipTo(image, left, top, right, bottom);
  if (c.empty()) return;
  // Corner order tl, tr, br, bl (indices 0..3), unlike the argument order, where bottom-left comes
  // before bottom-right.
  const Colour corner[4] = {topLeft, topRight, bottomRight, bottomLeft};
  std::int64_t ch[4][3];
  for (int i = 0; i < 4; ++i) {
    ch[i][0] = GetRed(corner[i]) * 256;
    ch[i][1] = GetGreen(corner[i]) * 256;
    ch[i][2] = GetBlue(corner[i]) * 256;
  }
  // Each 16-bit channel is N / D with D = w1 * h1 and N linear in x. A run
  // starts from the exact value and steps in floating point; half of 1 / D
  // added at the start keeps a value that lands on a whole step from being
  // cut one below (the steps' error stays far smaller).
  const std::int64_t D = static_cast<std::int64_t>(w1) * h1;
  const double invD = 1.0 / static_cast<double>(D);
  auto toByte = [](double v) {
    return static_cast<std::uint32_t>(std::clamp(static_cast<int>(v), 0, 0xFFFF)) >> 8;
  };
  image.flush();
  // Indexed by absolute x, so a run writes out[x] without subtracting the clip start.
  std::vector<std::uint32_t> out(c.x1);
  for (int y = c.y0; y < c.y1; ++y) {
    const std::int64_t dy = y - top;
    // On or above the diagonal from top-right to bottom-left the triangle
    // (TL, TR, BL) shows, below it (TR, BR, BL).
    const std::int64_t yy = dy * w1;
    // A pixel (dx, dy) is in the upper triangle when dx * h1 + dy * w1 <= D. Example: w1 10, h1 5,
    // so D is 50; at dy 2, yy is 20 and split is 30 / 5 = 6, so dx 0..6 are upper and dx 7 gives
    // 35 + 20 > 50.
    const std::int64_t split = yy <= D ? (D - yy) / h1 : -1;  // last upper x - left
    auto run = [&](int x0, int x1, bool upper) {
      if (x0 >= x1) return;
      double v[3], step[3];
      for (int k = 0; k < 3; ++k) {
        const std::int64_t dx = x0 - left;
        std::int64_t n, stepN;
        if (upper) {
          // c0 + (c1 - c0) u + (c3 - c0) v
          stepN = (ch[1][k] - ch[0][k]) * h1;
          // With u = dx / w1 and v = dy / h1, multiplying by D = w1 * h1 keeps the numerator
          // whole: c0 * D + (c1 - c0) * dx * h1 + (c3 - c0) * dy * w1.
          n = ch[0][k] * D + stepN * dx + (ch[3][k] - ch[0][k]) * dy * w1;
        } else {
          // c2 + (c3 - c2)(1 - u) + (c1 - c2)(1 - v)
          stepN = -(ch[3][k] - ch[2][k]) * h1;
          // Mirrored from the bottom-right corner: the distances used are w1 - dx and h1 - dy, and
          // stepping x right moves the value away from c3.
          n = ch[2][k] * D + (ch[3][k] - ch[2][k]) * (w1 - dx) * h1 +
              (ch[1][k] - ch[2][k]) * (h1 - dy) * w1;
        }
        // The quotient and remainder are split before converting to double, so large numerators
        // keep their whole part exactly.
        v[k] = static_cast<double>(n / D) + (static_cast<double>(n % D) + 0.5) * invD;
        step[k] = static_cast<double>(stepN) * invD;
      }
      for (int x = x0; x < x1; ++x) {
        out[x] = 0xFF000000u | (toByte(v[0]) << 16) | (toByte(v[1]) << 8) | toByte(v[2]);
        v[0] += step[0];
        v[1] += step[1];
        v[2] += step[2];
      }
    };
    // Clamped to the clip, so the upper run can be empty (split of -1) or cover the whole row.
    const int upperEnd = static_cast<int>(std::clamp<std::int64_t>(left + split + 1, c.x0, c.x1));
    run(c.x0, upperEnd, true);
    run(upperEnd, c.x1, false);
    // Only the clipped part of the row is copied out.
    image.putPixels(y, c.x0, out.data() + c.x0, c.x1 - c.x0);
  }
  image.markDirty();
}

// A 5 by 5 rounded rectangle inset to start at x = 2 and end at width - 1.
Region PanelRegion(int width, int height) {
  return Region::RoundRect(2, 0, width - 1, height, 5, 5);
}

std::optional<Region> ApplyPanelRegion(int width, int height, bool on) {
  if (!on) return std::nullopt;
  return PanelRegion(width, height);
}

// Each of the eight pixels next to a corner takes the colour of the pixel one further along the
// same edge, made opaque. With tab set, the two top-right targets move one pixel to the right. A
// copy whose target or source falls outside the image is skipped.
void SmoothCorners(Image& image, int width, int height, bool tab) {
  struct Copy {
    int tx, ty, sx, sy;
  };
  const int W = width, H = height;
  const Copy copies[8] = {
      {1, 2, 1, 3},
      {2, 1, 3, 1},
      {tab ? W - 3 : W - 4, 1, W - 5, 1},
      {tab ? W - 2 : W - 3, 2, W - 3, 3},
      {W - 3, H - 4, W - 3, H - 5},
      {W - 4, H - 3, W - 5, H - 3},
      {1, H - 4, 1, H - 5},
      {2, H - 3, 3, H - 3},
  };
  image.flush();
  auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height();
  };
  for (const Copy& c : copies) {
    if (inside(c.tx, c.ty) && inside(c.sx, c.sy)) {
      image.put(c.tx, c.ty, image.at(c.sx, c.sy) | 0xFF000000u);
    }
  }
  image.markDirty();
}

void DrawLine(Image& image, int x1, int y1, int x2, int y2, Colour colour, int penWidth) {
  // A zero-length line draws nothing, not even its start point.
  if (x1 == x2 && y1 == y2) return;
  // Straight one-pixel lines are rectangles one pixel thick.
  if (penWidth <= 1 && y1 == y2) {
    // Covers x1 and stops before x2 whichever way the line runs. Example: x1 5, x2 2 fills 3..5;
    // x1 2, x2 5 fills 2..4.
    image.fillRect({std::min(x1, x2 + 1), y1, std::max(x1 + 1, x2), y1 + 1}, colour);
    return;
  }
  if (penWidth <= 1 && x1 == x2) {
    image.fillRect({x1, std::min(y1, y2 + 1), x1 + 1, std::max(y1 + 1, y2)}, colour);
    return;
  }
  std::uint32_t p = ToPixel(colour);
  image.flush();
  auto stamp = [&](int x, int y) {
    if (penWidth <= 1) {
      putPixel(image, x, y, p);
      return;
    }
    // A square pen around the point: width 3 covers offsets -1..1, and width 4 covers -2..1, one
    // more pixel up and to the left.
    int from = -(penWidth / 2);
    for (int dy = from; dy < from + penWidth; ++dy) {
      for (int dx = from; dx < from + penWidth; ++dx) putPixel(image, x + dx, y + dy, p);
    }
  };
  // Bresenham's integer line, with dy kept negative so that one error term handles all eight
  // directions.
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  // The end point is not drawn, as a pen moving to it leaves it for the
  // next segment.
  while (x != x2 || y != y2) {
    stamp(x, y);
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  image.markDirty();
}

// Each segment leaves out its end point and the next segment starts on it, so joints are drawn
// once. The final point is left undrawn, which is why callers end a run one pixel past the last
// pixel they want.
void DrawPolyline(Image& image, std::initializer_list<Point> points, Colour colour, int penWidth) {
  const Point* prev = nullptr;
  for (const Point& pt : points) {
    if (prev) DrawLine(image, prev->x, prev->y, pt.x, pt.y, colour, penWidth);
    prev = &pt;
  }
}

// The pen draws four one-pixel edges inside the rectangle (right - 1 and bottom - 1 are the last
// column and row), over the brush fill.
void DrawRectangle(Image& image, const Rect& rect, std::optional<Colour> pen,
                   std::optional<Colour> brush) {
  if (rect.empty()) return;
  if (brush) image.fillRect(rect, *brush);
  if (pen) {
    int l = rect.left, t = rect.top, r = rect.right - 1, b = rect.bottom - 1;
    image.fillRect({l, t, r + 1, t + 1}, *pen);
    image.fillRect({l, b, r + 1, b + 1}, *pen);
    image.fillRect({l, t, l + 1, b + 1}, *pen);
    image.fillRect({r, t, r + 1, b + 1}, *pen);
  }
}

// Each span fills x0 up to, but not including, x1 on its row.
void FillRegion(Image& image, const Region& region, Colour colour) {
  for (const Region::Row& row : region.rows()) {
    for (const Region::Span& s : row.spans) image.fillRect({s.x0, row.y, s.x1, row.y + 1}, colour);
  }
}

void DrawRoundRect(Image& image, const Rect& rect, int ellipseWidth, int ellipseHeight,
                   std::optional<Colour> pen, std::optional<Colour> brush) {
  Region region =
      Region::RoundRect(rect.left, rect.top, rect.right, rect.bottom, ellipseWidth, ellipseHeight);
  // Fill first, so the outline drawn after stays on top.
  if (brush) FillRegion(image, region, *brush);
  if (pen) FrameRegion(image, region, *pen);
}

void DrawEllipse(Image& image, const Rect& rect, std::optional<Colour> pen,
                 std::optional<Colour> brush) {
  // A round rectangle whose corner ellipse is as large as the whole rectangle.
  DrawRoundRect(image, rect, rect.width(), rect.height(), pen, brush);
}

void DrawFocusRect(Image& image, const Rect& rect) {
  if (rect.empty()) return;
  image.flush();
  // Works in device pixels: each logical pixel is an s by s block, and each device pixel in it is
  // inverted.
  const int s = image.scale();
  auto invert = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
    for (int dy = 0; dy < s; ++dy) {
      std::uint32_t* r = image.row(y * s + dy) + x * s;
      // XOR flips the colour bits and keeps alpha, so drawing the same focus rectangle twice
      // restores the image.
      for (int dx = 0; dx < s; ++dx) r[dx] ^= 0x00FFFFFFu;
    }
  };
  int l = rect.left, t = rect.top, r = rect.right - 1, b = rect.bottom - 1;
  // Walk the outline once, so each pixel is inverted exactly once.
  std::vector<Point> outline;
  for (int x = l; x <= r; ++x) outline.push_back({x, t});
  for (int y = t + 1; y <= b; ++y) outline.push_back({r, y});
  // For a one-row rectangle, the bottom row would repeat the top one; the guard keeps it from
  // being inverted twice.
  if (b > t) {
    for (int x = r - 1; x >= l; --x) outline.push_back({x, b});
  }
  if (r > l) {
    // The same for a one-column rectangle's left edge, and the loop stops above t so the top-left
    // corner is listed once.
    for (int y = b - 1; y > t; --y) outline.push_back({l, y});
  }
  // Every second pixel along the outline, starting at the top-left, gives the dotted look.
  for (size_t i = 0; i < outline.size(); i += 2) invert(outline[i].x, outline[i].y);
  image.markDirty();
}

}  // namespace vindel::skin
