#pragma once

#include <gdk/gdk.h>

#include <optional>
#include <string>

namespace vindel {

// The browser window's keys that are not on a menu (those carry their own
// accelerators), each the name of a command of the window.
std::optional<std::string> commandForKey(const GdkEventKey& event);

// Mouse buttons 8 and 9 go back and forward.
std::optional<std::string> commandForButton(guint button);

}  // namespace vindel
