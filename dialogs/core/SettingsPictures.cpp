/*
 * Draws a shaded cog wheel with Cairo. gearPath traces eight teeth around a rim. drawGear adds a
 * central hole to that outline and fills it twice: first offset as a translucent shadow, then with
 * a diagonal gradient and a dark outline. Last it strokes a light ring on the face.
 */
#include "dialogs/core/SettingsPictures.h"

#include <cairomm/pattern.h>

#include <algorithm>
#include <cmath>

namespace vindel {
namespace {

constexpr int kTeeth = 8;

// The outline of a cog: teeth as trapezoids on a rim, in units of the size.
void gearPath(const Cairo::RefPtr<Cairo::Context>& cr, double cx, double cy, double outer,
              double rim) {
  // Each tooth gets one step of 45 degrees. Its flanks narrow from 0.30 of a step either side at
  // the rim to 0.17 at the tip. The arc from 0.30 to 0.70 ends exactly where the next tooth's
  // first point lies (a + step - 0.30 step).
  const double step = 2 * M_PI / kTeeth;
  for (int i = 0; i < kTeeth; ++i) {
    double a = i * step;
    double points[4][2] = {{rim, a - step * 0.30},
                           {outer, a - step * 0.17},
                           {outer, a + step * 0.17},
                           {rim, a + step * 0.30}};
    for (int p = 0; p < 4; ++p) {
      double x = cx + points[p][0] * std::cos(points[p][1]);
      double y = cy + points[p][0] * std::sin(points[p][1]);
      // Only the very first point starts the path. Every later point and arc joins it, so the cog
      // is one subpath that close_path ends.
      if (i == 0 && p == 0)
        cr->move_to(x, y);
      else
        cr->line_to(x, y);
    }
    cr->arc(cx, cy, rim, a + step * 0.30, a + step * 0.70);
  }
  cr->close_path();
}

}  // namespace

void drawGear(const Cairo::RefPtr<Cairo::Context>& cr, double size) {
  const double c = size / 2;
  cr->save();
  // Even-odd filling makes the inner circle a hole. Both the cog and the circle run the same way
  // round, so nonzero filling would cover the hole.
  cr->set_fill_rule(Cairo::FILL_RULE_EVEN_ODD);

  // Soft shadow, then the wheel with a hole.
  cr->translate(size * 0.03, size * 0.04);
  gearPath(cr, c, c, size * 0.46, size * 0.36);
  cr->arc(c, c, size * 0.14, 0, 2 * M_PI);
  cr->set_source_rgba(0, 0, 0, 0.25);
  cr->fill();
  cr->translate(-size * 0.03, -size * 0.04);

  gearPath(cr, c, c, size * 0.46, size * 0.36);
  cr->arc(c, c, size * 0.14, 0, 2 * M_PI);
  auto face = Cairo::LinearGradient::create(0, 0, size, size);
  face->add_color_stop_rgb(0, 0.78, 0.84, 0.93);
  face->add_color_stop_rgb(1, 0.27, 0.35, 0.55);
  cr->set_source(face);
  // fill_preserve keeps the path so that the same outline can be stroked. The line width stays at
  // least one pixel at small sizes.
  cr->fill_preserve();
  cr->set_line_width(std::max(1.0, size / 32));
  cr->set_source_rgb(0.17, 0.23, 0.40);
  cr->stroke();

  // A ring on the face gives it depth.
  cr->arc(c, c, size * 0.25, 0, 2 * M_PI);
  cr->set_source_rgba(1, 1, 1, 0.45);
  cr->set_line_width(std::max(1.0, size / 24));
  cr->stroke();
  cr->restore();
}

}  // namespace vindel
