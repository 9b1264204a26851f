// The browser window's commands that open the favourites editor.
#include "browser/frmBrowser.h"

namespace vindel {

// "mnuFavoritterEdit": "Lag/endre egne favoritter" (after the menu closed).
// "start:favoritter": the editor alone, for the "f" switch.
void registerFavouritesCommands(frmBrowser&) {}

}  // namespace vindel
