/*
 * Builds the engine's web context and the options for it. The program's options come from the XDG
 * data and cache folders, a bubblewrap probe telling whether the sandbox can start, the physical
 * memory and the stored settings. createEngineContext turns them into a website data manager with
 * a persistent cookie store, optional memory pressure settings, the sandbox with its read-only
 * folders, and download handling. startSandboxProbe may start the probe early;
 * programContextOptions then waits for that child once, or starts and waits for one of its own.
 */
#include "web/EngineContext.h"

#include <glibmm/fileutils.h>
#include <glibmm/miscutils.h>
#include <glibmm/spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "common/core/Settings.h"
#include "platform/core/ProgramFolder.h"
#include "web/FullHeightRedraw.h"
#include "web/WebKitPageActions.h"
#include "web/core/EngineOptions.h"

namespace vindel {
namespace {

// Where the engine looks for the sandbox's programs.
constexpr const char* kBubblewrap = "/usr/bin/bwrap";
constexpr const char* kDbusProxy = "/usr/bin/xdg-dbus-proxy";

// Total RAM in bytes, pages times page size, or 0 when sysconf cannot tell either value.
unsigned long long physicalMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long size = sysconf(_SC_PAGESIZE);
  return pages > 0 && size > 0 ? static_cast<unsigned long long>(pages) * size : 0;
}

void keepWebsiteData(WebKitWebsiteDataManager* data, const EngineContextOptions& options) {
  // Cookies outlive the process only in a store of their own: logins are kept.
  g_mkdir_with_parents(options.dataFolder.c_str(), 0700);
  const std::string cookies = Glib::build_filename(options.dataFolder, "cookies.sqlite");
  webkit_cookie_manager_set_persistent_storage(webkit_website_data_manager_get_cookie_manager(data),
                                               cookies.c_str(),
                                               WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  webkit_website_data_manager_set_itp_enabled(data, options.trackingPrevention);
}

WebKitMemoryPressureSettings* memorySettings(const EngineContextOptions& options) {
  // A zero limit gives no settings object, so the context gets null and keeps the engine's own
  // memory behaviour.
  if (!options.memoryLimitMib) return nullptr;
  WebKitMemoryPressureSettings* memory = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(memory, options.memoryLimitMib);
  webkit_memory_pressure_settings_set_poll_interval(memory, options.memoryPollSeconds);
  // The engine by default never stops a page: at the limit the process goes,
  // and the window says the page stopped responding.
  webkit_memory_pressure_settings_set_kill_threshold(memory, 1.0);
  return memory;
}

// A running probe: -1 when it could not start.
GPid startProbe(std::vector<std::string> argv) {
  // An empty argv means the default probe, which also needs the D-Bus proxy to be executable;
  // without it the probe counts as failed without running.
  if (argv.empty()) {
    if (access(kDbusProxy, X_OK) != 0) return -1;
    argv = {kBubblewrap,
            "--unshare-pid",
            "--unshare-net",
            "--unshare-uts",
            "--unshare-ipc",
            "--die-with-parent",
            "--ro-bind",
            "/",
            "/",
            "true"};
  }
  GPid pid = -1;
  try {
    // The child is not reaped by GLib, so probeSucceeded can waitpid for its exit status; its
    // output is discarded.
    Glib::spawn_async("", argv,
                      Glib::SPAWN_DO_NOT_REAP_CHILD | Glib::SPAWN_STDOUT_TO_DEV_NULL |
                          Glib::SPAWN_STDERR_TO_DEV_NULL,
                      Glib::SlotSpawnChildSetup(), &pid);
  } catch (const Glib::Error&) {
    return -1;
  }
  return pid;
}

bool probeSucceeded(GPid pid) {
  if (pid <= 0) return false;
  int status = -1;
  // A wait interrupted by a signal is retried; any other wait error counts as failure.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  return g_spawn_check_wait_status(status, nullptr);
}

// The probe started early, while the toolkit loads, if any.
GPid& earlyProbe() {
  // 0 means no early probe is recorded; -1 records one that failed to start, which probeSucceeded
  // reports as false.
  static GPid pid = 0;
  return pid;
}

}  // namespace

bool sandboxCanStart(const std::vector<std::string>& probe) {
  return probeSucceeded(startProbe(probe));
}

void startSandboxProbe() {
  // Does nothing while a probe is recorded, so a second call neither starts another child nor
  // loses the first.
  if (earlyProbe() == 0) earlyProbe() = startProbe({});
}

EngineContextOptions programContextOptions() {
  EngineContextOptions options;
  options.dataFolder = Glib::build_filename(Glib::get_user_data_dir(), "vindel");
  options.cacheFolder = Glib::build_filename(Glib::get_user_cache_dir(), "vindel");
  options.sandbox =
      probeSucceeded(earlyProbe() != 0 ? std::exchange(earlyProbe(), 0) : startProbe({}));
  // Each name is resolved by programPath; only those that exist as folders are made readable
  // inside the sandbox.
  for (const char* folder : {"\\HTML", "\\Res", "\\help"}) {
    const std::string path = programPath(folder);
    if (Glib::file_test(path, Glib::FILE_TEST_IS_DIR)) options.sandboxReadOnly.push_back(path);
  }
  options.memoryLimitMib = webProcessMemoryLimit(physicalMemory());
  options.trackingPrevention = readEngineOptions(Settings()).trackingPrevention;
  return options;
}

WebKitWebContext* createEngineContext(const EngineContextOptions& options) {
  // Installed before any view of this context can be realized.
  redrawWebViewsFullHeight();
  WebKitWebsiteDataManager* data =
      webkit_website_data_manager_new("base-data-directory", options.dataFolder.c_str(),
                                      "base-cache-directory", options.cacheFolder.c_str(), nullptr);
  keepWebsiteData(data, options);
  WebKitMemoryPressureSettings* memory = memorySettings(options);
  auto* context =
      WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data,
                                      "memory-pressure-settings", memory, nullptr));
  if (memory) webkit_memory_pressure_settings_free(memory);
  g_object_unref(data);
  // Only before the context's first view: its page processes start confined.
  webkit_web_context_set_sandbox_enabled(context, options.sandbox);
  for (const std::string& folder : options.sandboxReadOnly)
    webkit_web_context_add_path_to_sandbox(context, folder.c_str(), TRUE);
  pageactions::attachDownloads(context);
  return context;
}

}  // namespace vindel
