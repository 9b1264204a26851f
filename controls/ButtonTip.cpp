/*
 * Draws and times a button's popup tooltip. create keeps the owner and a copy of the config and
 * arms a one-shot timer. After kDelayMs, show builds a popup window of tooltip type, measures the
 * title and text, sizes the window and places it below the pointer. show then arms a second
 * one-shot timer that hides the window after the visible time. draw paints the shape and content
 * whenever the window is exposed, and destroy disconnects both timers and drops the window so no
 * pending timer calls into a destroyed tip.
 */
#include "controls/ButtonTip.h"

#include <gdkmm/display.h>
#include <gdkmm/seat.h>
#include <glibmm/main.h>
#include <pangomm/layout.h>

#include <cmath>

#include "controls/core/Colour.h"
#include "controls/core/Text.h"

namespace vindel::controls {

namespace {

// kPad is the margin inside the border, kStem is the height of the balloon's stem and kRadius is
// its corner radius, all in pixels.
constexpr int kPad = 6;
constexpr int kIconSize = 16;
constexpr int kStem = 12;
constexpr int kRadius = 8;

// Colour components are 0..255, and Cairo takes 0..1.
void setColour(const Cairo::RefPtr<Cairo::Context>& cr, skin::Colour c) {
  cr->set_source_rgb(skin::GetRed(c) / 255.0, skin::GetGreen(c) / 255.0, skin::GetBlue(c) / 255.0);
}

Glib::RefPtr<Pango::Layout> layoutFor(const Cairo::RefPtr<Cairo::Context>& cr,
                                      const std::string& text, bool bold) {
  auto layout = Pango::Layout::create(cr);
  Pango::FontDescription font(skin::FontFace("MS Sans Serif"));
  // The absolute size is in device pixels, scaled into Pango units.
  font.set_absolute_size(skin::FontPixelHeight(8) * PANGO_SCALE);
  if (bold) font.set_weight(Pango::WEIGHT_BOLD);
  layout->set_font_description(font);
  layout->set_text(text);
  return layout;
}

// The title icons: information, warning, error.
void drawIcon(const Cairo::RefPtr<Cairo::Context>& cr, int icon, double x, double y) {
  const double r = kIconSize / 2.0;
  cr->save();
  // Icon 2 is a yellow triangle. Any other number draws a circle, red for 3 and blue otherwise,
  // and only 1, 2 and 3 get a mark drawn on top.
  if (icon == 2) {
    cr->move_to(x + r, y);
    cr->line_to(x + kIconSize, y + kIconSize);
    cr->line_to(x, y + kIconSize);
    cr->close_path();
    cr->set_source_rgb(0.98, 0.80, 0.10);
  } else {
    cr->arc(x + r, y + r, r, 0, 2 * M_PI);
    if (icon == 3)
      cr->set_source_rgb(0.85, 0.12, 0.10);
    else
      cr->set_source_rgb(0.18, 0.40, 0.85);
  }
  cr->fill();
  cr->set_source_rgb(1, 1, 1);
  cr->set_line_width(2);
  if (icon == 1) {
    cr->arc(x + r, y + 4, 1.3, 0, 2 * M_PI);
    cr->fill();
    cr->move_to(x + r, y + 7);
    cr->line_to(x + r, y + 13);
    cr->stroke();
  } else if (icon == 2) {
    cr->set_source_rgb(0, 0, 0);
    cr->move_to(x + r, y + 6);
    cr->line_to(x + r, y + 11);
    cr->stroke();
    cr->arc(x + r, y + 13.5, 1.1, 0, 2 * M_PI);
    cr->fill();
  } else if (icon == 3) {
    cr->move_to(x + 5, y + 5);
    cr->line_to(x + 11, y + 11);
    cr->move_to(x + 11, y + 5);
    cr->line_to(x + 5, y + 11);
    cr->stroke();
  }
  cr->restore();
}

}  // namespace

ButtonTip::~ButtonTip() { destroy(); }

void ButtonTip::create(Gtk::Widget& owner, const ButtonTooltipConfig& config) {
  destroy();
  // With neither text nor title, the tip stays destroyed and exists() reports false.
  if (config.text.empty() && config.title.empty()) return;
  owner_ = &owner;
  config_ = config;
  showTimer_ = Glib::signal_timeout().connect(
      [this] {
        show();
        // Returning false makes the timeout fire only once.
        return false;
      },
      kDelayMs);
}

void ButtonTip::destroy() {
  showTimer_.disconnect();
  hideTimer_.disconnect();
  window_.reset();
  owner_ = nullptr;
}

void ButtonTip::hide() {
  hideTimer_.disconnect();
  if (window_) window_->hide();
}

void ButtonTip::show() {
  // Nothing is shown if the owner is gone or not yet realized.
  if (!owner_ || !owner_->get_window()) return;
  window_ = std::make_unique<Gtk::Window>(Gtk::WINDOW_POPUP);
  window_->set_type_hint(Gdk::WINDOW_TYPE_HINT_TOOLTIP);
  window_->set_app_paintable(true);
  auto screen = window_->get_screen();
  // An RGBA visual on a composited screen lets the corners cleared in draw show through around the
  // balloon.
  if (auto visual = screen->get_rgba_visual(); visual && screen->is_composited()) {
    gtk_widget_set_visual(GTK_WIDGET(window_->gobj()), visual->gobj());
  }

  // Measure the title and text.
  auto probe = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, 1, 1);
  // The text is measured on a 1x1 image surface, because only the layout sizes are needed at this
  // point.
  auto cr = Cairo::Context::create(probe);
  int tw = 0, th = 0, bw = 0, bh = 0;
  const bool hasTitle = !config_.title.empty() || config_.icon != 0;
  if (hasTitle) {
    layoutFor(cr, config_.title, true)->get_pixel_size(tw, th);
    if (config_.icon != 0) {
      tw += kIconSize + 4;
      th = std::max(th, kIconSize);
    }
  }
  if (!config_.text.empty()) layoutFor(cr, config_.text, false)->get_pixel_size(bw, bh);
  stem_ = config_.style == 1 ? kStem : 0;
  width_ = std::max(tw, bw) + 2 * kPad;
  // Example: an icon raises a 13-pixel title to th 16. With text 26 pixels high and the balloon
  // style, the height is 16 + 26 + 4 + 12 + 12 = 70.
  height_ = th + bh + (hasTitle && bh ? 4 : 0) + 2 * kPad + stem_;
  window_->set_default_size(width_, height_);
  window_->resize(width_, height_);
  window_->signal_draw().connect(sigc::mem_fun(*this, &ButtonTip::draw), false);

