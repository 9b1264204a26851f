/*
 * Computes what ProgressChange shows, with integer width limits checked at each step.
 * computeRemaining and computePercent report Done, Overflow or Failure. ProgressChange lets an
 * overflow skip only that step, while a failure stops all changes.
 */
#include "browser/core/ProgressMath.h"

#include <cmath>
#include <limits>

namespace vindel {
namespace {

constexpr std::int64_t kShortMin = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t kShortMax = std::numeric_limits<std::int16_t>::max();

enum class Outcome { Done, Overflow, Failure };

bool fitsLong(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() &&
         v <= std::numeric_limits<std::int32_t>::max();
}

bool fitsShort(std::int64_t v) { return v >= kShortMin && v <= kShortMax; }

// remaining = (progressMax - progress) / progressMax * 100 as a 16-bit whole
// number, halves to even (the default rounding mode of nearbyint).
Outcome computeRemaining(std::int32_t progress, std::int32_t progressMax, std::int16_t& remaining) {
  const std::int64_t difference = std::int64_t{progressMax} - progress;
  // The subtraction is held in 64 bits so it cannot wrap. With progressMax 0 and progress
  // -2147483648, the difference is 2147483648, which is out of 32-bit range.
  if (!fitsLong(difference)) return Outcome::Overflow;
  // This check comes after the range test, which is why that corner case overflows instead of
  // failing.
  if (progressMax == 0) return difference == 0 ? Outcome::Overflow : Outcome::Failure;
  const double value = static_cast<double>(difference) / static_cast<double>(progressMax) * 100.0;
  const double rounded = std::nearbyint(value);
  // For example, 100000 of 1 gives (1-100000)/1*100 = -9999900, which overflows, so remaining
  // stays 0.
  if (rounded < static_cast<double>(kShortMin) || rounded > static_cast<double>(kShortMax)) {
    return Outcome::Overflow;
  }
  remaining = static_cast<std::int16_t>(rounded);
  return Outcome::Done;
}

Outcome computePercent(std::int16_t remaining, std::string& percent) {
  const std::int64_t value = 100 - std::int64_t{remaining};
  // This is reached only when remaining is below -32667: remaining -32768 would give 32868.
  if (!fitsShort(value)) return Outcome::Overflow;
  percent = std::to_string(value);
  return Outcome::Done;
}

}  // namespace

ProgressDisplay ProgressChange(std::int32_t progress, std::int32_t progressMax) {
  ProgressDisplay display;
  std::int16_t remaining = 0;
  std::string percent;
  if (computeRemaining(progress, progressMax, remaining) == Outcome::Failure) {
    display.stopped = true;
    return display;
  }
  // The result is ignored on purpose: after an overflow, percent stays empty and the label reads
  // "%".
  computePercent(remaining, percent);
  display.barMax = progressMax;
  display.barValue = progress;
  display.label = percent + "%";
  display.repaintLabel = true;
  // This runs after the label is set: 0 of 0 overflows, leaving remaining 0, so "100%" is built
  // and then emptied.
  if (progressMax == 0) display.label = "";
  return display;
}

}  // namespace vindel
