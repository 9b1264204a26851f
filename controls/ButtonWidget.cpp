/*
 * Bridges a ButtonCore to a GTK widget. GDK input goes through the on_* handlers into the core's
 * pointer, key and focus calls. The core in turn asks this widget for measurements, timers and
 * pictures, and compose draws a look through DrawButtonStyle from paint values gathered from the
 * core's properties. Every live widget sits in a file-wide registry, which windowButtons and
 * optionGroup scan for buttons that share a toplevel. Default, cancel and access keys are hooked
 * on the toplevel window and hooked again whenever the widget moves, and each redraw ends in
 * syncAfterDraw to keep the accessible state current.
 */
#include "controls/ButtonWidget.h"

#include <gdk/gdkkeysyms.h>
#include <gdkmm/window.h>
#include <gtkmm/settings.h>
#include <gtkmm/textview.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "controls/FormLayout.h"
#include "controls/MouseEvents.h"
#include "controls/core/ButtonStyles.h"
#include "controls/core/Picture.h"
#include "controls/core/Text.h"

namespace vindel::controls {

namespace {

// Holds all live widgets. The constructor adds each one and the destructor removes it, so scans
// never see a destroyed widget.
std::vector<ButtonWidget*>& registry() {
  static std::vector<ButtonWidget*> all;
  return all;
}

// Set through setPumping; pump processes pending events only while it is on.
bool pumping = false;

char32_t firstCodePoint(const std::string& s) {
  if (s.empty()) return 0;
  // g_utf8_get_char_validated returns -1 for invalid input and -2 for incomplete input, and both
  // count as no key.
  gunichar c = g_utf8_get_char_validated(s.c_str(), static_cast<gssize>(s.size()));
  return (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) ? 0 : c;
}

}  // namespace

// Turns a GDK keyval into the core's numeric key code. Named keys get fixed numbers, and letters
// and digits get their upper-case character code ('a' gives 65). F1..F12 become 112..123 (F5 is
// 116), and any other key gets its Unicode value, which is 0 when it has none.
int KeyCodeOfGdk(guint keyval) {
  switch (keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
      return 13;
    case GDK_KEY_space:
    case GDK_KEY_KP_Space:
      return 32;
    case GDK_KEY_Escape:
      return 27;
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab:
      return 9;
    case GDK_KEY_BackSpace:
      return 8;
    case GDK_KEY_Left:
      return 37;
    case GDK_KEY_Up:
      return 38;
    case GDK_KEY_Right:
      return 39;
    case GDK_KEY_Down:
      return 40;
    case GDK_KEY_Delete:
      return 46;
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R:
      return 16;
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R:
      return 17;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R:
      return 18;
    default:
      break;
  }
  guint32 c = gdk_keyval_to_unicode(gdk_keyval_to_upper(keyval));
  if (c >= 'A' && c <= 'Z') return static_cast<int>(c);
  if (c >= '0' && c <= '9') return static_cast<int>(c);
  // Function keys have no Unicode value, so they reach this test with c equal to 0.
  if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12)
    return 112 + static_cast<int>(keyval - GDK_KEY_F1);
  return static_cast<int>(c);
}

void ButtonWidget::setPumping(bool on) { pumping = on; }

ButtonWidget::ButtonWidget(ButtonKind kind, const std::string& name)
    : name_(name),
      core_(kind, *this),
      tip_(std::make_unique<CTooltip>()),
      fade_(std::make_unique<skin::SoftFade>(*this)) {
  // One timer is made for each kind before anything can start one, so timers_.at never fails for
  // these kinds.
  for (ButtonTimer t :
       {ButtonTimer::Refresh, ButtonTimer::Repeat, ButtonTimer::Once, ButtonTimer::RedrawButton})
    timers_[t] = std::make_unique<skin::Timer>();
  registry().push_back(this);
  core_.load(newButtonProps(kind, name, ButtonFont{}));
  // Buttons with the Picture role never take the focus. syncAfterDraw keeps this current when the
  // role changes.
  set_can_focus(role() != ButtonRole::Picture);
}

ButtonWidget::~ButtonWidget() {
  // Leaving the registry first keeps other buttons' scans away from a widget being destroyed. The
  // timers are stopped so that no callback reaches core_ afterwards.
  std::erase(registry(), this);
  unregisterMnemonic();
  windowKeys_.disconnect();
  containerWatch_.disconnect();
  tip_->TTDestroy();
  fade_->cancel();
  for (auto& [t, timer] : timers_) timer->stop();
}

