#pragma once

// The browser program run as a process of its own, from a copy of the built
// program folder (so that its user files never land beside the build) and
// with a home, settings, data and cache folder that the test owns. Two runs
// over the same home see each other's stored data, as two runs of a user do.

#include <glibmm/spawn.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/core/Settings.h"
#include "testing/GtkTestUtil.h"
#include "testing/TempDir.h"

namespace vindel::testing {

class BrowserProcess {
 public:
  explicit BrowserProcess(const std::string& home) : home_(home) {
    namespace fs = std::filesystem;
    const fs::path built = VINDEL_PROGRAM_DIR;
    for (const char* entry : {"vindel", "HTML", "Res", "help"})
      fs::copy(built / entry, fs::path(program_.path()) / entry, fs::copy_options::recursive);
    for (const char* sub : {"config", "data", "cache"}) fs::create_directories(folder(sub));
    // No tip of the day over the page.
    settings().write(keys::kTipsDeaktivert, "True");
  }
  ~BrowserProcess() { stop(); }
  BrowserProcess(const BrowserProcess&) = delete;
  BrowserProcess& operator=(const BrowserProcess&) = delete;

  // "config", "data" or "cache" under the home.
  std::string folder(const std::string& kind) const { return home_ + "/" + kind; }
  Settings settings() const { return Settings(SettingsStore(folder("config") + "/vindel")); }

  void start(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{program_.file("vindel")};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      if (name != "HOME" && name.rfind("XDG_", 0) != 0) envp.push_back(entry);
    }
    envp.push_back("HOME=" + home_);
    envp.push_back("XDG_CONFIG_HOME=" + folder("config"));
    envp.push_back("XDG_DATA_HOME=" + folder("data"));
    envp.push_back("XDG_CACHE_HOME=" + folder("cache"));
    const auto flags = Glib::SPAWN_DO_NOT_REAP_CHILD | Glib::SPAWN_STDOUT_TO_DEV_NULL |
                       Glib::SPAWN_STDERR_TO_DEV_NULL;
    Glib::spawn_async(program_.path(), argv, envp, flags, Glib::SlotSpawnChildSetup(), &pid_);
  }

  // Ends the program as the desktop ends it at log-out, and waits for it.
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

  GPid pid() const { return pid_; }

 private:
  std::string home_;
  TempDir program_;
  GPid pid_ = 0;
};

}  // namespace vindel::testing
