/*
 * Keeps the toolkit-free behaviour of the button kinds. The host feeds it pointer, key, focus and
 * timer input, and it answers through ButtonHost by raising control events, showing numbered
 * looks, starting timers and taking capture. Per-kind flags from traits() decide which events
 * exist and how redraw, repeat and focus behave, while props_ holds the values the setters change.
 * A process-wide ButtonPressState records which control holds a left press, so other buttons stay
 * dark while it is held. buttonRole and buttonLooks map kind, style and mode to a role and to
 * looks.
 */
#include "controls/core/ButtonCore.h"

#include "controls/core/Colour.h"

namespace vindel::controls {

namespace {

// Period of the Refresh timer that polls whether the pointer has left.
constexpr int kHoverPollMs = 100;
constexpr int kRepeatFirstMs = 400;
// Delay of the Once timer that brings the resting look back after a release or a new background
// source.
constexpr int kOnceMs = 50;
constexpr int kKeyEnter = 13;
constexpr int kKeySpace = 32;

// Interval after the n-th repeat tick.
int repeatInterval(RepeatSchedule schedule, int ticks) {
  // Only the accelerating schedule speeds up: 100 ms before tick 10, 50 ms to tick 24, 25 ms to
  // tick 49, then 5 ms. Every other schedule repeats at 50 ms, and after tick 30 the next comes in
  // 25 ms.
  if (schedule != RepeatSchedule::Accelerating) return 50;
  if (ticks >= 50) return 5;
  if (ticks >= 25) return 25;
  if (ticks >= 10) return 50;
  return 100;
}

}  // namespace

// A function-local static, made on first use and shared by every ButtonCore.
ButtonPressState& buttonPressState() {
  static ButtonPressState state;
  return state;
}

// Style is checked before mode: a Button of style 11 in mode 1 is no page tab, since that needs
// mode 2, and becomes a ToggleButton. A CheckBox never reaches the mode-1 rule.
ButtonRole buttonRole(ButtonKind kind, long style, int mode) {
  const bool tButton = kind == ButtonKind::TButton;
  const bool multi = tButton || kind == ButtonKind::Button || kind == ButtonKind::ButtonOld;
  if (kind == ButtonKind::CheckBox) {
    if (style == 15) return ButtonRole::Link;
    if (style == 10) return ButtonRole::PageTab;
    return mode == 2 ? ButtonRole::RadioButton : ButtonRole::CheckBox;
  }
  if (multi) {
    if (tButton && style == 16) return ButtonRole::Picture;
    if (style == 12) return ButtonRole::Link;
    if (style == 10) return ButtonRole::CheckBox;
    if (style == 13) return ButtonRole::RadioButton;
    if (style == 11 && mode == 2) return ButtonRole::PageTab;
  }
  if (mode == 1) return ButtonRole::ToggleButton;
  if (mode == 2) return ButtonRole::RadioButton;
  return ButtonRole::PushButton;
}

// A set button in mode 1 or 2 starts from other default looks, and kinds and styles then replace
// them; kNoLook marks a look that is not drawn. Button and ButtonOld never fade, and Command keeps
// the defaults.
ButtonLooks buttonLooks(ButtonKind kind, long style, int mode, bool value) {
  const bool sel = (mode == 1 || mode == 2) && value;
  ButtonLooks l{sel ? 2 : 0, sel ? 2 : 1, 2, true};
  switch (kind) {
    case ButtonKind::TButton:
      if (style == 10 || style == 13)
        l = {0, 1, 2, true};
      else if (style == 12)
        l = {2, sel ? 2 : 1, 2, true};
      else if (style == 16)
        l = {0, kNoLook, kNoLook, false};
      else if ((style == 14 || style == 15 || style == 17) && sel)
        l.down = kNoLook;
      break;
    case ButtonKind::CheckBox:
      if (style == 0 || style == 5)
        l = {0, 1, 2, true};
      else if (style == 1 || style == 6)
        l = {0, 0, 2, true};
      break;
    case ButtonKind::Button:
    case ButtonKind::ButtonOld:
      if ((style == 14 || style == 15) && sel) l.down = kNoLook;
      l.fades = false;
      break;
    case ButtonKind::Command:
      break;
  }
  return l;
}

ButtonCore::ButtonCore(ButtonKind kind, ButtonHost& host) : kind_(kind), host_(host) {
  props_ = newButtonProps(kind, "", ButtonFont{});
}

// DoubleClick and MouseLeave are dropped for controls whose traits lack that event; every other
// kind reaches the host.
void ButtonCore::raise(ButtonEventKind kind, int button, int shift, double x, double y) {
  if (kind == ButtonEventKind::DoubleClick && !traits().doubleClickEvent) return;
  if (kind == ButtonEventKind::MouseLeave && !traits().mouseLeaveEvent) return;
  host_.raise(ButtonEvent{kind, button, shift, x, y});
}

bool ButtonCore::focusMarkDue() const {
  return hasFocus_ && traits().focusHandling && props_.focusRectangle;
}

// Edges count as inside: on a control 80 wide, x 80 is inside and x 80.5 is not.
bool ButtonCore::inside(double x, double y) const {
  return x >= 0 && y >= 0 && x <= width_ && y <= height_;
}

void ButtonCore::setCaptured(bool on) {
  if (captured_ == on) return;
  captured_ = on;
  host_.setCapture(on);
}

void ButtonCore::stopRepeat() {
  repeatOn_ = false;
  host_.stopTimer(ButtonTimer::Repeat);
}

// Starts the 100 ms poll once; the Refresh timer ends it when the pointer has left.
void ButtonCore::switchRefreshOn() {
  if (!traits().hoverTimer || refreshOn_) return;
  refreshOn_ = true;
  host_.startTimer(ButtonTimer::Refresh, kHoverPollMs);
}

void ButtonCore::doLayout() {
  ButtonLayoutInput in;
  in.width = width_;
  in.height = height_;
  host_.iconSize(in.iconWidth, in.iconHeight);
  in.hasCaption = !props_.caption.empty();
  if (in.hasCaption) host_.measureCaption(props_.caption, in.captionWidth, in.captionHeight);
  in.iconAlign = props_.iconAlign;
  in.iconSpace = props_.iconSpace;
  in.align = props_.align;
  in.alignSpace = props_.alignSpace;
  in.olderBuild = kind_ == ButtonKind::ButtonOld;
  layout_ = layoutButton(in, layout_);
}

// A point outside (click and the Once timer pass -1, -1) resets capture, tooltip, hover, press and
// repeat and draws the resting look. Inside, hover and tooltip are drawn once per entry and the
// down look once per left press. A fading hover ends the call before the down look.
void ButtonCore::updateLook(int button, double x, double y, bool capture) {
  // Without a surface yet the state still changes; only the drawing waits.
  const bool drawable = host_.hasWindow();
  if (drawable) doLayout();
  const ButtonLooks l = looks();
  const bool isButton = kind_ == ButtonKind::Button || kind_ == ButtonKind::ButtonOld;
  if (x < 0 || y < 0 || x > width_ || y > height_) {
    if (capture) setCaptured(false);
    if (tipShown_) {
      tipShown_ = false;
      host_.destroyTooltip();
    }
    hoverDrawn_ = false;
    pressedDrawn_ = false;
    stopRepeat();
    // A press that ends outside, or a click just handled, leaves the surface as it is.
    if (!isButton && lastButton_ == 1) {
      lastButton_ = 0;
      return;
    }
    if (drawable && l.resting != kNoLook) host_.showLook(l.resting, focusMarkDue());
    return;
  }
  if (!drawable) return;
  if (capture) setCaptured(true);
  if (!hoverDrawn_) {
    hoverDrawn_ = true;
    if (!tipShown_) {
      tipShown_ = true;
      host_.createTooltip({props_.toolTipStyle, props_.toolTipIcon, props_.toolTipHeader,
                           props_.toolTip, props_.toolTipTime});
    }
    if (l.hover != kNoLook) {
      if (props_.softStyle && traits().softStyle && l.fades) {
        host_.startFade(l.hover, focusMarkDue());
        return;
      }
      host_.showLook(l.hover, focusMarkDue());
    }
  }
  if (button == 1 && !pressedDrawn_) {
    pressedDrawn_ = true;
    if (l.down != kNoLook) host_.showLook(l.down, focusMarkDue());
  }
}

// ---- the control's own handlers ----

void ButtonCore::mouseDown(int button, int shift, double x, double y) {
  // Every button raises MouseDown, but only the left one marks the shared press and takes capture.
  // For a mode 0 button with repeat on, it also starts the first repeat after 400 ms.
  raise(ButtonEventKind::MouseDown, button, shift, x, y);
  lastButton_ = button;
  if (button != 1) return;
  auto& press = buttonPressState();
  press.mouseDownActive = true;
  press.mouseDownControl = host_.displayName();
  updateLook(button, x, y, true);
  if (props_.repeat && props_.mode == 0 && traits().repeat != RepeatSchedule::None) {
    repeatTicks_ = 0;
    repeatOn_ = true;
    host_.startTimer(ButtonTimer::Repeat, kRepeatFirstMs);
  }
}

void ButtonCore::mouseMove(int button, int shift, double x, double y) {
  raise(ButtonEventKind::MouseMove, button, shift, x, y);
  switchRefreshOn();
  const auto& press = buttonPressState();
  const std::string me = host_.displayName();
  // A control lights up when it holds the press, when none is held, or when another holds it but
  // no button is down here; a held left press dragged from one button leaves the next one dark.
  const bool mine = press.mouseDownActive && press.mouseDownControl == me;
  const bool none = !press.mouseDownActive && press.mouseDownControl.empty();
  const bool otherButNotHeld = press.mouseDownActive && press.mouseDownControl != me && button == 0;
  if (mine || none || otherButNotHeld) updateLook(button, x, y, true);
  host_.pump();
}

// The shared press is cleared before MouseUp is raised. Button kinds get their resting look back
// from the Once timer 50 ms later, and the other kinds start the hover poll.
void ButtonCore::mouseUp(int button, int shift, double x, double y) {
  auto& press = buttonPressState();
  press.mouseDownActive = false;
  press.mouseDownControl.clear();
  raise(ButtonEventKind::MouseUp, button, shift, x, y);
  lastButton_ = button;
  stopRepeat();
  if (kind_ == ButtonKind::Button || kind_ == ButtonKind::ButtonOld)
    host_.startTimer(ButtonTimer::Once, kOnceMs);
  else
    switchRefreshOn();
}

// Acts only after a left button. The trait decides whether the look is redrawn before or after
// Click; the host is pumped only in the first order, when pumpAfter is set.
void ButtonCore::click() {
  if (lastButton_ != 1) return;
  const bool redrawFirst = traits().redrawBeforeClick;
  auto redrawAndRaise = [&](int button, bool pumpAfter) {
    if (redrawFirst) {
      updateLook(button, -1, -1, true);
      raise(ButtonEventKind::Click);
      if (pumpAfter) host_.pump();
    } else {
      raise(ButtonEventKind::Click);
      updateLook(button, -1, -1, true);
    }
  };
  switch (props_.mode) {
    case 1:
      props_.value = !props_.value;
      redrawAndRaise(props_.value ? 1 : -1, props_.value);
      break;
    case 2:
      if (props_.value) return;
      releaseGroup();
      props_.value = true;
      redrawAndRaise(-1, true);
      // A CheckBox of style 10 has the PageTab role in buttonRole, so the tab just selected is
      // brought to the front.
      if (kind_ == ButtonKind::CheckBox && props_.style == 10) host_.bringToFront();
      break;
    default:
      redrawAndRaise(-1, false);
      break;
  }
}

// Clears every other set button of the same class name and group through setValue(false), skipping
// null entries.
void ButtonCore::releaseGroup() {
  for (ButtonCore* other : host_.windowButtons()) {
    if (other == this || other == nullptr) continue;
    if (std::string(other->traits().className) != traits().className) continue;
    if (other->props_.gruppeID == props_.gruppeID && other->props_.value) other->setValue(false);
  }
}

// Only a left double click repeats the press through mouseDown; other buttons raise just a
// MouseDown at the cursor.
void ButtonCore::doubleClick(int button) {
  const ButtonPoint p = host_.cursor();
  // The double click itself tells which button was pressed twice.
  lastButton_ = button;
  raise(ButtonEventKind::DoubleClick, lastButton_);
  if (lastButton_ != 1) {
    raise(ButtonEventKind::MouseDown, 1, 0, p.x, p.y);
    return;
  }
  mouseDown(1, 0, p.x, p.y);
  lastButton_ = -1;
}

// ---- what the toolkit delivers ----

bool ButtonCore::pointerPress(int button, int shift, double x, double y) {
  // A press outside the region without capture returns false and goes to what lies beneath. With a
  // 500 ms double-click time, presses at 1000 and 1300 make a double click, and lastPressCounts_
  // then turns false, so a third at 1450 starts a new pair.
  if (!captured_ && !host_.inRegion(x, y)) return false;
  const long long t = host_.now();
  // A control without a DoubleClick event takes a quick second press as a press of its own.
  const bool isDouble = traits().doubleClickEvent && lastPressCounts_ &&
                        button == lastPressButton_ && t - lastPressTime_ <= host_.doubleClickTime();
  pressedButton_ = button;
  if (isDouble) {
    lastPressCounts_ = false;
    // suppressClick_ keeps the release after a double click from clicking.
    suppressClick_ = true;
    doubleClick(button);
  } else {
    lastPressCounts_ = true;
    lastPressButton_ = button;
    lastPressTime_ = t;
    suppressClick_ = false;
    mouseDown(button, shift, x, y);
  }
  return true;
}

bool ButtonCore::pointerRelease(int button, int shift, double x, double y) {
  const bool over = host_.inRegion(x, y) && inside(x, y);
  if (!captured_ && !over) {
    // Without capture the release belongs to whatever lies under the pointer.
    if (button == pressedButton_) pressedButton_ = 0;
    return false;
  }
  // A click needs the release over the control, by the button that pressed, and not after a double
  // click. A captured release elsewhere still runs mouseUp.
  const bool clicks = over && pressedButton_ == button && !suppressClick_;
  if (button == pressedButton_) pressedButton_ = 0;
  mouseUp(button, shift, x, y);
  if (clicks) click();
  return true;
}

bool ButtonCore::pointerMotion(int buttons, int shift, double x, double y) {
  if (!captured_ && !(inside(x, y) && host_.inRegion(x, y))) return false;
  mouseMove(buttons, shift, x, y);
  return true;
}

void ButtonCore::pointerLeave(int buttons, int shift, double x, double y) {
  // With capture the pointer's way out is still reported to the control.
  if (captured_ && !(inside(x, y) && host_.inRegion(x, y))) mouseMove(buttons, shift, x, y);
}

bool ButtonCore::keyDown(int keyCode, int shift) {
  // Enter always clicks, and Space clicks a toggle, or an option where the trait allows it. Those
  // keys are reported handled without KeyDown.
  const bool spaceClicks = props_.mode == 1 || (traits().spaceClicksOption && props_.mode == 2);
  if (keyCode == kKeyEnter || (keyCode == kKeySpace && spaceClicks)) {
    lastButton_ = 1;
    click();
    lastButton_ = -1;
    afterKeyboardClick();
    if (kind_ == ButtonKind::CheckBox) switchRefreshOn();
    return true;
  }
  raise(ButtonEventKind::KeyDown, keyCode, shift);
  return false;
}

void ButtonCore::afterKeyboardClick() {
  // The click left the surface as it was; show the new state at once, as
  // the pointer finds the control.
  const ButtonPoint p = host_.cursor();
  if (inside(p.x, p.y))
    updateLook(0, p.x, p.y, false);
  else
    redrawResting();
}

void ButtonCore::keyPress(int keyAscii) { raise(ButtonEventKind::KeyPress, keyAscii); }

void ButtonCore::keyUp(int keyCode, int shift) { raise(ButtonEventKind::KeyUp, keyCode, shift); }

bool ButtonCore::accessKey(int keyAscii) {
  // A push button clicks on any access key and a toggle only on Enter. An option also clicks when
  // its style equals the trait's option style, and a trait value below 0 turns that off.
  if (!props_.enabled) return false;
  const bool optionClicks = props_.mode == 2 && traits().accessKeyOptionStyle >= 0 &&
                            props_.style == traits().accessKeyOptionStyle;
  if (!(props_.mode == 0 || keyAscii == kKeyEnter || optionClicks)) return false;
  if (kind_ == ButtonKind::ButtonOld) host_.grabFocus();
  lastButton_ = 1;
  click();
  afterKeyboardClick();
  return true;
}

void ButtonCore::activate() {
  if (!props_.enabled) return;
  lastButton_ = 1;
  click();
  lastButton_ = -1;
  afterKeyboardClick();
}

void ButtonCore::gotFocus() {
  hasFocus_ = true;
  if (!traits().focusHandling) return;
  if (props_.focusRectangle) host_.drawFocusMarkOnSurface();
  host_.pump();
}

void ButtonCore::lostFocus() {
  hasFocus_ = false;
  if (!traits().focusHandling) return;
  if (kind_ == ButtonKind::CheckBox) host_.pump();
  // Button kinds clear the surface so the resting look is drawn again without the focus mark.
  if (kind_ == ButtonKind::Button || kind_ == ButtonKind::ButtonOld) host_.clearSurface();
  redrawResting();
}

int ButtonCore::snapHeight() const {
  const long s = props_.style;
  switch (kind_) {
    case ButtonKind::TButton:
    case ButtonKind::Button:
    case ButtonKind::ButtonOld:
      return (s == 10 || s == 13) ? 13 : 0;  // 195 twips
    case ButtonKind::CheckBox:
      return (s == 0 || s == 1 || s == 5 || s == 6) ? 14 : 0;  // 210 twips
    case ButtonKind::Command:
      return 0;
  }
  return 0;
}

void ButtonCore::resize(int width, int height) {
  // A fixed height replaces the requested one and is pushed back to the host: a TButton of style
  // 10 resized to 30 high stays 13 high.
  const int snap = snapHeight();
  if (snap > 0 && height != snap) {
    height = snap;
    host_.setHeightPixels(snap);
  }
  width_ = width;
  height_ = height;
  if (kind_ == ButtonKind::Button || kind_ == ButtonKind::ButtonOld) host_.clearSurface();
  redrawResting();
  setAccessKeyFromCaption();
  host_.pump();
}

void ButtonCore::refresh() {
  // Button kinds redraw through the RedrawButton timer, after 1 ms and again 60 ms later, then it
  // stops, so the resting look is drawn twice.
  if (kind_ == ButtonKind::Button || kind_ == ButtonKind::ButtonOld) {
    host_.refreshSurface();
    redrawTicks_ = 0;
    host_.startTimer(ButtonTimer::RedrawButton, 1);
    return;
  }
  redrawResting();
  host_.refreshSurface();
}

void ButtonCore::onTimer(ButtonTimer timer) {
  switch (timer) {
    case ButtonTimer::Refresh: {
      // While the pointer is inside the poll keeps running; once it is out, polling stops, the
      // resting look is drawn and MouseLeave is raised.
      const ButtonPoint p = host_.cursor();
      if (inside(p.x, p.y)) return;
      refreshOn_ = false;
      host_.stopTimer(ButtonTimer::Refresh);
      redrawResting();
      raise(ButtonEventKind::MouseLeave);
      return;
    }
    case ButtonTimer::Repeat:
      // Checked again after Click is raised, so a repeat stopped meanwhile is not scheduled again.
      if (!repeatOn_) return;
      raise(ButtonEventKind::Click);
      ++repeatTicks_;
      if (repeatOn_)
        host_.startTimer(ButtonTimer::Repeat, repeatInterval(traits().repeat, repeatTicks_));
      return;
    case ButtonTimer::Once:
      host_.stopTimer(ButtonTimer::Once);
      // The -1 coordinates take updateLook's outside path, which releases capture and resets the
      // hover and press flags.
      updateLook(-1, -1, -1, true);
      return;
    case ButtonTimer::RedrawButton:
      if (++redrawTicks_ == 1) {
        host_.startTimer(ButtonTimer::RedrawButton, 60);
      } else {
        redrawTicks_ = 0;
        host_.stopTimer(ButtonTimer::RedrawButton);
      }
      redrawResting();
      return;
  }
}

// ---- properties ----

void ButtonCore::load(const ButtonProps& props) {
  props_ = props;
  setAccessKeyFromCaption();
  redrawResting();
}

void ButtonCore::setAccessKeyFromCaption() {
  if (auto key = captionAccessKey(props_.caption)) host_.setAccessKey(*key);
}

void ButtonCore::redrawThenPump() {
  redrawResting();
  host_.pump();
}

void ButtonCore::setEnabled(bool enabled) {
  if (props_.enabled == enabled) return;
  props_.enabled = enabled;
  host_.setSensitive(enabled);
  redrawThenPump();
}

void ButtonCore::setFont(const ButtonFont& font) {
  props_.font = font;
  redrawThenPump();
}

void ButtonCore::setCaption(const std::string& caption) {
  props_.caption = caption;
  redrawResting();
  setAccessKeyFromCaption();
  host_.pump();
}

void ButtonCore::setStyle(long style) {
  props_.style = style;
  host_.removeRegion();
  // Command only resizes and redraws. For other kinds, style 10 forces mode 1 and style 13 mode 2,
  // matching the CheckBox and RadioButton roles buttonRole gives them, and resize then applies any
  // fixed height.
  if (kind_ == ButtonKind::Command) {
    resize(width_, height_);
    redrawThenPump();
    return;
  }
  if (style == 10 && kind_ != ButtonKind::CheckBox) setMode(1);
  if (style == 13 && kind_ != ButtonKind::CheckBox) setMode(2);
  host_.clearSurface();
  resize(width_, height_);
  host_.pump();
}

void ButtonCore::setPicture(const std::string& file) {
  props_.picture = file;
  host_.clearSurface();
  redrawResting();
}

void ButtonCore::setIconDefault(const std::string& file) {
  props_.iconDefault = file;
  redrawThenPump();
}

void ButtonCore::iconChanged() { redrawThenPump(); }

void ButtonCore::setBackColor(ButtonColour colour) {
  props_.backColor = colour;
  redrawResting();
  setAccessKeyFromCaption();
  host_.pump();
}

void ButtonCore::setForeColor(ButtonColour colour) {
  props_.foreColor = traits().foreColorStoredTranslated ? skin::TranslateColor(colour) : colour;
  redrawResting();
  setAccessKeyFromCaption();
  host_.pump();
}

void ButtonCore::setIconAlign(int align) {
  props_.iconAlign = align;
  redrawThenPump();
}

void ButtonCore::setIconSpace(int space) {
  props_.iconSpace = space;
  redrawThenPump();
}

void ButtonCore::setToolTip(const std::string& text) {
  props_.toolTip = text;
  // Clearing tipShown_ makes the next hover create the tooltip with the new text.
  tipShown_ = false;
}

void ButtonCore::setMode(int mode) {
  props_.mode = mode;
  // Repeat runs only in mode 0 (see mouseDown), so a toggle or option loses it.
  if (mode != 0) props_.repeat = false;
  redrawResting();
  setAccessKeyFromCaption();
  host_.pump();
}

void ButtonCore::setValue(bool value) {
  if (props_.value == value) return;
  props_.value = value;
  // Setting true runs click as a left click, with the value put back to false first so click sees
  // the old state. Mode 1 then toggles it on, and mode 2 clears the group and sets it. Clearing
  // raises Click except for options.
  if (value) {
    props_.value = false;
    lastButton_ = 1;
    click();
    if (traits().redrawAfterValueTrue) redrawResting();
    return;
  }
  if (props_.mode != 2) raise(ButtonEventKind::Click);
  redrawResting();
  setAccessKeyFromCaption();
  host_.pump();
}

void ButtonCore::setAlign(int align) {
  props_.align = align;
  redrawThenPump();
}

void ButtonCore::setAlignSpace(int space) {
  props_.alignSpace = space;
  redrawThenPump();
}

void ButtonCore::setDefaultView(bool on) {
  props_.defaultView = on;
  redrawThenPump();
}

void ButtonCore::setTransparentBG(bool on) {
  props_.transparentBG = on;
  redrawThenPump();
}

void ButtonCore::setGrayWhenDisabled(bool on) {
  props_.grayWhenDisabled = on;
  redrawThenPump();
}

void ButtonCore::setTabBorderColor(ButtonColour colour) {
  props_.tabBorderColor = colour;
  redrawThenPump();
}

void ButtonCore::setTabSelectedColor(ButtonColour colour) {
  props_.tabSelectedColor = colour;
  redrawThenPump();
}

void ButtonCore::setCopyBGSource(int source) {
  props_.copyBGSource = source;
  host_.startTimer(ButtonTimer::Once, kOnceMs);
}

void ButtonCore::setDisplayAsDefault(bool on) {
  if (displayAsDefault_ == on) return;
  displayAsDefault_ = on;
  if (traits().followsDefaultAmbient) redrawResting();
}

}  // namespace vindel::controls
