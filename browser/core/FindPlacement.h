#pragma once

#include <optional>
#include <string>

namespace vindel {

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool overlaps(const Box& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }
};

// Where the find window goes when it covers the match it found: below the
// match when there is room on the screen, else above it; nothing when it
// covers nothing.
std::optional<Box> placeClearOf(const Box& window, const Box& match, const Box& screen);

// "3 av 12": which match is shown and how many there are; empty while the
// count is not known.
std::string matchText(unsigned current, unsigned count);

// Which match a step forward or back shows, going round at either end.
unsigned stepMatch(unsigned current, unsigned count, bool backwards);

}  // namespace vindel
