#pragma once

// The hover fade of a button: the finished hover picture is blended onto the
// control's persistent picture in 16 frames (alpha 0, 10, ..., 150), each
// frame on the result of the last, 5 ms apart. Every frame first looks at
// the control: a left press hands over to the pressed look at once, a
// pointer outside the control to the resting look.

#include "controls/core/Clock.h"
#include "controls/core/Image.h"

namespace vindel::skin {

class SoftFadeHost {
 public:
  virtual ~SoftFadeHost() = default;
  // The picture the control shows; the fade blends onto it.
  virtual Image& persistentPicture() = 0;
  // The pointer in the control's own coordinates.
  virtual Point cursorInControl() = 0;
  virtual int controlWidth() const = 0;
  virtual int controlHeight() const = 0;
  // The mouse button of the last press or release (1 = left).
  virtual int lastButton() const = 0;
  // Shows the persistent picture on the screen.
  virtual void refreshControl() = 0;
  // Hand-overs that end the fade.
  virtual void redrawPressed(Point cursor) = 0;
  virtual void redrawNormal() = 0;
};

class SoftFade {
 public:
  static constexpr int kFrames = 16;
  static constexpr int kStep = 10;
  static constexpr int kMaxAlpha = 150;
  static constexpr int kFrameMs = 5;

  explicit SoftFade(SoftFadeHost& host, Clock* clock = nullptr) : host_(host), timer_(clock) {}

  // Starts fading in the hover picture (a copy is kept); a fade already
  // running starts over.
  void start(const Image& hoverPicture);
  void cancel();
  bool running() const { return timer_.running(); }
  // The alpha of the next frame.
  int nextAlpha() const { return alpha_; }

 private:
  void frame();

  SoftFadeHost& host_;
  Timer timer_;
  Image hover_;
  int alpha_ = 0;
};

}  // namespace vindel::skin