void ButtonWidget::setButtonClock(skin::Clock* clock) {
  // The timers take the clock directly, but the fade and the tooltip take it only when they are
  // made, so both are made again.
  setClock(clock);
  for (auto& [t, timer] : timers_) timer->setClock(clock);
  fade_->cancel();
  fade_ = std::make_unique<skin::SoftFade>(*this, clock);
  tip_ = std::make_unique<CTooltip>(clock);
}

void ButtonWidget::createTooltip(const ButtonTooltipConfig& config) {
  // All of the tooltip's settings are set before TTCreate binds it to this widget.
  tip_->setTTStyle(config.style);
  tip_->setTTIcon(config.icon);
  tip_->setTTTitle(config.title);
  tip_->setTTTipText(config.text);
  tip_->setTTVisibleTime(config.visibleTime);
  tip_->TTCreate(*this);
}

void ButtonWidget::load(const ButtonBag& bag) {
  ButtonProps p = readButtonProps(core_.kind(), bag, props().font);
  set_sensitive(p.enabled);
  icons_.iconDefault.reset();
  if (!p.iconDefault.empty()) {
    try {
      // A picture that fails to load leaves iconDefault empty. core_.load runs afterwards, so it
      // sees the final icons.
      icons_.iconDefault = skin::LoadPicture(p.iconDefault);
    } catch (const skin::PictureError&) {
      // The control goes on without its icon.
    }
  }
  core_.load(p);
}

ButtonBag ButtonWidget::save() const {
  return writeButtonProps(core_.kind(), props(), ButtonFont{});
}

void ButtonWidget::setIconDefault(const std::string& file) {
  icons_.iconDefault.reset();
  if (!file.empty()) {
    try {
      icons_.iconDefault = skin::LoadPicture(file);
    } catch (const skin::PictureError&) {
      // No icon.
    }
  }
  core_.setIconDefault(file);
}

void ButtonWidget::IconFromICO(const std::string& path, int size) {
  // Each loader fills icons_, and iconChanged then tells the core that the icon has changed.
  skin::IconFromICO(icons_, path, size);
  core_.iconChanged();
}

void ButtonWidget::IconFromPNG(const std::string& path, int size) {
  skin::IconFromPNG(icons_, path, size);
  core_.iconChanged();
}

void ButtonWidget::IconFromFile(const std::string& path, int size) {
  skin::IconFromFile(icons_, path, size);
  core_.iconChanged();
}

void ButtonWidget::IconFromDLL(const std::string& path, int number, int size) {
  skin::IconFromDLL(icons_, path, number, size);
  core_.iconChanged();
}

void ButtonWidget::setMousePointer(int pointer) {
  core_.setMousePointer(pointer);
  // The common shapes of the pointer numbers.
  static const std::map<int, std::string> shapes = {
      {0, ""},          {1, "default"}, {2, "crosshair"},
      {3, "text"},      {11, "wait"},   {12, "not-allowed"},
      {13, "progress"}, {15, "move"},   {99, ""}};
  // Numbers missing from the table, such as 5, get the "pointer" shape. 0 and 99 give an empty
  // name.
  auto it = shapes.find(pointer);
  setPointerShape(it != shapes.end() ? it->second : "pointer");
}

void ButtonWidget::setDefault(bool on) {
  default_ = on;
  connectWindowKeys();
  core_.setDisplayAsDefault(on);
}

void ButtonWidget::setCancel(bool on) {
  cancel_ = on;
  connectWindowKeys();
}

void ButtonWidget::connectWindowKeys() {
  // Any earlier hook is dropped first, so a window is never hooked twice. The button hooks a
  // window only while it is default or cancel, and only a real toplevel window.
  windowKeys_.disconnect();
  if (!default_ && !cancel_) return;
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  if (!window || !window->get_is_toplevel()) return;
  // Connecting before the default handler lets this handler see Enter and Escape before the window
  // passes them to the focused widget.
  windowKeys_ = window->signal_key_press_event().connect(
      sigc::mem_fun(*this, &ButtonWidget::onWindowKey), false);
}

