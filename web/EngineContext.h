#pragma once

// The engine's web context: where its website data lives, how its page
// processes are confined and how much memory they may take.

#include <webkit2/webkit2.h>

#include <string>
#include <vector>

namespace vindel {

struct EngineContextOptions {
  std::string dataFolder;   // cookies, local storage, IndexedDB, HSTS
  std::string cacheFolder;  // the disk cache
  bool sandbox = true;      // page processes run under bubblewrap
  // Folders pages read from inside the sandbox (read only).
  std::vector<std::string> sandboxReadOnly;
  unsigned memoryLimitMib = 0;   // 0: the engine's own limit
  double memoryPollSeconds = 5;  // how often a page process checks its memory
  bool trackingPrevention = true;
};

// The options of the program's own context: $XDG_DATA_HOME/vindel and
// $XDG_CACHE_HOME/vindel, the program folder's pages and pictures readable in
// the sandbox, the stored tracking prevention switch, and the sandbox on
// wherever it can start.
EngineContextOptions programContextOptions();

// A new context with these options, its downloads handled by the program.
// Every view made in it repaints correctly (see FullHeightRedraw.h).
WebKitWebContext* createEngineContext(const EngineContextOptions& options);

// Whether the sandbox can start on this system: runs the probe (by default a
// bubblewrap of the namespaces the engine asks for) and tells whether it ran
// and succeeded.
bool sandboxCanStart(const std::vector<std::string>& probe = {});

// Starts the default probe now; the program's context then takes its answer
// instead of probing when it is made. The probe runs while the toolkit starts.
void startSandboxProbe();

}  // namespace vindel
