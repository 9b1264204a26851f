#pragma once

// wvShadeForm: the component that gives a window (or a picture box on it) a
// gradient background. It draws nothing of its own; it paints the
// destination's persistent picture: a two-colour fade, optionally mirrored
// in the middle, or a four-corner fade, and on a picture box a frame or
// rounded corners with two decoration lines. Property changes paint at once
// or from a 1 ms timer, so a paint asked for while a window loads runs once
// the window is up.

#include <string>

#include "controls/GradientProperties.h"
#include "controls/SkinForm.h"
#include "controls/core/Clock.h"
#include "controls/core/PropertyBag.h"
#include "controls/core/ShadeFormPaint.h"

namespace vindel::controls {

class wvShadeForm : public GradientProperties<skin::ShadeFormLook> {
 public:
  // The component on a window's client area.
  explicit wvShadeForm(PaintDestination& window, skin::Clock* clock = nullptr);
  ~wvShadeForm() override;
  wvShadeForm(const wvShadeForm&) = delete;
  wvShadeForm& operator=(const wvShadeForm&) = delete;

  // The fade properties (GradientProperties) paint at once; MakeRegion,
  // Border and BorderColor from the paint timer.
  bool fadeEnabled() const { return look_.fadeEnabled; }
  void setFadeEnabled(bool v);
  int destinasjon() const { return look_.destinasjon; }
  void setDestinasjon(int v);  // stores only
  PaintDestination* boxName() const { return box_; }
  void setBoxName(PaintDestination* box);

  // Starts the paint timer (1 ms, once); returns 0.
  int Refreshing();
  // Paints now.
  void Paint();

  // The destination's size measured by the last paint.
  int measuredWidth() const { return measuredW_; }
  int measuredHeight() const { return measuredH_; }
  bool paintPending() const { return timer_.running(); }

  void ReadProperties(const skin::PropertyBag& bag);
  void WriteProperties(skin::PropertyBag& bag) const;

  // The descriptions shown for each property in a designer.
  static const char* Description(const std::string& property);

  sigc::signal<void, std::string>& signal_property_changed() { return propertyChanged_; }

 protected:
  void gradientChanged(GradientProperty property, bool isNew) override;

 private:
  void paintNow(const char* name);
  void paintLater(const char* name);
  PaintDestination* destination() const;

  PaintDestination& window_;
  PaintDestination* box_ = nullptr;
  skin::Timer timer_;
  int measuredW_ = 0;
  int measuredH_ = 0;
  sigc::connection resizeWatch_;
  sigc::signal<void, std::string> propertyChanged_;
};

}  // namespace vindel::controls
