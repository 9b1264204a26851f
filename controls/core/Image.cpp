/*
 * Image wraps a cairo ARGB32 surface of width * scale by height * scale device pixels, holding
 * premultiplied words. Logical-pixel calls such as pixel, setPixel, fillRect and putSpan work on
 * blocks of scale by scale device pixels, while the device calls address raw words. The public
 * calls that touch words directly flush before and mark dirty after, so cairo drawing and pointer
 * writes see each other's changes. Region is a list of rows sorted by y, each a sorted list of
 * separate half-open spans. FrameRegion and ClipToRegion apply a Region to an Image, and toCairo
 * and appendPath hand it to cairo.
 */
#include "controls/core/Image.h"

#include <algorithm>
#include <cmath>

namespace vindel::skin {

Image::Image() : Image(0, 0) {}

Image::Image(int width, int height, int scale)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), scale_(std::max(scale, 1)) {
  surface_ = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, width_ * scale_, height_ * scale_);
  // cairomm 1.14 has no wrapper for the device scale.
  if (scale_ > 1) cairo_surface_set_device_scale(surface_->cobj(), scale_, scale_);
  // cairo gives the stride in bytes. ARGB32 rows are whole 32-bit words, so it is kept here in
  // words.
  stride_ = surface_->get_stride() / 4;
  data_ = reinterpret_cast<std::uint32_t*>(surface_->get_data());
}

Image::Image(const Cairo::RefPtr<Cairo::ImageSurface>& surface)
    : Image(surface->get_width(), surface->get_height()) {
  // An ARGB32 surface is copied word for word at scale 1. Other formats are converted by cairo,
  // with SOURCE so that the new image is replaced rather than blended.
  if (surface->get_format() == Cairo::FORMAT_ARGB32) {
    surface->flush();
    const unsigned char* src = surface->get_data();
    int srcStride = surface->get_stride();
    for (int y = 0; y < height_; ++y) {
      std::copy_n(reinterpret_cast<const std::uint32_t*>(src + y * srcStride), width_, row(y));
    }
    markDirty();
  } else {
    auto cr = context();
    cr->set_source(surface, 0, 0);
    cr->set_operator(Cairo::OPERATOR_SOURCE);
    cr->paint();
  }
}

// Each call makes a fresh context with the default state, but the surface's device scale still
// makes user units logical pixels.
Cairo::RefPtr<Cairo::Context> Image::context() const { return Cairo::Context::create(surface_); }

void Image::flush() const { surface_->flush(); }

void Image::markDirty() { surface_->mark_dirty(); }

namespace {

// Undoes premultiplication and reorders the channels to 0x00BBGGRR. For example, p = 0x80400000
// has a = 128 and red (64 * 255 + 64) / 128 = 128, giving 0x000080. Alpha 0 and 255 skip the
// division.
Colour unpremultiplied(std::uint32_t p) {
  int a = static_cast<int>(p >> 24);
  if (a == 255 || a == 0) return FromPixel(p);
  auto un = [a](std::uint32_t c) { return std::min(255u, (c * 255u + a / 2) / a); };
  return un((p >> 16) & 0xFF) | (un((p >> 8) & 0xFF) << 8) | (un(p & 0xFF) << 16);
}

}  // namespace

Colour Image::pixel(int x, int y) const {
  // Reads outside the picture return 0 instead of failing.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  flush();
  return unpremultiplied(at(x, y));
}

int Image::alpha(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  flush();
  return static_cast<int>(at(x, y) >> 24);
}

Colour Image::devicePixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= deviceWidth() || y >= deviceHeight()) return 0;
  flush();
  return unpremultiplied(row(y)[x]);
}

int Image::deviceAlpha(int x, int y) const {
  if (x < 0 || y < 0 || x >= deviceWidth() || y >= deviceHeight()) return 0;
  flush();
  return static_cast<int>(row(y)[x] >> 24);
}

// There is no bounds check; callers clip first. For example, at scale 2 with y = 3, x0 = 1 and x1
// = 4, this fills device rows 6 and 7 over columns 2 to 7.
void Image::putSpan(int y, int x0, int x1, std::uint32_t p) {
  for (int dy = y * scale_; dy < (y + 1) * scale_; ++dy)
    std::fill(row(dy) + x0 * scale_, row(dy) + x1 * scale_, p);
}