bool ButtonWidget::onWindowKey(GdkEventKey* event) {
  const int code = KeyCodeOfGdk(event->keyval);
  if (!is_sensitive() || !is_visible()) return false;
  // Escape clicks a visible, sensitive cancel button, and the key is consumed.
  if (code == 27 && cancel_) {
    activate();
    return true;
  }
  if (code != 13 || !default_) return false;
  // A focused button or a multi-line text takes its own Enter.
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  Gtk::Widget* focus = window ? window->get_focus() : nullptr;
  if (focus && focus != this &&
      (dynamic_cast<ButtonWidget*>(focus) || dynamic_cast<Gtk::TextView*>(focus)))
    return false;
  // Enter goes to the core as key code 13 through accessKey, and the key is consumed.
  core_.accessKey(13);
  return true;
}

ButtonRole ButtonWidget::role() const {
  return buttonRole(core_.kind(), props().style, props().mode);
}

ContainerBackground ButtonWidget::containerBackground(skin::Image& scratch) {
  ContainerBackground bg;
  const int W = core_.width(), H = core_.height();
  scratch = skin::Image(W, H, pictureScale());
  // scratch receives the container's pixels and must outlive the returned value, which points at
  // it. If the pixels cannot be copied, a Frame container supplies only its back colour, and in
  // any other case both stay unset.
  if (controls::CopyContainerBackground(*this, scratch, W, H)) {
    bg.picture = &scratch;
  } else if (SkinContainer* c = FindSkinContainer(*this);
             c && c->containerKind() == ContainerKind::Frame) {
    bg.frameColour = skin::TranslateColor(c->containerBackColour());
  }
  return bg;
}

ButtonPaint ButtonWidget::paintValues(skin::Image& scratch) {
  const ButtonProps& pr = props();
  const ButtonTraits& t = core_.traits();
  ButtonPaint p;
  p.width = core_.width();
  p.height = core_.height();
  p.enabled = pr.enabled;
  p.back = skin::TranslateColor(pr.backColor);
  p.fore = skin::TranslateColor(pr.foreColor);
  p.caption = pr.caption;
  p.font = toSkinFont(pr.font);
  p.layout = core_.layout();
  p.mode = pr.mode;
  p.value = pr.value;
  p.iconAlign = pr.iconAlign;
  p.iconSpace = pr.iconSpace;
  p.align = pr.align;
  // The default marking needs three things: the style must support it, the property must ask for
  // it, and the core must be showing the button as default.
  p.defaultMarking = t.defaultView && pr.defaultView && core_.displayAsDefault();
  p.transparentBG = t.transparentBG && pr.transparentBG;
  p.grayWhenDisabled = t.transparentBG && pr.grayWhenDisabled;
  p.tabBorder = skin::TranslateColor(pr.tabBorderColor);
  p.tabSelected = skin::TranslateColor(pr.tabSelectedColor);
  p.icons = &icons_;
  p.container = containerBackground(scratch);
  p.windowsMinor = skin::GetWindowsVersion().minor;
  p.olderBuild = core_.kind() == ButtonKind::ButtonOld;
  return p;
}

skin::Image ButtonWidget::compose(int look, bool focusMark, int scale) {
  skin::Image scratch;
  ButtonPaint p = paintValues(scratch);
  skin::Image image(p.width, p.height, scale);
  StyleResult r = DrawButtonStyle(core_.kind(), image, p, props().style, look);
  // Only styles that return a Set operation change the widget's shape region.
  if (r.op == StyleResult::RegionOp::Set) setRegion(r.region);
  std::optional<Rect> mark;
  // An explicit focus mark uses the style's focus rectangle. Otherwise, a keyboard-focused button
  // whose core does not handle focus gets the keyboard focus rectangle.
  if (focusMark)
    mark = ButtonFocusRect(core_.kind(), p, props().style);
  else if (keyboardFocusShown())
    mark = KeyboardFocusRect(core_.kind(), p, props().style);
  if (mark) skin::DrawFocusRect(image, *mark);
  return image;
}

skin::Image ButtonWidget::renderLook(int look, bool focusMark, int scale) {
  core_.doLayout();
  // Layout runs first so the look matches the current sizes. A scale of 0 or less means the
  // widget's own scale.
  return compose(look, focusMark, scale > 0 ? scale : pictureScale());
}

bool ButtonWidget::keyboardFocusShown() const {
  return has_focus() && !core_.traits().focusHandling;
}

bool ButtonWidget::hasWindow() const { return core_.width() > 0 && core_.height() > 0; }

void ButtonWidget::showLook(int look, bool focusMark) {
  setPicture(compose(look, focusMark, pictureScale()));
  syncAfterDraw();
}

