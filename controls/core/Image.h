#pragma once

// Off-screen pictures and window regions of the skinned controls.
//
// Every control composes its look on an Image (an ARGB32 cairo image
// surface) and the widget only copies that picture to the screen. The
// helpers write pixels straight into the surface data where they work per
// pixel; cairo is used for anti-aliased shapes and text.
//
// Sizes and coordinates are logical pixels. An image made for a screen
// scale of 2 has twice as many device pixels each way: cairo draws text,
// curves and pictures on it at the full resolution, and the per-pixel
// helpers cover each logical pixel with a square of scale x scale device
// pixels, so a one-pixel line stays exactly that many device pixels wide.

#include <cairomm/context.h>
#include <cairomm/region.h>
#include <cairomm/surface.h>

#include <cstdint>
#include <vector>

#include "controls/core/Colour.h"

namespace vindel::skin {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// A rectangle with right and bottom exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const Rect&) const = default;
};

class Image {
 public:
  Image();  // 0 x 0
  Image(int width, int height, int scale = 1);
  // Adopts a surface at scale 1 (any format is converted to ARGB32).
  explicit Image(const Cairo::RefPtr<Cairo::ImageSurface>& surface);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // Device pixels per logical pixel, each way.
  int scale() const { return scale_; }
  int deviceWidth() const { return width_ * scale_; }
  int deviceHeight() const { return height_ * scale_; }

  // The surface carries the scale as its device scale, so a context on it
  // (or a pattern of it) works in logical pixels.
  Cairo::RefPtr<Cairo::ImageSurface> surface() const { return surface_; }
  Cairo::RefPtr<Cairo::Context> context() const;

  // Colour of a pixel as 0x00BBGGRR (un-premultiplied); 0 outside. At a
  // scale above 1 this reads the top-left device pixel of the logical one.
  Colour pixel(int x, int y) const;
  // Alpha of a pixel, 0..255; 0 outside.
  int alpha(int x, int y) const;
  // The same of one device pixel.
  Colour devicePixel(int x, int y) const;
  int deviceAlpha(int x, int y) const;
  // Sets an opaque pixel; outside is ignored.
  void setPixel(int x, int y, Colour colour);
  void fill(Colour colour);
  void fillRect(const Rect& rect, Colour colour);
  // Makes every pixel fully transparent.
  void clear();

  // Copies the rectangle (sx, sy, w, h) of source to (dx, dy), clipped to
  // both pictures. A source of another scale is resampled to this one's,
  // nearest device pixel first.
  void copyFrom(const Image& source, int sx, int sy, int w, int h, int dx, int dy);
  // Copies all of source to (dx, dy).
  void copyFrom(const Image& source, int dx = 0, int dy = 0);
  // Blends source onto this picture with a constant alpha 0..255 and no
  // per-pixel alpha (both pictures the same size; the overlap otherwise).
  void blendFrom(const Image& source, int alpha);
  // Deep copy.
  Image clone() const;
  // The device pixels of `pixels` (a scale-1 picture) as a picture of the
  // given scale: width / scale x height / scale logical pixels.
  static Image FromDevicePixels(const Image& pixels, int scale);

  // Raw access for the per-pixel helpers: flush() before reading or
  // writing, markDirty() after writing.
  void flush() const;
  void markDirty();
  // A row of device pixels (deviceWidth() of them), for work that treats
  // every device pixel alike.
  std::uint32_t* row(int deviceY) { return data_ + static_cast<long>(deviceY) * stride_; }
  const std::uint32_t* row(int deviceY) const {
    return data_ + static_cast<long>(deviceY) * stride_;
  }
  // Logical pixels in the surface's own pixel format, unchecked: the value
  // of one (its top-left device pixel), and writes that cover whole logical
  // pixels.
  std::uint32_t at(int x, int y) const { return row(y * scale_)[x * scale_]; }
  void put(int x, int y, std::uint32_t p) { putSpan(y, x, x + 1, p); }
  void putSpan(int y, int x0, int x1, std::uint32_t p);
  void putPixels(int y, int x0, const std::uint32_t* pixels, int count);

  // The device pixels, at the image's own size.
  bool writePng(const std::string& path) const;

 private:
  Cairo::RefPtr<Cairo::ImageSurface> surface_;
  int width_ = 0;
  int height_ = 0;
  int scale_ = 1;
  int stride_ = 0;  // in pixels
  std::uint32_t* data_ = nullptr;
};

// Pixel value of an opaque colour in the surface's native ARGB32 layout.
inline std::uint32_t ToPixel(Colour c) {
  return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline Colour FromPixel(std::uint32_t p) {
  return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

// A window region: the pixels in which a control paints and takes the mouse.
// Kept as sorted horizontal spans per row, which is all the shapes of the
// controls need.
class Region {
 public:
  Region() = default;

  static Region FromRect(const Rect& rect);
  // A rounded rectangle region as the controls' shapes are given: it covers
  // [left, right - 1) x [top, bottom - 1) (the last column and row of the
  // rectangle stay outside) with corners cut by an ellipse of ew x eh whose
  // outermost pixels touch the edges.
  static Region RoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                          int ellipseHeight);
  // A polygon with the winding fill rule; a pixel belongs to it when its
  // centre lies inside.
  static Region Polygon(const std::vector<Point>& points);

  // Adds the pixels of another region.
  void unite(const Region& other);

  bool empty() const;
  bool contains(int x, int y) const;
  Rect bounds() const;
  void offset(int dx, int dy);

  // The spans of one row, [x0, x1) pairs.
  struct Span {
    int x0, x1;
    bool operator==(const Span&) const = default;
  };
  struct Row {
    int y;
    std::vector<Span> spans;
    bool operator==(const Row&) const = default;
  };
  const std::vector<Row>& rows() const { return rows_; }

  Cairo::RefPtr<Cairo::Region> toCairo() const;
  // Adds the region to the context's path (for clipping).
  void appendPath(const Cairo::RefPtr<Cairo::Context>& cr) const;

  bool operator==(const Region&) const = default;

 private:
  std::vector<Row> rows_;  // sorted by y, no empty rows
  void addSpan(int y, int x0, int x1);
  const Row* findRow(int y) const;
};

// Paints with a 1 x 1 brush the pixels of the region that touch a pixel
// outside it (the eight neighbours count).
void FrameRegion(Image& image, const Region& region, Colour colour);

// Makes every pixel outside the region fully transparent.
void ClipToRegion(Image& image, const Region& region);

}  // namespace vindel::skin
