// Entry point of the tests that need a display: GTK is initialised once, on
// the main thread, before any test runs.
#include <gtest/gtest.h>
#include <gtkmm/main.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  // Without a session bus, the first process on the display would start one
  // whose accessibility bus lives in that process's own temporary folder;
  // once the folder is gone, the engine's sandbox cannot bind it and every
  // later test process would stop. Each test process goes without.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  ::testing::InitGoogleTest(&argc, argv);
  Gtk::Main kit(argc, argv);
  return RUN_ALL_TESTS();
}
