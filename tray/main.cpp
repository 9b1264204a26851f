// The tray companion: an icon in the notification area whose menu starts
// the browser, with a splash and the user's start-up message at start.
#include <gtkmm/main.h>

#include "controls/GlibClock.h"
#include "platform/AppIcon.h"
#include "platform/MessageBox.h"
#include "tray/core/InstanceLock.h"
#include "tray/core/TrayMenu.h"
#include "tray/frmTrayMenu.h"

int main(int argc, char** argv) {
  using namespace vindel;
  // The tool takes no arguments; GTK sees only the program name.
  int gtkArgc = 1;
  Gtk::Main kit(gtkArgc, argv);
  useApplicationIcon("lynkar");
  (void)argc;

  tray::InstanceLock lock(tray::instanceLockPath());
  if (lock.state() == tray::LockState::HeldByAnother) {
    MsgBox({tray::kAlreadyRunning, tray::kAppTitle, MsgButtons::Ok, MsgIcon::Exclamation,
            MsgResult::Ok});
    return 0;
  }

  controls::InstallSkinPlatform();
  tray::frmTrayMenu owner;
  owner.Form_Load();
  Gtk::Main::run();
  return 0;
}
