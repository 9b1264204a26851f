#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vindel {

// What the browser window shows for one ProgressChange(progress, progressMax)
// of its web view. Both arguments are 32-bit, as the event delivers them.
//
// The handling runs these steps; each one is modelled on the arithmetic of
// the original, whose quirks users could see in the status bar:
//  1. remaining = (progressMax - progress) / progressMax * 100, as a whole
//     number with halves going to the even neighbour;
//     percent = 100 - remaining, as text with at least one digit.
//  2. The progress bar's maximum becomes progressMax, its value progress.
//  3. The percent label shows the percent followed by "%", repainted at once.
//  4. If progressMax is 0 the label is emptied.
//
// How the numbers behave:
//  - progressMax - progress is 32-bit arithmetic; a result outside the 32-bit
//    range is an overflow. The division and the multiplication are done in
//    double precision.
//  - remaining is a 16-bit whole number (-32768..32767): it is a percentage,
//    and a percentage was held in the smallest whole-number type. Rounding
//    that lands outside that range is an overflow.
//  - percent = 100 - remaining is 16-bit arithmetic as well, so it overflows
//    when remaining is below -32667.
//  - 0 / 0 counts as an overflow; any other number divided by 0 is a hard
//    failure.
//  - An overflow skips only the statement it happens in and the handling goes
//    on: remaining then stays 0 and the percent text stays empty (so the label
//    reads "%" when only the percent overflowed).
//  - A hard failure ends the handling where it happens: with progressMax 0 and
//    a progress other than 0 nothing at all changes.
// So 50 of 200 shows "25%", 0 of 0 ends with an empty label, and -1 of 0
// changes nothing. One corner follows from the rules: a progress of
// -2147483648 with a maximum of 0 overflows in the subtraction before it can
// be divided, so the bar is still set and the label emptied.
struct ProgressDisplay {
  // The bar's new maximum and value; nothing when the handling stopped before
  // step 2. The bar itself keeps its value within 0..maximum.
  std::optional<std::int32_t> barMax;
  std::optional<std::int32_t> barValue;
  // The label's new text ("25%", "%" or ""); nothing when it stays unchanged.
  std::optional<std::string> label;
  // The label is to be repainted at once (step 3 ran).
  bool repaintLabel = false;
  // The handling ended early on a hard failure.
  bool stopped = false;
};

ProgressDisplay ProgressChange(std::int32_t progress, std::int32_t progressMax);

}  // namespace vindel
