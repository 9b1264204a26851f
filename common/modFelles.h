#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vindel {

// Values shared by every window of one browser process.
struct Felles {
  // Additional browser windows open in this process (0 while only the first is).
  std::int16_t AntallVinduer = 0;
  // Lower-cased last character of a one- or two-character command line.
  std::string Startmodus;
  // The last page title any web view of the process reported.
  std::string SideTittel;
  // Program folder + "\Res\", for the toolbar pictures.
  std::string ResMappe;
  // Whether the add/edit favourite dialog opens to add (true) or to change.
  bool NyFavoritt = false;
  // The last answer of the program's own message dialog.
  std::int16_t MeldingSvar = 0;
  // The command line the process was started with, applied by every window
  // that opens in it.
  std::string commandLine;
};

Felles& felles();

// A browser window has closed: one window fewer, and the process ends when
// that was the last one.
void VinduLukket();

// Ends the process at once: every window and dialog goes.
void endProgram(int status = 0);

// Tests observe the end of the program instead of ending the test process.
void setEndProgramHookForTesting(std::function<void(int)> hook);

}  // namespace vindel
