#pragma once

#include <functional>
#include <memory>

#include "controls/core/Clock.h"

namespace vindel {

// Follows a load that the user started from the toolbar or the address box:
// every few milliseconds while the view is busy the progress bar is shown,
// and when it is no longer busy the window is told once.
class LoadWatcher {
 public:
  struct Hooks {
    std::function<bool()> busy;
    std::function<void()> whileBusy;
    std::function<void()> finished;
  };
  static constexpr int kIntervalMs = 5;

  explicit LoadWatcher(Hooks hooks, skin::Clock* clock = nullptr)
      : hooks_(std::move(hooks)), timer_(clock) {}

  // Starting a running watcher changes nothing.
  void start() {
    if (!timer_.running()) timer_.start(kIntervalMs, true, [this] { tick(); });
  }
  void stop() { timer_.stop(); }
  bool running() const { return timer_.running(); }

 private:
  void tick() {
    if (hooks_.busy()) {
      hooks_.whileBusy();
      return;
    }
    timer_.stop();
    hooks_.finished();
  }

  Hooks hooks_;
  skin::Timer timer_;
};

// When the tip of the day comes up over a new window: once the start page
// has loaded, at the latest after two seconds. The load is looked at once the
// handlers of its end have all run (`later`): a load that ended because
// another address replaced it leaves the view busy, and the tip waits for
// that page too.
class TipSchedule {
 public:
  static constexpr int kLatestMs = 2000;
  using Later = std::function<void(std::function<void()>)>;

  TipSchedule(std::function<bool()> busy, std::function<void()> open, Later later,
              skin::Clock* clock = nullptr)
      : busy_(std::move(busy)), open_(std::move(open)), later_(std::move(later)), latest_(clock) {}

  void start() {
    waiting_ = true;
    latest_.start(kLatestMs, false, [this] { fire(); });
  }
  void pageFinished() {
    if (!waiting_) return;
    later_([this, alive = std::weak_ptr<bool>(alive_)] {
      if (!alive.expired() && waiting_ && !busy_()) fire();
    });
  }
  void cancel() {
    waiting_ = false;
    latest_.stop();
  }
  bool waiting() const { return waiting_; }

 private:
  void fire() {
    cancel();
    open_();
  }

  std::function<bool()> busy_;
  std::function<void()> open_;
  Later later_;
  skin::Timer latest_;
  bool waiting_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vindel
