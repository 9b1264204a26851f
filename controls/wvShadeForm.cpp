#include "controls/wvShadeForm.h"

#include <map>

namespace vindel::controls {

wvShadeForm::wvShadeForm(PaintDestination& window, skin::Clock* clock)
    : window_(window), timer_(clock) {
  // A window that is resized is painted again at its new size.
  resizeWatch_ = window_.signal_destination_resized().connect([this] {
    if (look_.destinasjon == 0) Paint();
  });
}

wvShadeForm::~wvShadeForm() { resizeWatch_.disconnect(); }

void wvShadeForm::paintNow(const char* name) {
  propertyChanged_.emit(name);
  Paint();
}

void wvShadeForm::paintLater(const char* name) {
  propertyChanged_.emit(name);
  Refreshing();
}

void wvShadeForm::setFadeType(int v) {
  look_.fadeType = v;
  paintNow("FadeType");
}
void wvShadeForm::setColorA(skin::Colour v) {
  look_.colorA = v;
  paintNow("ColorA");
}
void wvShadeForm::setColorB(skin::Colour v) {
  look_.colorB = v;
  paintNow("ColorB");
}
void wvShadeForm::setTriColorTL(skin::Colour v) {
  look_.triColorTL = v;
  paintNow("TriColorTL");
}
void wvShadeForm::setTriColorTR(skin::Colour v) {
  look_.triColorTR = v;
  paintNow("TriColorTR");
}
void wvShadeForm::setTriColorBL(skin::Colour v) {
  look_.triColorBL = v;
  paintNow("TriColorBL");
}
void wvShadeForm::setTriColorBR(skin::Colour v) {
  look_.triColorBR = v;
  paintNow("TriColorBR");
}
void wvShadeForm::setFadeEnabled(bool v) {
  look_.fadeEnabled = v;
  paintNow("FadeEnabled");
}
void wvShadeForm::setFadeDouble(bool v) {
  look_.fadeDouble = v;
  paintNow("FadeDouble");
}
void wvShadeForm::setDestinasjon(int v) {
  look_.destinasjon = v;
  propertyChanged_.emit("Destinasjon");
}
void wvShadeForm::setBoxName(PaintDestination* box) {
  box_ = box;
  paintLater("BoxName");
}
void wvShadeForm::setMakeRegion(bool v) {
  look_.makeRegion = v;
  paintLater("MakeRegion");
}
void wvShadeForm::setBorder(bool v) {
  look_.border = v;
  paintLater("Border");
}
void wvShadeForm::setBorderColor(skin::Colour v) {
  look_.borderColor = v;
  paintLater("BorderColor");
}

int wvShadeForm::Refreshing() {
  timer_.start(1, false, [this] { Paint(); });
  return 0;
}

PaintDestination* wvShadeForm::destination() const {
  return look_.destinasjon == 1 ? box_ : &window_;
}

void wvShadeForm::Paint() {
  PaintDestination* dest = destination();
  // A picture box destination without a picture box draws nothing.
  if (!dest) return;
  skin::Image& picture = dest->destinationPicture();
  if (look_.fadeEnabled) {
    measuredW_ = picture.width();
    measuredH_ = picture.height();
  }
  skin::ShadeFormPainted painted = skin::PaintShadeForm(picture, look_, dest->plainColour());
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
  look_.fadeType = static_cast<int>(bag.readInt("FadeType", d.fadeType));
  look_.colorA = bag.readColour("ColorA", d.colorA);
  look_.colorB = bag.readColour("ColorB", d.colorB);
  look_.triColorTL = bag.readColour("TriColorTL", d.triColorTL);
  look_.triColorTR = bag.readColour("TriColorTR", d.triColorTR);
  look_.triColorBL = bag.readColour("TriColorBL", d.triColorBL);
  look_.triColorBR = bag.readColour("TriColorBR", d.triColorBR);
  look_.fadeEnabled = bag.readBool("FadeEnabled", d.fadeEnabled);
  look_.destinasjon = static_cast<int>(bag.readInt("Destinasjon", d.destinasjon));
  look_.fadeDouble = bag.readBool("FadeDouble", d.fadeDouble);
  look_.makeRegion = bag.readBool("MakeRegion", d.makeRegion);
  look_.border = bag.readBool("Border", d.border);
  look_.borderColor = bag.readColour("BorderColor", d.borderColor);
}

void wvShadeForm::WriteProperties(skin::PropertyBag& bag) const {
  const skin::ShadeFormLook d;
  bag.write("FadeType", look_.fadeType, d.fadeType);
  bag.writeColour("ColorA", look_.colorA, d.colorA);
  bag.writeColour("ColorB", look_.colorB, d.colorB);
  bag.writeColour("TriColorTL", look_.triColorTL, d.triColorTL);
  bag.writeColour("TriColorTR", look_.triColorTR, d.triColorTR);
  bag.writeColour("TriColorBL", look_.triColorBL, d.triColorBL);
  bag.writeColour("TriColorBR", look_.triColorBR, d.triColorBR);
  bag.write("FadeEnabled", look_.fadeEnabled, d.fadeEnabled);
  bag.write("Destinasjon", look_.destinasjon, d.destinasjon);
  bag.write("FadeDouble", look_.fadeDouble, d.fadeDouble);
  bag.write("MakeRegion", look_.makeRegion, d.makeRegion);
  bag.write("Border", look_.border, d.border);
  bag.writeColour("BorderColor", look_.borderColor, d.borderColor);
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
