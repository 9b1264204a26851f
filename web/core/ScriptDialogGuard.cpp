#include "web/core/ScriptDialogGuard.h"

namespace vindel {

ScriptDialogGuard::Decision ScriptDialogGuard::next(std::int64_t nowMs) {
  if (stopped_) return Decision::Suppress;
  recent_.push_back(nowMs);
  while (!recent_.empty() && nowMs - recent_.front() > kWithinMs) recent_.pop_front();
  if (static_cast<int>(recent_.size()) < kInARow) return Decision::Show;
  // Asked once per run of dialogs: a no starts the count again.
  recent_.clear();
  return Decision::ShowAndOffer;
}

}  // namespace vindel
