// Drawing costs of the skin: gradients, a whole panel with its shadow, the
// progress bar.

#include <benchmark/benchmark.h>

#include "controls/core/Draw.h"
#include "controls/core/ProgressPaint.h"
#include "controls/core/ShadeBoxPaint.h"

namespace {

using namespace vindel::skin;

// Refills the whole 1920 x 43 image each iteration; passing row 0 to DoNotOptimize keeps the fill
// from being dropped as unused.
void BM_FadeRectVertical(benchmark::State& state) {
  Image img(1920, 43);
  for (auto _ : state) {
    FadeRect(img, RGB(95, 106, 135), RGB(58, 64, 78), 0, 0, 1920, 43, false);
    benchmark::DoNotOptimize(img.row(0));
  }
}
BENCHMARK(BM_FadeRectVertical);

void BM_FadeRectHorizontal(benchmark::State& state) {
  Image img(1920, 43);
  for (auto _ : state) {
    // Same fade as above with the last argument true, so the two timings differ only in that flag.
    FadeRect(img, RGB(95, 106, 135), RGB(58, 64, 78), 0, 0, 1920, 43, true);
    benchmark::DoNotOptimize(img.row(0));
  }
}
BENCHMARK(BM_FadeRectHorizontal);

void BM_FadeCorners(benchmark::State& state) {
  Image img(1920, 43);
  for (auto _ : state) {
    FadeCorners(img, RGB(116, 129, 156), RGB(218, 238, 255), RGB(76, 90, 114), RGB(144, 196, 255),
                0, 0, 1920, 43);
    benchmark::DoNotOptimize(img.row(0));
  }
}
BENCHMARK(BM_FadeCorners);

// A panel with its shadow over a window picture: the browser's toolbar
// (1920 x 43, style 1) and a dialog's icon panel (400 x 280, style 0).
void BM_PanelPaint(benchmark::State& state) {
  // The three Args values per case: panel width, panel height and style.
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const int style = static_cast<int>(state.range(2));
  // The window picture is 40 pixels larger each way than the panel; for 400 x 280 it is 440 x 320,
  // with the panel placed at (10, 10).
  Image window(w + 40, h + 40);
  FadeRect(window, 0xCD887F, 0x6E4743, 0, 0, w + 40, h + 40, false);
  ShadeBoxLook look;
  look.style = style;
  look.shadow = true;
  look.text = "";
  ShadeBoxScene scene;
  scene.width = w;
  scene.height = h;
  scene.container = &window;
  scene.position = {10, 10};
  Image out(w, h);
  for (auto _ : state) {
    PaintShadeBox(out, look, {}, scene);
    benchmark::DoNotOptimize(out.row(0));
  }
}
BENCHMARK(BM_PanelPaint)
    ->Args({1920, 43, 1})
    ->Args({400, 280, 0})
    ->Args({400, 280, 3})
    ->Unit(benchmark::kMicrosecond);

void BM_ProgressPaint(benchmark::State& state) {
  Image bar(173, 14);
  ProgressLook look;
  look.style = static_cast<int>(state.range(0));
  // Any nonzero second argument turns the percent view on.
  look.viewPercent = state.range(1) ? 1 : 0;
  int percent = 0;
  for (auto _ : state) {
    PaintProgress(bar, look, percent);
    // Stepping by 7 modulo 101 gives 0, 7, ..., 98, then 4, 11, ...; since 7 and 101 share no
    // factor, every value from 0 to 100 is painted once per 101 iterations.
    percent = (percent + 7) % 101;
    benchmark::DoNotOptimize(bar.row(0));
  }
}
BENCHMARK(BM_ProgressPaint)->Args({6, 0})->Args({4, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
