#pragma once

#include <gtkmm/icontheme.h>

namespace vindel {

// Makes the named icon ("vindel", "lynkar") the icon of every window the
// program opens. An installed icon comes first; the program folder's own
// icons/ keeps a copied folder showing its icon with nothing installed.
void useApplicationIcon(const char* name);

// Drop-down lists draw the program folder's arrow (Res/pil-ned.png) instead
// of the icon theme's: that one is an SVG, and reading it would load the
// SVG library (several megabytes, and milliseconds at start) for one arrow.
void useOwnDropDownArrow();

// Adds the program folder's icons/ (a hicolor tree) after the theme's own
// folders.
void addProgramFolderIcons(const Glib::RefPtr<Gtk::IconTheme>& theme);

}  // namespace vindel
