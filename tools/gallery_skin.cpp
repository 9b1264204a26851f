// Gallery pages of the panel, the progress bar, the form background, the
// tooltip and the drawing helpers.

#include <string>

#include "controls/core/Draw.h"
#include "controls/core/GdiPlus.h"
#include "controls/core/ProgressPaint.h"
#include "controls/core/ShadeBoxPaint.h"
#include "controls/core/ShadeFormPaint.h"
#include "controls/core/TooltipPaint.h"
#include "tools/Gallery.h"

using namespace vindel::skin;

namespace {

// A window picture with a plain or gradient ground.
Image windowGround(int w, int h, bool gradient) {
  // The gradient ground is what placePanel's painter sees beneath a panel, so transparent or
  // shadowed styles can be compared on both grounds.
  Image img(w, h);
  if (gradient) {
    FadeRect(img, 0xCD887F, 0x6E4743, 0, 0, w, h, false);
  } else {
    img.fill(TranslateColor(kSysButtonFace));
  }
  return img;
}

// Paints a panel into a window picture at (x, y), as the screen shows it:
// only inside its region.
void placePanel(Image& window, int x, int y, int w, int h, const ShadeBoxLook& look,
                const ShadeBoxLines& lines = {}) {
  ShadeBoxScene scene;
  scene.width = w;
  scene.height = h;
  scene.container = &window;
  // The painter gets the window picture and the panel's place in it, not just the panel size.
  scene.position = {x, y};
  scene.ground = TranslateColor(kSysButtonFace);
  Image panel;
  ShadeBoxPainted painted = PaintShadeBox(panel, look, lines, scene);
  // With a region, only the pixels inside it reach the window, as on screen; without one the whole
  // rectangle is painted.
  if (painted.region) ClipToRegion(panel, *painted.region);
  auto cr = window.context();
  // Pending drawing on the panel is flushed before its surface is used as a source.
  panel.flush();
  cr->set_source(panel.surface(), x, y);
  cr->paint();
}

}  // namespace

GALLERY_PAGE(shadebox) {
  // Every style on a plain window and on a gradient one.
  for (bool gradient : {false, true}) {
    // Seven styles on two grounds give 14 files, such as shadebox_style3 and
    // shadebox_style3_on_gradient.
    for (int style = 0; style <= 6; ++style) {
      Image window = windowGround(340, 70, gradient);
      ShadeBoxLook look;
      look.style = style;
      look.text = "Style " + std::to_string(style);
      // Shadow and region lines are switched on for every style picture, so the styles differ only
      // in style and text.
      look.shadow = true;
      look.makeRegionLines = true;
      placePanel(window, 10, 10, 320, 47, look);
      ctx.save(
          std::string("shadebox_style") + std::to_string(style) + (gradient ? "_on_gradient" : ""),
          window);
    }
  }
  // The default look of a new panel.
  {
    Image window = windowGround(140, 60, false);
    ShadeBoxLook look;
    // Only the text is set, so everything else shows the ShadeBoxLook defaults.
    look.text = "wvShadeBox1";
    placePanel(window, 10, 10, 120, 40, look);
    ctx.save("shadebox_new", window);
  }
  // Fade types, the double fade, rounded region and lines.
  struct Variant {
    const char* name;
    int fadeType;
    bool fadeDouble, makeRegion, makeRegionLines;
  } variants[] = {
      {"shadebox_fade_left_right", 0, false, false, false},
      {"shadebox_fade_double", 1, true, false, false},
      {"shadebox_fade_corners", 2, false, false, false},
      {"shadebox_region_lines", 1, false, true, true},
  };
  for (const Variant& v : variants) {
    Image window = windowGround(220, 80, false);
    ShadeBoxLook look;
    look.fadeType = v.fadeType;
    look.fadeDouble = v.fadeDouble;
    look.makeRegion = v.makeRegion;
    look.makeRegionLines = v.makeRegionLines;
    look.text = "";
    placePanel(window, 10, 10, 200, 60, look);
    ctx.save(v.name, window);
  }
  // The dialogs' icon panel: a dark fade with a shadow on the dialog's gradient.
  {
    // The gradient ground is the same one the dialogs use, so the shadow shows against it.
    Image window = windowGround(160, 220, true);
    ShadeBoxLook look;
    look.fadeType = 0;
    look.colorA = 0xCD887F;
    look.colorB = 0x6F4844;
    look.border = false;
    look.shadow = true;
    look.text = "";
    placePanel(window, 20, 20, 90, 180, look);
    ctx.save("shadebox_dialog_icon_panel", window);
  }
  // Thin lines over a panel.
  {
    Image window = windowGround(220, 80, false);
    ShadeBoxLook look;
    look.style = 5;
    look.text = "";
    ShadeBoxLines lines{{40, 80, 120, 160}, RGB(0, 0, 128), 128, false};
    // The only call that passes placePanel's optional lines argument; every other panel is drawn
    // with the empty default.
    placePanel(window, 10, 10, 200, 60, look, lines);
    ctx.save("shadebox_lines", window);
  }
}

