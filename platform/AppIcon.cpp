#include "platform/AppIcon.h"

#include <gtkmm/window.h>

#include "platform/core/ProgramFolder.h"

namespace vindel {

void addProgramFolderIcons(const Glib::RefPtr<Gtk::IconTheme>& theme) {
  theme->append_search_path(programPath("\\icons"));
}

void useApplicationIcon(const char* name) {
  addProgramFolderIcons(Gtk::IconTheme::get_default());
  Gtk::Window::set_default_icon_name(name);
}

}  // namespace vindel
