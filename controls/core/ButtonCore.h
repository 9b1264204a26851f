#pragma once

// The behaviour shared by the four skinned buttons, free of any toolkit: the
// mouse and keyboard state machine that chooses between the three looks, the
// hover and repeat timers, plain/check/option modes with option groups, the
// tooltip's life, the hover fade's frames and the property setters. The
// widget that shows a button implements ButtonHost; tests drive a double of it
// with a manual clock and pointer.

#include <string>
#include <vector>

#include "controls/core/ButtonLayout.h"
#include "controls/core/ButtonProps.h"

namespace vindel::controls {

// The looks handed to a style: 0 normal, 1 hover, 2 down. kNoLook: nothing is drawn.
inline constexpr int kNoLook = -1;

enum class ButtonTimer {
  Refresh,       // hover polling, 100 ms
  Repeat,        // auto-repeat, 400 ms then faster
  Once,          // wvButton: one redraw 50 ms after a release or a background change
  RedrawButton,  // wvButton: the two redraws of Refresh()
};

enum class ButtonEventKind {
  MouseLeave,
  DoubleClick,
  Click,
  KeyDown,
  KeyPress,
  KeyUp,
  MouseDown,
  MouseMove,
  MouseUp
};

struct ButtonEvent {
  ButtonEventKind kind;
  int button = 0;  // mouse button or key code
  int shift = 0;
  double x = 0;
  double y = 0;
};

struct ButtonTooltipConfig {
  int style = 0;
  int icon = 0;
  std::string title;
  std::string text;
  int visibleTime = 5000;
};

struct ButtonPoint {
  double x = 0;
  double y = 0;
};

class ButtonCore;

// What the state machine needs from the surface that shows the button.
class ButtonHost {
 public:
  virtual ~ButtonHost() = default;
  // False until the surface exists; nothing is drawn then.
  virtual bool hasWindow() const { return true; }
  // Draws the look with the current style on a fresh off-screen picture, adds
  // the focus mark when asked, and copies it to the surface.
  virtual void showLook(int look, bool focusMark) = 0;
  // Draws the look the same way and fades it in over what the surface shows.
  // Each frame hands over to updateLook(1, cursor, true) when the left button
  // went down (lastButton() is 1), and to redrawResting() when the pointer
  // is outside.
  virtual void startFade(int look, bool focusMark) = 0;
  // The dotted focus mark straight on the surface (it inverts, so twice removes it).
  virtual void drawFocusMarkOnSurface() = 0;
  virtual void clearSurface() {}
  virtual void removeRegion() {}
  virtual void setCapture(bool on) = 0;
  virtual void createTooltip(const ButtonTooltipConfig& config) = 0;
  virtual void destroyTooltip() = 0;
  // The pointer in surface coordinates.
  virtual ButtonPoint cursor() const = 0;
  // Milliseconds of a steady clock.
  virtual long long now() const = 0;
  virtual int doubleClickTime() const { return 500; }
  // Starts (or restarts) a timer with the interval; each tick calls ButtonCore::onTimer.
  virtual void startTimer(ButtonTimer timer, int intervalMs) = 0;
  virtual void stopTimer(ButtonTimer timer) = 0;
  virtual void raise(const ButtonEvent& event) = 0;
  // Lets pending events run.
  virtual void pump() {}
  // Caption size in the control's font, without the "&" marks, and the icon size.
  virtual void measureCaption(const std::string& caption, int& width, int& height) = 0;
  virtual void iconSize(int& width, int& height) = 0;
  // Whether (x, y) lies inside the window region.
  virtual bool inRegion(double x, double y) const = 0;
  virtual std::string displayName() const = 0;
  // Every button of the same class in the same window, this one included.
  virtual std::vector<ButtonCore*> windowButtons() = 0;
  virtual void setAccessKey(const std::string& key) = 0;
  virtual void setSensitive(bool /*enabled*/) {}
  virtual void setHeightPixels(int /*height*/) {}
  virtual void bringToFront() {}
  virtual void grabFocus() {}
  virtual void refreshSurface() {}
};

// The press in progress on any button of the program.
struct ButtonPressState {
  bool mouseDownActive = false;
  std::string mouseDownControl;
};
ButtonPressState& buttonPressState();

// What a control is to its user, whatever it looks like: what assistive
// technologies are told and how the keyboard reaches it. A picture (the
// picture holder) is neither focused nor clicked.
enum class ButtonRole { PushButton, ToggleButton, CheckBox, RadioButton, PageTab, Link, Picture };
ButtonRole buttonRole(ButtonKind kind, long style, int mode);

// Looks a style is given in each state; kNoLook draws nothing.
struct ButtonLooks {
  int resting = 0;
  int hover = 1;
  int down = 2;
  bool fades = true;
};
ButtonLooks buttonLooks(ButtonKind kind, long style, int mode, bool value);

class ButtonCore {
 public:
  ButtonCore(ButtonKind kind, ButtonHost& host);
  ButtonCore(const ButtonCore&) = delete;
  ButtonCore& operator=(const ButtonCore&) = delete;

  ButtonKind kind() const { return kind_; }
  const ButtonTraits& traits() const { return buttonTraits(kind_); }
  const ButtonProps& props() const { return props_; }

  // Loading from form data: values are taken as they are, then the access key
  // is derived and the resting look drawn.
  void load(const ButtonProps& props);

