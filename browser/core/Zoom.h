#pragma once

#include <optional>
#include <string>

#include "common/core/Settings.h"

namespace vindel {

// Page zoom: the steps of Ctrl+plus and Ctrl+minus, and the level each site
// keeps between runs.
inline constexpr double kZoomSteps[] = {0.3,  0.5, 0.67, 0.8, 0.9, 1.0, 1.1,
                                        1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
inline constexpr double kZoomMin = 0.3;
inline constexpr double kZoomMax = 3.0;

// The next step up or down from any level (one between steps goes to the
// neighbouring step); the ends stay where they are.
double zoomIn(double level);
double zoomOut(double level);
// "150 %": the status bar's text, empty at 100 %.
std::string zoomText(double level);

// The name a site is known by in the settings store (its zoom, the answers
// given to it): the host in lower case ("file" for
// local pages), or nothing for pages without a site (about:blank).
std::optional<std::string> siteOf(const std::string& uri);

// The address without its "#fragment": moving within a page is no new page.
std::string pageWithoutFragment(const std::string& uri);

// Levels kept per site in the settings store; 100 % is not stored.
class ZoomMemory {
 public:
  explicit ZoomMemory(Settings settings) : settings_(std::move(settings)) {}
  double levelFor(const std::string& uri) const;
  bool remember(const std::string& uri, double level) const;

 private:
  Settings settings_;
};

}  // namespace vindel
