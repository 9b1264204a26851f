// The browser window's commands that open the start page, search page and
// options dialogs.
#include "browser/WebKitView.h"
#include "browser/frmBrowser.h"
#include "dialogs/frmSettings.h"
#include "dialogs/frmSokeside.h"
#include "dialogs/frmStartside.h"

namespace vindel {
namespace {

template <class Dialog>
void openModal(frmBrowser& window) {
  Dialog dialog;
  dialog.runModal(&window);
}

}  // namespace

// "mnuEndreStartside", "mnuEndreSokeside", "mnuInnstillinger".
void registerPageDialogCommands(frmBrowser& window) {
  window.addCommand("mnuEndreStartside", [&window] { openModal<frmStartside>(window); });
  window.addCommand("mnuEndreSokeside", [&window] { openModal<frmSokeside>(window); });
  window.addCommand("mnuInnstillinger", [&window] { openModal<frmSettings>(window); });
  // The engine keeps no cookie policy between processes: a window over the
  // real engine brings the stored one in before its first page.
  if (dynamic_cast<WebKitView*>(&window.brwWebBrowser())) WebKitView::applyStoredSettings();
}

}  // namespace vindel
