#include "tray/modSystemTray.h"

#include <gtkmm/main.h>

#include "platform/Launcher.h"
#include "platform/MessageBox.h"

namespace vindel::tray {
namespace {

std::function<void()>& endHook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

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
  if (Gtk::Main::level() > 0) Gtk::Main::quit();
}

void setEndProgramHookForTesting(std::function<void()> hook) { endHook() = std::move(hook); }

}  // namespace vindel::tray
