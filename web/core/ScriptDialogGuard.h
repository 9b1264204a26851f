#pragma once

#include <cstdint>
#include <deque>

namespace vindel {

// A page that opens alert, confirm or prompt again and again would keep the
// user answering for ever. After a few in a row within a short while the user
// is offered to stop the page's dialogs; once stopped, they stay stopped until
// another page is shown.
class ScriptDialogGuard {
 public:
  static constexpr int kInARow = 3;
  static constexpr std::int64_t kWithinMs = 5000;

  enum class Decision {
    Show,          // show the page's dialog as usual
    ShowAndOffer,  // show it, then offer to stop the page's dialogs
    Suppress,      // the user stopped them: answer as if dismissed
  };

  // A page's dialog is about to open at `nowMs`.
  Decision next(std::int64_t nowMs);
  // The user's answer to the offer.
  void stop() { stopped_ = true; }
  // Another page: dialogs are the page's own again.
  void newPage() {
    stopped_ = false;
    recent_.clear();
  }
  bool stopped() const { return stopped_; }

 private:
  bool stopped_ = false;
  std::deque<std::int64_t> recent_;
};

}  // namespace vindel
