#pragma once

// The gradient properties the panel (wvShadeBox) and the background
// component (wvShadeForm) share. A setter stores the value and tells the
// owner which property it was and whether the value is new; the owner
// decides whether and when that paints.

#include "controls/core/Colour.h"

namespace vindel::controls {

enum class GradientProperty {
  FadeType,
  ColorA,
  ColorB,
  TriColorTL,
  TriColorTR,
  TriColorBL,
  TriColorBR,
  FadeDouble,
  MakeRegion,
  Border,
  BorderColor
};

// The name a property has in form data and in property-change signals.
const char* GradientPropertyName(GradientProperty property);

template <class Look>
class GradientProperties {
 public:
  int fadeType() const { return look_.fadeType; }
  void setFadeType(int v) { set(look_.fadeType, v, GradientProperty::FadeType); }
  skin::Colour colorA() const { return look_.colorA; }
  void setColorA(skin::Colour v) { set(look_.colorA, v, GradientProperty::ColorA); }
  skin::Colour colorB() const { return look_.colorB; }
  void setColorB(skin::Colour v) { set(look_.colorB, v, GradientProperty::ColorB); }
  skin::Colour triColorTL() const { return look_.triColorTL; }
  void setTriColorTL(skin::Colour v) { set(look_.triColorTL, v, GradientProperty::TriColorTL); }
  skin::Colour triColorTR() const { return look_.triColorTR; }
  void setTriColorTR(skin::Colour v) { set(look_.triColorTR, v, GradientProperty::TriColorTR); }
  skin::Colour triColorBL() const { return look_.triColorBL; }
  void setTriColorBL(skin::Colour v) { set(look_.triColorBL, v, GradientProperty::TriColorBL); }
  skin::Colour triColorBR() const { return look_.triColorBR; }
  void setTriColorBR(skin::Colour v) { set(look_.triColorBR, v, GradientProperty::TriColorBR); }
  bool fadeDouble() const { return look_.fadeDouble; }
  void setFadeDouble(bool v) { set(look_.fadeDouble, v, GradientProperty::FadeDouble); }
  bool makeRegion() const { return look_.makeRegion; }
  void setMakeRegion(bool v) { set(look_.makeRegion, v, GradientProperty::MakeRegion); }
  bool border() const { return look_.border; }
  void setBorder(bool v) { set(look_.border, v, GradientProperty::Border); }
  skin::Colour borderColor() const { return look_.borderColor; }
  void setBorderColor(skin::Colour v) { set(look_.borderColor, v, GradientProperty::BorderColor); }

 protected:
  GradientProperties() = default;
  virtual ~GradientProperties() = default;
  // After a setter stored its value; isNew is false when it was already so.
  virtual void gradientChanged(GradientProperty property, bool isNew) = 0;

  Look look_;

 private:
  template <class T>
  void set(T& field, T value, GradientProperty property) {
    const bool isNew = field != value;
    field = value;
    gradientChanged(property, isNew);
  }
};

}  // namespace vindel::controls
