#pragma once

#include "dialogs/BrowserHost.h"

namespace vindel {

// "mnuEndreStartside", "mnuEndreSokeside", "mnuInnstillinger".
void registerPageDialogCommands(BrowserHost& window);
// "mnuKalender", "start:kalender", "mnuDagensTips", "start:dagenstips", "mnuOm".
void registerInfoDialogCommands(BrowserHost& window);

}  // namespace vindel
