#pragma once

// What the tray tool's windows share: starting the browser and ending the
// program.

#include <functional>

#include "tray/core/TrayMenu.h"

namespace vindel::tray {

// Starts the browser for a start command of the menu. A missing program is
// reported; any other failure to start is left without a message.
void StartVindel(TrayCommand command);

// Ends the main loop, and with it the program.
void EndProgram();
// Tests see the end of the program instead.
void setEndProgramHookForTesting(std::function<void()> hook);

}  // namespace vindel::tray
