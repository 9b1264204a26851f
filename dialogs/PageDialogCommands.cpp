// The browser window's commands that open the start page, search page and
// options dialogs.
#include "dialogs/DialogCommands.h"
#include "dialogs/frmSettings.h"
#include "dialogs/frmSokeside.h"
#include "dialogs/frmStartside.h"

namespace vindel {
namespace {

template <class Dialog>
void openModal(BrowserHost& window) {
  Dialog dialog;
  dialog.runModal(&window.hostWindow());
}

}  // namespace

// "mnuEndreStartside", "mnuEndreSokeside", "mnuInnstillinger".
void registerPageDialogCommands(BrowserHost& window) {
  window.addCommand("mnuEndreStartside", [&window] { openModal<frmStartside>(window); });
  window.addCommand("mnuEndreSokeside", [&window] { openModal<frmSokeside>(window); });
  window.addCommand("mnuInnstillinger", [&window] { openModal<frmSettings>(window); });
}

}  // namespace vindel