void Image::putPixels(int y, int x0, const std::uint32_t* pixels, int count) {
  if (scale_ == 1) {
    std::copy_n(pixels, count, row(y) + x0);
    return;
  }
  // The first device row is widened pixel by pixel, then copied to the remaining scale - 1 rows of
  // the block.
  std::uint32_t* first = row(y * scale_) + x0 * scale_;
  for (int i = 0; i < count; ++i) std::fill_n(first + i * scale_, scale_, pixels[i]);
  for (int dy = 1; dy < scale_; ++dy)
    std::copy_n(first, count * scale_, row(y * scale_ + dy) + x0 * scale_);
}

void Image::setPixel(int x, int y, Colour colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  flush();
  put(x, y, ToPixel(colour));
  markDirty();
}

void Image::fill(Colour colour) { fillRect({0, 0, width_, height_}, colour); }

void Image::fillRect(const Rect& rect, Colour colour) {
  int x0 = std::max(rect.left, 0), x1 = std::min(rect.right, width_);
  int y0 = std::max(rect.top, 0), y1 = std::min(rect.bottom, height_);
  // A rectangle that clips to nothing returns before the flush.
  if (x0 >= x1 || y0 >= y1) return;
  flush();
  std::uint32_t p = ToPixel(colour);
  for (int y = y0; y < y1; ++y) putSpan(y, x0, x1, p);
  markDirty();
}

void Image::clear() {
  flush();
  for (int y = 0; y < deviceHeight(); ++y) std::fill_n(row(y), deviceWidth(), 0u);
  markDirty();
}

void Image::copyFrom(const Image& source, int sx, int sy, int w, int h, int dx, int dy) {
  // Clip against the source, then against this picture.
  if (sx < 0) {
    w += sx;
    dx -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    dy -= sy;
    sy = 0;
  }
  if (dx < 0) {
    w += dx;
    sx -= dx;
    dx = 0;
  }
  if (dy < 0) {
    h += dy;
    sy -= dy;
    dy = 0;
  }
  // The width and height are then cut so that they fit in both the source and this picture.
  w = std::min({w, source.width_ - sx, width_ - dx});
  h = std::min({h, source.height_ - sy, height_ - dy});
  if (w <= 0 || h <= 0) return;
  source.flush();
  flush();
  const int ss = source.scale_, ds = scale_;
  if (ss == ds) {
    // With equal scales, whole device rows are copied.
    for (int y = 0; y < h * ds; ++y)
      std::copy_n(source.row(sy * ss + y) + sx * ss, w * ds, row(dy * ds + y) + dx * ds);
  } else {
    // Each device pixel takes the source's device pixel at the same place.
    for (int y = 0; y < h * ds; ++y) {
      // Nearest sampling. For example, from scale 1 into scale 2, device rows 0 and 1 both read
      // the source row sy.
      const std::uint32_t* from = source.row(sy * ss + y * ss / ds);
      std::uint32_t* to = row(dy * ds + y) + dx * ds;
      for (int x = 0; x < w * ds; ++x) to[x] = from[sx * ss + x * ss / ds];
    }
  }
  markDirty();
}

void Image::copyFrom(const Image& source, int dx, int dy) {
  copyFrom(source, 0, 0, source.width_, source.height_, dx, dy);
}

// Mixes all four premultiplied bytes, alpha included, as (s * a + d * (255 - a) + 127) / 255. For
// example, s = 255, d = 0 and a = 128 gives 128. Alpha 0 leaves this picture unchanged.
void Image::blendFrom(const Image& source, int alpha) {
  alpha = std::clamp(alpha, 0, 255);
  if (alpha == 0) return;
  // A source of another scale is first resampled into a temporary image of this scale.
  if (source.scale_ != scale_) {
    Image same(source.width_, source.height_, scale_);
    same.copyFrom(source);
    blendFrom(same, alpha);
    return;
  }
  // Only the overlap of the two pictures, aligned at the top-left, is blended.
  int w = std::min(width_, source.width_) * scale_, h = std::min(height_, source.height_) * scale_;
  source.flush();
  flush();
  const std::uint32_t a = static_cast<std::uint32_t>(alpha), na = 255 - a;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* s = source.row(y);
    std::uint32_t* d = row(y);
    for (int x = 0; x < w; ++x) {
      std::uint32_t out = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t sc = (s[x] >> shift) & 0xFF, dc = (d[x] >> shift) & 0xFF;
        out |= ((sc * a + dc * na + 127) / 255) << shift;
      }
      d[x] = out;
    }
  }
  markDirty();
}

Image Image::clone() const {
  Image copy(width_, height_, scale_);
  copy.copyFrom(*this);
  return copy;
}

