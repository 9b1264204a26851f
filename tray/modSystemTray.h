#pragma once

// What the tray tool's windows share: starting the browser, the session bus
// for the icon, and ending the program.

#include <functional>
#include <optional>
#include <string>

#include "tray/core/TrayMenu.h"

namespace vindel::tray {

// Starts the browser for a start command of the menu. A missing program is
// reported; any other failure to start is left without a message.
void StartVindel(TrayCommand command);

// The session bus where the icon looks for a StatusNotifierWatcher; empty
// when there is none.
std::string SessionBus();
// Tests choose the bus (empty for none); nullopt goes back to the
// environment's.
void setSessionBusForTesting(std::optional<std::string> address);

// Ends the main loop, and with it the program.
void EndProgram();
// Tests see the end of the program instead.
void setEndProgramHookForTesting(std::function<void()> hook);

}  // namespace vindel::tray
