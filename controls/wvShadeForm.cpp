/*
 * Paints a gradient with skin::PaintShadeForm onto a PaintDestination: the window given at
 * construction, or the picture box set by setBoxName when destinasjon is 1. Setters store into
 * look_, emit the property name on the property-changed signal, and then paint either at once or
 * through the timer that Refreshing starts. A resize of the window repaints it while the window is
 * the destination.
 */
#include "controls/wvShadeForm.h"

#include <map>

namespace vindel::controls {

wvShadeForm::wvShadeForm(PaintDestination& window, skin::Clock* clock)
    : window_(window), timer_(clock) {
  // A window that is resized is painted again at its new size.
  resizeWatch_ = window_.signal_destination_resized().connect([this] {
    // Resizes of the window do not repaint a picture box destination.
    if (look_.destinasjon == 0) Paint();
  });
}

// The resize lambda captures this, so it is cut before the form is destroyed.
wvShadeForm::~wvShadeForm() { resizeWatch_.disconnect(); }

void wvShadeForm::paintNow(const char* name) {
  propertyChanged_.emit(name);
  Paint();
}

void wvShadeForm::paintLater(const char* name) {
  propertyChanged_.emit(name);
  Refreshing();
}

void wvShadeForm::gradientChanged(GradientProperty property, bool) {
  // Region and frame properties are drawn through the timer and every other gradient property at
  // once. The isNew flag is ignored, so an unchanged value still repaints.
  const bool later = property == GradientProperty::MakeRegion ||
                     property == GradientProperty::Border ||
                     property == GradientProperty::BorderColor;
  if (later)
    paintLater(GradientPropertyName(property));
  else
    paintNow(GradientPropertyName(property));
}
void wvShadeForm::setFadeEnabled(bool v) {
  look_.fadeEnabled = v;
  paintNow("FadeEnabled");
}
void wvShadeForm::setDestinasjon(int v) {
  look_.destinasjon = v;
  // There is no paint here: the new destination shows at the next Paint.
  propertyChanged_.emit("Destinasjon");
}
void wvShadeForm::setBoxName(PaintDestination* box) {
  box_ = box;
  paintLater("BoxName");
}

int wvShadeForm::Refreshing() {
  timer_.start(1, false, [this] { Paint(); });
  return 0;
}

PaintDestination* wvShadeForm::destination() const {
  // Any value other than 1 means the window, so 2 paints the window just as 0 does. With 1 and no
  // box set, the result is null.
  return look_.destinasjon == 1 ? box_ : &window_;
}

void wvShadeForm::Paint() {
  PaintDestination* dest = destination();
  // A picture box destination without a picture box draws nothing.
  if (!dest) return;
  skin::Image& picture = dest->destinationPicture();
  if (look_.fadeEnabled) {
    // The measured size is recorded only while fading is on.
    measuredW_ = picture.width();
    measuredH_ = picture.height();
  }
  skin::ShadeFormPainted painted = skin::PaintShadeForm(picture, look_, dest->plainColour());
  // A cleared paint leaves any region alone. A Remove result drops the picture box's region
  // whenever a box is set, whatever the destination, while a Set result goes to the destination.
  if (!painted.cleared) {
    if (painted.regionChange == skin::RegionChange::Remove && box_) {
      box_->setDestinationRegion(std::nullopt);
    } else if (painted.regionChange == skin::RegionChange::Set) {
      dest->setDestinationRegion(painted.region);
    }
  }
  dest->refreshDestination();
}

void wvShadeForm::ReadProperties(const skin::PropertyBag& bag) {
  const skin::ShadeFormLook d;
  skin::ReadGradient(bag, look_, d);
  look_.fadeEnabled = bag.readBool("FadeEnabled", d.fadeEnabled);
  look_.destinasjon = static_cast<int>(bag.readInt("Destinasjon", d.destinasjon));
}

void wvShadeForm::WriteProperties(skin::PropertyBag& bag) const {
  const skin::ShadeFormLook d;
  skin::WriteGradient(bag, look_, d);
  bag.write("FadeEnabled", look_.fadeEnabled, d.fadeEnabled);
  bag.write("Destinasjon", look_.destinasjon, d.destinasjon);
}

const char* wvShadeForm::Description(const std::string& property) {
  static const std::map<std::string, const char*> descriptions = {
      {"FadeType",
       "Velg graderingstype, Topp-bunn, Venstre-høyre eller Triangel som er en firkant med "
       "valgfri farge i hvert hjørne."},
      {"ColorA", "Fra farge på vanlig gradering."},
      {"ColorB", "Til farge på vanlig gradering."},
      {"TriColorTL", "Farge til Triangelgradering, topp-venstre."},
      {"TriColorTR", "Farge til Triangelgradering, topp-høyre."},
      {"TriColorBL", "Farge til Triangelgradering, bunn-venstre."},
      {"TriColorBR", "Farge til Triangelgradering, bunn-høyre."},
      {"FadeEnabled", "Slår fading av/på."},
      {"Destinasjon",
       "Settes til Form eller PicturBox, velges PictureBox må BoxName settes i formens Load "
       "prosedyre."},
      {"FadeDouble", "Deler området i to og fader motsatt på siste del. Gjelder bare wv_Gradient."},
      {"MakeRegion", "Lager avrundet region om det er valgt PictureBox"},
      {"Border",
       "Om destinasjon er en PictureBox kan det tegnes en tynn ramme på denne. Velg BorderColor "
       "for farge på rammen."},
      {"BorderColor", "Farge på rammen om Border er satt til True."},
  };
  auto it = descriptions.find(property);
  return it == descriptions.end() ? "" : it->second;
}

}  // namespace vindel::controls
