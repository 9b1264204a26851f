/*
 * Tests PopUpBar, which decides whether a page may open a window and drives a Display: the warning
 * bar, the block-again control, a note and a chime. RecordingDisplay keeps the latest state and
 * logs bar and block-again changes in order, while notes and chimes are only counted or stored.
 * The fixture builds the bar on that display and a ManualClock, so flashes and the spacing of
 * chimes can be stepped exactly and the timers that remain can be counted.
 */
#include "browser/core/PopUpBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vindel {
namespace {

// Records what the window would show, in order.
struct RecordingDisplay : PopUpBar::Display {
  void showWarningBar(bool visible) override {
    bar = visible;
    events.push_back(visible ? "bar" : "-bar");
  }
  void showBlockAgain(bool visible) override {
    blockAgain = visible;
    events.push_back(visible ? "again" : "-again");
  }
  // Notes and chimes are left out of events, so logged sequences show only visibility changes.
  void showNote(const std::string& text) override { note = text; }
  void chime() override { ++chimes; }

  bool bar = false;
  bool blockAgain = false;
  std::string note;
  int chimes = 0;
  std::vector<std::string> events;
};

class PopUpBarTest : public ::testing::Test {
 protected:
  RecordingDisplay display;
  skin::ManualClock clock;
  // Members are built in declaration order, so display and clock exist before bar is given them.
  PopUpBar bar{display, &clock};
};

TEST_F(PopUpBarTest, BlockingRefusesAndShowsTheBarUntilAllowed) {
  bar.reset(true);
  // decide returns whether the window may open; the first refusal shows the bar and chimes once.
  EXPECT_FALSE(bar.decide(true));
  EXPECT_TRUE(display.bar);
  EXPECT_EQ(display.chimes, 1);

  bar.allow();
  EXPECT_FALSE(display.bar);
  EXPECT_TRUE(display.blockAgain);
  EXPECT_EQ(display.note, PopUpBar::kAllowedNote);
  EXPECT_TRUE(bar.decide(true));

  bar.blockAgain();
  EXPECT_FALSE(display.blockAgain);
  EXPECT_EQ(display.note, "");
  EXPECT_FALSE(bar.decide(true));
}

TEST_F(PopUpBarTest, BlockingSwitchedOffLetsEveryWindowThroughWithItsNote) {
  bar.reset(false);
  EXPECT_EQ(display.note, PopUpBar::kBlockingOffNote);
  EXPECT_TRUE(bar.decide(false));
  EXPECT_FALSE(display.bar);
  EXPECT_EQ(display.chimes, 0);
}

TEST_F(PopUpBarTest, ARefusalWithTheBarUpFlashesItThreeTimesAndLeavesItUp) {
  bar.decide(true);
  // The first refusal has shown the bar; clearing the log leaves only the flash from the second
  // refusal.
  display.events.clear();
  bar.decide(true);
  EXPECT_TRUE(bar.flashing());
  // Asking again during the flash starts no second round.
  clock.advance(150);
  bar.decide(true);
  clock.advance(1000);
  EXPECT_FALSE(bar.flashing());
  EXPECT_EQ(display.events,
            (std::vector<std::string>{"-bar", "bar", "-bar", "bar", "-bar", "bar"}));
  EXPECT_TRUE(display.bar);
  EXPECT_EQ(clock.activeTimers(), 0);
}

TEST_F(PopUpBarTest, ARefusalWhileTheFlashHasTheBarOffBringsItBackAtOnce) {
  bar.decide(true);
  bar.decide(true);  // flash begins with the bar off
  ASSERT_FALSE(display.bar);
  bar.decide(true);
  EXPECT_TRUE(display.bar);
}

TEST_F(PopUpBarTest, APageAskingInALoopGetsAFewChimesASecond) {
  // Two requests each millisecond for 1000 ms; the chime count shows that requests inside one
  // kChimeGapMs gap stay silent.
  for (int ms = 0; ms < 1000; ++ms) {
    bar.decide(true);
    bar.decide(true);
    clock.advance(1);
  }
  EXPECT_EQ(display.chimes, 1000 / PopUpBar::kChimeGapMs);
}

TEST_F(PopUpBarTest, ClosingTheBarStopsAFlash) {
  bar.decide(true);
  bar.decide(true);
  // Closing hides the bar and ends the flash, so later clock steps cannot bring the bar back.
  bar.closeBar();
  EXPECT_FALSE(bar.flashing());
  EXPECT_FALSE(display.bar);
  clock.advance(1000);
  EXPECT_FALSE(display.bar);
  // The next refusal shows the bar again without a flash.
  bar.decide(true);
  EXPECT_TRUE(display.bar);
  EXPECT_FALSE(bar.flashing());
}

}  // namespace
}  // namespace vindel
