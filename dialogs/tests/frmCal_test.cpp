// The calendar's clock text and the moment it next reads the time.
#include <gtest/gtest.h>

#include "dialogs/core/CalendarClock.h"

namespace vindel {
namespace {

constexpr std::int64_t kHour = 3600 * 1000;

TEST(CalendarClock, TextKeepsLeadingZerosOnTheTwentyFourHourClock) {
  const struct {
    TimeOfDay time;
    const char* text;
  } cases[] = {
      {{9, 5, 7}, "Klokke: 09:05:07"},    {{0, 0, 0}, "Klokke: 00:00:00"},
      {{23, 59, 59}, "Klokke: 23:59:59"}, {{13, 0, 9}, "Klokke: 13:00:09"},
      {{12, 30, 0}, "Klokke: 12:30:00"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << cases[i].text);
    EXPECT_EQ(clockText(cases[i].time), cases[i].text);
  }
}

TEST(CalendarClock, ReadingsPassMidnightToZero) {
  const struct {
    std::int64_t ms;
    const char* text;
    int millisecond;
  } cases[] = {
      {24 * kHour - 1, "Klokke: 23:59:59", 999},
      {24 * kHour, "Klokke: 00:00:00", 0},
      {24 * kHour + 1500, "Klokke: 00:00:01", 500},
      {-1, "Klokke: 23:59:59", 999},
      {9 * kHour + 5 * 60000 + 7000 + 3, "Klokke: 09:05:07", 3},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << cases[i].ms);
    const ClockReading r = clockReadingAt(cases[i].ms);
    EXPECT_EQ(clockText(r.time), cases[i].text);
    EXPECT_EQ(r.millisecond, cases[i].millisecond);
  }
}

// From any moment in a second, the next reading falls at the very start of
// the following second: never still in the old one, never a visible time
// into the new one.
TEST(CalendarClock, NextReadingLandsJustPastTheNextSecond) {
  const std::int64_t base = 24 * kHour - 2000;  // 23:59:58.000, so midnight is crossed too
  for (int second = 0; second < 2; ++second) {
    for (int ms = 0; ms < 1000; ++ms) {
      SCOPED_TRACE(::testing::Message() << "second " << second << " ms " << ms);
      const std::int64_t now = base + second * 1000 + ms;
      const ClockReading before = clockReadingAt(now);
      const ClockReading after = clockReadingAt(now + msUntilNextSecond(before.millisecond));
      EXPECT_EQ((after.time.second + 60 - before.time.second) % 60, 1);
      EXPECT_LE(after.millisecond, 1);
    }
  }
}

}  // namespace
}  // namespace vindel