Image Image::FromDevicePixels(const Image& pixels, int scale) {
  scale = std::max(scale, 1);
  // The sizes are rounded down. For example, 33 by 33 device pixels at scale 2 give a 16 by 16
  // Image, and the last column and row are dropped.
  Image out(pixels.deviceWidth() / scale, pixels.deviceHeight() / scale, scale);
  pixels.flush();
  out.flush();
  for (int y = 0; y < out.deviceHeight(); ++y)
    std::copy_n(pixels.row(y), out.deviceWidth(), out.row(y));
  out.markDirty();
  return out;
}

// Any exception while writing gives false.
bool Image::writePng(const std::string& path) const {
  try {
    flush();
    surface_->write_to_png(path);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// ---------------------------------------------------------------- Region

void Region::addSpan(int y, int x0, int x1) {
  // An empty or reversed span adds nothing, so no row is ever left without a span.
  if (x1 <= x0) return;
  auto it = std::lower_bound(rows_.begin(), rows_.end(), y,
                             [](const Row& r, int value) { return r.y < value; });
  if (it == rows_.end() || it->y != y) it = rows_.insert(it, Row{y, {}});
  auto& spans = it->spans;
  spans.push_back({x0, x1});
  // After sorting, overlapping or touching spans merge. For example, [0, 3) and [3, 5) become [0,
  // 5).
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.x0 < b.x0; });
  std::vector<Span> merged;
  for (const Span& s : spans) {
    if (!merged.empty() && s.x0 <= merged.back().x1) {
      merged.back().x1 = std::max(merged.back().x1, s.x1);
    } else {
      merged.push_back(s);
    }
  }
  spans = std::move(merged);
}

Region Region::FromRect(const Rect& rect) {
  Region r;
  if (rect.empty()) return r;
  for (int y = rect.top; y < rect.bottom; ++y) r.rows_.push_back({y, {{rect.left, rect.right}}});
  return r;
}

Region Region::RoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                         int ellipseHeight) {
  // Reversed corners are swapped.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  // Like the rounded regions of the original platform, the shape leaves out
  // the last column and row of the rectangle it is given.
  right = std::max(left, right - 1);
  bottom = std::max(top, bottom - 1);
  int w = right - left, h = bottom - top;
  int ew = std::min(std::abs(ellipseWidth), w), eh = std::min(std::abs(ellipseHeight), h);
  // An ellipse narrower or shorter than 2 pixels gives the plain rectangle.
  if (ew < 2 || eh < 2) return FromRect({left, top, right, bottom});
  // The corner ellipse has its outermost pixel centres on the edge pixels:
  // radii (ew - 1) / 2 and (eh - 1) / 2 around pixel centres.
  double rx = (ew - 1) / 2.0, ry = (eh - 1) / 2.0;
  Region r;
  for (int y = top; y < bottom; ++y) {
    // Rows closer than ry to the top or bottom edge are inset on both sides by the ellipse.
    int fromTop = y - top, fromBottom = bottom - 1 - y;
    int inset = 0;
    int d = std::min(fromTop, fromBottom);
    if (d < ry) {
      double dy = ry - d;
      double half = rx * std::sqrt(std::max(0.0, 1.0 - (dy * dy) / (ry * ry)));
      // The epsilon keeps a value that is whole apart from rounding from going up a pixel. For
      // example, ew = eh = 5 gives rx = ry = 2 and insets 2, 1, 0 for the first three rows.
      inset = static_cast<int>(std::ceil(rx - half - 1e-9));
    }
    r.addSpan(y, left + inset, right - inset);
  }
  return r;
}

Region Region::Polygon(const std::vector<Point>& points) {
  Region r;
  if (points.size() < 3) return r;
  int minY = points[0].y, maxY = points[0].y;
  for (const Point& p : points) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // Every row from minY to maxY - 1 is scanned through its pixel centre at y + 0.5.
  for (int y = minY; y < maxY; ++y) {
    double cy = y + 0.5;
    // Crossings of the scan line through pixel centres, with their winding.
    std::vector<std::pair<double, int>> xs;
    for (size_t i = 0; i < points.size(); ++i) {
      Point a = points[i], b = points[(i + 1) % points.size()];
      if (a.y == b.y) continue;
      int dir = b.y > a.y ? 1 : -1;
      double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
      // The half-open test counts a vertex shared by two edges once; horizontal edges were skipped
      // above.
      if (cy < y0 || cy >= y1) continue;
      double x = a.x + (cy - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
      xs.push_back({x, dir});
    }
    std::sort(xs.begin(), xs.end());
    int winding = 0;
    // Spans lie between consecutive crossings, and are kept only where the running winding is
    // non-zero.
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      winding += xs[i].second;
      if (winding != 0) {
        // Pixels whose centre lies in [xs[i], xs[i+1]).
        int x0 = static_cast<int>(std::ceil(xs[i].first - 0.5));
        int x1 = static_cast<int>(std::ceil(xs[i + 1].first - 0.5));
        r.addSpan(y, x0, x1);
      }
    }
  }
  return r;
}

