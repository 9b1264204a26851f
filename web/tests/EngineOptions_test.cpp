#include "web/core/EngineOptions.h"

#include <gtest/gtest.h>

namespace vindel {
namespace {

TEST(CookiePolicyText, ReadsTheThreeNamesInAnyCaseAndNothingElse) {
  const struct {
    const char* text;
    std::optional<CookiePolicy> policy;
  } rows[] = {{"Alltid", CookiePolicy::Always},
              {"ALDRI", CookiePolicy::Never},
              {"ikketredjepart", CookiePolicy::NoThirdParty},
              {"", std::nullopt},
              {"Alltid ", std::nullopt},
              {"2", std::nullopt}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    EXPECT_EQ(parseCookiePolicy(rows[i].text), rows[i].policy);
  }
  for (CookiePolicy p : {CookiePolicy::Always, CookiePolicy::Never, CookiePolicy::NoThirdParty})
    EXPECT_EQ(parseCookiePolicy(cookiePolicyText(p)), p);
}

}  // namespace
}  // namespace vindel
