// How the browser window follows its web view.
#include <gdkmm/monitor.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "browser/BrowserChrome.h"
#include "browser/core/ProgressMath.h"
#include "browser/frmBrowser.h"
#include "common/modFelles.h"

namespace vindel {

void frmBrowser::connectViewEvents() {
  auto& v = *view_;
  v.StatusTextChange.connect(sigc::mem_fun(*this, &frmBrowser::onStatusTextChange));
  v.ProgressChange.connect(sigc::mem_fun(*this, &frmBrowser::onProgressChange));
  v.DownloadComplete.connect(sigc::mem_fun(*this, &frmBrowser::onDownloadComplete));
  v.TitleChange.connect(sigc::mem_fun(*this, &frmBrowser::onTitleChange));
  v.WindowSetWidth.connect(sigc::mem_fun(*this, &frmBrowser::onWindowSetWidth));
  v.WindowSetHeight.connect(sigc::mem_fun(*this, &frmBrowser::onWindowSetHeight));
  v.WindowClosing.connect(sigc::mem_fun(*this, &frmBrowser::onWindowClosing));
  v.NavigateError.connect(sigc::mem_fun(*this, &frmBrowser::onNavigateError));
  v.Crashed.connect(sigc::mem_fun(*this, &frmBrowser::onCrashed));
  v.NewWindow2.connect(sigc::mem_fun(*this, &frmBrowser::onNewWindow2));
}

void frmBrowser::onStatusTextChange(const std::string& text) { lblUrl_.set_text(text); }

void frmBrowser::onProgressChange(long progress, long progressMax) {
  auto clamp32 = [](long v) {
    return static_cast<std::int32_t>(std::clamp<long>(v, INT32_MIN, INT32_MAX));
  };
  const ProgressDisplay shown = ProgressChange(clamp32(progress), clamp32(progressMax));
  if (shown.barMax && shown.barValue) chrome_->setProgress(*shown.barValue, *shown.barMax);
  if (shown.label) lblStatus_.set_text(*shown.label);
  if (shown.repaintLabel) lblStatus_.queue_draw();
}

void frmBrowser::onDownloadComplete() {
  setAddressText(view_->LocationURL());
  lblStatus_.set_text("");
}

void frmBrowser::onTitleChange(const std::string& title) {
  set_title("Vindel 2007 - " + title);
  felles().SideTittel = title;
}

namespace {

// A page may ask for any size; the window stays usable and on the screen.
int keepOnScreen(Gtk::Window& window, int wanted, bool horizontal) {
  int limit = 4096;
  if (auto screen = window.get_screen()) {
    Gdk::Rectangle area;
    auto display = screen->get_display();
    auto monitor = window.get_realized() ? display->get_monitor_at_window(window.get_window())
                                         : display->get_primary_monitor();
    if (!monitor) monitor = display->get_monitor(0);
    if (monitor) {
      monitor->get_workarea(area);
      limit = horizontal ? area.get_width() : area.get_height();
    }
  }
  constexpr int kSmallest = 100;
  return std::clamp(wanted, kSmallest, std::max(kSmallest, limit));
}

}  // namespace

void frmBrowser::onWindowSetWidth(int width) {
  int w = 0, h = 0;
  get_size(w, h);
  askedWidth_ = keepOnScreen(*this, width, true);
  resize(askedWidth_, h);
}

void frmBrowser::onWindowSetHeight(int height) {
  int w = 0, h = 0;
  get_size(w, h);
  // A width asked for just before is not yet the window's own: keep it.
  if (askedWidth_ > 0) w = std::exchange(askedWidth_, 0);
  // The page area gets the height asked for, beside toolbar, address row,
  // menu, caption and status bar (1500 twips).
  const long wanted = static_cast<long>(height) + chrome_->toolbarHeight() + 100;
  resize(w, keepOnScreen(*this, static_cast<int>(std::min<long>(wanted, INT32_MAX)), false));
}

void frmBrowser::onWindowClosing(bool, bool& cancel) {
  cancel = true;
  askCloseFromPage();
}

void frmBrowser::onNavigateError(const std::string& url, int) {
  const std::string remembered = view_->LocationURL();
  if (!get_visible()) return;
  // The address box keeps what the user asked for, to correct or try again.
  if (timTimer_.connected() && !onLoadWatcherTick()) timTimer_.disconnect();
  setAddressText(url);
  showNavigateError(view_->loadFailureText());
  // Going back to the failed address itself would fail again, and again.
  if (!remembered.empty() && remembered != url) view_->Navigate(remembered);
}

void frmBrowser::onCrashed() { lblUrl_.set_text("Siden sluttet å svare. Trykk F5 for å laste den inn på nytt."); }

}  // namespace vindel
