/*
 * Keeps the tray tool's replaceable hooks in function-local statics, so tests can set the session
 * bus address and the program's end. SessionBus returns a test address when one is set, even an
 * empty one. EndProgram calls the test hook when one is set, and otherwise quits Gtk's main loop.
 */
#include "tray/modSystemTray.h"

#include <gtkmm/main.h>

#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "tray/core/SessionBus.h"

namespace vindel::tray {
namespace {

std::function<void()>& endHook() {
  static std::function<void()> hook;
  return hook;
}

std::optional<std::string>& busForTesting() {
  static std::optional<std::string> address;
  return address;
}

}  // namespace

std::string SessionBus() {
  if (busForTesting()) return *busForTesting();
  return sessionBusAddress();
}

void setSessionBusForTesting(std::optional<std::string> address) {
  busForTesting() = std::move(address);
}

void StartVindel(TrayCommand command) {
  const auto argv = browserArguments(command);
  if (argv.empty()) return;
  if (startProgram(argv) == LaunchResult::NotFound)
    MsgBox({missingBrowserText(argv.front()), kAppTitle, MsgButtons::Ok, MsgIcon::Critical,
            MsgResult::Ok});
}

void EndProgram() {
  if (endHook()) {
    endHook()();
    return;
  }
  // Level 0 means no Gtk::Main::run is active, so there is no loop to quit.
  if (Gtk::Main::level() > 0) Gtk::Main::quit();
}

void setEndProgramHookForTesting(std::function<void()> hook) { endHook() = std::move(hook); }

}  // namespace vindel::tray
