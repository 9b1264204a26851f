#pragma once

// The web engine's settings the user controls from the browser settings
// window: JavaScript, pictures and which cookies are accepted.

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
};

// Stored as "Alltid", "Aldri" or "IkkeTredjepart" (read in any letter case);
// anything else is not a policy.
std::optional<CookiePolicy> parseCookiePolicy(const std::string& text);
std::string cookiePolicyText(CookiePolicy policy);

// The stored options; a missing or unreadable value keeps its default.
EngineOptions readEngineOptions(const Settings& settings);

}  // namespace vindel
