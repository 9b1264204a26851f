#pragma once

#include "dialogs/BrowserHost.h"

namespace vindel {

// "mnuFavoritterEdit" and "start:favoritter".
void registerFavouritesCommands(BrowserHost& window);

}  // namespace vindel
