#pragma once

// Addresses the engine does not show (mailto:, tel:, magnet: ...) go to the
// desktop's default program for their scheme.

#include <gtk/gtk.h>

#include <string>

namespace vindel {

// Opens the address with the desktop's program for its scheme, started on
// the display of `from`. Without such a program the user is told, naming the
// scheme, once the main loop has time. False when nothing was started.
bool openWithSchemeProgram(const std::string& uri, GtkWidget* from);

}  // namespace vindel
