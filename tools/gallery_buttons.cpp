// Gallery pages of the four buttons: every style of every control in its
// three looks (normal, hover, down), enabled and then disabled, on a window
// ground so that transparent styles and cut corners show what lies under them.

#include <string>

#include "controls/core/ButtonStyles.h"
#include "controls/core/Draw.h"
#include "controls/core/Text.h"
#include "tools/Gallery.h"

using namespace vindel::controls;
using vindel::skin::RGB;

namespace {

// The inputs for one style: picture size, caption, and the mode and value copied into ButtonPaint.
struct Sample {
  int width, height;
  const char* caption;
  int mode;
  bool value;
};

// The size and caption each style has where the program uses it.
Sample sampleOf(ButtonKind kind, long style) {
  // A style not tested for falls to its kind's last return. The return after the switch only
  // serves a kind the switch does not list.
  switch (kind) {
    case ButtonKind::Command:
      return {83, 25, "&OK", 0, false};
    case ButtonKind::TButton:
      if (style == 15) return {43, 23, "G\xc3\xa5 ", 0, false};
      if (style == 11) return {66, 21, "&Generelt", 2, false};
      if (style == 10) return {110, 13, "&Valg", 1, true};
      if (style == 13) return {110, 13, "&Valg", 2, true};
      if (style == 12) return {70, 16, "Lenke", 0, false};
      return {66, 25, "&Knapp", 0, false};
    case ButtonKind::CheckBox:
      if (style == 15) return {80, 16, "<< Tilbake", 0, false};
      if (style == 10) return {80, 21, "&Fane", 2, false};
      // CheckBox styles 5 and 6 get mode 2; every other unlisted CheckBox style gets mode 1.
      return {200, 14, "Skjul &dagens tips", (style == 5 || style == 6) ? 2 : 1, true};
    case ButtonKind::Button:
    case ButtonKind::ButtonOld:
      if (style == 10) return {200, 13, "Aktiver oppstartsmelding", 1, true};
      if (style == 13) return {200, 13, "Aktiver oppstartsmelding", 2, true};
      if (style == 12) return {87, 16, "Lenke", 0, false};
      return {87, 28, "&Lagre melding", 0, false};
  }
  return {83, 25, "OK", 0, false};
}

// Builds the full paint description of one sample. under, which may be null, is the picture of
// what lies beneath the button and is passed as the container picture.
ButtonPaint paintOf(ButtonKind kind, const Sample& s, bool enabled, const Image* under) {
  ButtonPaint p;
  p.width = s.width;
  p.height = s.height;
  p.enabled = enabled;
  p.back = vindel::skin::TranslateColor(kButtonFace);
  p.fore = vindel::skin::TranslateColor(kButtonText);
  p.tabBorder = 11839377;
  p.tabSelected = 14763292;
  p.caption = s.caption;
  p.font = toSkinFont(ButtonFont{});
  p.mode = s.mode;
  p.value = s.value;
  p.container.picture = under;
  p.olderBuild = kind == ButtonKind::ButtonOld;
  vindel::skin::TextSize size = vindel::skin::MeasureText(p.font, p.caption);
  // When the caption holds a '&', the width of one '&' comes off the measured width. So "&OK" is
  // laid out with the width of its text less that character.
  int amp =
      p.caption.find('&') != std::string::npos ? vindel::skin::MeasureText(p.font, "&").width : 0;
  p.layout = layoutButton(
      {s.width, s.height, 0, 0, true, size.width - amp, size.height, 0, 2, 1, 3, p.olderBuild}, {});
  return p;
}

void blit(Image& target, const Image& source, int x, int y) {
  auto cr = target.context();
  // Pending drawing on the source is flushed before its surface is read.
  source.flush();
  cr->set_source(source.surface(), x, y);
  cr->paint();
}

// One sheet per control: a row per style, six pictures per row.
void drawSheet(vindel::gallery::Context& ctx, ButtonKind kind, const char* file) {
  // cellW is the widest sample and rowsH the sum of the heights plus 12 pixels per row. For
  // example, heights 25 and 13 give rowsH = 37 + 13 = 62 (25 + 12 + 13 + 12).
  const std::vector<long> styles = ButtonStyleNumbers(kind);
  int cellW = 0, rowsH = 0;
  for (long st : styles) {
    Sample s = sampleOf(kind, st);
    cellW = std::max(cellW, s.width);
    rowsH += s.height + 12;
  }
  const int labelW = 60, gap = 10;
  // For example, with cellW 110: W = 60 + 6 × 120 + 10 = 790. The 40 extra pixels of H hold the
  // two heading lines above the first row at y 34.
  const int W = labelW + 6 * (cellW + gap) + gap, H = rowsH + 40;
  Image sheet(W, H);
  vindel::skin::FadeRect(sheet, RGB(244, 242, 232), RGB(205, 214, 232), 0, 0, W, H, false);
  const vindel::skin::Font font = toSkinFont(ButtonFont{});
  // The headings repeat because columns 0–2 draw the control enabled and columns 3–5 draw it
  // disabled.
  const char* heads[] = {"normal", "over", "nede", "normal", "over", "nede"};
  for (int c = 0; c < 6; ++c) {
    vindel::skin::DrawStateText(sheet, font, heads[c], labelW + gap + c * (cellW + gap), 4,
                                RGB(40, 40, 40), false, false);
  }
  vindel::skin::DrawStateText(sheet, font, "p\xc3\xa5", labelW + gap, 16, RGB(90, 90, 90), false,
                              false);
  vindel::skin::DrawStateText(sheet, font, "av", labelW + gap + 3 * (cellW + gap), 16,
                              RGB(90, 90, 90), false, false);
  int y = 34;
  for (long st : styles) {
    Sample s = sampleOf(kind, st);
    vindel::skin::DrawStateText(sheet, font, "stil " + std::to_string(st), 6, y + s.height / 2 - 6,
                                RGB(40, 40, 40), false, false);
    for (int c = 0; c < 6; ++c) {
      const int x = labelW + gap + c * (cellW + gap);
      Image under(s.width, s.height);
      // Copies the sheet ground under the cell, so transparent parts and cut corners show the
      // gradient behind them.
      under.copyFrom(sheet, x, y, s.width, s.height, 0, 0);
      ButtonPaint p = paintOf(kind, s, c < 3, &under);
      Image look(s.width, s.height);
      // c % 3 picks the look (normal, over, down) in both halves.
      StyleResult r = DrawButtonStyle(kind, look, p, st, c % 3);
      // Only a result that sets a region is clipped; any other result is blitted whole.
      if (r.op == StyleResult::RegionOp::Set) vindel::skin::ClipToRegion(look, r.region);
      blit(sheet, look, x, y);
    }
    y += s.height + 12;
  }
  ctx.save(file, sheet);
}

}  // namespace

