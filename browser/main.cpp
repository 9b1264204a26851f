// The browser program: its first window is the program.
#include <gtkmm/main.h>

#include "browser/core/CommandLine.h"
#include "browser/frmBrowser.h"
#include "common/core/SettingsStore.h"
#include "common/modFelles.h"
#include "platform/AppIcon.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/UserFile.h"
#include "web/EngineContext.h"
#include "web/WebKitView.h"
#include "web/core/LoadFailure.h"

int main(int argc, char** argv) {
  // The sandbox's probe runs while the toolkit loads.
  vindel::startSandboxProbe();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  vindel::felles().commandLine = vindel::joinArguments(arguments);
  // GTK would take options such as "--help" for itself; the browser's
  // command line is its own, so GTK sees only the program name.
  int gtkArgc = 1;
  Gtk::Main kit(gtkArgc, argv);

  // The engine starts its processes on the start page while the window is
  // built; asking for the page later would make the window wait for them.
  vindel::Settings settings;
  // The page the opening sequence ends on: the command line's, where the
  // engine shows it, rather than the start page it would leave at once.
  const vindel::StartCommand command = vindel::interpretCommandLine(vindel::felles().commandLine);
  const auto page = vindel::commandLinePage(command, settings.newWindowAddress());
  const bool commandLinePage = page && vindel::engineShowsAddress(*page);
  const std::string first = commandLinePage ? *page : settings.startPage();
  vindel::WebKitView::holdTrackingPreventionForLocalPage(first);
  auto view = std::make_unique<vindel::WebKitView>();
  view->Navigate(first);
  // The icon and the arrow read the theme, which the first widget has loaded.
  vindel::useApplicationIcon("vindel");
  vindel::useOwnDropDownArrow();
  // Saves killed part-way leave their temporary files behind.
  vindel::removeLeftoverTemporaries(vindel::userDataFolder());
  vindel::removeLeftoverTemporaries(vindel::SettingsStore::userFolder());
  auto* window = new vindel::frmBrowser(std::move(view), settings);
  window->Form_Load(commandLinePage ? vindel::frmBrowser::FirstPage::CommandLinePageRequested
                                    : vindel::frmBrowser::FirstPage::StartPageRequested);
  if (command.kind != vindel::StartKind::CalendarOnly &&
      command.kind != vindel::StartKind::FavouritesOnly)
    window->show();
  Gtk::Main::run();
  return 0;
}
