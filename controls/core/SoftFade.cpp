/*
 * Drives the hover fade on a repeating timer. Each frame checks the button and the pointer before
 * it blends.
 */
#include "controls/core/SoftFade.h"

namespace vindel::skin {

void SoftFade::start(const Image& hoverPicture) {
  hover_ = hoverPicture.clone();
  alpha_ = 0;
  timer_.start(kFrameMs, true, [this] { frame(); });
}

void SoftFade::cancel() { timer_.stop(); }

void SoftFade::frame() {
  Point cursor = host_.cursorInControl();
  if (host_.lastButton() == 1) {
    timer_.stop();
    host_.redrawPressed(cursor);
    return;
  }
  if (cursor.x < 0 || cursor.y < 0 || cursor.x > host_.controlWidth() ||
      cursor.y > host_.controlHeight()) {
    timer_.stop();
    host_.redrawNormal();
    return;
  }
  host_.persistentPicture().blendFrom(hover_, alpha_);
  host_.refreshControl();
  // Alpha rises after the blend, so the frame at 150 is still drawn and the timer stops when alpha
  // reaches 160: 16 frames in all.
  alpha_ += kStep;
  if (alpha_ > kMaxAlpha) timer_.stop();
}

}  // namespace vindel::skin
