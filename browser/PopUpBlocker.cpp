// The pop-up blocker: every new window a page asks for is decided here.
#include "browser/BrowserChrome.h"
#include "browser/core/WindowRules.h"
#include "browser/frmBrowser.h"
#include "common/modFelles.h"
#include "platform/Sound.h"
#include "platform/core/ProgramFolder.h"

namespace vindel {

void frmBrowser::PopUpDisplay::showWarningBar(bool visible) {
  window_.chrome_->showWarningBar(visible);
}

void frmBrowser::PopUpDisplay::showBlockAgain(bool visible) {
  window_.chrome_->showBlockAgain(visible);
}

void frmBrowser::PopUpDisplay::showNote(const std::string& text) { window_.status_.showNote(text); }

void frmBrowser::PopUpDisplay::chime() { playSoundAsync(programPath("\\Res\\popup.WAV")); }

bool frmBrowser::warningBarVisible() const { return chrome_->warningBarVisible(); }
bool frmBrowser::blockAgainVisible() const { return chrome_->blockAgainVisible(); }

void frmBrowser::onNewWindow2(NewWindowRequest& request) {
  request.cancel = true;
  // Read afresh: the options dialog of any window may have changed it.
  if (popUps_.decide(settings_.popUpBlocking())) servePopUp(request);
}

void frmBrowser::servePopUp(NewWindowRequest& request) {
  request.cancel = false;
  int width = 0, height = 0;
  get_size(width, height);
  savePlacement(settings_, {width, height, minimised_, maximised_});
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

void frmBrowser::allowPopUps() { popUps_.allow(); }

void frmBrowser::blockPopUpsAgain() {
  loadWatcher_.start();
  popUps_.blockAgain();
}

}  // namespace vindel
