#pragma once

#include <cmath>

namespace vindel {

// Sizes kept in the settings store and in form data are in twips.
inline constexpr int kTwipsPerPixel = 15;

inline double pixelsToTwips(int pixels) { return static_cast<double>(pixels) * kTwipsPerPixel; }

// Whole pixels, a tie going to the even number.
inline int twipsToPixels(double twips) {
  return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

}  // namespace vindel
