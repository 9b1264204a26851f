#include "browser/core/FileFilters.h"

#include <gtest/gtest.h>

namespace vindel {
namespace {

TEST(FileFilters, OpenDialogHasFiveFiltersAndPreselectsTheSupportedFiles) {
  auto filters = parseFileFilters(kOpenFileFilters);
  ASSERT_EQ(filters.size(), 5u);
  EXPECT_EQ(filters[0].name, "Websider (*.htm;*.html;*.shtml;*.shtm;*.asp;*.css)");
  EXPECT_EQ(filters[0].patterns.size(), 6u);
  EXPECT_EQ(filters[kOpenFileFilterIndex - 1].name, "Alle supporterte filer");
  EXPECT_EQ(filters[3].patterns.size(), 16u);
  EXPECT_EQ(filters[3].patterns[9], "*.html");
  EXPECT_EQ(filters[4].patterns, std::vector<std::string>{"*.*"});
}

TEST(FileFilters, OddTextGivesWhatItCan) {
  EXPECT_TRUE(parseFileFilters("").empty());
  EXPECT_TRUE(parseFileFilters("Bare navn").empty());
  auto f = parseFileFilters(" A |;; *.a ;| B");
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].patterns, std::vector<std::string>{"*.a"});
}

}  // namespace
}  // namespace vindel
