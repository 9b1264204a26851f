#pragma once

#include <glibmm/main.h>
#include <gtkmm/main.h>

#include <chrono>
#include <functional>

namespace vindel::testing {

// Lets GTK handle everything that is pending.
inline void drainEvents() {
  while (Gtk::Main::events_pending()) Gtk::Main::iteration(false);
}

// Runs the main loop until the condition holds or the time is up.
inline bool runUntil(const std::function<bool()>& done, int milliseconds = 5000) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Gtk::Main::iteration(false);
    if (!Gtk::Main::events_pending()) g_usleep(1000);
  }
  return true;
}

}  // namespace vindel::testing
