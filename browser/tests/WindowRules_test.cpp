/*
 * Unit tests for the window rules, with no windows involved. Placements are saved into and read
 * back from a Settings over a temporary store. Stored twip values are turned into pixels at 15
 * twips per pixel, and anything not a usable size is rejected. Page-requested sizes are clamped to
 * the screen, and the address box and page area are laid out for a given client size.
 */
#include "browser/core/WindowRules.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>

#include "common/core/SettingsStore.h"
#include "testing/ChildProcess.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

class WindowPlacementTest : public ::testing::Test {
 protected:
  testing::TempDir store;
  Settings settings{SettingsStore(store.path())};
};

TEST_F(WindowPlacementTest, ClosingAndOpeningAgreeOnSizeAndState) {
  ASSERT_TRUE(savePlacement(settings, {900, 500, false, true}));
  const WindowPlacement placement = readPlacement(settings);
  EXPECT_EQ(placement.width, 900);
  EXPECT_EQ(placement.height, 500);
  EXPECT_TRUE(placement.maximised);
  EXPECT_EQ(settings.text(keys::kWidth), "13500");
}

TEST_F(WindowPlacementTest, AMinimisedWindowLeavesTheStoredStateAlone) {
  savePlacement(settings, {900, 500, false, true});
  // A minimised save still stores the new size, but the maximised flag from the first save stays.
  savePlacement(settings, {800, 400, true, false});
  const WindowPlacement placement = readPlacement(settings);
  EXPECT_EQ(placement.width, 800);
  EXPECT_TRUE(placement.maximised);
}

TEST_F(WindowPlacementTest, NoWidthMeansNoStoredSizeAtAll) {
  // A height with no width counts as no stored size, so even the height is dropped.
  settings.write(keys::kHeight, "7500");
  const WindowPlacement placement = readPlacement(settings);
  EXPECT_FALSE(placement.width);
  EXPECT_FALSE(placement.height);
  EXPECT_FALSE(placement.maximised);
}

// Root writes into a read-only folder, so this runs as another user.
TEST_F(WindowPlacementTest, AStoreThatRefusesIsReported) {
  // Write bits do not stop root, so the store is handed to a non-root child. Its mode goes back to
  // 0700 afterwards so the folder can be cleaned up. An empty `report` means no child could drop
  // root.
  testing::giveToNonRoot(store.path());
  auto report = testing::runAsNonRoot([&]() -> std::string {
    chmod(store.path().c_str(), 0500);
    const bool saved = static_cast<bool>(savePlacement(settings, {900, 500, false, false}));
    chmod(store.path().c_str(), 0700);
    return saved ? "a save into a read-only folder said it was done" : "";
  });
  ASSERT_TRUE(report) << "no child can give up root here";
  EXPECT_EQ(*report, "");
}

TEST(StoredPixels, OnlySizesThatMakeAWindow) {
  struct {
    std::optional<double> twips;
    std::optional<int> pixels;
  } cases[] = {
      {13500, 900},         {15, 1},         {14, std::nullopt},          {-15, std::nullopt},
      {1e12, std::nullopt}, {491505, 32767}, {std::nullopt, std::nullopt}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    EXPECT_EQ(storedPixels(cases[i].twips), cases[i].pixels);
  }
}

TEST(PageSizes, APageAsksForAnySizeAndGetsOneOnTheScreen) {
  struct {
    int wanted, limit, expected;
  } cases[] = {{500, 1000, 500},   {0, 1000, 100},        {-5, 1000, 100},
               {5000, 1000, 1000}, {INT_MAX, 1000, 1000}, {500, 50, 100}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    EXPECT_EQ(keepOnScreen(cases[i].wanted, cases[i].limit), cases[i].expected);
  }
  // 200 + 43 + 100 = 343. At INT_MAX the sum stops at INT_MAX and does not wrap.
  EXPECT_EQ(windowHeightForPage(200, 43), 343);
  EXPECT_EQ(windowHeightForPage(INT_MAX, 43), INT_MAX);
}

TEST(ClientLayoutTest, AddressBoxAndPageFollowTheWindowAndNeverVanish) {
  // At 798×399 with a 43 bar, the address box is 798 − 100 wide and the page is 798 − 1. A 10×10
  // client still gets at least 1 pixel for each part.
  const ClientLayout wide = layoutFor(798, 399, 43);
  EXPECT_EQ(wide.addressWidth, 698);
  EXPECT_EQ(wide.pageWidth, 797);
  EXPECT_EQ(wide.pageHeight, 310);
  const ClientLayout tiny = layoutFor(10, 10, 43);
  EXPECT_EQ(tiny.addressWidth, 1);
  EXPECT_EQ(tiny.pageWidth, 9);
  EXPECT_EQ(tiny.pageHeight, 1);
}

}  // namespace
}  // namespace vindel
