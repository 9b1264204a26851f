/*
 * Implements a gradient panel widget that describes its size, window state and what lies behind it
 * in a ShadeBoxScene, and passes that scene with look_ and lines_ to skin::PaintShadeBox, keeping
 * the region and paint size it returns. Most setters store into look_ and emit the persisted name,
 * repainting at once only in design mode. A bottom-aligned status-bar panel turns its lower right
 * corner into a grip that resizes the top-level window by dragging. The panel repaints when its
 * container's picture or its window's state changes.
 */
#include "controls/wvShadeBox.h"

#include "controls/FormLayout.h"
#include "controls/MouseEvents.h"

#include <gdkmm/window.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <map>

namespace vindel::controls {
namespace {

// The grip is the 13-pixel square at the lower right of the painted area: with paintW_ at 200, x
// must be above 187.
constexpr int kGripArea = 13;
constexpr const char* kGripPointer = "nwse-resize";

}  // namespace

wvShadeBox::wvShadeBox(const std::string& name) : name_(name) {
  look_.text = name;
  setControlSize(100, 40);
  refreshTimer_.setClock(&clock());
}

// Both watches run lambdas that capture this, so they are cut before the panel is destroyed.
wvShadeBox::~wvShadeBox() {
  containerWatch_.disconnect();
  windowWatch_.disconnect();
}

void wvShadeBox::changed(const char* name) { propertyChanged_.emit(name); }

void wvShadeBox::designRepaint() {
  if (designMode_) paint();
}

template <class T, class V>
void wvShadeBox::store(T& field, const V& value, const char* name) {
  field = value;
  changed(name);
  designRepaint();
}

void wvShadeBox::setStyle(int v) { store(look_.style, v, "Style"); }

void wvShadeBox::setMakeRegionLines(bool v) { store(look_.makeRegionLines, v, "MakeRegionLines"); }

void wvShadeBox::setTextFromTop(int v) { store(look_.textFromTop, v, "TextFromTop"); }

void wvShadeBox::setTextFromEdge(int v) { store(look_.textFromEdge, v, "TextFromEdge"); }

void wvShadeBox::setFont(const skin::Font& v) { store(look_.font, v, "Font"); }

void wvShadeBox::setFadeDoublePoint(int v) {
  // For example 5 becomes 10 and 95 becomes 90.
  look_.fadeDoublePoint = std::clamp(v, 10, 90);
  changed("FadeDoublePoint");
  designRepaint();
}

void wvShadeBox::setShadowPressure(int v) {
  look_.shadowPressure = std::clamp(v, 1, 10);
  changed("ShadowPressure");
  designRepaint();
}

void wvShadeBox::gradientChanged(GradientProperty property, bool isNew) {
  // Every other gradient property notifies and repaints even when its value is unchanged.
  if (!isNew && (property == GradientProperty::Border || property == GradientProperty::BorderColor))
    return;
  changed(GradientPropertyName(property));
  designRepaint();
}

void wvShadeBox::setStatusBar(bool v) {
  // True is kept only while aligned to the bottom, so set the alignment first: setStatusBar(true)
  // under AlignTop stores false, and a later setAlign does not revisit it.
  look_.statusBar = v && align_ == AlignBottom;
  changed("StatusBar");
  designRepaint();
}

void wvShadeBox::setText(const std::string& v) {
  look_.text = v;
  changed("Text");
  paint();
}

void wvShadeBox::setTextColor(skin::Colour v) {
  look_.textColor = v;
  changed("TextColor");
  paint();
}

void wvShadeBox::setTextAlign(int v) {
  look_.textAlign = v;
  changed("TextAlign");
  paint();
}

void wvShadeBox::setEnabled(bool v) {
  look_.enabled = v;
  // set_sensitive also makes GTK stop delivering input to the panel and to the widgets inside it.
  set_sensitive(v);
  changed("Enabled");
  paint();
}

void wvShadeBox::setShadow(bool v) {
  // Returning on an unchanged value keeps the size from growing twice.
  if (v == look_.shadow) return;
  look_.shadow = v;
  changed("Shadow");
  // The panel grows by the shadow it will draw (at most 10 pixels).
  int s = skin::ShadowWidth(look_.shadowSize) * (v ? 1 : -1);
  setControlSize(controlWidth() + s, controlHeight() + s);
  // On a window's client area the panel's place is its size.
  if (auto* layout = dynamic_cast<FormLayout*>(get_parent())) {
    Gdk::Rectangle r = layout->placeOf(*this);
    layout->resize(*this, r.get_width() + s, r.get_height() + s);
  }
  designRepaint();
}

void wvShadeBox::setShadowSize(int v) {
  look_.shadowSize = v;
  changed("ShadowSize");
  // Unlike the stored properties, this raises the resize signal and repaints at once, in design
  // mode or not; the control's size stays as it is.
  resizeRoutine();
}

void wvShadeBox::setMousePointer(int v) {
  mousePointer_ = v;
  applyMousePointer(v);
  changed("MousePointer");
}

void wvShadeBox::setAlign(Align align) {
  align_ = align;
  // queue_resize makes GTK ask for the preferred width again, and an aligned panel then reports a
  // minimum of 0.
  queue_resize();
}

void wvShadeBox::get_preferred_width_vfunc(int& minimum, int& natural) const {
  SkinWidget::get_preferred_width_vfunc(minimum, natural);
  if (align_ != AlignNone) minimum = 0;
}

void wvShadeBox::Refresh() { paint(); }

void wvShadeBox::Refreshing() {
  refreshTimer_.setClock(&clock());
  refreshTimer_.start(50, false, [this] { resizeRoutine(); });
}

void wvShadeBox::Lines(const std::vector<int>& positions, skin::Colour colour, int alpha,
                       bool vertical) {
  lines_.positions = positions;
  lines_.colour = skin::TranslateColor(colour);
  // Example: an alpha of 300 is kept as 255 and -1 as 0. The colour is translated when it is
  // stored.
  lines_.alpha = std::clamp(alpha, 0, 255);
  lines_.vertical = vertical;
}

void wvShadeBox::resizeRoutine() {
  resize_.emit();
  paint();
}

void wvShadeBox::onPaintSizeChanged(int, int) { resizeRoutine(); }

AtkRole wvShadeBox::ownAccessibleRole() const {
  return look_.statusBar ? ATK_ROLE_STATUSBAR : ATK_ROLE_PANEL;
}

std::string wvShadeBox::accessibleName() const {
  std::string given = SkinWidget::accessibleName();
  return given.empty() ? look_.text : given;
}

// At a zero or negative size nothing is painted, and paintW_, paintH_ and the region keep their
// last values.
void wvShadeBox::paint() {
  const int width = paintWidth(), height = paintHeight();
  if (width <= 0 || height <= 0) return;
  // A picture whose scale no longer matches is swapped for an empty image at the current scale
  // before PaintShadeBox draws into it.
  if (picture().scale() != pictureScale()) picture() = skin::Image(0, 0, pictureScale());
  skin::ShadeBoxScene scene;
  scene.width = width;
  scene.height = height;
  scene.windowNormal = WindowIsNormal(*this);
  // Inside a frame, the frame's back colour replaces ground_. Inside any other skin container, the
  // container's picture and this panel's position in it are passed, so the shadow can copy what
  // lies behind.
  scene.ground = skin::TranslateColor(ground_);
  if (SkinContainer* container = FindSkinContainer(*this)) {
    if (container->containerKind() != ContainerKind::Frame) {
      scene.container = container->containerPicture();
      scene.position = PositionInContainer(*this);
    } else {
      scene.ground = skin::TranslateColor(container->containerBackColour());
    }
  }
  skin::ShadeBoxPainted painted = skin::PaintShadeBox(picture(), look_, lines_, scene);
  // The paint size is kept for the grip hit test in the mouse handlers.
  paintW_ = painted.paintWidth;
  paintH_ = painted.paintHeight;
  // The cap applies only while the shadow is on: a size of 14 becomes 10 and is announced, while
  // with the shadow off it stays 14.
  if (look_.shadow && look_.shadowSize > 10) {
    look_.shadowSize = 10;
    changed("ShadowSize");
  }
  setRegion(painted.region);
  showPicture();
  syncAccessible();
  // Nested panels watch this signal and repaint their shadow from the new picture.
  signal_picture_changed().emit();
}

bool wvShadeBox::gripActive() { return look_.statusBar && WindowIsNormal(*this); }

bool wvShadeBox::on_button_press_event(GdkEventButton* event) {
  const int button = ButtonOfGdk(event->button), shift = ShiftOfGdk(event->state);
  // A double click raises only the double-click signal and starts no drag; other multi-click types
  // are swallowed.
  if (event->type == GDK_2BUTTON_PRESS) {
    dblClick_.emit();
    return true;
  }
  if (event->type != GDK_BUTTON_PRESS) return true;
  pressed_ = true;
  mouseDown_.emit(button, shift, event->x, event->y);
  if (button == 1 && gripActive() && align_ == AlignBottom && event->x > paintW_ - kGripArea &&
      event->y > paintH_ - kGripArea) {
    auto* top = dynamic_cast<Gtk::Window*>(get_toplevel());
    if (top && top->get_window()) {
      int left = 0, topY = 0;
      top->get_window()->get_origin(left, topY);
      int right = left + top->get_allocated_width(), bottom = topY + top->get_allocated_height();
      // The offsets are the pointer's distance from the window's lower right corner in root
      // coordinates. Example: origin 100,50 and size 400 by 300 put the corner at 500,350, so a
      // press at root 490,342 stores 10 and 8.
      dragOffsetX_ = right - static_cast<int>(event->x_root);
      dragOffsetY_ = bottom - static_cast<int>(event->y_root);
      dragging_ = true;
    }
  }
  return true;
}

bool wvShadeBox::on_motion_notify_event(GdkEventMotion* event) {
  mouseMove_.emit(ButtonsHeld(event->state), ShiftOfGdk(event->state), event->x, event->y);
  // While dragging, the resize pointer is kept and the grip hover test below is skipped.
  if (dragging_) {
    setPointerShape(kGripPointer);
    auto* top = dynamic_cast<Gtk::Window*>(get_toplevel());
    if (top && top->get_window()) {
      int left = 0, topY = 0;
      top->get_window()->get_origin(left, topY);
      // The stored offset is kept: continuing the example, moving to root x 520 gives 520 + 10 -
      // 100 = 430 pixels of width, and both sizes stay at least 1.
      int w = static_cast<int>(event->x_root) + dragOffsetX_ - left;
      int h = static_cast<int>(event->y_root) + dragOffsetY_ - topY;
      top->resize(std::max(w, 1), std::max(h, 1));
    }
    return true;
  }
  // Outside a drag, the pointer changes only while the grip is active; leaving the grip square
  // restores the chosen mouse pointer.
  if (gripActive()) {
    bool inGrip = event->x > paintW_ - kGripArea && event->y > paintH_ - kGripArea;
    if (inGrip) {
      setPointerShape(kGripPointer);
    } else {
      applyMousePointer(mousePointer_);
    }
  }
  return true;
}

bool wvShadeBox::on_button_release_event(GdkEventButton* event) {
  mouseUp_.emit(ButtonOfGdk(event->button), ShiftOfGdk(event->state), event->x, event->y);
  dragging_ = false;
  // A click needs a press on this panel; pressed_ is cleared on every release.
  if (pressed_ && ReleasedInside(*this, *event)) click_.emit();
  pressed_ = false;
  return true;
}

void wvShadeBox::on_hierarchy_changed(Gtk::Widget* previous) {
  SkinWidget::on_hierarchy_changed(previous);
  watchSurroundings();
}

void wvShadeBox::watchSurroundings() {
  // The old connections are cut first so that a moved panel no longer follows its former container
  // or window.
  containerWatch_.disconnect();
  windowWatch_.disconnect();
  // The shadow copies the container's picture: follow its changes.
  if (SkinContainer* container = FindSkinContainer(*this)) {
    containerWatch_ = container->signal_picture_changed().connect([this] {
      if (look_.shadow) paint();
    });
  }
  // The grip shows only while the window is in its normal state.
  if (auto* top = dynamic_cast<Gtk::Window*>(get_toplevel())) {
    windowWatch_ = top->signal_window_state_event().connect(
        [this](GdkEventWindowState*) {
          if (look_.statusBar) paint();
          // Returning false lets the window's other handlers see the state change; the true
          // argument connects this one after the default handler.
          return false;
        },
        true);
  }
}

void wvShadeBox::ReadProperties(const skin::PropertyBag& bag) {
  const skin::ShadeBoxLook d;
  look_.style = static_cast<int>(bag.readInt("Style", d.style));
  skin::ReadGradient(bag, look_, d);
  look_.fadeDoublePoint = static_cast<int>(bag.readInt("FadeDoublePoint", d.fadeDoublePoint));
  look_.makeRegionLines = bag.readBool("MakeRegionLines", d.makeRegionLines);
  look_.statusBar = bag.readBool("StatusBar", d.statusBar);
  // Missing text reads as empty, not as the name the constructor gave.
  look_.text = bag.readString("Text", "");
  look_.textColor = bag.readColour("TextColor", d.textColor);
  look_.textAlign = static_cast<int>(bag.readInt("TextAlign", d.textAlign));
  look_.textFromTop = static_cast<int>(bag.readInt("TextFromTop", d.textFromTop));
  look_.textFromEdge = static_cast<int>(bag.readInt("TextFromEdge", d.textFromEdge));
  look_.shadow = bag.readBool("Shadow", d.shadow);
  look_.shadowSize = static_cast<int>(bag.readInt("ShadowSize", d.shadowSize));
  // Values are stored as read, without the clamps the setters apply to FadeDoublePoint and
  // ShadowPressure.
  look_.shadowPressure = static_cast<int>(bag.readInt("ShadowPressure", d.shadowPressure));
  look_.enabled = bag.readBool("Enabled", d.enabled);
  look_.font = bag.readFont("Font", d.font);
  mousePointer_ = static_cast<int>(bag.readInt("MousePointer", 0));
  set_sensitive(look_.enabled);
  applyMousePointer(mousePointer_);
  if (get_realized()) paint();
}

void wvShadeBox::WriteProperties(skin::PropertyBag& bag) const {
  const skin::ShadeBoxLook d;
  bag.write("Style", look_.style, d.style);
  skin::WriteGradient(bag, look_, d);
  bag.write("FadeDoublePoint", look_.fadeDoublePoint, d.fadeDoublePoint);
  bag.write("MakeRegionLines", look_.makeRegionLines, d.makeRegionLines);
  bag.write("StatusBar", look_.statusBar, d.statusBar);
  bag.write("Text", look_.text, std::string());
  bag.writeColour("TextColor", look_.textColor, d.textColor);
  bag.write("TextAlign", look_.textAlign, d.textAlign);
  bag.write("TextFromTop", look_.textFromTop, d.textFromTop);
  bag.write("TextFromEdge", look_.textFromEdge, d.textFromEdge);
  bag.write("Shadow", look_.shadow, d.shadow);
  bag.write("ShadowSize", look_.shadowSize, d.shadowSize);
  bag.write("ShadowPressure", look_.shadowPressure, d.shadowPressure);
  bag.write("Enabled", look_.enabled, d.enabled);
  bag.write("Font", look_.font, d.font);
  bag.write("MousePointer", mousePointer_, 0);
}

}  // namespace vindel::controls

