/*
 * Keeps a process-wide list of live hosts in creation order. Each host adds itself when built and
 * removes itself when destroyed.
 */
#include "dialogs/BrowserHost.h"

#include <algorithm>
#include <vector>

namespace vindel {
namespace {

std::vector<BrowserHost*>& openHosts() {
  static std::vector<BrowserHost*> hosts;
  return hosts;
}

}  // namespace

BrowserHost::BrowserHost() { openHosts().push_back(this); }

BrowserHost::~BrowserHost() { std::erase(openHosts(), this); }

BrowserHost* BrowserHost::first() { return openHosts().empty() ? nullptr : openHosts().front(); }

}  // namespace vindel