void ButtonWidget::startFade(int look, bool focusMark) {
  // A fade needs the old and new pictures to match in size and scale; otherwise the new look is
  // shown at once.
  if (picture().width() != core_.width() || picture().height() != core_.height() ||
      picture().scale() != pictureScale()) {
    showLook(look, focusMark);
    return;
  }
  fade_->start(compose(look, focusMark, pictureScale()));
  syncAfterDraw();
}

namespace {

bool checkable(ButtonRole role) {
  return role == ButtonRole::CheckBox || role == ButtonRole::RadioButton ||
         role == ButtonRole::ToggleButton;
}

}  // namespace

// Counts as pressed only while the core draws the pressed look for mouse button 1.
bool ButtonWidget::heldDown() const { return core_.pressedDrawn() && core_.lastButton() == 1; }

// Every change a user can see comes with a redraw: the facts assistive
// technologies read follow it there.
void ButtonWidget::syncAfterDraw() {
  const ButtonRole r = role();
  // The role can change with style or mode, so focusability and the announced states are refreshed
  // together after each draw.
  set_can_focus(r != ButtonRole::Picture);
  syncAccessible();
  if (checkable(r)) announceState(ATK_STATE_CHECKED, props().value);
  if (r == ButtonRole::PageTab) announceState(ATK_STATE_SELECTED, props().value);
  announceState(ATK_STATE_PRESSED, heldDown());
}

AtkRole ButtonWidget::ownAccessibleRole() const {
  switch (role()) {
    case ButtonRole::PushButton:
      return ATK_ROLE_PUSH_BUTTON;
    case ButtonRole::ToggleButton:
      return ATK_ROLE_TOGGLE_BUTTON;
    case ButtonRole::CheckBox:
      return ATK_ROLE_CHECK_BOX;
    case ButtonRole::RadioButton:
      return ATK_ROLE_RADIO_BUTTON;
    case ButtonRole::PageTab:
      return ATK_ROLE_PAGE_TAB;
    case ButtonRole::Link:
      return ATK_ROLE_LINK;
    case ButtonRole::Picture:
      return ATK_ROLE_IMAGE;
  }
  return ATK_ROLE_PUSH_BUTTON;
}

