/*
 * Helpers for the find window: moving it off the match it covers, writing the "n av m" counter,
 * and stepping through matches numbered from 1 with wrap-around.
 */
#include "browser/core/FindPlacement.h"

#include <algorithm>

namespace vindel {

std::optional<Box> placeClearOf(const Box& window, const Box& match, const Box& screen) {
  if (!window.overlaps(match)) return std::nullopt;
  constexpr int kGap = 12;
  Box moved = window;
  moved.y = match.y + match.height + kGap;
  // When below the match would pass the screen's bottom, the window tries above it instead.
  if (moved.y + moved.height > screen.y + screen.height) moved.y = match.y - kGap - window.height;
  if (moved.y < screen.y) return std::nullopt;  // no room either way: stay
  moved.x =
      std::clamp(moved.x, screen.x, std::max(screen.x, screen.x + screen.width - moved.width));
  return moved;
}

std::string matchText(unsigned current, unsigned count) {
  if (count == 0 || current == 0) return {};
  return std::to_string(std::min(current, count)) + " av " + std::to_string(count);
}

unsigned stepMatch(unsigned current, unsigned count, bool backwards) {
  if (count == 0) return 0;
  // A current of 0, or one past count, means no match is shown yet: forward starts at 1 and
  // backward at count.
  if (current == 0 || current > count) return backwards ? count : 1;
  if (backwards) return current == 1 ? count : current - 1;
  return current == count ? 1 : current + 1;
}

}  // namespace vindel
