// One redraw of each button style at the size the windows use it: the
// look composed on a fresh off-screen picture with caption and icon, as the
// widgets do on every change of look. A hover fade frame is 5 ms, so each
// must stay far below that.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <string>

#include "controls/core/ButtonStyles.h"
#include "controls/core/Text.h"

namespace {

using namespace vindel::controls;

// How one control is drawn in the benchmark: its kind, its size in pixels, its caption, and
// whether a 24-pixel icon is added.
struct Use {
  ButtonKind kind;
  int width, height;
  const char* caption;
  bool icon;
};

// The size each control has where the program places it.
Use useOf(ButtonKind kind, long style) {
  // Styles not matched in a case fall to that case's last return. The return after the switch is
  // reached only for a kind outside the listed enumerators.
  switch (kind) {
    case ButtonKind::Command:
      return {kind, 83, 25, "&OK", false};
    case ButtonKind::TButton:
      if (style == 15) return {kind, 37, 35, "", true};
      if (style == 11) return {kind, 66, 21, "Generelt", false};
      if (style == 16) return {kind, 48, 48, "", true};
      if (style == 10 || style == 13) return {kind, 120, 13, "Valg", false};
      return {kind, 43, 23, "G\xc3\xa5 ", false};
    case ButtonKind::CheckBox:
      if (style == 15) return {kind, 80, 16, "<< Tilbake", false};
      return {kind, 248, 14, "La Vindel Internett alltid blokkere pop-upvinduer", false};
    case ButtonKind::Button:
    case ButtonKind::ButtonOld:
      if (style == 10 || style == 13) return {kind, 286, 13, "Aktiver oppstartsmelding", false};
      return {kind, 87, 28, "Lagre melding", false};
  }
  return {kind, 83, 25, "OK", false};
}

// Written once per process, the first time a control with an icon is measured. The name carries
// the process id, so concurrent benchmark processes write separate files.
const std::string& iconFile() {
  static const std::string path = [] {
    std::string p = "/tmp/vindel-buttons-bench-" + std::to_string(getpid()) + ".png";
    Image icon(24, 24);
    icon.fillRect({4, 4, 20, 20}, vindel::skin::RGB(30, 90, 200));
    icon.writePng(p);
    return p;
  }();
  return path;
}

void BM_Redraw(benchmark::State& state, ButtonKind kind, long style, int look) {
  Use use = useOf(kind, style);
  ButtonPaint p;
  p.width = use.width;
  p.height = use.height;
  p.back = vindel::skin::TranslateColor(kButtonFace);
  p.fore = vindel::skin::TranslateColor(kButtonText);
  p.tabBorder = 11839377;
  p.tabSelected = 14763292;
  p.caption = use.caption;
  p.font = toSkinFont(ButtonFont{});
  // Styles 10 and 13 are drawn in mode 1. These are the same styles that useOf gives the long, low
  // sizes.
  p.mode = (style == 10 || style == 13) ? 1 : 0;
  p.value = true;
  vindel::skin::IconSources icons;
  if (use.icon) vindel::skin::IconFromPNG(icons, iconFile(), 24);
  p.icons = &icons;
  // The picture the button sits on, given to the paint as its container's picture and filled with
  // one flat colour.
  Image under(use.width, use.height);
  under.fill(vindel::skin::RGB(210, 225, 245));
  p.container.picture = &under;
  auto size = vindel::skin::MeasureText(p.font, p.caption);
  // The caption is measured and the layout computed once, outside the timed loop, so only the
  // drawing itself is timed.
  p.layout =
      layoutButton({use.width, use.height, use.icon ? 24 : 0, use.icon ? 24 : 0, !p.caption.empty(),
                    size.width, size.height, 0, 2, 1, 3, kind == ButtonKind::ButtonOld},
                   {});
  // A fresh image every iteration, as the widgets compose on a new picture. DoNotOptimize on the
  // result and on one pixel keeps the draw from being dropped.
  for (auto _ : state) {
    Image image(use.width, use.height);
    StyleResult r = DrawButtonStyle(kind, image, p, style, look);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(image.pixel(1, 1));
  }
}

const char* kindName(ButtonKind k) {
  switch (k) {
    case ButtonKind::Command:
      return "wvCommand";
    case ButtonKind::TButton:
      return "wvTButton";
    case ButtonKind::CheckBox:
      return "wvCheckBox";
    case ButtonKind::Button:
      return "wvButton";
    case ButtonKind::ButtonOld:
      return "wvButtonOlder";
  }
  return "";
}

// Runs during static initialisation, before the benchmark library's main reads its flags. It
// registers one benchmark per kind, style number and look 0 to 2, named
// Redraw/<kind>/style<n>/look<m>. bench_report groups these by the part after "Redraw/".
const bool registered = [] {
  for (ButtonKind kind : {ButtonKind::Command, ButtonKind::TButton, ButtonKind::CheckBox,
                          ButtonKind::Button, ButtonKind::ButtonOld}) {
    for (long style : ButtonStyleNumbers(kind)) {
      for (int look = 0; look < 3; ++look) {
        std::string name = std::string("Redraw/") + kindName(kind) + "/style" +
                           std::to_string(style) + "/look" + std::to_string(look);
        benchmark::RegisterBenchmark(name.c_str(), BM_Redraw, kind, style, look)
            ->Unit(benchmark::kMicrosecond);
      }
    }
  }
  return true;
}();

}  // namespace
