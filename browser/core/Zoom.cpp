/*
 * Handles zoom stepping and per-site zoom memory. zoomIn and zoomOut walk kZoomSteps with a
 * tolerance, and siteOf turns an address into a store key. ZoomMemory reads and writes a level
 * under that key in the zoom section.
 */
#include "browser/core/Zoom.h"

#include <glib.h>

#include <algorithm>
#include <cmath>

namespace vindel {
namespace {

// Levels closer than this count as equal, so 1.099 zooms in to 1.25, not 1.1.
constexpr double kSame = 0.005;

}  // namespace

double zoomIn(double level) {
  for (double step : kZoomSteps)
    if (step > level + kSame) return step;
  // A level at or above the top step stays at kZoomMax.
  return kZoomMax;
}

double zoomOut(double level) {
  for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
    if (*it < level - kSame) return *it;
  return kZoomMin;
}

std::string zoomText(double level) {
  // The level is rounded to whole percent, so 0.67 shows "67 %".
  const long percent = std::lround(level * 100);
  if (percent == 100) return {};
  return std::to_string(percent) + " %";
}

std::optional<std::string> siteOf(const std::string& uri) {
  GUri* parsed = g_uri_parse(uri.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!parsed) return std::nullopt;
  std::optional<std::string> site;
  const char* scheme = g_uri_get_scheme(parsed);
  const char* host = g_uri_get_host(parsed);
  // All file URIs share one key whatever their path. A parse failure or an empty host gives
  // nothing.
  if (scheme && g_ascii_strcasecmp(scheme, "file") == 0) {
    site = "file";
  } else if (host && *host) {
    gchar* lower = g_ascii_strdown(host, -1);
    site = lower;
    g_free(lower);
    // A key of the store holds no '=', brackets or line breaks.
    for (char& c : *site)
      if (!g_ascii_isalnum(c) && c != '.' && c != '-' && c != ':') c = '_';
  }
  g_uri_unref(parsed);
  return site;
}

std::string pageWithoutFragment(const std::string& uri) { return uri.substr(0, uri.find('#')); }

double ZoomMemory::levelFor(const std::string& uri) const {
  const auto site = siteOf(uri);
  // With no site, no stored value, or a value outside kZoomMin..kZoomMax, the level falls back to
  // 1.0.
  if (!site) return 1.0;
  const auto stored = settings_.number({keys::kZoomSection, site->c_str()});
  if (!stored || !(*stored >= kZoomMin && *stored <= kZoomMax)) return 1.0;
  return *stored;
}

bool ZoomMemory::remember(const std::string& uri, double level) const {
  const auto site = siteOf(uri);
  // A page without a site has nothing to remember, which counts as success.
  if (!site) return true;
  level = std::clamp(level, kZoomMin, kZoomMax);
  // 100 % is what a site has when nothing is kept for it.
  const std::string text = std::abs(level - 1.0) < kSame ? "" : singleText(level);
  // 100 % is written as "1" only when the site already has an entry, replacing its old level.
  // Otherwise nothing is written and the call reports success.
  if (!text.empty() || settings_.text({keys::kZoomSection, site->c_str()}))
    return settings_.write({keys::kZoomSection, site->c_str()}, text.empty() ? "1" : text);
  return true;
}

}  // namespace vindel
