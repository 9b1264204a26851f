// The browser window's commands that open the favourites editor.
#include <glibmm/main.h>

#include "favourites/FavouritesCommands.h"
#include "favourites/frmFavoritter.h"

namespace vindel {
namespace {

// The editor lives until it has closed and the handler that closed it has
// returned.
frmFavoritter& openEditor(bool modal, Gtk::Window* owner) {
  auto* editor = new frmFavoritter();
  editor->signal_closed().connect(
      [editor] { Glib::signal_idle().connect_once([editor] { delete editor; }); });
  editor->Show(modal, owner);
  return *editor;
}

}  // namespace

// "mnuFavoritterEdit": "Lag/endre egne favoritter", run once the menu has
// closed; the editor is modal and has no owner.
// "start:favoritter": the editor alone, for the "f" switch, owned by the
// hidden browser window; closing it ends the program.
void registerFavouritesCommands(BrowserHost& window) {
  window.addCommand("mnuFavoritterEdit", [] { openEditor(true, nullptr); });
  window.addCommand("start:favoritter", [&window] { openEditor(false, &window.hostWindow()); });
  // Ctrl+D: the page of this window as a new favourite, in the editor.
  window.addCommand("favoritt:leggtil",
                    [&window] { openEditor(true, &window.hostWindow()).nyFavoritt(); });
}

}  // namespace vindel
