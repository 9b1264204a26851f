/*
 * Checks that shortDateText writes day.month.year with a two-digit day and month and a four-digit
 * year, padding with zeros; year 987 becomes 0987.
 */
#include "dialogs/core/PageSetting.h"

#include <gtest/gtest.h>

namespace vindel {
namespace {

TEST(PageSettingDate, DayMonthYearWithLeadingZeros) {
  const struct {
    int year, month, day;
    const char* text;
  } rows[] = {{2026, 12, 13, "13.12.2026"}, {2026, 3, 5, "05.03.2026"}, {987, 1, 1, "01.01.0987"}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    EXPECT_EQ(shortDateText(rows[i].year, rows[i].month, rows[i].day), rows[i].text);
  }
}

}  // namespace
}  // namespace vindel
