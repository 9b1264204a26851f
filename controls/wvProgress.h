#pragma once

// wvProgress: the horizontal progress bar in seven styles, with an optional
// percentage label and frame. It repaints only when the percentage changes.

#include <string>

#include "controls/SkinWidget.h"
#include "controls/core/ProgressPaint.h"
#include "controls/core/PropertyBag.h"

namespace vindel::controls {

class wvProgress : public SkinWidget {
 public:
  explicit wvProgress(const std::string& name = "wvProgress1");

  const std::string& name() const { return name_; }

  long long value() const { return value_; }
  void setValue(long long v);  // kept within 0..maxValue
  long long maxValue() const { return maxValue_; }
  void setMaxValue(long long v);
  int style() const { return look_.style; }
  void setStyle(int v);
  int viewPercent() const { return look_.viewPercent; }
  void setViewPercent(int v);
  // The colour setters store the colour translated.
  skin::Colour colorA() const { return look_.colorA; }
  void setColorA(skin::Colour v);  // shows at the next paint
  skin::Colour colorB() const { return look_.colorB; }
  void setColorB(skin::Colour v);  // shows at the next paint
  skin::Colour backColor() const { return look_.backColor; }
  void setBackColor(skin::Colour v);
  skin::Colour foreColor() const { return look_.foreColor; }
  void setForeColor(skin::Colour v);
  bool border() const { return look_.border; }
  void setBorder(bool v);
  skin::Colour borderColor() const { return look_.borderColor; }
  void setBorderColor(skin::Colour v);
  const skin::Font& font() const { return look_.font; }
  void setFont(const skin::Font& v) { look_.font = v; }
  int mousePointer() const { return mousePointer_; }
  void setMousePointer(int v);

  // The percentage of the last paint, and how many paints drew.
  int lastPercent() const { return lastPercent_; }
  int paintCount() const { return paints_; }

  void ReadProperties(const skin::PropertyBag& bag);
  void WriteProperties(skin::PropertyBag& bag) const;
  // The description a designer shows for a property ("" when it has none).
  static const char* Description(const std::string& property);

  sigc::signal<void>& signal_resize() { return resize_; }
  sigc::signal<void>& signal_click() { return click_; }
  sigc::signal<void>& signal_dbl_click() { return dblClick_; }
  sigc::signal<void, int, int, double, double>& signal_mouse_down() { return mouseDown_; }
  sigc::signal<void, int, int, double, double>& signal_mouse_move() { return mouseMove_; }
  sigc::signal<void, int, int, double, double>& signal_mouse_up() { return mouseUp_; }
  sigc::signal<void, std::string>& signal_property_changed() { return propertyChanged_; }

  // What assistive technologies read: a progress bar and its value.
  std::optional<AccessibleRange> accessibleValue() const override;

 protected:
  void onPaintSizeChanged(int width, int height) override;
  void onScaleChanged() override { paint(true); }
  AtkRole ownAccessibleRole() const override { return ATK_ROLE_PROGRESS_BAR; }
  bool hasAccessibleValue() const override { return true; }
  bool on_button_press_event(GdkEventButton* event) override;
  bool on_button_release_event(GdkEventButton* event) override;
  bool on_motion_notify_event(GdkEventMotion* event) override;

 private:
  // Paints unless the percentage is above 0 and unchanged (or force).
  void paint(bool force = false);

  std::string name_;
  long long value_ = 0;
  long long maxValue_ = 100;
  skin::ProgressLook look_;
  int mousePointer_ = 0;
  int lastPercent_ = 0;
  int paints_ = 0;
  bool pressed_ = false;
  sigc::signal<void> resize_, click_, dblClick_;
  sigc::signal<void, int, int, double, double> mouseDown_, mouseMove_, mouseUp_;
  sigc::signal<void, std::string> propertyChanged_;
};

}  // namespace vindel::controls
