#pragma once

// CTooltip: a tooltip window of the program's own, bound to one parent
// widget. It is a plain rectangle or a speech balloon with a stem, with an
// optional bold title and title icon (information, warning, error) above the
// text. Once created it watches the pointer over its parent itself: the tip
// shows after TTDelayTime while the pointer rests there, and hides after
// TTVisibleTime, when the pointer leaves or on a click.

#include <gtkmm/window.h>

#include <memory>
#include <string>

#include "controls/core/Clock.h"
#include "controls/core/TooltipPaint.h"

namespace vindel::controls {

class CTooltip {
 public:
  explicit CTooltip(skin::Clock* clock = nullptr);
  ~CTooltip();
  CTooltip(const CTooltip&) = delete;
  CTooltip& operator=(const CTooltip&) = delete;

  // Builds the tooltip for the parent (any tooltip before is destroyed);
  // returns 0.
  int TTCreate(Gtk::Widget& parent);
  // Destroys the tooltip window if there is one.
  void TTDestroy();

  int TTStyle() const { return style_; }
  void setTTStyle(int vData) { style_ = vData; }
  bool TTCentered() const { return centred_; }
  void setTTCentered(bool vData) { centred_ = vData; }
  int TTIcon() const { return icon_; }
  void setTTIcon(int vData);
  const std::string& TTTitle() const { return title_; }
  void setTTTitle(const std::string& vData);
  const std::string& TTTipText() const { return text_; }
  void setTTTipText(const std::string& vData);
  skin::Colour TTForeColor() const { return fore_; }
  void setTTForeColor(skin::Colour vData);
  skin::Colour TTBackColor() const { return back_; }
  void setTTBackColor(skin::Colour vData);
  int TTVisibleTime() const { return visibleMs_; }
  void setTTVisibleTime(int lData) { visibleMs_ = lData; }
  int TTDelayTime() const { return delayMs_; }
  void setTTDelayTime(int lData) { delayMs_ = lData; }

  // State for the windows and tests.
  bool exists() const { return window_ != nullptr; }
  bool shown() const;
  Gtk::Window* window() const { return window_.get(); }
  // How many tooltip windows exist in the program.
  static int liveWindows();

  // Shows the tip now, as if the delay had passed with the pointer at the
  // given screen position.
  void showAt(int screenX, int screenY);
  void hide();

 private:
  skin::TooltipLook look() const;
  void rebuild();
  void onEnter();
  void onLeave();
  void onMotion();
  void onDelay();
  bool onDraw(const Cairo::RefPtr<Cairo::Context>& cr);

  skin::Clock* clock_;
  int style_ = 0;
  bool centred_ = false;
  int icon_ = 0;
  std::string title_;
  std::string text_;
  skin::Colour fore_ = 0;
  skin::Colour back_ = 0;
  int visibleMs_ = 5000;
  int delayMs_ = 500;

  Gtk::Widget* parent_ = nullptr;
  std::unique_ptr<Gtk::Window> window_;
  skin::Image picture_;
  skin::TooltipShape shape_;
  bool popped_ = false;  // shown and timed out (or clicked) until the pointer leaves
  bool inside_ = false;
  skin::Timer delayTimer_;
  skin::Timer visibleTimer_;
  std::vector<sigc::connection> connections_;
};

}  // namespace vindel::controls