namespace vindel::controls {

// Built on the first call; properties with no entry give an empty string.
const char* wvShadeBox::Description(const std::string& property) {
  static const std::map<std::string, const char*> descriptions = {
      {"Style", "Ferdigdefinerte stiler. Velges en av disse er det noen valg som ikke har effekt."},
      {"FadeDoublePoint",
       "Tast et tall mellom 10-90 for å plassere delingseffekten om FadeDouble=True."},
      {"MakeRegion", "Lager avrundede hjørner."},
      {"MakeRegionLines",
       "Tegner en pyntelinje på topp og i bunn, eller på sidene om det er valgt en Style."},
      {"StatusBar",
       "Settes til True for å få StatusBar ikon i høyre hjørne. Gjelder bare om Align=2."},
      {"Text", "Valgfri tekst."},
      {"TextColor", "Tekstfarge."},
      {"TextAlign", "Plassering av tekst."},
      {"TextFromTop", "Setter teksten antall piksler fra topp. "},
      {"TextFromEdge", "Setter teksten antall piksler fra venstre/høyre."},
      {"Shadow", "Vise skygge."},
      {"ShadowSize", "Størrelsen på skyggen i antall piksler fra 4-10."},
      {"ShadowPressure", "Skyggens styrkegrad fra 1-10."},
  };
  auto it = descriptions.find(property);
  return it == descriptions.end() ? "" : it->second;
}

}  // namespace vindel::controls
