/*
 * Finds the system information program among the PATH's folders and starts it with no arguments
 * through the launcher.
 */
#include "platform/SystemInfo.h"

#include <cstdlib>

#include "platform/Launcher.h"
#include "platform/core/SystemInfo.h"

namespace vindel {

bool startSystemInfo() {
  // An unset PATH is searched as empty.
  const char* path = std::getenv("PATH");
  auto program = findSystemInfoProgram(path ? path : "", systemInfoCandidates());
  if (!program) return false;
  return startProgram({*program}) == LaunchResult::Started;
}

}  // namespace vindel
