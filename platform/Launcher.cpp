/*
 * Starts programs and opens files or addresses through GLib and GIO. Each entry point first hands
 * its request to a test recorder when one is set and returns the recorder's answer instead. The
 * recorder lives in one function-local static, shared by all three calls.
 */
#include "platform/Launcher.h"

#include <giomm/appinfo.h>
#include <giomm/file.h>
#include <glibmm/spawn.h>
#include <unistd.h>

namespace vindel {
namespace {

LaunchRecorder& recorder() {
  static LaunchRecorder r;
  return r;
}

}  // namespace

void setLauncherForTesting(LaunchRecorder r) { recorder() = std::move(r); }

LaunchResult startProgram(const std::vector<std::string>& argv) {
  // With a recorder set nothing is checked, so even an empty argv reaches it.
  if (recorder()) return recorder()({"program", argv});
  if (argv.empty()) return LaunchResult::Failed;
  // argv[0] is tested as a path, not searched on PATH.
  if (access(argv[0].c_str(), X_OK) != 0) return LaunchResult::NotFound;
  try {
    Glib::spawn_async("", argv, Glib::SPAWN_DEFAULT);
    return LaunchResult::Started;
  } catch (const Glib::SpawnError& e) {
    // A missing file from spawn counts as NotFound, like the access check; every other spawn error
    // is Failed.
    return e.code() == Glib::SpawnError::NOENT ? LaunchResult::NotFound : LaunchResult::Failed;
  }
}

bool openWithDesktop(const std::string& uri) {
  // Only the recorder's Started becomes true.
  if (recorder()) return recorder()({"uri", {uri}}) == LaunchResult::Started;
  try {
    return Gio::AppInfo::launch_default_for_uri(uri);
  } catch (const Glib::Error&) {
    return false;
  }
}

bool openInTextEditor(const std::string& path) {
  if (recorder()) return recorder()({"text-editor", {path}}) == LaunchResult::Started;
  try {
    auto app = Gio::AppInfo::get_default_for_type("text/plain", false);
    if (!app) return false;
    return app->launch(Gio::File::create_for_path(path));
  } catch (const Glib::Error&) {
    return false;
  }
}

}  // namespace vindel
