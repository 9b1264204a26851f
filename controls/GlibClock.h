#pragma once

// The controls' clock on the GLib main loop: timers are timeout sources,
// the pointer is the default seat's pointer on the default display.

#include <glibmm/main.h>

#include <map>

#include "controls/core/Clock.h"

namespace vindel::controls {

class GlibClock : public skin::Clock {
 public:
  ~GlibClock() override;
  TimerId startTimer(int intervalMs, bool repeat, std::function<void()> tick) override;
  void stopTimer(TimerId id) override;
  skin::Point pointerPosition() const override;
  std::int64_t nowMs() const override;

 private:
  std::map<TimerId, sigc::connection> connections_;
  TimerId next_ = 1;
};

// Makes the main-loop clock the controls' default clock and lets file icons
// come from the icon theme. Widgets of the skin call it themselves; calling
// it again does nothing.
void InstallSkinPlatform();

}  // namespace vindel::controls
