/*
 * Maps cookie policies to and from their stored words, and loads the user's engine options over
 * the struct's defaults. It also derives the web process's memory cap from the machine's memory.
 * kPolicyTexts is the one table that both conversions read.
 */
#include "web/core/EngineOptions.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <utility>

namespace vindel {
namespace {

constexpr std::array<std::pair<CookiePolicy, const char*>, 3> kPolicyTexts{{
    {CookiePolicy::Always, "Alltid"},
    {CookiePolicy::Never, "Aldri"},
    {CookiePolicy::NoThirdParty, "IkkeTredjepart"},
}};

}  // namespace

// strcasecmp makes the match ignore letter case, so "aldri" gives Never. Empty or unknown text
// gives nullopt.
std::optional<CookiePolicy> parseCookiePolicy(const std::string& text) {
  for (const auto& [policy, name] : kPolicyTexts)
    if (strcasecmp(text.c_str(), name) == 0) return policy;
  return std::nullopt;
}

std::string cookiePolicyText(CookiePolicy policy) {
  for (const auto& [p, name] : kPolicyTexts)
    if (p == policy) return name;
  // Reached only for a value missing from the table; it falls back to the last row's text.
  return kPolicyTexts.back().second;
}

EngineOptions readEngineOptions(const Settings& settings) {
  EngineOptions options;
  // Each read passes the current default as its fallback, so a missing key leaves the struct's
  // initial value.
  options.javaScript = settings.truth(keys::kJavaScript, options.javaScript);
  options.images = settings.truth(keys::kImages, options.images);
  options.trackingPrevention = settings.truth(keys::kHindreSporing, options.trackingPrevention);
  options.textZoom = settings.truth(keys::kTextZoom, options.textZoom);
  // Stored text that parseCookiePolicy cannot read keeps the default through value_or.
  if (auto stored = settings.text(keys::kCookiePolicy))
    options.cookies = parseCookiePolicy(*stored).value_or(options.cookies);
  return options;
}

unsigned webProcessMemoryLimit(unsigned long long physicalBytes) {
  // Half the machine, within bounds that leave a heavy web application room
  // and the rest of the desktop its share.
  constexpr unsigned long long kMiB = 1024 * 1024;
  // Integer division drops any part of a MiB before halving. For example, 16 GiB gives 8192,
  // clamped to 4096; 2 GiB gives 1024; 512 MiB gives 256, raised to 512.
  return static_cast<unsigned>(std::clamp(physicalBytes / kMiB / 2, 512ULL, 4096ULL));
}

}  // namespace vindel
