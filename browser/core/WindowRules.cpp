/*
 * Window-size rules between the settings store and the window. Stored twips become pixels only
 * when they make a usable size, and closing sizes and state are written back. Client parts and
 * sizes a page asks for are clamped.
 */
#include "browser/core/WindowRules.h"

#include <algorithm>
#include <climits>

#include "common/core/Twips.h"

namespace vindel {

std::optional<int> storedPixels(std::optional<double> twips) {
  if (!twips) return std::nullopt;
  double pixels = *twips / kTwipsPerPixel;
  // The test is negated so that a NaN also gives nothing, as do values below 1 or above 32767
  // pixels.
  if (!(pixels >= 1 && pixels <= 32767)) return std::nullopt;
  return twipsToPixels(*twips);
}

WindowPlacement readPlacement(const Settings& settings) {
  WindowPlacement placement;
  placement.width = storedPixels(settings.number(keys::kWidth));
  // Height is read only when a width was, so a placement never carries a height alone.
  if (placement.width) placement.height = storedPixels(settings.number(keys::kHeight));
  placement.maximised = settings.windowState() == 2;
  return placement;
}

StoreResult savePlacement(const Settings& settings, const WindowFacts& facts) {
  // All three writes run before any result is checked, so a refused width still lets the height
  // and state be tried.
  StoreResult results[] = {
      settings.write(keys::kWidth, singleText(pixelsToTwips(facts.width))),
      settings.write(keys::kHeight, singleText(pixelsToTwips(facts.height))),
      facts.minimised ? StoreResult{}
                      : settings.write(keys::kMaximized, facts.maximised ? "2" : "0"),
  };
  for (const StoreResult& result : results)
    if (!result.ok()) return result;
  return {};
}

ClientLayout layoutFor(int width, int height, int toolbarHeight) {
  // Width 800, height 600 and toolbar 40 give 700, 799 and 514; no part goes below 1.
  return {std::max(1, width - 100), std::max(1, width - 1),
          std::max(1, height - toolbarHeight - 46)};
}

int keepOnScreen(int wanted, int screenLimit) {
  constexpr int kSmallest = 100;
  // A screen limit below 100 still allows 100.
  return std::clamp(wanted, kSmallest, std::max(kSmallest, screenLimit));
}

int windowHeightForPage(int pageHeight, int toolbarHeight) {
  // The sum is taken as long and then clamped to int's range.
  const long wanted = static_cast<long>(pageHeight) + toolbarHeight + 100;
  return static_cast<int>(std::clamp<long>(wanted, INT_MIN, INT_MAX));
}

}  // namespace vindel
