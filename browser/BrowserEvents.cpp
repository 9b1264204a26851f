// How the browser window follows its web view.
#include <gdkmm/monitor.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "browser/BrowserChrome.h"
#include "browser/core/WindowRules.h"
#include "browser/core/Zoom.h"
#include "browser/frmBrowser.h"
#include "common/modFelles.h"

namespace vindel {

void frmBrowser::connectViewEvents() {
  auto& v = *view_;
  v.StatusTextChange.connect(sigc::mem_fun(status_, &StatusBar::showText));
  v.ProgressChange.connect([this](long progress, long progressMax) {
    status_.showProgress(progress, progressMax, *chrome_);
    // The engine may report its last step after the load has ended.
    if (!view_->Busy()) status_.clearPercentage();
  });
  v.DownloadComplete.connect(sigc::mem_fun(*this, &frmBrowser::onDownloadComplete));
  v.TitleChange.connect(sigc::mem_fun(*this, &frmBrowser::onTitleChange));
  v.WindowSetWidth.connect(sigc::mem_fun(*this, &frmBrowser::onWindowSetWidth));
  v.WindowSetHeight.connect(sigc::mem_fun(*this, &frmBrowser::onWindowSetHeight));
  v.WindowClosing.connect(sigc::mem_fun(*this, &frmBrowser::onWindowClosing));
  v.NavigateError.connect(sigc::mem_fun(*this, &frmBrowser::onNavigateError));
  v.Crashed.connect(sigc::mem_fun(*this, &frmBrowser::onCrashed));
  v.NewWindow2.connect(sigc::mem_fun(*this, &frmBrowser::onNewWindow2));
  v.LocationChange.connect(sigc::mem_fun(*this, &frmBrowser::onLocationChange));
  v.PermissionRequested.connect(sigc::mem_fun(*this, &frmBrowser::onPermissionRequested));
  v.DialogsRepeating.connect(sigc::mem_fun(*this, &frmBrowser::askStopPageDialogs));
  v.FullScreenRequest.connect(sigc::mem_fun(*this, &frmBrowser::onFullScreenRequest));
}

void frmBrowser::onDownloadComplete() {
  setAddressText(view_->LocationURL());
  status_.clearPercentage();
  tip_.pageFinished();
}

void frmBrowser::onTitleChange(const std::string& title) {
  set_title("Vindel 2007 - " + title);
  felles().SideTittel = title;
}

namespace {

// The work area of the window's monitor along one side.
int screenLimit(Gtk::Window& window, bool horizontal) {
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
  return limit;
}

}  // namespace

void frmBrowser::onWindowSetWidth(int width) {
  int w = 0, h = 0;
  get_size(w, h);
  askedWidth_ = keepOnScreen(width, screenLimit(*this, true));
  resize(askedWidth_, h);
}

void frmBrowser::onWindowSetHeight(int height) {
  int w = 0, h = 0;
  get_size(w, h);
  // A width asked for just before is not yet the window's own: keep it.
  if (askedWidth_ > 0) w = std::exchange(askedWidth_, 0);
  const int wanted = windowHeightForPage(height, chrome_->toolbarHeight());
  resize(w, keepOnScreen(wanted, screenLimit(*this, false)));
}

void frmBrowser::onWindowClosing(bool, bool& cancel) {
  cancel = true;
  askCloseFromPage();
}

void frmBrowser::onNavigateError(const std::string& url, int) {
  const std::string remembered = view_->LocationURL();
  status_.clearPercentage();
  if (!get_visible()) return;
  // The address box keeps what the user asked for, to correct or try again.
  if (loadWatcher_.running() && !view_->Busy()) {
    loadWatcher_.stop();
    finishWatchedLoad();
  }
  setAddressText(url);
  showNavigateError(view_->loadFailureText());
  // Going back to the failed address itself would fail again, and again.
  if (!remembered.empty() && remembered != url) view_->Navigate(remembered);
}

// Another page: what the last one asked and was not answered is refused, and
// a refusal to let it close the window no longer holds.
void frmBrowser::onLocationChange(const std::string& uri) {
  const std::string page = pageWithoutFragment(uri);
  if (page != currentPage_) {
    currentPage_ = page;
    closeRefusedFor_.reset();
    permissions_.pageChanged();
  }
  applySiteZoom(uri);
}

void frmBrowser::onPermissionRequested(PermissionRequest& request) {
  const auto site = siteOf(request.uri);
  if (!site) return;  // a page of no site is refused
  request.later = true;
  permissions_.request({*site, request.kind, request.answer});
}

void frmBrowser::onCrashed() {
  status_.showText("Siden sluttet å svare. Trykk F5 for å laste den inn på nytt.");
}

}  // namespace vindel
