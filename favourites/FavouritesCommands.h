#pragma once

#include "dialogs/BrowserHost.h"

namespace vindel {

// "mnuFavoritterEdit", "start:favoritter" and "favoritt:leggtil".
void registerFavouritesCommands(BrowserHost& window);

}  // namespace vindel
