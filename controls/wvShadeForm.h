#pragma once

// wvShadeForm: the component that gives a window (or a picture box on it) a
// gradient background. It draws nothing of its own; it paints the
// destination's persistent picture: a two-colour fade, optionally mirrored
// in the middle, or a four-corner fade, and on a picture box a frame or
// rounded corners with two decoration lines. Property changes paint at once
// or from a 1 ms timer, so a paint asked for while a window loads runs once
// the window is up.

#include <string>

#include "controls/SkinForm.h"
#include "controls/core/Clock.h"
#include "controls/core/PropertyBag.h"
#include "controls/core/ShadeFormPaint.h"

namespace vindel::controls {

class wvShadeForm {
 public:
  // The component on a window's client area.
  explicit wvShadeForm(PaintDestination& window, skin::Clock* clock = nullptr);
  ~wvShadeForm();
  wvShadeForm(const wvShadeForm&) = delete;
  wvShadeForm& operator=(const wvShadeForm&) = delete;

  int fadeType() const { return look_.fadeType; }
  void setFadeType(int v);
  skin::Colour colorA() const { return look_.colorA; }
  void setColorA(skin::Colour v);
  skin::Colour colorB() const { return look_.colorB; }
  void setColorB(skin::Colour v);
  skin::Colour triColorTL() const { return look_.triColorTL; }
  void setTriColorTL(skin::Colour v);
  skin::Colour triColorTR() const { return look_.triColorTR; }
  void setTriColorTR(skin::Colour v);
  skin::Colour triColorBL() const { return look_.triColorBL; }
  void setTriColorBL(skin::Colour v);
  skin::Colour triColorBR() const { return look_.triColorBR; }
  void setTriColorBR(skin::Colour v);
  bool fadeEnabled() const { return look_.fadeEnabled; }
  void setFadeEnabled(bool v);
  int destinasjon() const { return look_.destinasjon; }
  void setDestinasjon(int v);  // stores only
  PaintDestination* boxName() const { return box_; }
  void setBoxName(PaintDestination* box);
  bool fadeDouble() const { return look_.fadeDouble; }
  void setFadeDouble(bool v);
  bool makeRegion() const { return look_.makeRegion; }
  void setMakeRegion(bool v);
  bool border() const { return look_.border; }
  void setBorder(bool v);
  skin::Colour borderColor() const { return look_.borderColor; }
  void setBorderColor(skin::Colour v);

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

 private:
  void paintNow(const char* name);
  void paintLater(const char* name);
  PaintDestination* destination() const;

  PaintDestination& window_;
  PaintDestination* box_ = nullptr;
  skin::ShadeFormLook look_;
  skin::Timer timer_;
  int measuredW_ = 0;
  int measuredH_ = 0;
  sigc::connection resizeWatch_;
  sigc::signal<void, std::string> propertyChanged_;
};

}  // namespace vindel::controls
