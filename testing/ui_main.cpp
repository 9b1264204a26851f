// Entry point of the tests that need a display: GTK is initialised once, on
// the main thread, before any test runs.
#include <gtest/gtest.h>
#include <gtkmm/main.h>
#include <stdlib.h>

#include <string>

namespace {

// Under scripts/on-displays each test process is handed a display of its own
// ("id:<display number>,slots:1"); a plain ctest run keeps DISPLAY as it is.
void useTheDisplayHandedOut() {
  const char* group = getenv("CTEST_RESOURCE_GROUP_0_DISPLAY");
  if (!group) return;
  std::string spec = group;
  const auto start = spec.find("id:");
  if (start == std::string::npos) return;
  const auto end = spec.find(',', start);
  setenv("DISPLAY", (":" + spec.substr(start + 3, end - start - 3)).c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  useTheDisplayHandedOut();
  // Without a session bus, the first process on the display would start one
  // whose accessibility bus lives in that process's own temporary folder;
  // once the folder is gone, the engine's sandbox cannot bind it and every
  // later test process would stop. Each test process goes without.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  ::testing::InitGoogleTest(&argc, argv);
  Gtk::Main kit(argc, argv);
  return RUN_ALL_TESTS();
}
