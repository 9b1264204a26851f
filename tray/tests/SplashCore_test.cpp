/*
 * Tests the splash window's logic without a window. The fixture is itself the Host: it records
 * each message shown and each close, and a manual clock drives time. At start-up the splash closes
 * after one interval, first showing the stored message when it is on. The about window ignores
 * time and closes on a click.
 */
#include "tray/core/SplashCore.h"

#include <gtest/gtest.h>

#include <vector>

namespace vindel::tray {
namespace {

// A splash window that records what it was told to do.
class SplashTest : public ::testing::Test, public SplashCore::Host {
 protected:
  StartupMessage startupMessage() override {
    ++reads;
    return stored;
  }
  void showStartupMessage(const std::string& text) override {
    shown.push_back(text);
    // The box is modal: time goes by while it is open.
    clock.advance(5 * SplashCore::kIntervalMs);
  }
  void closeSplash() override { ++closed; }

  skin::ManualClock clock;
  // Declared after clock, so the clock is built before the splash takes its address.
  SplashCore splash{*this, &clock};
  StartupMessage stored;
  std::vector<std::string> shown;
  int reads = 0;
  int closed = 0;
};

TEST_F(SplashTest, AtStartUpItClosesAfterTwoSecondsWithoutAMessageWhenNoneIsOn) {
  splash.loadedAtStartUp();
  clock.advance(SplashCore::kIntervalMs - 1);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(reads, 0);
  clock.advance(1);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(splash.timerRunning());
  clock.advance(10 * SplashCore::kIntervalMs);
  EXPECT_EQ(closed, 1);
}

TEST_F(SplashTest, AtStartUpTheMessageIsShownOnceBeforeTheSplashCloses) {
  stored = {true, {"Hei", "", "på deg"}};
  splash.loadedAtStartUp();
  clock.advance(SplashCore::kIntervalMs);
  // The three lines are joined by line feeds, and the empty middle line gives the blank line
  // between them.
  EXPECT_EQ(shown, (std::vector<std::string>{"Hei\n\npå deg"}));
  EXPECT_EQ(closed, 1);
}

TEST_F(SplashTest, AboutWindowStaysUntilClickedAndShowsNoMessage) {
  stored = {true, {"a", "b", "c"}};
  splash.loadedAsAbout();
  clock.advance(10 * SplashCore::kIntervalMs);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(shown.empty());

  splash.click();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(splash.about());
  splash.click();
  EXPECT_EQ(closed, 1);
}

TEST_F(SplashTest, ClickOnTheStartUpSplashDoesNothing) {
  splash.loadedAtStartUp();
  splash.click();
  EXPECT_EQ(closed, 0);
  clock.advance(SplashCore::kIntervalMs);
  EXPECT_EQ(closed, 1);
}

TEST_F(SplashTest, AboutChosenDuringStartUpKeepsTheSplashAndStillGivesTheMessage) {
  stored = {true, {"a", "b", "c"}};
  splash.loadedAtStartUp();
  clock.advance(500);
  splash.showAbout();
  clock.advance(10 * SplashCore::kIntervalMs);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(closed, 0);
  splash.click();
  EXPECT_EQ(closed, 1);
}

TEST(SplashVersion, VersionThenFourBlanksThenTheNotice) {
  const std::string text = splashVersionText();
  EXPECT_EQ(text.rfind("Versjon 2.0    ", 0), 0u) << text;
  EXPECT_GT(text.size(), std::string("Versjon 2.0    ").size());
  EXPECT_NE(text[15], ' ');
}

}  // namespace
}  // namespace vindel::tray