GALLERY_PAGE(browser) {
  // The browser's toolbar and status bar, with the load progress on it.
  const int W = 760, H = 200;
  Image window(W, H);
  window.fill(TranslateColor(kSysButtonFace));
  window.fillRect({0, 43, W, H - 19}, RGB(255, 255, 255));
  ShadeBoxLook toolbar;
  toolbar.style = 1;
  toolbar.shadow = true;
  toolbar.colorA = 0xFEEAD9;
  toolbar.colorB = 0xDFA176;
  toolbar.text = "";
  placePanel(window, 0, 0, W, 43, toolbar);
  ShadeBoxLook status;
  status.style = 1;
  status.statusBar = true;
  status.colorA = 0xDFA176;
  status.colorB = 0xFEEAD9;
  status.text = "";
  placePanel(window, 0, H - 19, W, 19, status);
  Image bar(173, 14);
  ProgressLook look;
  look.style = 6;
  look.colorB = 0xFF0000;
  PaintProgress(bar, look, 50);
  // The 14-pixel bar is placed 3 pixels below the status bar's top edge, at y 184 when H is 200,
  // so it fits inside the 19-pixel bar.
  window.copyFrom(bar, 475, H - 19 + 3);
  ctx.save("browser_toolbar_and_status", window);
  // The pop-up warning bar on the toolbar.
  Image warning = windowGround(420, 40, false);
  ShadeBoxLook popup;
  popup.style = 3;
  popup.text = "";
  // The warning bar is drawn on its own plain window picture and saved as a second file.
  placePanel(warning, 0, 0, 420, 40, popup);
  ctx.save("browser_popup_bar", warning);
}

GALLERY_PAGE(progress) {
  for (int style = 0; style <= 6; ++style) {
    // Seven styles at three fill levels give 21 files, such as progress_style6_50.
    for (int percent : {0, 50, 100}) {
      Image bar(173, 14);
      bar.fill(TranslateColor(kSysButtonFace));
      ProgressLook look;
      look.style = style;
      // Only style 6 has viewPercent at 0.
      look.viewPercent = style == 6 ? 0 : 1;
      PaintProgress(bar, look, percent);
      ctx.save("progress_style" + std::to_string(style) + "_" + std::to_string(percent), bar);
    }
  }
}

GALLERY_PAGE(shadeform) {
  struct Variant {
    const char* name;
    int fadeType;
    bool fadeDouble;
    Colour a, b;
  } variants[] = {
      {"shadeform_dialog", 1, false, 0xCD887F, 0x6E4743},
      {"shadeform_calendar_double", 1, true, 0xCD887F, 0x6F4844},
      {"shadeform_startup_message", 1, false, 0xFEEAD9, 0xDFA176},
      {"shadeform_left_right", 0, false, 0xFFFFFF, 0x00FFFF},
      {"shadeform_corners", 2, false, 0, 0},
  };
  for (const Variant& v : variants) {
    Image window(240, 160);
    ShadeFormLook look;
    look.fadeEnabled = true;
    look.fadeType = v.fadeType;
    look.fadeDouble = v.fadeDouble;
    // The corners variant keeps the look's own colours; its listed colours of 0 are never used.
    if (v.fadeType != 2) {
      look.colorA = v.a;
      look.colorB = v.b;
    }
    PaintShadeForm(window, look, kSysButtonFace);
    ctx.save(v.name, window);
  }
  // A picture box with a rounded region and with a frame.
  for (bool region : {true, false}) {
    Image window = windowGround(240, 140, false);
    Image box(200, 100);
    ShadeFormLook look;
    look.fadeEnabled = true;
    look.fadeType = 1;
    look.destinasjon = 1;
    look.colorA = 0xFEEAD9;
    look.colorB = 0xDFA176;
    look.makeRegion = region;
    look.border = !region;
    ShadeFormPainted painted = PaintShadeForm(box, look, kSysButtonFace);
    if (painted.region) ClipToRegion(box, *painted.region);
    auto cr = window.context();
    box.flush();
    // The box is painted at (20, 20) on a 240 × 140 ground, leaving 20 pixels round the 200 × 100
    // box.
    cr->set_source(box.surface(), 20, 20);
    cr->paint();
    ctx.save(region ? "shadeform_picturebox_region" : "shadeform_picturebox_border", window);
  }
}

