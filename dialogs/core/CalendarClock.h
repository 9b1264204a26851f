#pragma once

// The calendar window's clock text and when to next read the time.

#include <cstdint>
#include <string>

namespace vindel {

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// A reading of the local time: the time of day and the milliseconds into its
// second.
struct ClockReading {
  TimeOfDay time;
  int millisecond = 0;
};

// What both clock labels show before the clock's first tick.
inline constexpr char kClockDesignText[] = "Klokke: ";

// "Klokke: " followed by hh:mm:ss on the 24-hour clock, two digits each.
std::string clockText(const TimeOfDay& time);

// The reading at a number of milliseconds after midnight; a whole day (or
// more) wraps round to the next midnight.
ClockReading clockReadingAt(std::int64_t msSinceMidnight);

// Milliseconds from a reading to just past the start of the next second, so a
// timer set with it finds the new second already there.
int msUntilNextSecond(int millisecond);

}  // namespace vindel