namespace {

std::string trimmed(std::string s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  // A string that is all whitespace gives an empty result.
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// The caption as it reads; a picture button is named by its tooltip's
// header (or, without one, its text).
std::string ButtonWidget::accessibleName() const {
  // The fallbacks run in order: a name given to the widget, then the caption with its prefix
  // markers processed and trimmed, then the tooltip header, then the tooltip text, which may be
  // empty.
  if (std::string given = SkinWidget::accessibleName(); !given.empty()) return given;
  if (std::string shown = trimmed(skin::ProcessPrefix(props().caption).text); !shown.empty())
    return shown;
  if (!props().toolTipHeader.empty()) return props().toolTipHeader;
  return props().toolTip;
}

std::string ButtonWidget::accessibleDescription() const {
  // The tooltip is the description unless it is already the name, so it is not read twice.
  return accessibleName() == props().toolTip ? std::string() : props().toolTip;
}

// Reports the same states that syncAfterDraw announces, whenever the state set is queried.
void ButtonWidget::addAccessibleStates(AtkStateSet* states) const {
  const ButtonRole r = role();
  if (checkable(r)) {
    atk_state_set_add_state(states, ATK_STATE_CHECKABLE);
    if (props().value) atk_state_set_add_state(states, ATK_STATE_CHECKED);
  }
  if (r == ButtonRole::PageTab) {
    atk_state_set_add_state(states, ATK_STATE_SELECTABLE);
    if (props().value) atk_state_set_add_state(states, ATK_STATE_SELECTED);
  }
  if (heldDown()) atk_state_set_add_state(states, ATK_STATE_PRESSED);
}

bool ButtonWidget::accessibleClickable() const { return role() != ButtonRole::Picture; }

void ButtonWidget::accessibleClick() {
  // An insensitive button ignores the accessible click.
  if (is_sensitive()) activate();
}

void ButtonWidget::drawFocusMarkOnSurface() {
  skin::Image scratch;
  ButtonPaint p = paintValues(scratch);
  // Draws the focus rectangle over the picture already shown instead of composing a new look.
  // Styles without a focus rectangle draw nothing.
  if (auto rect = ButtonFocusRect(core_.kind(), p, props().style)) {
    skin::DrawFocusRect(picture(), *rect);
    showPicture();
  }
}

void ButtonWidget::clearSurface() {
  picture().clear();
  showPicture();
}

ButtonPoint ButtonWidget::cursor() const {
  skin::Point p = cursorInWidget();
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

int ButtonWidget::doubleClickTime() const {
  auto settings = Gtk::Settings::get_default();
  // Falls back to 400 ms when there are no settings.
  return settings ? settings->property_gtk_double_click_time().get_value() : 400;
}

void ButtonWidget::startTimer(ButtonTimer timer, int intervalMs) {
  // The callback captures this and the timer kind and routes every tick to core_.onTimer. The
  // destructor stops all timers before the widget goes.
  timers_.at(timer)->start(intervalMs, true, [this, timer] { core_.onTimer(timer); });
}

void ButtonWidget::stopTimer(ButtonTimer timer) { timers_.at(timer)->stop(); }

void ButtonWidget::raise(const ButtonEvent& e) {
  // anyEvent_ sees every event before the signal for that event's kind.
  anyEvent_.emit(e);
  switch (e.kind) {
    case ButtonEventKind::MouseLeave:
      mouseLeave_.emit();
      break;
    case ButtonEventKind::DoubleClick:
      doubleClick_.emit(e.button);
      break;
    case ButtonEventKind::Click:
      click_.emit();
      break;
    case ButtonEventKind::KeyDown:
      keyDown_.emit(e.button, e.shift);
      break;
    case ButtonEventKind::KeyPress:
      keyPress_.emit(e.button);
      break;
    case ButtonEventKind::KeyUp:
      keyUp_.emit(e.button, e.shift);
      break;
    case ButtonEventKind::MouseDown:
      mouseDown_.emit(e.button, e.shift, e.x, e.y);
      break;
    case ButtonEventKind::MouseMove:
      mouseMove_.emit(e.button, e.shift, e.x, e.y);
      break;
    case ButtonEventKind::MouseUp:
      mouseUp_.emit(e.button, e.shift, e.x, e.y);
      break;
  }
}

void ButtonWidget::pump() {
  if (pumping) PumpPendingEvents();
}

void ButtonWidget::measureCaption(const std::string& caption, int& width, int& height) {
  const skin::Font font = toSkinFont(props().font);
  skin::TextSize size = skin::MeasureText(font, caption);
  width = size.width;
  height = size.height;
  // The '&' marker is not drawn, so the width of one '&' is taken off, which brings "&OK" close to
  // the width of "OK".
  if (caption.find('&') != std::string::npos) width -= skin::MeasureText(font, "&").width;
}

void ButtonWidget::iconSize(int& width, int& height) {
  skin::IconSize s = skin::LayoutIconSize(icons_);
  width = s.width;
  height = s.height;
}

bool ButtonWidget::inRegion(double x, double y) const {
  // Without a region, the whole rectangle counts. Fractional coordinates are floored to the pixel
  // they fall in.
  if (!region()) return true;
  return region()->contains(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

std::vector<ButtonCore*> ButtonWidget::windowButtons() {
  std::vector<ButtonCore*> out;
  Gtk::Widget* top = get_toplevel();
  // Collects the cores of every registered button in the same toplevel, this one included.
  for (ButtonWidget* b : registry())
    if (b->get_toplevel() == top) out.push_back(&b->core_);
  return out;
}

void ButtonWidget::setAccessKey(const std::string& key) {
  char32_t c = firstCodePoint(key);
  // Only the first character of the key counts, and it is lowered so the mnemonic matches the
  // unshifted key. An empty or invalid key gives 0, and then no mnemonic is registered.
  guint keyval = c ? gdk_keyval_to_lower(gdk_unicode_to_keyval(c)) : 0;
  if (keyval == mnemonicKey_) return;
  unregisterMnemonic();
  mnemonicKey_ = keyval;
  registerMnemonic();
}

void ButtonWidget::registerMnemonic() {
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  if (!window || !window->get_is_toplevel() || !mnemonicKey_) return;
  window->add_mnemonic(mnemonicKey_, *this);
  // The window is remembered so the mnemonic is removed from the window it was added to, even
  // after the widget has moved.
  mnemonicWindow_ = window;
}

void ButtonWidget::unregisterMnemonic() {
  if (mnemonicWindow_ && mnemonicKey_) mnemonicWindow_->remove_mnemonic(mnemonicKey_, *this);
  mnemonicWindow_ = nullptr;
}

void ButtonWidget::on_hierarchy_changed(Gtk::Widget* previous) {
  SkinWidget::on_hierarchy_changed(previous);
  // Styles that show what lies under them follow their container's repaints.
  containerWatch_.disconnect();
  if (SkinContainer* container = FindSkinContainer(*this))
    containerWatch_ =
        container->signal_picture_changed().connect([this] { redrawOverContainer(); });
  // A new toplevel needs the mnemonic and the default and cancel keys hooked on it, and the old
  // toplevel must let them go.
  unregisterMnemonic();
  registerMnemonic();
  connectWindowKeys();
}

void ButtonWidget::on_realize() {
  SkinWidget::on_realize();
  // Only now can the control tell where it lies on its container: a look drawn
  // before showed the wrong part of it.
  redrawOverContainer();
}

bool ButtonWidget::on_mnemonic_activate(bool) {
  // A control that its access key does not click (a check box) takes the
  // focus instead, so that Space is the next step.
  if (!core_.accessKey(0) && is_sensitive() && get_can_focus()) grab_focus();
  // GTK is told that the mnemonic was handled either way.
  return true;
}

void ButtonWidget::setHeightPixels(int height) {
  // Keeps the current width, or uses the control width before the core has one.
  const int width = core_.width() > 0 ? core_.width() : SkinWidget::controlWidth();
  setControlSize(width, height);
  if (auto* form = dynamic_cast<FormLayout*>(get_parent())) {
    form->resize(*this, width, height);
  } else {
    int w = -1, h = -1;
    get_size_request(w, h);
    // Outside a FormLayout, the new height is applied only if a height was already requested, and
    // the requested width is kept.
    if (h >= 0) set_size_request(w, height);
  }
}

void ButtonWidget::bringToFront() {
  if (auto window = get_window()) window->raise();
}

void ButtonWidget::grabFocus() {
  if (get_can_focus()) grab_focus();
}

void ButtonWidget::onPaintSizeChanged(int width, int height) { core_.resize(width, height); }

void ButtonWidget::onPlaceChanged() { redrawOverContainer(); }

void ButtonWidget::onScaleChanged() {
  // A scale change redraws only once the core has a size.
  if (core_.width() > 0) core_.refresh();
}

void ButtonWidget::redrawOverContainer() {
  // Only a control at rest: a hover or press look stays until it ends.
  if (core_.width() > 0 && !fading() && !core_.hoverDrawn() && !core_.pressedDrawn())
    core_.refresh();
}

bool ButtonWidget::on_button_press_event(GdkEventButton* event) {
  // A second press within the double-click time is told by the core itself.
  if (event->type != GDK_BUTTON_PRESS) return true;
  // A press outside the shape region is left unhandled so it passes on, unless the core has
  // captured the pointer.
  if (!core_.captured() && !inRegion(event->x, event->y)) return false;
  // A toolbar button leaves the focus where the user was typing.
  if (core_.traits().focusHandling && get_can_focus() && !has_focus()) grab_focus();
  core_.pointerPress(ButtonOfGdk(event->button), ShiftOfGdk(event->state), event->x, event->y);
  return true;
}

bool ButtonWidget::on_button_release_event(GdkEventButton* event) {
  // The core decides whether the release is handled.
  return core_.pointerRelease(ButtonOfGdk(event->button), ShiftOfGdk(event->state), event->x,
                              event->y);
}

bool ButtonWidget::on_motion_notify_event(GdkEventMotion* event) {
  return core_.pointerMotion(ButtonsHeld(event->state), ShiftOfGdk(event->state), event->x,
                             event->y);
}

// The pointer's first arrival shows the hover look, before it moves again.
bool ButtonWidget::on_enter_notify_event(GdkEventCrossing* event) {
  // Only normal crossings count as hover; crossings caused by grabs do not.
  if (event->mode == GDK_CROSSING_NORMAL)
    core_.pointerMotion(ButtonsHeld(event->state), ShiftOfGdk(event->state), event->x, event->y);
  return false;
}

bool ButtonWidget::on_leave_notify_event(GdkEventCrossing* event) {
  // Returning false lets the crossing reach other handlers.
  core_.pointerLeave(ButtonsHeld(event->state), ShiftOfGdk(event->state), event->x, event->y);
  return false;
}

bool ButtonWidget::on_key_press_event(GdkEventKey* event) {
  const int code = KeyCodeOfGdk(event->keyval);
  bool handled = core_.keyDown(code, ShiftOfGdk(event->state));
  guint32 c = gdk_keyval_to_unicode(event->keyval);
  // Every Enter key reaches keyPress as 13, whatever its Unicode value. Only codes 1..255 are
  // passed on.
  if (code == 13) c = 13;
  if (c > 0 && c < 256) core_.keyPress(static_cast<int>(c));
  // The Space and arrow handling below applies only when neither Ctrl nor Alt is held.
  const bool plain = (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) == 0;
  // Space presses a push button, and selects an option, as on the desktop.
  if (!handled && plain && code == 32 && role() != ButtonRole::Picture) {
    activate();
    handled = true;
  }
  // Left and Up go to the previous option in the group, and Right and Down go to the next.
  if (!handled && plain && (code == 37 || code == 38)) handled = moveInGroup(-1);
  if (!handled && plain && (code == 39 || code == 40)) handled = moveInGroup(1);
  return handled;
}

std::vector<ButtonWidget*> ButtonWidget::optionGroup() {
  std::vector<ButtonWidget*> group;
  // Only buttons in mode 2 form groups. A group is the visible, sensitive buttons in this toplevel
  // that share the class name, the mode and the group ID.
  if (props().mode != 2) return group;
  Gtk::Widget* top = get_toplevel();
  for (ButtonWidget* b : registry()) {
    if (b->get_toplevel() == top &&
        std::string_view(b->core_.traits().className) == core_.traits().className &&
        b->props().mode == 2 && b->props().gruppeID == props().gruppeID && b->is_visible() &&
        b->is_sensitive())
      group.push_back(b);
  }
  // Sorts the group by position in the toplevel, top to bottom and then left to right. stable_sort
  // keeps registry order for ties.
  auto place = [top](ButtonWidget* b) {
    int x = 0, y = 0;
    b->translate_coordinates(*top, 0, 0, x, y);
    return std::pair{y, x};
  };
  std::stable_sort(group.begin(), group.end(),
                   [&](ButtonWidget* a, ButtonWidget* b) { return place(a) < place(b); });
  return group;
}

bool ButtonWidget::moveInGroup(int step) {
  const std::vector<ButtonWidget*> group = optionGroup();
  if (group.size() < 2) return false;
  const auto at = std::find(group.begin(), group.end(), this) - group.begin();
  const auto n = static_cast<std::ptrdiff_t>(group.size());
  // The index wraps round in both directions. At 0 with step -1 among three options, ((-1 % 3) +
  // 3) % 3 = 2 gives the last option.
  ButtonWidget* next = group[static_cast<size_t>(((at + step) % n + n) % n)];
  next->grab_focus();
  // The option reached gets the focus and is activated as well.
  next->activate();
  return true;
}

// A button takes the focus once on its way and then passes it on. One that
// its window has put out of sight is passed by; in a group of options Tab
// stops at the selected one only, the arrows go on from there.
bool ButtonWidget::on_focus(Gtk::DirectionType direction) {
  // Returning false passes the focus on, so a button that already has the focus gives it up on the
  // next move.
  if (!get_can_focus() || is_focus() || outsideWindow()) return false;
  const bool tab = direction == Gtk::DIR_TAB_FORWARD || direction == Gtk::DIR_TAB_BACKWARD;
  // Tab skips an unselected option when another option in its group is selected.
  if (tab && props().mode == 2 && !props().value) {
    for (ButtonWidget* b : optionGroup())
      if (b->props().value) return false;
  }
  grab_focus();
  return true;
}

bool ButtonWidget::on_key_release_event(GdkEventKey* event) {
  core_.keyUp(KeyCodeOfGdk(event->keyval), ShiftOfGdk(event->state));
  // The release is forwarded to the core and left unhandled for other handlers.
  return false;
}

bool ButtonWidget::on_focus_in_event(GdkEventFocus*) {
  core_.gotFocus();
  // If the core does not draw focus itself, the widget redraws so the keyboard focus rectangle
  // appears or disappears.
  if (!core_.traits().focusHandling) redrawOverContainer();
  return false;
}

bool ButtonWidget::on_focus_out_event(GdkEventFocus*) {
  core_.lostFocus();
  if (!core_.traits().focusHandling) redrawOverContainer();
  return false;
}

}  // namespace vindel::controls