  // Below the pointer, the stem pointing up at it.
  int px = 0, py = 0;
  auto seat = owner_->get_display()->get_default_seat();
  if (seat && seat->get_pointer()) seat->get_pointer()->get_position(px, py);
  // The balloon's stem tip sits 16 pixels in from the left edge, so shifting the window left by 16
  // puts the tip under the pointer. The plain rectangle sits 20 pixels below the pointer instead,
  // and x never goes below 0.
  window_->move(std::max(0, px - (stem_ ? 16 : 0)), py + (stem_ ? 4 : 20));
  window_->show();
  // The visible time is at least 1 ms.
  hideTimer_ = Glib::signal_timeout().connect(
      [this] {
        hide();
        return false;
      },
      std::max(1, config_.visibleTime));
}

bool ButtonTip::draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  const skin::Colour back = skin::TranslateColor(skin::kSysInfoBackground);
  const skin::Colour fore = skin::TranslateColor(skin::kSysInfoText);
  cr->save();
  // OPERATOR_SOURCE replaces the old pixels, so the whole window starts fully transparent.
  cr->set_operator(Cairo::OPERATOR_SOURCE);
  cr->set_source_rgba(0, 0, 0, 0);
  cr->paint();
  cr->restore();
  // The 0.5 offsets put the 1-pixel outline on pixel centres. With the balloon style, the shape
  // starts below the stem.
  const double top = stem_, w = width_ - 0.5, h = height_ - 0.5;
  if (stem_) {
    // A rounded balloon with a stem up to the pointer.
    const double r = kRadius;
    cr->move_to(r + 0.5, top + 0.5);
    // The stem leaves the top edge at x 10.5, peaks at (16.5, 0.5) and returns at x 26.5. The four
    // arcs then round the corners clockwise.
    cr->line_to(10.5, top + 0.5);
    cr->line_to(16.5, 0.5);
    cr->line_to(26.5, top + 0.5);
    cr->arc(w - r, top + 0.5 + r, r, -M_PI / 2, 0);
    cr->arc(w - r, h - r, r, 0, M_PI / 2);
    cr->arc(r + 0.5, h - r, r, M_PI / 2, M_PI);
    cr->arc(r + 0.5, top + 0.5 + r, r, M_PI, 3 * M_PI / 2);
    cr->close_path();
  } else {
    cr->rectangle(0.5, 0.5, w, h);
  }
  setColour(cr, back);
  cr->fill_preserve();
  cr->set_line_width(1);
  setColour(cr, fore);
  cr->stroke();

  double y = top + kPad;
  if (!config_.title.empty() || config_.icon != 0) {
    double x = kPad;
    int lh = 0;
    if (config_.icon != 0) {
      drawIcon(cr, config_.icon, x, y);
      x += kIconSize + 4;
      lh = kIconSize;
    }
    auto title = layoutFor(cr, config_.title, true);
    int tw = 0, th = 0;
    title->get_pixel_size(tw, th);
    setColour(cr, fore);
    // When the icon is taller than the title, the title is centred on the icon's height.
    cr->move_to(x, y + std::max(0, (lh - th) / 2));
    title->show_in_cairo_context(cr);
    y += std::max(lh, th) + 4;
  }
  if (!config_.text.empty()) {
    setColour(cr, fore);
    cr->move_to(kPad, y);
    layoutFor(cr, config_.text, false)->show_in_cairo_context(cr);
  }
  // Returning true stops other draw handlers from painting over the tip.
  return true;
}

}  // namespace vindel::controls
