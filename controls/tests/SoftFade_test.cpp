/*
 * Tests ManualClock and Timer, whose timers fire only inside clock.advance and in time order. It
 * also tests SoftFade, which blends a hover picture into a host control's persistent picture one
 * frame per timer tick. FakeControl acts as the SoftFadeHost: it records refreshes and hand-overs
 * to pressed or normal drawing, and exposes cursor and button so a test can change them between
 * advances. Because the fixture wires the fade to the manual clock, every frame and every check
 * for a press or for the cursor leaving happens during an advance.
 */
#include "controls/core/SoftFade.h"

#include <gtest/gtest.h>

namespace vindel::skin {
namespace {

TEST(ManualClockTest, OneShotAndPeriodicTimers) {
  ManualClock clock;
  std::vector<std::string> log;
  Timer once(&clock), every(&clock);
  once.start(50, false, [&] { log.push_back("once@" + std::to_string(clock.nowMs())); });
  every.start(20, true, [&] { log.push_back("every@" + std::to_string(clock.nowMs())); });
  // A single 65 ms advance fires each due callback in time order (periodic at 20, 40 and 60,
  // one-shot at 50), and nowMs reports each firing's own time rather than 65.
  clock.advance(65);
  EXPECT_EQ(log, (std::vector<std::string>{"every@20", "every@40", "once@50", "every@60"}));
  // A one-shot timer is no longer running once it has fired.
  EXPECT_FALSE(once.running());
  EXPECT_TRUE(every.running());
  every.stop();
  clock.advance(100);
  EXPECT_EQ(log.size(), 4u);
  // After stop, and with the one-shot already finished, no timer is left registered with the
  // clock.
  EXPECT_EQ(clock.activeTimers(), 0);
}

TEST(ManualClockTest, TickMayRestartItsTimerWithAnotherInterval) {
  ManualClock clock;
  Timer repeat(&clock);
  std::vector<std::int64_t> at;
  std::function<void()> tick = [&] {
    at.push_back(clock.nowMs());
    // Only the first tick restarts the timer, because afterwards interval() is 50. Trace: it fires
    // at 400, restarts at 50, then fires at 450 and 500; 550 would be past 520.
    if (repeat.interval() == 400) repeat.start(50, true, tick);
  };
  repeat.start(400, true, tick);
  clock.advance(520);
  // After the restart, the next firing counts from the time of the restart (400), not from the old
  // 400 ms schedule.
  EXPECT_EQ(at, (std::vector<std::int64_t>{400, 450, 500}));
}

TEST(ManualClockTest, DestroyedTimerNeverFires) {
  ManualClock clock;
  int fired = 0;
  {
    Timer t(&clock);
    // The Timer is destroyed before it is due, so the clock must not call the callback, which
    // holds fired by reference.
    t.start(10, false, [&] { ++fired; });
  }
  clock.advance(100);
  EXPECT_EQ(fired, 0);
}

class FakeControl : public SoftFadeHost {
 public:
  Image picture{10, 10};
  Point cursor{5, 5};
  int button = 0;
  int refreshes = 0;
  std::vector<std::string> handOvers;

  Image& persistentPicture() override { return picture; }
  Point cursorInControl() override { return cursor; }
  int controlWidth() const override { return 10; }
  int controlHeight() const override { return 10; }
  int lastButton() const override { return button; }
  void refreshControl() override { ++refreshes; }
  void redrawPressed(Point) override { handOvers.push_back("pressed"); }
  void redrawNormal() override { handOvers.push_back("normal"); }
};

class SoftFadeTest : public ::testing::Test {
 protected:
  SoftFadeTest() {
    control.picture.fill(RGB(0, 0, 0));
    hover.fill(RGB(255, 255, 255));
  }
  ManualClock clock;
  FakeControl control;
  Image hover{10, 10};
  // Members are built in declaration order, so fade is made after clock and control, which it
  // uses, and is destroyed before them.
  SoftFade fade{control, &clock};
};

TEST_F(SoftFadeTest, SixteenFramesEachBlendedOnTheLast) {
  fade.start(hover);
  // Alpha 0, 10, ... 150 on the previous frame: the same sum as a direct
  // computation.
  int expected = 0;
  for (int alpha = 0; alpha <= 150; alpha += 10)
    expected = (255 * alpha + expected * (255 - alpha) + 127) / 255;
  // Sixteen frames 5 ms apart come due within 80 ms, the first at 5 ms.
  clock.advance(5 * 16);
  EXPECT_FALSE(fade.running());
  EXPECT_EQ(control.refreshes, 16);
  EXPECT_EQ(control.picture.pixel(3, 3), RGB(expected, expected, expected));
  EXPECT_GE(expected, 250);  // all but exactly the hover picture
  clock.advance(50);
  EXPECT_EQ(control.refreshes, 16);  // nothing after the last frame
  EXPECT_TRUE(control.handOvers.empty());
}

TEST_F(SoftFadeTest, PressHandsOverAtOnce) {
  fade.start(hover);
  // Frames at 5, 10 and 15 ms give three refreshes. With the button then down, the tick at 20 ms
  // hands over to pressed drawing instead of refreshing.
  clock.advance(15);
  control.button = 1;
  clock.advance(5);
  EXPECT_FALSE(fade.running());
  EXPECT_EQ(control.handOvers, (std::vector<std::string>{"pressed"}));
  EXPECT_EQ(control.refreshes, 3);
}

TEST_F(SoftFadeTest, LeavingRedrawsNormal) {
  struct Case {
    Point cursor;
    bool inside;
  } cases[] = {{{0, 0}, true}, {{10, 10}, true}, {{-1, 5}, false}, {{5, 11}, false}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    control.handOvers.clear();
    control.cursor = cases[i].cursor;
    fade.start(hover);
    clock.advance(5);
    EXPECT_EQ(fade.running(), cases[i].inside);
    EXPECT_EQ(control.handOvers.empty(), cases[i].inside);
    // cancel stops a fade still running from an inside case, so each case starts from a fresh
    // fade.
    fade.cancel();
  }
}

}  // namespace
}  // namespace vindel::skin
