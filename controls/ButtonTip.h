#pragma once

// The tooltip a button shows while the pointer rests on it: a rectangle or a
// speech balloon with an optional bold title and title icon, shown after
// half a second and hidden after its visible time. The button creates it on
// the first hover and destroys it when the pointer leaves.

#include <gtkmm/window.h>

#include <memory>

#include "controls/core/ButtonCore.h"

namespace vindel::controls {

class ButtonTip {
 public:
  ButtonTip() = default;
  ~ButtonTip();
  ButtonTip(const ButtonTip&) = delete;
  ButtonTip& operator=(const ButtonTip&) = delete;

  // Binds a tip to the owner (any tip before is destroyed). An empty text
  // and title make no tip.
  void create(Gtk::Widget& owner, const ButtonTooltipConfig& config);
  void destroy();
  bool exists() const { return owner_ != nullptr; }
  bool visible() const { return window_ && window_->get_visible(); }
  const ButtonTooltipConfig& config() const { return config_; }

  static constexpr int kDelayMs = 500;

 private:
  void show();
  void hide();
  bool draw(const Cairo::RefPtr<Cairo::Context>& cr);

  Gtk::Widget* owner_ = nullptr;
  ButtonTooltipConfig config_;
  std::unique_ptr<Gtk::Window> window_;
  sigc::connection showTimer_;
  sigc::connection hideTimer_;
  int width_ = 0;
  int height_ = 0;
  int stem_ = 0;  // height of the balloon's stem
};

}  // namespace vindel::controls
