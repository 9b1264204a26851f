#include "common/modFelles.h"

#include <gtk/gtk.h>

#include <cstdlib>

namespace vindel {
namespace {

std::function<void(int)>& endHook() {
  static std::function<void(int)> hook;
  return hook;
}

}  // namespace

Felles& felles() {
  static Felles values;
  return values;
}

void setEndProgramHookForTesting(std::function<void(int)> hook) { endHook() = std::move(hook); }

void VinduLukket() {
  auto& f = felles();
  --f.AntallVinduer;
  if (f.AntallVinduer < 0) endProgram(0);
}

void endProgram(int status) {
  if (endHook()) {
    endHook()(status);
    return;
  }
  // Everything a window keeps has been written by its closing sequence; a
  // modal dialog may be running its own loop, so leave from here.
  if (gtk_main_level() <= 1) {
    if (gtk_main_level() == 1)
      gtk_main_quit();
    else
      std::exit(status);
    return;
  }
  std::exit(status);
}

}  // namespace vindel
