#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vindel {

// What the browser does with the text after its program name.
enum class StartKind {
  Normal,            // start page
  Address,           // navigate to the given address after the normal start
  LastPage,          // "s": the address saved by the last closing window
  CalendarOnly,      // "k"
  FavouritesOnly,    // "f"
  CommandLineHelp,   // "?"
  RemoveFavourites,  // "r"
};

struct StartCommand {
  StartKind kind = StartKind::Normal;
  std::string address;     // for StartKind::Address
  std::string startmodus;  // lower-cased last character of a one- or two-character line
};

// The program's one command line from its arguments: joined by single
// blanks, except that a first argument which is a switch ("/K", "-f") is the
// whole command line, as several switches in one line never meant more than
// the first ("vindel /K /F" is the calendar, not an address "/K /F").
std::string joinArguments(const std::vector<std::string>& arguments);

StartCommand interpretCommandLine(const std::string& commandLine);

// The page the command line sends a new window to instead of the start page:
// its address, or the last window's page (lastPage) for "/s"; none for the
// other starts.
std::optional<std::string> commandLinePage(const StartCommand& command,
                                           const std::string& lastPage);

// The command-line help message: lines separated by a single line feed.
std::string commandLineHelpText();
inline constexpr const char* kCommandLineHelpTitle = "Vindel Komandolinjehjelp";

}  // namespace vindel
