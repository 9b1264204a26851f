// The "&Favoritter" menu of the browser window.
#include "browser/frmBrowser.h"

namespace vindel {

void frmBrowser::FyllFavorittMeny() {}

}  // namespace vindel