GALLERY_PAGE(tooltip) {
  struct Variant {
    const char* name;
    int style, icon;
    const char* title;
    const char* text;
  } variants[] = {
      {"tooltip_rectangle", 0, 0, "", "Gå til forrige side"},
      {"tooltip_balloon_info", 1, kTooltipIconInfo, "Tilbake", "Gå til forrige side"},
      {"tooltip_balloon_warning", 1, kTooltipIconWarning, "Advarsel",
       "Siden prøvde å åpne et nytt vindu. Klikk her for å tillate sprettopp-vinduer for denne "
       "siden."},
      {"tooltip_rectangle_error", 0, kTooltipIconError, "Feil", "Kunne ikke laste siden"},
  };
  for (const Variant& v : variants) {
    TooltipLook look;
    look.style = v.style;
    look.icon = v.icon;
    look.title = v.title;
    look.text = v.text;
    TooltipShape shape = LayoutTooltip(look, true);
    Image tip;
    PaintTooltip(tip, look, shape);
    // Adds 10 pixels of white on each side of the tooltip's shape. For example, a 150 × 40 shape
    // gives a 170 × 60 picture.
    Image shown(shape.width + 20, shape.height + 20);
    shown.fill(RGB(255, 255, 255));
    auto cr = shown.context();
    tip.flush();
    cr->set_source(tip.surface(), 10, 10);
    cr->paint();
    ctx.save(v.name, shown);
  }
}

GALLERY_PAGE(helpers) {
  {
    Image img(256, 64);
    FadeRect(img, 0x0000FF, 0xFF0000, 0, 0, 128, 64, false);
    // The two halves differ only in FadeRect's last flag, so the picture shows both settings side
    // by side.
    FadeRect(img, 0x0000FF, 0xFF0000, 128, 0, 256, 64, true);
    ctx.save("helper_faderect", img);
  }
  {
    Image img(256, 96);
    // Each half gets four corner colours; the second half uses black, red, blue and white so each
    // corner's colour is easy to tell.
    FadeCorners(img, RGB(255, 224, 192), RGB(255, 255, 192), RGB(255, 192, 128), RGB(255, 255, 128),
                0, 0, 128, 96);
    FadeCorners(img, RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 255), 128, 0, 256,
                96);
    ctx.save("helper_fadecorners", img);
  }
  {
    Image img(120, 60);
    img.fill(RGB(255, 255, 255));
    RoundRectStyle rr;
    rr.fillMode = kFillLinearGradient;
    rr.fillColour = MakeARGB(255, 100, 138, 218);
    rr.fillColour2 = MakeARGB(255, 18, 19, 32);
    rr.penColour = MakeARGB(255, 0, 0, 0);
    rr.edgeColour = MakeARGB(200, 255, 255, 255);
    // A rounded rectangle with a linear gradient fill, a pen outline and a partly transparent edge
    // colour. Beside it are a path-gradient ellipse and a half-transparent line along the bottom.
    GdiPlusRoundRect(img, 4, 4, 56, 54, 6, rr);
    EllipseStyle el;
    el.fillMode = kFillPathGradient;
    el.fillColour = MakeARGB(255, 255, 255, 255);
    el.surroundColour = MakeARGB(255, 49, 106, 197);
    el.penColour = MakeARGB(255, 20, 60, 150);
    GdiPlusEllipse(img, 64, 4, 50, 50, el);
    GdiPlusLine(img, 4, 58, 116, 58, 1, MakeARGB(128, 0, 0, 0));
    ctx.save("helper_gdiplus", img);
  }
  {
    // A rounded frame before and after the corner smoothing.
    Image img(90, 40);
    img.fill(RGB(255, 255, 255));
    // Two copies of the same button, at x 5 and x 50. Only the second is smoothed, so the corners
    // can be compared.
    for (int i = 0; i < 2; ++i) {
      Image button(40, 30);
      FadeRect(button, RGB(255, 255, 255), RGB(236, 235, 230), 0, 0, 40, 30, false);
      Region r = Region::RoundRect(0, 0, 40, 30, 5, 5);
      FrameRegion(button, r, RGB(28, 81, 128));
      if (i == 1) SmoothCorners(button, 40, 30);
      // The region clip comes after the smoothing, so both copies are cut to the same rounded
      // outline.
      ClipToRegion(button, r);
      auto cr = img.context();
      button.flush();
      cr->set_source(button.surface(), 5 + 45 * i, 5);
      cr->paint();
    }
    ctx.save("helper_smoothcorners", img);
  }
}
