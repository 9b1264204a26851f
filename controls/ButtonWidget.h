#pragma once

// The GTK side of the four skinned buttons: a SkinWidget that feeds the
// toolkit's events to a ButtonCore and draws the looks the core asks for with
// the control's style. wvCommand, wvTButton, wvCheckBox and wvButton derive
// from it and add only what is theirs.
//
// Place a button like any control (FormLayout::place or SkinWidget::place at
// pixel positions, or setControlSize for its own size request) and connect to
// signal_click(); the other events are there for containers that want them.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "controls/CTooltip.h"
#include "controls/SkinWidget.h"
#include "controls/core/ButtonCore.h"
#include "controls/core/ButtonPaint.h"
#include "controls/core/Icon.h"
#include "controls/core/PropertyBag.h"
#include "controls/core/SoftFade.h"

namespace vindel::controls {

class ButtonWidget : public SkinWidget, public ButtonHost, public skin::SoftFadeHost {
 public:
  // name is how the window knows the control ("cmdOK", "wvButton2(3)"); a new
  // control takes it as its caption.
  ButtonWidget(ButtonKind kind, const std::string& name);
  ~ButtonWidget() override;

  ButtonCore& core() { return core_; }
  const ButtonCore& core() const { return core_; }
  const ButtonProps& props() const { return core_.props(); }
  const std::string& name() const { return name_; }

  // Reads the control's form data (the values are taken as they are).
  void load(const ButtonBag& bag);
  void load(const skin::PropertyBag& bag) { load(ToButtonBag(bag)); }
  ButtonBag save() const;

  // Properties.
  void setCaption(const std::string& caption) { core_.setCaption(caption); }
  const std::string& caption() const { return props().caption; }
  void setEnabled(bool enabled) { core_.setEnabled(enabled); }
  void setFont(const ButtonFont& font) { core_.setFont(font); }
  void setBackColor(ButtonColour colour) { core_.setBackColor(colour); }
  void setForeColor(ButtonColour colour) { core_.setForeColor(colour); }
  void setIconAlign(int align) { core_.setIconAlign(align); }
  void setIconSpace(int space) { core_.setIconSpace(space); }
  void setToolTip(const std::string& text) { core_.setToolTip(text); }
  void setToolTipHeader(const std::string& text) { core_.setToolTipHeader(text); }
  void setToolTipIcon(int icon) { core_.setToolTipIcon(icon); }
  void setToolTipStyle(int style) { core_.setToolTipStyle(style); }
  void setToolTipTime(int ms) { core_.setToolTipTime(ms); }
  void setMode(int mode) { core_.setMode(mode); }
  void setValue(bool value) { core_.setValue(value); }
  bool value() const { return props().value; }
  void setGruppeID(const std::string& id) { core_.setGruppeID(id); }
  void setRepeat(bool repeat) { core_.setRepeat(repeat); }
  void setAlign(int align) { core_.setAlign(align); }
  void setAlignSpace(int space) { core_.setAlignSpace(space); }
  void setFocusRectangle(bool on) { core_.setFocusRectangle(on); }
  void setSoftStyle(bool on) { core_.setSoftStyle(on); }
  void setIconDefault(const std::string& file);
  void setMousePointer(int pointer);

  // The window makes this control its default button: Enter anywhere in the
  // window clicks it, and styles that show it draw the marking.
  void setDefault(bool on);
  bool isDefault() const { return default_; }
  // The window makes this its cancel or close button: Escape anywhere in the
  // window clicks it.
  void setCancel(bool on);
  bool isCancel() const { return cancel_; }

  // What the control is to its user (push button, check box, tab ...).
  ButtonRole role() const;
  // A click as the keyboard or an assistive technology gives it.
  void activate() { core_.activate(); }

  // Redraws at rest.
  void Refresh() { core_.refresh(); }

  // Events. The windows use Click; the rest is for containers.
  sigc::signal<void>& signal_click() { return click_; }
  sigc::signal<void>& signal_mouse_leave() { return mouseLeave_; }
  sigc::signal<void, int>& signal_double_click() { return doubleClick_; }
  // Button, Shift, X, Y.
  sigc::signal<void, int, int, double, double>& signal_mouse_down() { return mouseDown_; }
  sigc::signal<void, int, int, double, double>& signal_mouse_move() { return mouseMove_; }
  sigc::signal<void, int, int, double, double>& signal_mouse_up() { return mouseUp_; }
  // KeyCode, Shift; KeyAscii.
  sigc::signal<void, int, int>& signal_key_down() { return keyDown_; }
  sigc::signal<void, int>& signal_key_press() { return keyPress_; }
  sigc::signal<void, int, int>& signal_key_up() { return keyUp_; }
  // Every event as the core raised it, in order.
  sigc::signal<void, const ButtonEvent&>& signal_button_event() { return anyEvent_; }

  // The tooltip bound to the control (for tests and the gallery).
  const CTooltip& tip() const { return *tip_; }
  bool fading() const { return fade_->running(); }
  // The clock of the control's timers and fade (tests give a manual one).
  void setButtonClock(skin::Clock* clock);

  // Draws one look of the current style on a fresh picture of the control's
  // size, as the control shows it, at a screen scale (0: its own screen's).
  // For the gallery and the tests.
  skin::Image renderLook(int look, bool focusMark, int scale = 0);

