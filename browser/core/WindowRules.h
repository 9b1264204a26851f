#pragma once

#include <optional>
#include <string>

#include "common/core/Settings.h"

namespace vindel {

// Sizes of the browser window: what it remembers between runs, how its parts
// follow its size, and how far a page may resize it.

// Whole pixels from a stored twips value, or nothing when it makes no window.
std::optional<int> storedPixels(std::optional<double> twips);

// Where the next window opens: the size and state the last one closed with.
struct WindowPlacement {
  std::optional<int> width;
  std::optional<int> height;
  bool maximised = false;
};
WindowPlacement readPlacement(const Settings& settings);

// What a closing window leaves for the next one.
struct WindowFacts {
  int width = 0;
  int height = 0;
  bool minimised = false;
  bool maximised = false;
};
// Size always; the state only when the window was not minimised (a window
// should not come back as an icon). The first value the store refused, if any.
StoreResult savePlacement(const Settings& settings, const WindowFacts& facts);

// The parts of the client area that follow the window's size.
struct ClientLayout {
  int addressWidth;
  int pageWidth;
  int pageHeight;
};
ClientLayout layoutFor(int width, int height, int toolbarHeight);

// A size a page asks for, kept usable and within `screenLimit` pixels.
int keepOnScreen(int wanted, int screenLimit);
// The window height that gives the page area `pageHeight`, beside toolbar,
// address row, menu, caption and status bar (1500 twips).
int windowHeightForPage(int pageHeight, int toolbarHeight);

}  // namespace vindel
