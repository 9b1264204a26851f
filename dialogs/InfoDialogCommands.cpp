// The browser window's commands that open the calendar, the tip of the day
// and the About window.
#include "browser/frmBrowser.h"

namespace vindel {

// "mnuKalender", "start:kalender" (the calendar alone, for the "k" switch),
// "mnuDagensTips", "start:dagenstips" (at start-up), "mnuOm".
void registerInfoDialogCommands(frmBrowser&) {}

}  // namespace vindel