  // ButtonHost.
  bool hasWindow() const override;
  void showLook(int look, bool focusMark) override;
  void startFade(int look, bool focusMark) override;
  void drawFocusMarkOnSurface() override;
  void clearSurface() override;
  void removeRegion() override { setRegion(std::nullopt); }
  void setCapture(bool on) override { captured_ = on; }
  void createTooltip(const ButtonTooltipConfig& config) override;
  void destroyTooltip() override { tip_->TTDestroy(); }
  ButtonPoint cursor() const override;
  long long now() const override { return clock().nowMs(); }
  int doubleClickTime() const override;
  void startTimer(ButtonTimer timer, int intervalMs) override;
  void stopTimer(ButtonTimer timer) override;
  void raise(const ButtonEvent& event) override;
  void pump() override;
  void measureCaption(const std::string& caption, int& width, int& height) override;
  void iconSize(int& width, int& height) override;
  bool inRegion(double x, double y) const override;
  std::string displayName() const override { return name_; }
  std::vector<ButtonCore*> windowButtons() override;
  void setAccessKey(const std::string& key) override;
  void setSensitive(bool enabled) override { set_sensitive(enabled); }
  void setHeightPixels(int height) override;
  void bringToFront() override;
  void grabFocus() override;
  void refreshSurface() override { queue_draw(); }

  // SoftFadeHost.
  skin::Image& persistentPicture() override { return picture(); }
  skin::Point cursorInControl() override { return cursorInWidget(); }
  int controlWidth() const override { return core_.width(); }
  int controlHeight() const override { return core_.height(); }
  int lastButton() const override { return core_.lastButton(); }
  void refreshControl() override { showPicture(); }
  void redrawPressed(skin::Point cursor) override { core_.updateLook(1, cursor.x, cursor.y, true); }
  void redrawNormal() override { core_.redrawResting(); }

  // AccessibleControl.
  std::string accessibleName() const override;
  std::string accessibleDescription() const override;
  void addAccessibleStates(AtkStateSet* states) const override;
  bool accessibleClickable() const override;
  void accessibleClick() override;

  // Lets pumping be switched off (tests that drive events one by one).
  static void setPumping(bool on);

 protected:
  // What some of the four controls have; each makes public its own.
  void setStyle(long style) { core_.setStyle(style); }
  long style() const { return props().style; }
  // Show what lies under the control instead of a BackColor fill.
  void setTransparentBG(bool on) { core_.setTransparentBG(on); }
  // A disabled caption flat in the grey-text colour instead of embossed.
  void setGrayWhenDisabled(bool on) { core_.setGrayWhenDisabled(on); }
  void setTabBorderColor(ButtonColour colour) { core_.setTabBorderColor(colour); }
  void setTabSelectedColor(ButtonColour colour) { core_.setTabSelectedColor(colour); }
  // The icon sources. Each trims the path, keeps it with the size and
  // redraws at rest.
  skin::IconSources& icons() { return icons_; }
  void IconFromICO(const std::string& path, int size);
  void IconFromPNG(const std::string& path, int size);
  void IconFromFile(const std::string& path, int size);
  void IconFromDLL(const std::string& path, int number, int size);
  // What lies under the control for this redraw.
  virtual ContainerBackground containerBackground(skin::Image& scratch);
  // Paint values of the current properties.
  ButtonPaint paintValues(skin::Image& scratch);

  bool on_button_press_event(GdkEventButton* event) override;
  bool on_button_release_event(GdkEventButton* event) override;
  bool on_motion_notify_event(GdkEventMotion* event) override;
  bool on_enter_notify_event(GdkEventCrossing* event) override;
  bool on_leave_notify_event(GdkEventCrossing* event) override;
  bool on_key_press_event(GdkEventKey* event) override;
  bool on_key_release_event(GdkEventKey* event) override;
  bool on_focus_in_event(GdkEventFocus* event) override;
  bool on_focus_out_event(GdkEventFocus* event) override;
  bool on_focus(Gtk::DirectionType direction) override;
  bool on_mnemonic_activate(bool groupCycling) override;
  void on_hierarchy_changed(Gtk::Widget* previous) override;
  void on_realize() override;
  void onPaintSizeChanged(int width, int height) override;
  void onPlaceChanged() override;
  void onScaleChanged() override;
  AtkRole ownAccessibleRole() const override;
  void redrawOverContainer();

 private:
  skin::Image compose(int look, bool focusMark, int scale);
  void registerMnemonic();
  void unregisterMnemonic();
  void connectWindowKeys();
  bool onWindowKey(GdkEventKey* event);
  // Arrow keys in a group of option buttons: the next one in reading order
  // (back with -1) takes the focus and is selected.
  bool moveInGroup(int step);
  // The other option buttons of this one's group in the window, in reading order.
  std::vector<ButtonWidget*> optionGroup();
  // The keyboard-focus mark of a control without a focus mark of its own.
  bool keyboardFocusShown() const;
  // The left button holds the control down.
  bool heldDown() const;
  void syncAfterDraw();

  std::string name_;
  ButtonCore core_;
  skin::IconSources icons_;
  std::unique_ptr<CTooltip> tip_;
  std::unique_ptr<skin::SoftFade> fade_;
  std::map<ButtonTimer, std::unique_ptr<skin::Timer>> timers_;
  bool captured_ = false;
  bool default_ = false;
  bool cancel_ = false;
  guint mnemonicKey_ = 0;
  Gtk::Window* mnemonicWindow_ = nullptr;
  sigc::connection windowKeys_;
  sigc::connection containerWatch_;

  sigc::signal<void> click_;
  sigc::signal<void> mouseLeave_;
  sigc::signal<void, int> doubleClick_;
  sigc::signal<void, int, int, double, double> mouseDown_, mouseMove_, mouseUp_;
  sigc::signal<void, int, int> keyDown_, keyUp_;
  sigc::signal<void, int> keyPress_;
  sigc::signal<void, const ButtonEvent&> anyEvent_;
};

// The key code of a key: letters as capitals, digits, Enter 13, Space 32 ...
int KeyCodeOfGdk(guint keyval);

}  // namespace vindel::controls
