/*
 * Turns the program's arguments into one command line and reads it. A line of more than two
 * characters is an address, with a leading quote and the final character removed. A line of one or
 * two characters is decided by its lower-cased last character. commandLinePage then maps the
 * parsed command to the page a new window opens.
 */
#include "browser/core/CommandLine.h"

#include <glib.h>

namespace vindel {

std::string joinArguments(const std::vector<std::string>& arguments) {
  if (arguments.size() > 1) {
    const std::string& first = arguments.front();
    // Only a switch of exactly '/' or '-' plus an ASCII letter stands alone, and only when more
    // arguments follow: {"/K", "/F"} gives "/K", while {"/Ka", "x"} is joined.
    if (first.size() == 2 && (first[0] == '/' || first[0] == '-') && g_ascii_isalpha(first[1]))
      return first;
  }
  std::string joined;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // A blank goes before every argument but the first, so {"a", "b"} gives "a b" and an empty
    // vector gives an empty line.
    if (i) joined += ' ';
    joined += arguments[i];
  }
  return joined;
}

StartCommand interpretCommandLine(const std::string& commandLine) {
  StartCommand command;
  // Length in characters, as a user counts them; invalid UTF-8 counts bytes.
  const bool valid =
      g_utf8_validate(commandLine.data(), static_cast<gssize>(commandLine.size()), nullptr);
  const long length =
      valid ? g_utf8_strlen(commandLine.data(), static_cast<gssize>(commandLine.size()))
            : static_cast<long>(commandLine.size());
  // An empty line keeps the Normal kind, with address and startmodus empty.
  if (length == 0) return command;

  // Characters, not bytes, are counted: "ab" is a mode and "abc" an address, and a two-byte letter
  // such as 'å' counts once.
  if (length > 2) {
    command.kind = StartKind::Address;
    command.address = commandLine;
    if (commandLine.front() == '"') {
      // The first and the last character go, whatever the last one is.
      std::string inner = commandLine.substr(1);
      if (valid) {
        const char* start = inner.c_str();
        const char* last = g_utf8_find_prev_char(start, start + inner.size());
        // last points at the start of the final character, so cutting at its offset drops that
        // character whole: "\"x.no\"" gives "x.no\"" and then "x.no".
        inner.resize(last ? static_cast<size_t>(last - start) : 0);
      } else {
        // Without valid UTF-8, only the final byte goes.
        inner.pop_back();
      }
      command.address = inner;
    }
    return command;
  }

  // One or two characters: the last one, lower-cased, decides.
  std::string last;
  if (valid) {
    const char* begin = commandLine.c_str();
    const char* p = g_utf8_find_prev_char(begin, begin + commandLine.size());
    // This runs from the start of the final character to the end, so "/S" gives "S".
    last.assign(p ? p : begin, begin + commandLine.size());
    gchar* lower = g_utf8_strdown(last.c_str(), static_cast<gssize>(last.size()));
    last = lower;
    g_free(lower);
  } else {
    // Without valid UTF-8, only the last byte is lower-cased, as ASCII.
    last = std::string(1, static_cast<char>(g_ascii_tolower(commandLine.back())));
  }
  command.startmodus = last;
  // The prefix is never checked, so "s", "/s" and "xs" all mean LastPage. Any other last
  // character, as in "/x", keeps Normal but still records startmodus "x".
  if (last == "s")
    command.kind = StartKind::LastPage;
  else if (last == "k")
    command.kind = StartKind::CalendarOnly;
  else if (last == "f")
    command.kind = StartKind::FavouritesOnly;
  else if (last == "?")
    command.kind = StartKind::CommandLineHelp;
  else if (last == "r")
    command.kind = StartKind::RemoveFavourites;
  return command;
}

std::string commandLineHelpText() {
  return "Kommandolinjehjelp:\n"
         "\n"
         "Du kan starte Vindel med disse parametrene:\n"
         "\n"
         "/K   Starter kun kalender og klokke.\n"
         "/F   Starter redigering av favoritter\n"
         "/S   Starter med sist viste internettside\n"
         "/?   Viser denne hjelpen";
}

std::optional<std::string> commandLinePage(const StartCommand& command,
                                           const std::string& lastPage) {
  if (command.kind == StartKind::Address) return command.address;
  if (command.kind == StartKind::LastPage) return lastPage;
  return std::nullopt;
}

}  // namespace vindel
