#pragma once

// Time and pointer for the controls' state machines (hover polling,
// auto-repeat, the hover fade, paint timers, tooltips). The widgets use the
// main-loop clock; tests drive a ManualClock, so no test sleeps.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "controls/core/Image.h"

namespace vindel::skin {

class Clock {
 public:
  using TimerId = std::uint64_t;  // 0 is never a timer
  virtual ~Clock() = default;

  // Calls tick after intervalMs, once or every intervalMs until stopped.
  // A tick may stop or restart its own timer.
  virtual TimerId startTimer(int intervalMs, bool repeat, std::function<void()> tick) = 0;
  virtual void stopTimer(TimerId id) = 0;
  // The pointer in screen coordinates.
  virtual Point pointerPosition() const = 0;
  // Milliseconds on a monotonic clock.
  virtual std::int64_t nowMs() const = 0;
};

// The clock controls use unless one is given to them: the main-loop clock
// once the widget layer has set it.
Clock& DefaultClock();
void SetDefaultClock(Clock* clock);

// A window timer: start, stop, change the interval; stops when destroyed.
class Timer {
 public:
  explicit Timer(Clock* clock = nullptr) : clock_(clock) {}
  ~Timer() { stop(); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void setClock(Clock* clock) {
    stop();
    clock_ = clock;
  }
  Clock& clock() const { return clock_ ? *clock_ : DefaultClock(); }

  // (Re)starts with the given interval.
  void start(int intervalMs, bool repeat, std::function<void()> tick);
  void stop();
  bool running() const { return id_ != 0; }
  int interval() const { return interval_; }

 private:
  Clock* clock_;
  Clock::TimerId id_ = 0;
  int interval_ = 0;
};

// A clock driven by the test: advance() runs the timers that fall due, in
// order of their due time.
class ManualClock : public Clock {
 public:
  TimerId startTimer(int intervalMs, bool repeat, std::function<void()> tick) override;
  void stopTimer(TimerId id) override;
  Point pointerPosition() const override { return pointer_; }
  std::int64_t nowMs() const override { return now_; }

  void setPointer(Point p) { pointer_ = p; }
  void advance(int ms);
  int activeTimers() const { return static_cast<int>(timers_.size()); }

 private:
  struct Entry {
    int interval;
    bool repeat;
    std::int64_t due;
    std::shared_ptr<std::function<void()>> tick;
  };
  std::map<TimerId, Entry> timers_;
  TimerId next_ = 1;
  std::int64_t now_ = 0;
  Point pointer_{-10000, -10000};
};

}  // namespace vindel::skin
