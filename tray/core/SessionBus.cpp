/*
 * Picks the session bus address without ever starting a bus. The environment's address wins.
 * Otherwise it uses a socket named bus in the runtime folder, or returns empty if there is none.
 * The no-argument form feeds both values from this process's environment.
 */
#include "tray/core/SessionBus.h"

#include <gio/gio.h>
#include <sys/stat.h>

#include <cstdlib>

namespace vindel::tray {

std::string sessionBusAddress(const std::string& environmentAddress,
                              const std::string& runtimeFolder) {
  if (!environmentAddress.empty()) return environmentAddress;
  if (runtimeFolder.empty()) return {};
  const std::string socket = runtimeFolder + "/bus";
  struct stat st {};
  if (::stat(socket.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return {};
  // Escaping the path keeps characters that carry meaning in address syntax, such as commas or
  // semicolons, from being read as separators.
  gchar* escaped = g_dbus_address_escape_value(socket.c_str());
  std::string address = std::string("unix:path=") + escaped;
  g_free(escaped);
  return address;
}

std::string sessionBusAddress() {
  const char* environment = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return sessionBusAddress(environment ? environment : "", runtime ? runtime : "");
}

}  // namespace vindel::tray
