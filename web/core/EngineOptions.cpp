#include "web/core/EngineOptions.h"

#include <strings.h>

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

std::optional<CookiePolicy> parseCookiePolicy(const std::string& text) {
  for (const auto& [policy, name] : kPolicyTexts)
    if (strcasecmp(text.c_str(), name) == 0) return policy;
  return std::nullopt;
}

std::string cookiePolicyText(CookiePolicy policy) {
  for (const auto& [p, name] : kPolicyTexts)
    if (p == policy) return name;
  return kPolicyTexts.back().second;
}

EngineOptions readEngineOptions(const Settings& settings) {
  EngineOptions options;
  options.javaScript = settings.truth(keys::kJavaScript, options.javaScript);
  options.images = settings.truth(keys::kImages, options.images);
  if (auto stored = settings.text(keys::kCookiePolicy))
    options.cookies = parseCookiePolicy(*stored).value_or(options.cookies);
  return options;
}

}  // namespace vindel
