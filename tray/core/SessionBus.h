#pragma once

#include <string>

namespace vindel::tray {

// The address of the user's session bus: the one given in the environment
// ($DBUS_SESSION_BUS_ADDRESS), else the socket "bus" in the runtime folder
// when it is there; empty when there is none. Unlike the library's own
// look-up this never starts a bus of its own, so a desktop without one keeps
// the plain tray icon and nothing is left running.
std::string sessionBusAddress(const std::string& environmentAddress,
                              const std::string& runtimeFolder);

// The same from this process's environment.
std::string sessionBusAddress();

}  // namespace vindel::tray
