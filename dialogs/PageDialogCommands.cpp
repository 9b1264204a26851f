// The browser window's commands that open the start page, search page and
// options dialogs.
#include "browser/frmBrowser.h"

namespace vindel {

// "mnuEndreStartside", "mnuEndreSokeside", "mnuInnstillinger".
void registerPageDialogCommands(frmBrowser&) {}

}  // namespace vindel
