/*
 * Holds the fixed table of the tray menu and turns its browser commands into argument vectors.
 * Each menu item carries a command, and kSwitches maps four of those commands to a start switch.
 * The maker's page is passed as a plain address. Separators are items with the None command and an
 * empty caption.
 */
#include "tray/core/TrayMenu.h"

#include <array>

#include "platform/core/ProgramFolder.h"

namespace vindel::tray {
namespace {

// The order here is the menu's order, and mnuSt is the only item marked as default.
constexpr std::array<TrayMenuItem, 12> kMenu{{
    {"mnuSt", "&Start Vindel Internett 2006", TrayCommand::StartBrowser, true},
    {"mnuStSist", "&Åpne sist besøkte internettside", TrayCommand::StartLastPage, false},
    {"strek0", "", TrayCommand::None, false},
    {"mnuRediger", "&Rediger favoritter", TrayCommand::EditFavourites, false},
    {"mnuKal", "&Kalender og klokke", TrayCommand::Calendar, false},
    {"Strek1", "", TrayCommand::None, false},
    {"mnuStartMldng", "R&ediger/Lag oppstartsmelding", TrayCommand::EditStartupMessage, false},
    {"mnuEkvilo", "Besøk Ekvilo Softwares hjemmeside", TrayCommand::VisitMaker, false},
    {"mnuOm", "Om Lynkar Tools", TrayCommand::About, false},
    {"mnuExit", "Avslutt", TrayCommand::Exit, false},
    {"Strek2", "", TrayCommand::None, false},
    {"mnuLukk", "&Lukk meny", TrayCommand::CloseMenu, false},
}};

// The browser's start switches; the maker's page goes in as an address.
struct BrowserStart {
  TrayCommand command;
  const char* switchText;
};
constexpr std::array<BrowserStart, 4> kSwitches{{
    {TrayCommand::StartBrowser, ""},
    {TrayCommand::StartLastPage, "/S"},
    {TrayCommand::EditFavourites, "/F"},
    {TrayCommand::Calendar, "/K"},
}};

}  // namespace

std::span<const TrayMenuItem> trayMenu() { return kMenu; }

const TrayMenuItem* findTrayMenuItem(const std::string& name) {
  // This is a linear search by exact name; the pointer refers into the static table, so it stays
  // valid for the program's life.
  for (const auto& item : kMenu)
    if (name == item.name) return &item;
  return nullptr;
}

std::string browserProgram() { return programPath("\\vindel"); }

std::string makerPage() { return programPath("\\HTML\\ekvilo.htm"); }

std::vector<std::string> browserArguments(TrayCommand command) {
  if (command == TrayCommand::VisitMaker) return {browserProgram(), makerPage()};
  for (const auto& start : kSwitches) {
    if (start.command != command) continue;
    std::vector<std::string> argv{browserProgram()};
    // StartBrowser's empty switch adds nothing and gives just the program, while for example
    // Calendar gives {browser, "/K"}.
    if (*start.switchText) argv.emplace_back(start.switchText);
    return argv;
  }
  return {};
}

std::string missingBrowserText(const std::string& programPath) {
  // Only a forward slash separates the file name; a path without one is shown whole.
  const auto slash = programPath.find_last_of('/');
  const std::string file = slash == std::string::npos ? programPath : programPath.substr(slash + 1);
  return "Applikasjonen \"" + file + "\" ble ikke funnet på ditt system.\n" +
         "Prøv å installere Vindel Internett på nytt.";
}

}  // namespace vindel::tray
