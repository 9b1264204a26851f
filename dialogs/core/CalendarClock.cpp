#include "dialogs/core/CalendarClock.h"

#include <algorithm>
#include <cstdio>

namespace vindel {

std::string clockText(const TimeOfDay& time) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d:%02d:%02d", time.hour, time.minute, time.second);
  return std::string(kClockDesignText) + digits;
}

ClockReading clockReadingAt(std::int64_t msSinceMidnight) {
  constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;
  std::int64_t ms = ((msSinceMidnight % kDay) + kDay) % kDay;
  ClockReading reading;
  reading.millisecond = static_cast<int>(ms % 1000);
  std::int64_t seconds = ms / 1000;
  reading.time.second = static_cast<int>(seconds % 60);
  reading.time.minute = static_cast<int>(seconds / 60 % 60);
  reading.time.hour = static_cast<int>(seconds / 3600);
  return reading;
}

int msUntilNextSecond(int millisecond) {
  // One millisecond past the boundary: a timer never fires before its time,
  // but the wall clock and the timer's clock need not agree to the microsecond.
  return 1000 - std::clamp(millisecond, 0, 999) + 1;
}

}  // namespace vindel
