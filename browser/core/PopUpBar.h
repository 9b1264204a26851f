#pragma once

#include <cstdint>
#include <string>

#include "controls/core/Clock.h"

namespace vindel {

// The pop-up blocker of one browser window: whether a page's new window may
// open, and what the warning bar, the "Hindre PopUp" button and the status
// note show meanwhile.
class PopUpBar {
 public:
  // What the window shows of the blocker.
  class Display {
   public:
    virtual ~Display() = default;
    virtual void showWarningBar(bool visible) = 0;
    virtual void showBlockAgain(bool visible) = 0;
    // The pop-up note of the status bar; empty hides it.
    virtual void showNote(const std::string& text) = 0;
    virtual void chime() = 0;
  };

  static constexpr char kAllowedNote[] = "PopUp-vinduer er tillatt!";
  static constexpr char kBlockingOffNote[] = "PopUp-blokkering er slått av!";
  // A page asking in a loop gets at most this many chimes a second.
  static constexpr int kChimeGapMs = 250;

  explicit PopUpBar(Display& display, skin::Clock* clock = nullptr);

  // The window opens: bar down, pop-ups not allowed, the note when blocking
  // is switched off.
  void reset(bool blocking);
  // A page asks for a new window; true when it may have it.
  bool decide(bool blocking);
  // "Tillat": pop-ups of this window are allowed until "Hindre PopUp".
  void allow();
  void blockAgain();
  // The bar's own close button.
  void closeBar();

  bool allowed() const { return allowed_; }
  bool flashing() const { return flash_.running(); }

 private:
  void refuse();
  void flash();
  void chimeUnlessJustDone();
  void showBar(bool visible);

  Display& display_;
  skin::Timer flash_;
  int flashStep_ = 0;
  bool allowed_ = false;
  bool barVisible_ = false;
  std::int64_t lastChimeMs_ = INT64_MIN / 2;
};

}  // namespace vindel
