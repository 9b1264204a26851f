/*
 * Runs callbacks after a delay, against whichever Clock is current. Timer asks clock() for the
 * clock, starts one entry on it and keeps only its id, which goes back to 0 once the timer is
 * stopped or its one-shot has fired. DefaultClock() hands out an idle clock until SetDefaultClock
 * installs another. ManualClock keeps its own time and fires due entries only inside advance, in
 * time order.
 */
#include "controls/core/Clock.h"

#include <chrono>

namespace vindel::skin {
namespace {

// Until the widget layer sets the main-loop clock, timers never fire and the
// pointer is nowhere: enough for drawing without a display.
class IdleClock : public Clock {
 public:
  TimerId startTimer(int, bool, std::function<void()>) override { return next_++; }
  void stopTimer(TimerId) override {}
  Point pointerPosition() const override { return {-10000, -10000}; }
  std::int64_t nowMs() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

 private:
  TimerId next_ = 1;
};

Clock& idleClock() {
  static IdleClock idle;
  return idle;
}

// A null argument to SetDefaultClock also lands on the idle clock, so DefaultClock() can always
// dereference this slot.
Clock*& defaultSlot() {
  static Clock* clock = &idleClock();
  return clock;
}

}  // namespace

Clock& DefaultClock() { return *defaultSlot(); }

void SetDefaultClock(Clock* clock) { defaultSlot() = clock ? clock : &idleClock(); }

void Timer::start(int intervalMs, bool repeat, std::function<void()> tick) {
  stop();
  interval_ = intervalMs;
  Clock& c = clock();
  if (repeat) {
    id_ = c.startTimer(intervalMs, true, std::move(tick));
  } else {
    // A one-shot timer is over once it has fired.
    auto shared = std::make_shared<std::function<void()>>(std::move(tick));
    // The one-shot clears id_ only while id_ still holds this entry's id. A later start() has
    // replaced id_ by then and must keep it. Clearing it before the tick runs lets the tick
    // restart the timer.
    Clock::TimerId* idSlot = &id_;
    auto fired = std::make_shared<Clock::TimerId>(0);
    id_ = c.startTimer(intervalMs, false, [idSlot, fired, shared] {
      if (*idSlot == *fired) *idSlot = 0;
      (*shared)();
    });
    *fired = id_;
  }
}

void Timer::stop() {
  if (id_ != 0) {
    Clock::TimerId id = id_;
    // id_ is cleared before stopTimer runs, so a callback reached from it sees the timer as
    // stopped.
    id_ = 0;
    clock().stopTimer(id);
  }
}

Clock::TimerId ManualClock::startTimer(int intervalMs, bool repeat, std::function<void()> tick) {
  TimerId id = next_++;
  // A zero or negative interval is due 1 ms later (now 100, interval 0: due 101). That keeps a
  // repeating entry from firing forever inside one advance.
  timers_[id] = Entry{intervalMs, repeat, now_ + std::max(intervalMs, 1),
                      std::make_shared<std::function<void()>>(std::move(tick))};
  return id;
}

void ManualClock::stopTimer(TimerId id) { timers_.erase(id); }

void ManualClock::advance(int ms) {
  const std::int64_t end = now_ + ms;
  for (;;) {
    // The timer due first (the older one on a tie).
    auto next = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      if (it->second.due <= end && (next == timers_.end() || it->second.due < next->second.due)) {
        next = it;
      }
    }
    if (next == timers_.end()) break;
    now_ = next->second.due;
    // The tick is copied out before the entry is rescheduled or erased, so it stays alive even if
    // it stops its own timer.
    auto tick = next->second.tick;
    if (next->second.repeat) {
      // A repeating entry is rescheduled before its tick runs, so the tick may stop it. Example:
      // interval 30 from 0, advance(100) fires at 30, 60 and 90, leaves now_ at 100 and the next
      // due at 120.
      next->second.due = now_ + std::max(next->second.interval, 1);
    } else {
      timers_.erase(next);
    }
    (*tick)();
  }
  now_ = end;
}

}  // namespace vindel::skin
