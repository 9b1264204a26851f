// The pop-up blocker: every new window a page asks for is decided here.
#include <glibmm/main.h>

#include "browser/BrowserChrome.h"
#include "browser/frmBrowser.h"
#include "common/modFelles.h"
#include "platform/Sound.h"
#include "platform/core/ProgramFolder.h"

namespace vindel {

bool frmBrowser::warningBarVisible() const { return chrome_->warningBarVisible(); }
bool frmBrowser::blockAgainVisible() const { return chrome_->blockAgainVisible(); }

void frmBrowser::onNewWindow2(NewWindowRequest& request) {
  request.cancel = true;
  // Read afresh: the options dialog of any window may have changed it.
  const bool blocking = settings_.popUpBlocking();
  if (blocking && !popUpTillatt_) {
    refusePopUp();
    return;
  }
  servePopUp(request);
}

void frmBrowser::refusePopUp() {
  playSoundAsync(programPath("\\Res\\popup.WAV"));
  if (chrome_->warningBarVisible()) {
    flashWarningBar();
    return;
  }
  chrome_->showWarningBar(true);
}

// Three flashes of 100 ms off and 100 ms on, run by a timer so the window
// keeps working. A page asking again while the bar flashes does not start
// another round.
void frmBrowser::flashWarningBar() {
  if (flash_.connected()) return;
  flashStep_ = 0;
  chrome_->showWarningBar(false);
  flash_ = Glib::signal_timeout().connect(
      [this] {
        ++flashStep_;
        chrome_->showWarningBar(flashStep_ % 2 == 1);
        return flashStep_ < 5;
      },
      100);
}

void frmBrowser::servePopUp(NewWindowRequest& request) {
  request.cancel = false;
  saveWindowSize();
  if (!minimised_) saveWindowState();
  ++felles().AntallVinduer;
  auto port = view_->createRelatedView();
  WebViewPort* served = port.get();
  auto* window = new frmBrowser(std::move(port), settings_);
  window->Form_Load(true);
  // The engine fills the new view by itself; the window comes up once the
  // pop-up has something to show.
  served->ReadyToShow.connect([window] { window->show(); });
  request.served = served;
}

void frmBrowser::allowPopUps() {
  popUpTillatt_ = true;
  chrome_->showWarningBar(false);
  flash_.disconnect();
  chrome_->showBlockAgain(true);
  lblStatusPop_.set_text("PopUp-vinduer er tillatt!");
  lblStatusPop_.show();
}

void frmBrowser::blockPopUpsAgain() {
  startLoadWatcher();
  popUpTillatt_ = false;
  chrome_->showBlockAgain(false);
  lblStatusPop_.hide();
}

void frmBrowser::closeWarningBar() {
  flash_.disconnect();
  chrome_->showWarningBar(false);
}

}  // namespace vindel
