// Entry point of the tests that need a display: GTK is initialised once, on
// the main thread, before any test runs.
#include <gtest/gtest.h>
#include <gtkmm/main.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  Gtk::Main kit(argc, argv);
  return RUN_ALL_TESTS();
}
