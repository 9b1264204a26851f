// How the browser window follows its web view.
#include <algorithm>
#include <climits>
#include <cmath>

#include "browser/BrowserChrome.h"
#include "browser/core/ProgressMath.h"
#include "browser/frmBrowser.h"
#include "browser/modFelles.h"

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

void frmBrowser::onWindowSetWidth(int width) {
  int w = 0, h = 0;
  get_size(w, h);
  resize(std::max(1, width), h);
}

void frmBrowser::onWindowSetHeight(int height) {
  int w = 0, h = 0;
  get_size(w, h);
  // The page area gets the height asked for, beside toolbar, address row,
  // menu, caption and status bar (1500 twips).
  resize(w, std::max(1, height + chrome_->toolbarHeight() + 100));
}

void frmBrowser::onWindowClosing(bool, bool& cancel) {
  cancel = true;
  askCloseFromPage();
}

void frmBrowser::onNavigateError(const std::string& url, int) {
  const std::string remembered = view_->LocationURL();
  if (!get_visible()) return;
  showNavigateError();
  // Going back to the failed address itself would fail again, and again.
  if (!remembered.empty() && remembered != url) view_->Navigate(remembered);
}

void frmBrowser::onCrashed() { lblUrl_.set_text("Siden sluttet å svare. Trykk F5 for å laste den inn på nytt."); }

}  // namespace vindel