// One sheet per button kind, five files in all.
GALLERY_PAGE(buttons) {
  drawSheet(ctx, ButtonKind::Command, "knapper_wvCommand");
  drawSheet(ctx, ButtonKind::TButton, "knapper_wvTButton");
  drawSheet(ctx, ButtonKind::CheckBox, "knapper_wvCheckBox");
  drawSheet(ctx, ButtonKind::Button, "knapper_wvButton");
  drawSheet(ctx, ButtonKind::ButtonOld, "knapper_wvButton_eldre");
}

GALLERY_PAGE(toolbar_buttons) {
  // Style 15 at its toolbar size, at rest, under the pointer and pressed,
  // with a default-marked dialog button beside it.
  Image strip(260, 50);
  vindel::skin::FadeRect(strip, RGB(250, 251, 255), RGB(190, 205, 235), 0, 0, 260, 50, false);
  for (int look = 0; look < 3; ++look) {
    Sample s{37, 35, "", 0, false};
    // Cells are 45 pixels apart, so the 37-pixel buttons sit 8 pixels apart, at x 8, 53 and 98.
    const int x = 8 + look * 45;
    Image under(37, 35);
    under.copyFrom(strip, x, 7, 37, 35, 0, 0);
    ButtonPaint p = paintOf(ButtonKind::TButton, s, true, &under);
    Image look15(37, 35);
    DrawTButtonStyle(look15, p, 15, look);
    look15.fillRect({12, 11, 25, 24}, RGB(40, 110, 200));  // stands for the 24-pixel icon
    blit(strip, look15, x, 7);
  }
  Sample d{60, 23, "Tillat", 0, false};
  ButtonPaint p = paintOf(ButtonKind::Command, d, true, nullptr);
  // Drawn with a null under picture, because it is placed on the strip at x 150, beside the three
  // toolbar buttons.
  p.defaultMarking = true;
  Image tillat(60, 23);
  StyleResult r = DrawCommandStyle(tillat, p, 10, 0);
  if (r.op == StyleResult::RegionOp::Set) vindel::skin::ClipToRegion(tillat, r.region);
  blit(strip, tillat, 150, 13);
  ctx.save("knapper_verktoylinje", strip);
}
