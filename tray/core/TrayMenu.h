#pragma once

#include <span>
#include <string>
#include <vector>

namespace vindel::tray {

inline constexpr char kAppTitle[] = "Vindel Lynkar";
inline constexpr char kTrayTip[] = "Vindel Internett 2006 Lynkar Tools.";
inline constexpr char kAlreadyRunning[] = "Dette programmet er allerede startet.";
inline constexpr char kExitQuestion[] = "Vil du avslutte Vindel Internett Lynkar Tools?";
inline constexpr char kNoTrayHost[] =
    "lynkar: fant ikke noe varslingsområde på skrivebordet; Lynkar kjører videre uten ikon.";

// What a menu item does.
enum class TrayCommand {
  None,  // a separator
  StartBrowser,
  StartLastPage,
  EditFavourites,
  Calendar,
  EditStartupMessage,
  VisitMaker,
  About,
  Exit,
  CloseMenu,
};

struct TrayMenuItem {
  const char* name;     // mnuSt, strek0 ...
  const char* caption;  // "&" marks the access key; empty for a separator
  TrayCommand command;
  bool isDefault;  // shown bold
};

// The menu "Hurtig", in order.
std::span<const TrayMenuItem> trayMenu();
const TrayMenuItem* findTrayMenuItem(const std::string& name);

// The browser program in the tool's own folder.
std::string browserProgram();
// The maker's home page: a page of the program folder, so it opens without
// a network.
std::string makerPage();

// The argument vector that starts the browser for a command; empty for the
// commands that start nothing.
std::vector<std::string> browserArguments(TrayCommand command);

// The message when the browser program is missing: two lines, one line feed.
// It names the file the user would look for in the program folder.
std::string missingBrowserText(const std::string& programPath);

}  // namespace vindel::tray
