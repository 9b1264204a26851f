#pragma once

// Pictures the settings windows draw themselves.

#include <cairomm/context.h>

namespace vindel {

// A blue-grey cog wheel filling a size x size square from (0, 0), for the
// browser engine's settings.
void drawGear(const Cairo::RefPtr<Cairo::Context>& cr, double size);

}  // namespace vindel
