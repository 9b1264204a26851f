#include "browser/core/PopUpBar.h"

namespace vindel {

PopUpBar::PopUpBar(Display& display, skin::Clock* clock) : display_(display), flash_(clock) {}

void PopUpBar::reset(bool blocking) {
  flash_.stop();
  showBar(false);
  allowed_ = false;
  if (!blocking) display_.showNote(kBlockingOffNote);
}

bool PopUpBar::decide(bool blocking) {
  if (!blocking || allowed_) return true;
  refuse();
  return false;
}

void PopUpBar::refuse() {
  chimeUnlessJustDone();
  // A refusal while the bar is off in a flash brings it back at once.
  if (barVisible_) {
    flash();
    return;
  }
  showBar(true);
}

// Thousands of refusals in a row would queue a chime each and keep the
// window busy playing them.
void PopUpBar::chimeUnlessJustDone() {
  const std::int64_t now = flash_.clock().nowMs();
  if (now - lastChimeMs_ < kChimeGapMs) return;
  lastChimeMs_ = now;
  display_.chime();
}

// Three flashes of 100 ms off and 100 ms on, so the window keeps working. A
// page asking again while the bar flashes does not start another round.
void PopUpBar::flash() {
  if (flash_.running()) return;
  flashStep_ = 0;
  showBar(false);
  flash_.start(100, true, [this] {
    ++flashStep_;
    showBar(flashStep_ % 2 == 1);
    if (flashStep_ >= 5) flash_.stop();
  });
}

void PopUpBar::showBar(bool visible) {
  barVisible_ = visible;
  display_.showWarningBar(visible);
}

void PopUpBar::allow() {
  allowed_ = true;
  flash_.stop();
  showBar(false);
  display_.showBlockAgain(true);
  display_.showNote(kAllowedNote);
}

void PopUpBar::blockAgain() {
  allowed_ = false;
  display_.showBlockAgain(false);
  display_.showNote("");
}

void PopUpBar::closeBar() {
  flash_.stop();
  showBar(false);
}

}  // namespace vindel
