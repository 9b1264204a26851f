/*
 * Tests how engine options are read: cookie policy names to and from text, the memory limit for
 * the web process worked out from physical memory, and the tracking-prevention switch read from
 * the settings store with its default.
 */
#include "web/core/EngineOptions.h"

#include <gtest/gtest.h>

#include "testing/TempDir.h"

namespace vindel {
namespace {

// Only the exact names match, in any letter case; a trailing space or a number gives no policy.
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
  // Each policy's text reads back as the same policy.
  for (CookiePolicy p : {CookiePolicy::Always, CookiePolicy::Never, CookiePolicy::NoThirdParty})
    EXPECT_EQ(parseCookiePolicy(cookiePolicyText(p)), p);
}

}  // namespace
}  // namespace vindel

namespace vindel {
namespace {

// The limit in MiB is half the physical memory, kept between 512 and 4096: 2 GiB gives 1024, 6 GiB
// gives 3072, 64 GiB is capped at 4096, and 512 MiB or zero gets the 512 floor.
TEST(WebProcessMemoryLimit, HalfTheMachineWithinBounds) {
  constexpr unsigned long long GiB = 1024ULL * 1024 * 1024;
  const struct {
    unsigned long long physical;
    unsigned limit;
  } rows[] = {
      {512 * 1024 * 1024ULL, 512}, {2 * GiB, 1024}, {6 * GiB, 3072}, {64 * GiB, 4096}, {0, 512}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    EXPECT_EQ(webProcessMemoryLimit(rows[i].physical), rows[i].limit);
  }
}

TEST(EngineOptionsStore, TrackingPreventionIsOnUnlessSwitchedOff) {
  testing::TempDir dir;
  Settings settings{SettingsStore(dir.path())};
  EXPECT_TRUE(readEngineOptions(settings).trackingPrevention);
  // A stored false switches it off; absence or an unreadable value leaves it on.
  settings.writeTruth(keys::kHindreSporing, false);
  EXPECT_FALSE(readEngineOptions(settings).trackingPrevention);
  settings.write(keys::kHindreSporing, "kanskje");  // unreadable: the default
  EXPECT_TRUE(readEngineOptions(settings).trackingPrevention);
}

}  // namespace
}  // namespace vindel
