#pragma once

// The web engine's settings the user controls from the browser settings
// window: JavaScript, pictures, which cookies are accepted and whether sites
// may follow the user across other sites.

#include <optional>
#include <string>

#include "common/core/Settings.h"

namespace vindel {

enum class CookiePolicy { Always, Never, NoThirdParty };

struct EngineOptions {
  bool javaScript = true;
  bool images = true;
  // The engine's own default.
  CookiePolicy cookies = CookiePolicy::NoThirdParty;
  // The engine's tracking prevention: cookies and storage of sites that
  // follow the user across other sites are cut off.
  bool trackingPrevention = true;
  // Zoom makes only the text larger, not pictures and the page's layout.
  bool textZoom = false;
};

// Stored as "Alltid", "Aldri" or "IkkeTredjepart" (read in any letter case);
// anything else is not a policy.
std::optional<CookiePolicy> parseCookiePolicy(const std::string& text);
std::string cookiePolicyText(CookiePolicy policy);

// The stored options; a missing or unreadable value keeps its default.
EngineOptions readEngineOptions(const Settings& settings);

// The memory a page's engine process may use (MiB) on a machine with this
// much memory; a page that takes more is stopped.
unsigned webProcessMemoryLimit(unsigned long long physicalBytes);

}  // namespace vindel
