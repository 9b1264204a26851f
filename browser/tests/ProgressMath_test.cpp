#include "browser/core/ProgressMath.h"

#include <gtest/gtest.h>

#include <limits>

namespace vindel {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(ProgressMath, LabelAndBarForEachProgress) {
  struct {
    std::int32_t progress;
    std::int32_t max;
    const char* label;
  } cases[] = {
      {50, 200, "25%"},     {0, 100, "0%"}, {100, 100, "100%"},
      {1, 3, "33%"},        {2, 3, "67%"},  {3, 8, "38%"},  // remaining 62.5 goes to the even 62
      {1, 8, "12%"},                                        // remaining 87.5 goes to the even 88
      {1, 200, "0%"},                                       // remaining 99.5 goes to the even 100
      {-1, 10000, "0%"},                                    // the end-of-load signal
      {150, 100, "150%"},                                   // more than the maximum
      {50, -200, "-25%"},                                   // a negative maximum
      {0, 0, ""},  // 0 / 0 is an overflow; the zero maximum empties the label
      {kMax, kMax, "100%"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message()
                 << "row " << i << ": " << cases[i].progress << " of " << cases[i].max);
    auto shown = ProgressChange(cases[i].progress, cases[i].max);
    EXPECT_FALSE(shown.stopped);
    EXPECT_EQ(shown.barMax, cases[i].max);
    EXPECT_EQ(shown.barValue, cases[i].progress);
    EXPECT_EQ(shown.label, cases[i].label);
    EXPECT_TRUE(shown.repaintLabel);
  }
}

TEST(ProgressMath, OverflowsSkipTheirStatementAndTheRestStillRuns) {
  struct {
    std::int32_t progress;
    std::int32_t max;
    const char* label;
  } cases[] = {
      {-400, 1, "100%"},                  // remaining 40100 does not fit 16 bits: it stays 0
      {-1, kMax, "100%"},                 // the 32-bit subtraction overflows
      {kMin, 5, "100%"},  {328, 1, "%"},  // remaining -32700 fits, 100 - remaining does not
      {327, 1, "32700%"},                 // the last percent that fits
      {kMin, 0, ""},  // overflows before the division, so the zero maximum is reached
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message()
                 << "row " << i << ": " << cases[i].progress << " of " << cases[i].max);
    auto shown = ProgressChange(cases[i].progress, cases[i].max);
    EXPECT_FALSE(shown.stopped);
    EXPECT_EQ(shown.barMax, cases[i].max);
    EXPECT_EQ(shown.barValue, cases[i].progress);
    EXPECT_EQ(shown.label, cases[i].label);
  }
}

TEST(ProgressMath, ANonZeroProgressOfAZeroMaximumChangesNothing) {
  for (std::int32_t progress : {-1, 1, 50, kMax, kMin + 1}) {
    SCOPED_TRACE(progress);
    auto shown = ProgressChange(progress, 0);
    EXPECT_TRUE(shown.stopped);
    EXPECT_FALSE(shown.barMax);
    EXPECT_FALSE(shown.barValue);
    EXPECT_FALSE(shown.label);
    EXPECT_FALSE(shown.repaintLabel);
  }
}

}  // namespace
}  // namespace vindel