  // Property setters with their side effects.
  void setEnabled(bool enabled);
  void setFont(const ButtonFont& font);
  void setCaption(const std::string& caption);
  void setStyle(long style);
  void setFocusRectangle(bool on) { props_.focusRectangle = on; }
  void setPicture(const std::string& file);
  void setIconDefault(const std::string& file);
  void setBackColor(ButtonColour colour);
  void setForeColor(ButtonColour colour);
  void setIconAlign(int align);
  void setIconSpace(int space);
  void setToolTip(const std::string& text);
  void setToolTipHeader(const std::string& text) { props_.toolTipHeader = text; }
  void setToolTipIcon(int icon) { props_.toolTipIcon = icon; }
  void setToolTipStyle(int style) { props_.toolTipStyle = style; }
  void setToolTipTime(int ms) { props_.toolTipTime = clampToolTipTime(ms); }
  void setMode(int mode);
  void setValue(bool value);
  void setGruppeID(const std::string& id) { props_.gruppeID = id; }
  void setRepeat(bool repeat) { props_.repeat = repeat && props_.mode == 0; }
  void setAlign(int align);
  void setAlignSpace(int space);
  void setDefaultView(bool on);
  void setMousePointer(int pointer) { props_.mousePointer = pointer; }
  void setMouseIcon(const std::string& file) { props_.mouseIcon = file; }
  void setSoftStyle(bool on) { props_.softStyle = on; }
  void setTransparentBG(bool on);
  void setGrayWhenDisabled(bool on);
  void setTabBorderColor(ButtonColour colour);
  void setTabSelectedColor(ButtonColour colour);
  void setCopyBGSource(int source);
  // A new icon source was set: redraw at rest and let events run.
  void iconChanged();

  // The window says whether this control is shown as its default button.
  void setDisplayAsDefault(bool on);
  bool displayAsDefault() const { return displayAsDefault_; }

  // Events as the toolkit delivers them, in surface coordinates. They apply
  // capture and the window region, tell double clicks, and produce clicks.
  // Each returns whether the control took the event.
  bool pointerPress(int button, int shift, double x, double y);
  bool pointerRelease(int button, int shift, double x, double y);
  bool pointerMotion(int buttons, int shift, double x, double y);
  void pointerLeave(int buttons, int shift, double x, double y);
  bool keyDown(int keyCode, int shift);
  void keyPress(int keyAscii);
  void keyUp(int keyCode, int shift);
  // The window routed the access key (keyAscii 0) or Enter as default button
  // (13). False when that does not click the control (a check button).
  bool accessKey(int keyAscii);
  // A click from neither the mouse nor the keys the control takes itself
  // (Space on a push or option button, an assistive technology's "click"):
  // what a click of the left button does, in every mode.
  void activate();
  void gotFocus();
  void lostFocus();
  void resize(int width, int height);
  void refresh();
  void onTimer(ButtonTimer timer);

  // The handlers of the control itself.
  void mouseDown(int button, int shift, double x, double y);
  void mouseMove(int button, int shift, double x, double y);
  void mouseUp(int button, int shift, double x, double y);
  void click();
  void doubleClick(int button);
  // The one redraw routine; (-1, -1, -1, false) redraws the resting look.
  void updateLook(int button, double x, double y, bool capture);
  void redrawResting() { updateLook(-1, -1, -1, false); }

  // State for the drawing and for tests.
  int width() const { return width_; }
  int height() const { return height_; }
  const ButtonLayout& layout() const { return layout_; }
  bool hoverDrawn() const { return hoverDrawn_; }
  bool pressedDrawn() const { return pressedDrawn_; }
  bool tipShown() const { return tipShown_; }
  bool hasFocus() const { return hasFocus_; }
  bool captured() const { return captured_; }
  int lastButton() const { return lastButton_; }
  bool selected() const { return (props_.mode == 1 || props_.mode == 2) && props_.value; }
  ButtonLooks looks() const { return buttonLooks(kind_, props_.style, props_.mode, props_.value); }
  // Lays out caption and icon for the current size and properties.
  void doLayout();

 private:
  void raise(ButtonEventKind kind, int button = 0, int shift = 0, double x = 0, double y = 0);
  bool focusMarkDue() const;
  bool inside(double x, double y) const;
  void setCaptured(bool on);
  void stopRepeat();
  void switchRefreshOn();
  void releaseGroup();
  void setAccessKeyFromCaption();
  void afterKeyboardClick();
  int snapHeight() const;
  void redrawThenPump();

  ButtonKind kind_;
  ButtonHost& host_;
  ButtonProps props_;
  ButtonLayout layout_;
  int width_ = 0;
  int height_ = 0;
  bool hoverDrawn_ = false;
  bool pressedDrawn_ = false;
  bool tipShown_ = false;
  bool hasFocus_ = false;
  bool captured_ = false;
  bool displayAsDefault_ = false;
  int lastButton_ = 0;
  bool refreshOn_ = false;
  bool repeatOn_ = false;
  int repeatTicks_ = 0;
  int redrawTicks_ = 0;
  // Press bookkeeping for clicks and double clicks.
  int pressedButton_ = 0;
  bool suppressClick_ = false;
  int lastPressButton_ = 0;
  long long lastPressTime_ = 0;
  bool lastPressCounts_ = false;
};

}  // namespace vindel::controls