void Region::unite(const Region& other) {
  for (const Row& row : other.rows_) {
    // Going through addSpan sorts and merges the other region's spans into this one.
    for (const Span& s : row.spans) addSpan(row.y, s.x0, s.x1);
  }
}

bool Region::empty() const { return rows_.empty(); }

const Region::Row* Region::findRow(int y) const {
  auto it = std::lower_bound(rows_.begin(), rows_.end(), y,
                             [](const Row& r, int value) { return r.y < value; });
  return it != rows_.end() && it->y == y ? &*it : nullptr;
}

bool Region::contains(int x, int y) const {
  const Row* row = findRow(y);
  if (!row) return false;
  for (const Span& s : row->spans) {
    if (x >= s.x0 && x < s.x1) return true;
  }
  return false;
}

Rect Region::bounds() const {
  if (rows_.empty()) return {};
  // The top comes from the first row and the bottom from the last row + 1, because rows are
  // sorted. The code reads the first and last span of each row, relying on every row having a
  // span, which addSpan and FromRect keep.
  Rect b{rows_.front().spans.front().x0, rows_.front().y, rows_.front().spans.front().x1,
         rows_.back().y + 1};
  for (const Row& row : rows_) {
    b.left = std::min(b.left, row.spans.front().x0);
    b.right = std::max(b.right, row.spans.back().x1);
  }
  return b;
}

void Region::offset(int dx, int dy) {
  for (Row& row : rows_) {
    row.y += dy;
    for (Span& s : row.spans) {
      s.x0 += dx;
      s.x1 += dx;
    }
  }
}

Cairo::RefPtr<Cairo::Region> Region::toCairo() const {
  std::vector<Cairo::RectangleInt> rects;
  for (const Row& row : rows_) {
    // One rectangle one pixel high per span; an empty region gives an empty cairo region.
    for (const Span& s : row.spans) rects.push_back({s.x0, row.y, s.x1 - s.x0, 1});
  }
  if (rects.empty()) return Cairo::Region::create();
  return Cairo::Region::create(rects.data(), static_cast<int>(rects.size()));
}

void Region::appendPath(const Cairo::RefPtr<Cairo::Context>& cr) const {
  for (const Row& row : rows_) {
    // Each span becomes a rectangle subpath, so a fill of the path paints exactly the region.
    for (const Span& s : row.spans) cr->rectangle(s.x0, row.y, s.x1 - s.x0, 1);
  }
}

// A region pixel is on the edge when any of its eight neighbours lies outside the region. The
// margin round the mask gives pixels on the bounds outside neighbours.
void FrameRegion(Image& image, const Region& region, Colour colour) {
  if (region.empty()) return;
  // A mask of the bounds with a one-pixel margin makes the neighbour test a
  // plain look-up.
  Rect b = region.bounds();
  int mw = b.width() + 2, mh = b.height() + 2;
  std::vector<unsigned char> mask(static_cast<size_t>(mw) * mh, 0);
  for (const Region::Row& row : region.rows()) {
    for (const Region::Span& s : row.spans) {
      unsigned char* m = &mask[static_cast<size_t>(row.y - b.top + 1) * mw + (s.x0 - b.left + 1)];
      std::fill_n(m, s.x1 - s.x0, 1);
    }
  }
  image.flush();
  std::uint32_t p = ToPixel(colour);
  for (int my = 1; my < mh - 1; ++my) {
    int y = my - 1 + b.top;
    // Rows and columns outside the image are skipped, so the region may reach past it.
    if (y < 0 || y >= image.height()) continue;
    for (int mx = 1; mx < mw - 1; ++mx) {
      const unsigned char* c = &mask[static_cast<size_t>(my) * mw + mx];
      if (!*c) continue;
      bool edge = !c[-1] || !c[1] || !c[-mw - 1] || !c[-mw] || !c[-mw + 1] || !c[mw - 1] ||
                  !c[mw] || !c[mw + 1];
      int x = mx - 1 + b.left;
      if (edge && x >= 0 && x < image.width()) image.put(x, y, p);
    }
  }
  image.markDirty();
}

void ClipToRegion(Image& image, const Region& region) {
  image.flush();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Every pixel outside the region becomes fully transparent, with one row look-up per pixel.
      if (!region.contains(x, y)) image.put(x, y, 0);
    }
  }
  image.markDirty();
}

}  // namespace vindel::skin
