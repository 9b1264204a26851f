/*
 * Draws anti-aliased lines, ellipses and rounded rectangles onto an Image through a cairo context
 * shifted by half a pixel. GdiPlusEllipse and GdiPlusRoundRect first build their outline as the
 * current path. fillPath then fills that path by fill mode and keeps it, and setPen lets the
 * caller stroke the same path when a pen applies. The centre-to-edge gradient is computed per
 * device pixel by rayGradient, using a distance function that each shape supplies. GdiPlusLine
 * instead composes the line and its caps opaquely in a group and paints the group once at the
 * colour's alpha.
 */
#include "controls/core/GdiPlus.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

namespace vindel::skin {
namespace {

// Converts the degree angles that arcPath takes into cairo's radians. With y growing downward, 0
// points right, 90 points down and 270 points up.
constexpr double kDegree = M_PI / 180.0;

// Splits an ARGB word into cairo's 0..1 channels: bits 16-23 red, 8-15 green, 0-7 blue and 24-31
// alpha. For example, 0x80FF0000 gives full red at an alpha of about 0.502.
void setSource(const Cairo::RefPtr<Cairo::Context>& cr, ArgbColour c) {
  cr->set_source_rgba(((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                      ((c >> 24) & 0xFF) / 255.0);
}

// The same channel split as setSource, added as a stop at an offset from 0 to 1 along the
// gradient.
void addStop(const Cairo::RefPtr<Cairo::Gradient>& g, double offset, ArgbColour c) {
  g->add_color_stop_rgba(offset, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                         (c & 0xFF) / 255.0, ((c >> 24) & 0xFF) / 255.0);
}

// A repeating pattern from a picture file, or none when it cannot be read.
Cairo::RefPtr<Cairo::SurfacePattern> texture(const std::string& path) {
  if (path.empty() || !FileExists(path)) return {};
  // Any exception while reading the PNG yields the empty pointer, which the callers' if tests
  // treat as no texture.
  try {
    auto surface = Cairo::ImageSurface::create_from_png(path);
    auto pattern = Cairo::SurfacePattern::create(surface);
    // Repeating tiles the picture over the whole filled area, starting from the origin of the
    // context's user space.
    pattern->set_extend(Cairo::EXTEND_REPEAT);
    return pattern;
  } catch (const std::exception&) {
    return {};
  }
}

// Cairo context on the image with pixel centres on whole coordinates.
Cairo::RefPtr<Cairo::Context> gdiContext(Image& image) {
  auto cr = image.context();
  // With this shift a one-pixel stroke along x = p covers device column p exactly, instead of half
  // of two columns.
  cr->translate(0.5, 0.5);
  cr->set_antialias(Cairo::ANTIALIAS_DEFAULT);
  return cr;
}

// A gradient from a centre colour to an edge colour along rays from the
// centre, drawn as a picture; distance(x, y) is 0 at the centre and 1 on
// the edge of the shape.
Cairo::RefPtr<Cairo::ImageSurface> rayGradient(
    int width, int height, int scale, ArgbColour centre, ArgbColour edge,
    const std::function<double(double, double)>& distance) {
  auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, width * scale, height * scale);
  // The device scale lets this surface be set as a source in logical coordinates, just like the
  // Image it is painted onto.
  if (scale > 1) cairo_surface_set_device_scale(surface->cobj(), scale, scale);
  // The pixels are written through the raw pointer between flush here and mark_dirty at the end,
  // so cairo sees the writes.
  surface->flush();
  unsigned char* data = surface->get_data();
  int stride = surface->get_stride();
  for (int y = 0; y < height * scale; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width * scale; ++x) {
      // The centre of the device pixel, in logical pixels.
      const double lx = (x + 0.5) / scale - 0.5, ly = (y + 0.5) / scale - 0.5;
      // Pixels past the edge (distance above 1) take the edge colour, and those at the centre take
      // the centre colour.
      double t = std::clamp(distance(lx, ly), 0.0, 1.0);
      std::uint32_t a = 0;
      std::uint32_t out[4];
      // k = 0 takes bits 24-31 (alpha), then red, green and blue, each interpolated and rounded.
      // For example, alpha going from 255 to 0 at t = 0.5 gives 128.
      for (int k = 0; k < 4; ++k) {
        double c0 = (centre >> (24 - 8 * k)) & 0xFF, c1 = (edge >> (24 - 8 * k)) & 0xFF;
        out[k] = static_cast<std::uint32_t>(std::lround(c0 + (c1 - c0) * t));
      }
      a = out[0];
      // Premultiplied, as cairo keeps it.
      auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      // For example, a straight channel of 200 at alpha 128 is stored as (25600 + 127) / 255 =
      // 100.
      row[x] = (a << 24) | (pm(out[1]) << 16) | (pm(out[2]) << 8) | pm(out[3]);
    }
  }
  surface->mark_dirty();
  return surface;
}

// Fills the current path (kept for the pen) with a fill mode.
void fillPath(Image& image, const Cairo::RefPtr<Cairo::Context>& cr, int mode, ArgbColour colour1,
              ArgbColour colour2, const std::string& textureFile, double x, double y, double height,
              const std::function<double(double, double)>& distance) {
  // Each case uses fill_preserve so the path stays for the pen stroke. Mode 1 and any unlisted
  // mode leave the inside unpainted.
  switch (mode) {
    case kFillSolid:
      setSource(cr, colour1);
      cr->fill_preserve();
      break;
    case kFillTexture:
      // An unreadable texture leaves the inside unfilled, without an error.
      if (auto pattern = texture(textureFile)) {
        cr->set_source(pattern);
        cr->fill_preserve();
      }
      break;
    case kFillPathGradient: {
      // The gradient picture is made per device pixel; the centre of pixel
      // (x, y) is (x, y) in the context's coordinates.
      auto grad =
          rayGradient(image.width(), image.height(), image.scale(), colour1, colour2, distance);
      // The -0.5 offset undoes the context's half-pixel translation, so picture pixel (0, 0) lands
      // on image pixel (0, 0).
      cr->set_source(grad, -0.5, -0.5);
      cr->fill_preserve();
      break;
    }
    case kFillLinearGradient: {
      // The gradient is vertical only: colour1 at the shape's top y, colour2 at y + height, and
      // the same across any x.
      auto g = Cairo::LinearGradient::create(x, y, x, y + height);
      addStop(g, 0.0, colour1);
      addStop(g, 1.0, colour2);
      cr->set_source(g);
      cr->fill_preserve();
      break;
    }
    default:
      break;
  }
}

// Sets the pen of the mode as source; false when there is no pen.
bool setPen(const Cairo::RefPtr<Cairo::Context>& cr, int mode, ArgbColour colour,
            const std::string& textureFile, double width) {
  cr->set_line_width(width);
  if (mode == kPenSolid) {
    setSource(cr, colour);
    return true;
  }
  if (mode == kPenTexture) {
    if (auto pattern = texture(textureFile)) {
      cr->set_source(pattern);
      return true;
    }
  }
  // For any other mode or an unreadable texture the caller skips its stroke, and the path stays
  // current.
  return false;
}

// Adds a closed cap shape to the path at one end, to be filled later together with the other cap.
// Square and Triangle reach half the pen width past the end. Round is a whole circle of that
// radius, of which the stroke already covers half. Flat adds nothing, because the butt stroke ends
// exactly at the point.
void addCap(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, double dx, double dy,
            double width, LineCap cap) {
  // (dx, dy) is the unit direction pointing out of the line at this end.
  double h = width / 2.0;
  // The direction turned a quarter turn; plus and minus h along it span the pen's width.
  double nx = -dy, ny = dx;
  switch (cap) {
    case LineCap::Square:
      cr->move_to(x + nx * h, y + ny * h);
      cr->line_to(x + nx * h + dx * h, y + ny * h + dy * h);
      cr->line_to(x - nx * h + dx * h, y - ny * h + dy * h);
      cr->line_to(x - nx * h, y - ny * h);
      cr->close_path();
      break;
    case LineCap::Round:
      // Moving to the arc's start point (angle 0) keeps cairo from joining the previous subpath to
      // the circle with a line.
      cr->move_to(x + h, y);
      cr->arc(x, y, h, 0, 2 * M_PI);
      cr->close_path();
      break;
    case LineCap::Triangle:
      cr->move_to(x + nx * h, y + ny * h);
      cr->line_to(x + dx * h, y + dy * h);
      cr->line_to(x - nx * h, y - ny * h);
      cr->close_path();
      break;
    case LineCap::Flat:
      break;
  }
}

// Adds the arc of the circle inscribed in the d by d square at (x, y), from start to start + sweep
// degrees. cairo joins it to the current point with a straight line, which is how the rounded
// rectangle gets its straight edges.
void arcPath(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, double d, double start,
             double sweep) {
  double r = d / 2.0;
  cr->arc(x + r, y + r, r, start * kDegree, (start + sweep) * kDegree);
}

}  // namespace

void GdiPlusLine(Image& image, double x1, double y1, double x2, double y2, double penWidth,
                 ArgbColour colour, LineCap startCap, LineCap endCap) {
  double len = std::hypot(x2 - x1, y2 - y1);
  // Zero-length lines and non-positive pens draw nothing. This also keeps len from being zero in
  // the divisions below.
  if (len <= 0.0 || penWidth <= 0.0) return;
  auto cr = gdiContext(image);
  // Line and caps are drawn opaque in a group and blended once, so that
  // their overlap is not blended twice.
  cr->push_group();
  // The alpha is forced opaque here and applied once by paint_with_alpha. For example, colour
  // 0x80RRGGBB paints the whole group at 128/255.
  setSource(cr, colour | 0xFF000000u);
  cr->set_line_width(penWidth);
  // Butt ends stop the stroke exactly at the end points, so only the addCap shapes decide what
  // reaches beyond them.
  cr->set_line_cap(Cairo::LINE_CAP_BUTT);
  cr->move_to(x1, y1);
  cr->line_to(x2, y2);
  cr->stroke();
  double dx = (x2 - x1) / len, dy = (y2 - y1) / len;
  // The start cap gets the reversed direction, so that it points backwards out of the line.
  addCap(cr, x1, y1, -dx, -dy, penWidth, startCap);
  addCap(cr, x2, y2, dx, dy, penWidth, endCap);
  cr->fill();
  cr->pop_group_to_source();
  cr->paint_with_alpha(((colour >> 24) & 0xFF) / 255.0);
}

void GdiPlusEllipse(Image& image, double x, double y, double width, double height,
                    const EllipseStyle& style) {
  if (width <= 0 || height <= 0) return;
  auto cr = gdiContext(image);
  cr->set_fill_rule(Cairo::FILL_RULE_WINDING);
  cr->save();
  // The unit circle is scaled into the ellipse inside save/restore. The path keeps its shape, but
  // the later stroke width is measured in unscaled pixels.
  cr->translate(x + width / 2.0, y + height / 2.0);
  cr->scale(width / 2.0, height / 2.0);
  cr->arc(0, 0, 1, 0, 2 * M_PI);
  cr->close_path();
  cr->restore();
  double cx = x + width / 2.0, cy = y + height / 2.0;
  // Any non-zero coordinate makes (centreX, centreY) the gradient centre, in image coordinates.
  // For example, centreX = 5 with centreY = 0 puts it at (5, 0).
  if (style.centreX != 0 || style.centreY != 0) {
    cx = style.centreX;
    cy = style.centreY;
  }
  double rx = width / 2.0, ry = height / 2.0;
  auto distance = [=](double px, double py) {
    // From the centre to the ellipse's edge along the ray through the pixel.
    double dx = px - cx, dy = py - cy;
    // The value is 1 on the ellipse with these radii around (cx, cy). For example, in a 10 by 6
    // ellipse centred on its middle, the pixel 5 to the right of the centre gives 1.
    return std::sqrt((dx * dx) / (rx * rx) + (dy * dy) / (ry * ry));
  };
  fillPath(image, cr, style.fillMode, style.fillColour, style.surroundColour, style.fillTexture, x,
           y, height, distance);
  // Stroked after the fill, so the pen lies over the edge of the fill.
  if (setPen(cr, style.penMode, style.penColour, style.penTexture, style.penWidth)) {
    cr->stroke();
  }
}

void GdiPlusRoundRect(Image& image, double left, double top, double right, double bottom,
                      double radius, const RoundRectStyle& style) {
  auto cr = gdiContext(image);
  cr->set_fill_rule(Cairo::FILL_RULE_WINDING);
  const double r = radius, d = 2 * radius;
  // The path runs clockwise: top edge, then the top-right arc from 270 to 360, and so on round the
  // corners, with each line_to joining one arc to the next.
  if (r > 0) {
    cr->move_to(left + r, top);
    cr->line_to(right - r, top);
    arcPath(cr, right - d, top, d, 270, 90);
    cr->line_to(right, bottom - r);
    arcPath(cr, right - d, bottom - d, d, 0, 90);
    cr->line_to(left + r, bottom);
    arcPath(cr, left, bottom - d, d, 90, 90);
    cr->line_to(left, top + r);
    arcPath(cr, left, top, d, 180, 90);
    cr->close_path();
  } else {
    cr->move_to(left, top);
    cr->line_to(right, top);
    cr->line_to(right, bottom);
    cr->line_to(left, bottom);
    cr->close_path();
  }
  double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
  // The half extents are held at 0.5 or more, so a flat rectangle cannot divide by zero. For
  // example, in a 20 by 10 rectangle the pixel 5 right of and 4 below the centre gives max(0.5,
  // 0.8) = 0.8.
  double hw = std::max((right - left) / 2.0, 0.5), hh = std::max((bottom - top) / 2.0, 0.5);
  auto distance = [=](double px, double py) {
    return std::max(std::abs(px - cx) / hw, std::abs(py - cy) / hh);
  };
  fillPath(image, cr, style.fillMode, style.fillColour, style.fillColour2, style.fillTexture, left,
           top, bottom - top, distance);
  if (setPen(cr, style.penMode, style.penColour, style.penTexture, style.penWidth)) {
    cr->stroke();
  }
  // Clears the outline path so that the edge strokes below start from an empty path.
  cr->begin_new_path();
  // An edge colour of 0 means no edge pass. The edge reuses the pen width.
  if (style.edgeColour == 0) return;
  setSource(cr, style.edgeColour);
  cr->set_line_width(style.penWidth);
  const double w = style.penWidth;
  auto strokeLine = [&](double ax, double ay, double bx, double by) {
    cr->move_to(ax, ay);
    cr->line_to(bx, by);
    cr->stroke();
  };
  // Strokes the lower-right half of the outline again: the lower half of the top-right arc, the
  // right edge, the bottom-right arc, the bottom edge and the right half of the bottom-left arc.
  // The straight parts run one pixel into the arcs, so the joins leave no gap.
  if (r > 0) {
    // A new sub-path keeps the arc from being joined to the end of the previous line.
    cr->begin_new_sub_path();
    arcPath(cr, right - d, top, d, 315, 45);
    cr->stroke();
    strokeLine(right, top + r - 1, right, bottom - r + 1);
    cr->begin_new_sub_path();
    arcPath(cr, right - d, bottom - d, d, 0, 90);
    cr->stroke();
    strokeLine(left + r - 1, bottom, right - r + 1, bottom);
    cr->begin_new_sub_path();
    arcPath(cr, left, bottom - d, d, 90, 45);
    cr->stroke();
  } else {
    // Both edges are shifted half a pen width along their length, so that the corner at (right,
    // bottom) is covered.
    strokeLine(right, top + w / 2, right, bottom + w / 2);
    strokeLine(right + w / 2, bottom, left + w / 2, bottom);
  }
}

bool FileExists(const std::string& path) {
  // The error_code form of status does not throw, so any error gives false. A folder also gives
  // false.
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace vindel::skin
