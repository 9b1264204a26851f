/*
 * Implements a progress bar widget that turns its value and maximum into a percentage and paints
 * it with skin::PaintProgress into a picture and a shape region. Setters store into value_,
 * maxValue_ or look_, emit the property name on the property-changed signal and mostly repaint.
 * Mouse handlers forward GDK events as mouse signals and raise click only for a press followed by
 * a release inside. Properties round-trip through a PropertyBag with the same defaults on both
 * sides.
 */
#include "controls/wvProgress.h"

#include <algorithm>
#include <map>

#include "controls/MouseEvents.h"

namespace vindel::controls {

wvProgress::wvProgress(const std::string& name) : name_(name) { setControlSize(100, 14); }

// Clamped before storing: with a maximum of 100, 150 becomes 100 and -5 becomes 0. Listeners hear
// the change first, then the bar repaints, then the value is announced to assistive technologies.
void wvProgress::setValue(long long v) {
  if (v < 0) v = 0;
  if (v > maxValue_) v = maxValue_;
  value_ = v;
  propertyChanged_.emit("Value");
  paint();
  announceValue();
}

void wvProgress::setMaxValue(long long v) {
  maxValue_ = v;
  propertyChanged_.emit("MaxValue");
  paint();
  announceValue();
}

std::optional<AccessibleRange> wvProgress::accessibleValue() const {
  return AccessibleRange{static_cast<double>(value_), 0, static_cast<double>(maxValue_)};
}

// Like the other look setters, this calls paint without force: while the percentage is above 0 and
// unchanged, the new look is not drawn until the percentage changes or a size or scale change
// forces a paint. At 0 percent it draws at once.
void wvProgress::setStyle(int v) {
  look_.style = v;
  propertyChanged_.emit("Style");
  paint();
}

void wvProgress::setViewPercent(int v) {
  look_.viewPercent = v;
  propertyChanged_.emit("ViewPercent");
  paint();
}

void wvProgress::setColorA(skin::Colour v) {
  look_.colorA = skin::TranslateColor(v);
  propertyChanged_.emit("ColorA");
}

void wvProgress::setColorB(skin::Colour v) {
  look_.colorB = skin::TranslateColor(v);
  propertyChanged_.emit("ColorB");
}

void wvProgress::setBackColor(skin::Colour v) {
  look_.backColor = skin::TranslateColor(v);
  propertyChanged_.emit("BackColor");
  paint();
}

void wvProgress::setForeColor(skin::Colour v) {
  look_.foreColor = skin::TranslateColor(v);
  propertyChanged_.emit("ForeColor");
  paint();
}

void wvProgress::setBorder(bool v) {
  look_.border = v;
  propertyChanged_.emit("Border");
  paint();
}

void wvProgress::setBorderColor(skin::Colour v) {
  look_.borderColor = skin::TranslateColor(v);
  propertyChanged_.emit("BorderColor");
  paint();
}

void wvProgress::setMousePointer(int v) {
  mousePointer_ = v;
  applyMousePointer(v);
  propertyChanged_.emit("MousePointer");
}

// Example: if the last paint was at 40 percent, a value change that still gives 40 draws nothing,
// while a force or a change to 41 draws.
void wvProgress::paint(bool force) {
  int percent = skin::ProgressPercent(value_, maxValue_);
  if (!force && percent > 0 && percent == lastPercent_) return;
  // lastPercent_ is recorded before the size check, so a paint skipped for a zero size still
  // counts as the last percentage.
  lastPercent_ = percent;
  const int w = paintWidth(), h = paintHeight();
  if (w <= 0 || h <= 0) return;
  skin::Image image(w, h, pictureScale());
  image.fill(skin::TranslateColor(look_.backColor));
  // The old shape is removed before painting, and the new one, which PaintProgress may leave
  // empty, is applied only after the new picture is set.
  setRegion(std::nullopt);
  std::optional<skin::Region> region = skin::PaintProgress(image, look_, percent);
  ++paints_;
  setPicture(std::move(image));
  setRegion(region);
}

void wvProgress::onPaintSizeChanged(int, int) {
  resize_.emit();
  // A new size needs a new picture even when the percentage stayed.
  paint(true);
}

bool wvProgress::on_button_press_event(GdkEventButton* event) {
  // A double click raises only the double-click signal. Other press types raise nothing, and every
  // event is reported as handled.
  if (event->type == GDK_2BUTTON_PRESS) {
    dblClick_.emit();
    return true;
  }
  if (event->type != GDK_BUTTON_PRESS) return true;
  pressed_ = true;
  mouseDown_.emit(ButtonOfGdk(event->button), ShiftOfGdk(event->state), event->x, event->y);
  return true;
}

bool wvProgress::on_button_release_event(GdkEventButton* event) {
  mouseUp_.emit(ButtonOfGdk(event->button), ShiftOfGdk(event->state), event->x, event->y);
  // A click needs an earlier press on this bar; pressed_ is cleared on every release, so a later
  // stray release raises no click.
  if (pressed_ && ReleasedInside(*this, *event)) click_.emit();
  pressed_ = false;
  return true;
}

bool wvProgress::on_motion_notify_event(GdkEventMotion* event) {
  mouseMove_.emit(ButtonsHeld(event->state), ShiftOfGdk(event->state), event->x, event->y);
  return true;
}

void wvProgress::ReadProperties(const skin::PropertyBag& bag) {
  const skin::ProgressLook d;
  value_ = bag.readInt("Value", 0);
  maxValue_ = bag.readInt("MaxValue", 100);
  look_.style = static_cast<int>(bag.readInt("Style", d.style));
  look_.viewPercent = static_cast<int>(bag.readInt("ViewPercent", d.viewPercent));
  look_.colorA = bag.readColour("ColorA", d.colorA);
  look_.colorB = bag.readColour("ColorB", d.colorB);
  look_.backColor = bag.readColour("BackColor", d.backColor);
  look_.foreColor = bag.readColour("ForeColor", d.foreColor);
  look_.border = bag.readBool("Border", d.border);
  look_.borderColor = bag.readColour("BorderColor", d.borderColor);
  mousePointer_ = static_cast<int>(bag.readInt("MousePointer", 0));
  applyMousePointer(mousePointer_);
  // Only a realized bar is painted here. The paint is forced because the percentage may be
  // unchanged while the look read from the bag is new.
  if (get_realized()) paint(true);
}

void wvProgress::WriteProperties(skin::PropertyBag& bag) const {
  const skin::ProgressLook d;
  bag.write("Value", value_, 0LL);
  bag.write("MaxValue", maxValue_, 100LL);
  bag.write("Style", look_.style, d.style);
  bag.write("ViewPercent", look_.viewPercent, d.viewPercent);
  bag.writeColour("ColorA", look_.colorA, d.colorA);
  bag.writeColour("ColorB", look_.colorB, d.colorB);
  bag.writeColour("BackColor", look_.backColor, d.backColor);
  bag.writeColour("ForeColor", look_.foreColor, d.foreColor);
  bag.write("Border", look_.border, d.border);
  bag.writeColour("BorderColor", look_.borderColor, d.borderColor);
  bag.write("MousePointer", mousePointer_, 0);
}

}  // namespace vindel::controls

namespace vindel::controls {

// The function-local static map is built on the first call. Properties without an entry, such as
// Style, BackColor and MousePointer, give an empty string.
const char* wvProgress::Description(const std::string& property) {
  static const std::map<std::string, const char*> descriptions = {
      {"Value", "Verdi som skal vises"},
      {"MaxValue", "Maks verdi."},
      {"ViewPercent", "Settes til True om forløpet skal vises i prosent  på midten."},
      {"ColorA", "Fra farge (gradering)"},
      {"ColorB", "Til farge (gradering)"},
      {"ForeColor", "Farge på teksten om ViewPercent er satt til True."},
      {"Border", "Skal det tegnes ramme settes denne til True."},
      {"BorderColor", "Farge på ramme om Border er satt til True."},
  };
  auto it = descriptions.find(property);
  return it == descriptions.end() ? "" : it->second;
}

}  // namespace vindel::controls
