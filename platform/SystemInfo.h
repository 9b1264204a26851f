#pragma once

namespace vindel {

// Starts the desktop's system information program, found on the PATH.
// False when none is installed or it could not be started.
bool startSystemInfo();

}  // namespace vindel
