/*
 * Drives the status bar's three white labels. showProgress converts the view's counts into display
 * changes through ProgressChange and applies only the parts that were returned. zoom_ holds the
 * last zoom text, so the status label can fall back to it after a load.
 */
#include "browser/StatusBar.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "browser/BrowserChrome.h"
#include "browser/core/ProgressMath.h"

namespace vindel {

StatusBar::StatusBar() {
  for (auto* label : {&lblUrl_, &lblStatus_, &lblStatusPop_}) {
    label->set_xalign(0);
    label->override_color(Gdk::RGBA("white"));
    label->set_ellipsize(Pango::ELLIPSIZE_END);
  }
  lblUrl_.set_use_underline(false);
  lblUrl_.set_ellipsize(Pango::ELLIPSIZE_MIDDLE);
  lblUrl_.override_font(Pango::FontDescription("Sans 8"));
  auto bold = Pango::FontDescription("Sans Bold 8");
  lblStatus_.override_font(bold);
  lblStatusPop_.override_font(bold);
  // Keeps a show_all on the window from showing an empty note.
  lblStatusPop_.set_no_show_all(true);
  lblStatusPop_.hide();
}

void StatusBar::showProgress(long progress, long progressMax, BrowserChrome& chrome) {
  auto clamp32 = [](long v) {
    // long may be 64-bit: 5000000000 becomes 2147483647 before ProgressChange sees it.
    return static_cast<std::int32_t>(std::clamp<long>(v, INT32_MIN, INT32_MAX));
  };
  const ProgressDisplay shown = ProgressChange(clamp32(progress), clamp32(progressMax));
  // The chrome's bar moves only when both its value and its maximum were given.
  if (shown.barMax && shown.barValue) chrome.setProgress(*shown.barValue, *shown.barMax);
  if (shown.label) lblStatus_.set_text(*shown.label);
  if (shown.repaintLabel) lblStatus_.queue_draw();
}

void StatusBar::showText(const std::string& text) {
  lblUrl_.set_text(text);
  lblUrl_.set_tooltip_text(text);
  // An empty text leaves no empty tooltip behind.
  lblUrl_.set_has_tooltip(!text.empty());
}

void StatusBar::showZoom(const std::string& text) {
  // The label changes only if it shows the old zoom text. A load percentage on it stays until
  // clearPercentage shows the new zoom.
  const bool showingZoom = lblStatus_.get_text() == zoom_;
  zoom_ = text;
  if (showingZoom) lblStatus_.set_text(zoom_);
}

void StatusBar::showNote(const std::string& text) {
  if (text.empty()) {
    lblStatusPop_.hide();
    return;
  }
  lblStatusPop_.set_text(text);
  lblStatusPop_.show();
}

}  // namespace vindel
