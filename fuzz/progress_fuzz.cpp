// The status bar's progress arithmetic: any pair of 32-bit numbers is handled
// without undefined arithmetic, and the display follows the stated steps.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>

#include "browser/core/ProgressMath.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace vindel;

// The percent label as the steps define it, computed independently. An
// overflow in the first step leaves remaining at 0.
std::string expectedLabel(std::int32_t progress, std::int32_t progressMax) {
  if (progressMax == 0) return "";
  std::int64_t remaining = 0;
  const std::int64_t difference = std::int64_t{progressMax} - progress;
  if (difference >= INT32_MIN && difference <= INT32_MAX) {
    const double rounded =
        std::nearbyint(static_cast<double>(difference) / static_cast<double>(progressMax) * 100.0);
    if (rounded >= -32768 && rounded <= 32767) remaining = static_cast<std::int64_t>(rounded);
  }
  const std::int64_t percent = 100 - remaining;
  if (percent > 32767) return "%";
  return std::to_string(percent) + "%";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto progress = input.ConsumeIntegral<std::int32_t>();
  const auto progressMax = input.ConsumeIntegral<std::int32_t>();
  const ProgressDisplay shown = ProgressChange(progress, progressMax);

  const bool hardFailure = progressMax == 0 && progress != 0 && progress != INT32_MIN;
  FUZZ_CHECK(shown.stopped == hardFailure);
  if (hardFailure) {
    FUZZ_CHECK(!shown.barMax && !shown.barValue && !shown.label && !shown.repaintLabel);
    return 0;
  }
  FUZZ_CHECK(shown.barMax == progressMax && shown.barValue == progress);
  FUZZ_CHECK(shown.repaintLabel);
  FUZZ_CHECK(shown.label == expectedLabel(progress, progressMax));
  return 0;
}
