/*
 * Tests LoadWatcher and TipSchedule by stepping a ManualClock by hand, so every timer fires at an
 * exact, known time. LoadWatcher is built from three callbacks: a busy query, a tick while busy,
 * and a finish. The tests check that it ticks once per interval while busy, reports the end once,
 * and then removes its timer. TipSchedule opens its tip through a deferred check that Deferred
 * queues and the test runs itself, with kLatestMs as a fallback timer when the page is still busy.
 */
#include "browser/core/LoadWatcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace vindel {
namespace {

TEST(LoadWatcherTest, ShowsProgressWhileBusyAndReportsTheEndOnce) {
  skin::ManualClock clock;
  bool busy = true;
  int busyTicks = 0, finished = 0;
  LoadWatcher watcher({[&] { return busy; }, [&] { ++busyTicks; }, [&] { ++finished; }}, &clock);
  watcher.start();
  watcher.start();  // a second start is the same watcher
  // Four intervals give four ticks, so the second start added no second timer; two timers would
  // give eight.
  clock.advance(4 * LoadWatcher::kIntervalMs);
  EXPECT_EQ(busyTicks, 4);
  busy = false;
  clock.advance(10 * LoadWatcher::kIntervalMs);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(watcher.running());
  EXPECT_EQ(clock.activeTimers(), 0);
}

TEST(LoadWatcherTest, StopMeansNoEndIsReported) {
  skin::ManualClock clock;
  int finished = 0;
  LoadWatcher watcher({[] { return false; }, [] {}, [&] { ++finished; }}, &clock);
  watcher.start();
  watcher.stop();
  // Stopping before the first interval fires means neither callback is ever called.
  clock.advance(100);
  EXPECT_EQ(finished, 0);
}

// The deferred checks a test runs by hand, as the main loop would once the
// handlers of a finished load have returned.
struct Deferred {
  TipSchedule::Later later() {
    return [this](std::function<void()> check) { checks.push_back(std::move(check)); };
  }
  void run() {
    // Moving the queue out first lets a check queue further checks without disturbing this loop;
    // those wait for the next run().
    auto now = std::move(checks);
    // A moved-from vector is valid but unspecified, so it is cleared before reuse.
    checks.clear();
    for (auto& check : now) check();
  }
  std::vector<std::function<void()>> checks;
};

TEST(TipScheduleTest, OpensOnceThePageHasLoadedAndOnlyOnce) {
  skin::ManualClock clock;
  Deferred deferred;
  int opened = 0;
  TipSchedule tip([] { return false; }, [&] { ++opened; }, deferred.later(), &clock);
  tip.start();
  tip.pageFinished();
  EXPECT_EQ(opened, 0);  // not before the load's own handlers are done
  deferred.run();
  EXPECT_EQ(opened, 1);
  tip.pageFinished();
  // The fallback timer must also be gone: a second pageFinished and a full kLatestMs still leave
  // one opening.
  deferred.run();
  clock.advance(TipSchedule::kLatestMs);
  EXPECT_EQ(opened, 1);
}

TEST(TipScheduleTest, APageReplacedByTheNextWaitsForThatPageOrTwoSeconds) {
  skin::ManualClock clock;
  Deferred deferred;
  bool busy = true;
  int opened = 0;
  // busy stays true, so the deferred check finds the page still loading and only the timer opens
  // the tip, at exactly kLatestMs.
  TipSchedule tip([&] { return busy; }, [&] { ++opened; }, deferred.later(), &clock);
  tip.start();
  tip.pageFinished();
  deferred.run();
  EXPECT_EQ(opened, 0);
  clock.advance(TipSchedule::kLatestMs - 1);
  EXPECT_EQ(opened, 0);
  clock.advance(1);
  EXPECT_EQ(opened, 1);
}

TEST(TipScheduleTest, ACancelledTipNeverComes) {
  skin::ManualClock clock;
  Deferred deferred;
  int opened = 0;
  auto tip = std::make_unique<TipSchedule>([] { return false; }, [&] { ++opened; },
                                           deferred.later(), &clock);
  tip->start();
  tip->pageFinished();
  // Destroying the schedule while its check is queued must keep both that check and the timer from
  // opening the tip.
  tip.reset();  // the window went before the check ran
  deferred.run();
  clock.advance(TipSchedule::kLatestMs);
  EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace vindel
