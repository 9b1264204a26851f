#pragma once

// The widget base of the skinned controls.
//
// A SkinWidget is a thin GTK widget with a window of its own that owns the
// control's persistent picture (a skin::Image). The control composes its look
// on that picture, off screen, and calls showPicture(); on_draw only copies
// the picture to the screen. A control may give itself a window region: it
// then paints and takes the mouse only inside it, and outside it whatever
// lies under the control (its container) shows through.
//
// A SkinWidget is also a Gtk::Fixed, so a control that is a container (the
// gradient panel) holds child widgets at pixel positions.
//
// Containers that keep a picture of their own (windows with a gradient
// background, picture boxes, gradient panels) implement SkinContainer, so a
// child can read "what lies under it" from its container's picture
// (CopyContainerBackground) — the way transparent buttons and the panel's
// shadow blend in.

#include <gtkmm/fixed.h>

#include <map>
#include <optional>
#include <string>

#include "controls/SkinAccessible.h"
#include "controls/core/Clock.h"
#include "controls/core/Image.h"

namespace vindel::controls {

enum class ContainerKind {
  Window,      // a window's client area
  PictureBox,  // a picture holder with a surface of its own
  Panel,       // a gradient panel
  Frame,       // a container without a drawing surface
};

class SkinContainer {
 public:
  virtual ~SkinContainer() = default;
  virtual ContainerKind containerKind() const = 0;
  // The container's persistent picture in its own pixels; nullptr when it
  // has none.
  virtual const skin::Image* containerPicture() const = 0;
  // The colour a frame container shows (for children that cannot copy).
  virtual skin::Colour containerBackColour() const { return skin::kSysButtonFace; }
  virtual Gtk::Widget& containerWidget() = 0;
  // Emitted after the container's picture changed, so children that copy
  // from it can redraw.
  sigc::signal<void>& signal_picture_changed() { return pictureChanged_; }

 private:
  sigc::signal<void> pictureChanged_;
};

// The nearest ancestor of the widget that is a SkinContainer, or nullptr.
SkinContainer* FindSkinContainer(Gtk::Widget& widget);

// The widget's position in the coordinates of its skin container (or of its
// parent when there is none).
skin::Point PositionInContainer(Gtk::Widget& widget);

// Copies what lies under the widget, width x height from its container's
// picture, onto (0, 0) of out. False when there is no container picture
// (nothing is copied).
bool CopyContainerBackground(Gtk::Widget& widget, skin::Image& out, int width, int height);

// Lets pending window events run (the controls do so after redraws).
void PumpPendingEvents();

// The GDK cursor name of a control's MousePointer value (0 the default
// pointer, 1 arrow, 2 cross, 3 I-beam, 5 size, 6 NE-SW, 7 N-S, 8 NW-SE,
// 9 W-E, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass,
// 14 arrow and question mark, 15 size all); empty for the default.
std::string PointerShapeName(int mousePointer);

// The state of the window a widget sits in: false when it is minimised,
// maximised or full screen.
bool WindowIsNormal(Gtk::Widget& widget);

class SkinWidget : public Gtk::Fixed, public AccessibleControl {
 public:
  SkinWidget();
  ~SkinWidget() override;

  // Device pixels per logical pixel of the screen the control shows on: the
  // scale its pictures are made at, so that lines and text stay sharp.
  int pictureScale() const;

  // What assistive technologies read of the control. A window may name a
  // control or give it a role where its own facts say too little (a picture
  // button without a tooltip, the panel that is a toolbar).
  void setAccessibleName(const std::string& name);
  void setAccessibleRole(AtkRole role);
  AtkRole accessibleRole() const override;
  std::string accessibleName() const override;
  bool accessibleOutOfSight() const override { return outsideWindow(); }
  // The control lies wholly outside the area of its window.
  bool outsideWindow() const;
  // Passes changed facts on to the control's ATK object, if one was made.
  void syncAccessible();

  // The persistent picture: what the control shows between paints.
  skin::Image& picture() { return picture_; }
  const skin::Image& picture() const { return picture_; }
  // Replaces the persistent picture and shows it.
  void setPicture(skin::Image picture);
  // Shows the persistent picture (after drawing on it).
  void showPicture();

  // The window region; none means the whole rectangle.
  void setRegion(std::optional<skin::Region> region);
  const std::optional<skin::Region>& region() const { return region_; }

  // The control's own size (its size request).
  void setControlSize(int width, int height);
  int controlWidth() const { return width_; }
  int controlHeight() const { return height_; }
  // The size it was given on the screen.
  int paintWidth() const;
  int paintHeight() const;

  // Places a child at a pixel rectangle (a width or height below 0 leaves
  // the child its own size).
  void place(Gtk::Widget& child, int x, int y, int width = -1, int height = -1);

  // The clock of the control's timers and pointer.
  void setClock(skin::Clock* clock) { clock_ = clock; }
  skin::Clock& clock() const { return clock_ ? *clock_ : skin::DefaultClock(); }
  // The pointer in the widget's own coordinates.
  skin::Point cursorInWidget() const;

  // The pointer shape over the control: a GDK cursor name ("se-resize",
  // "default" ...), empty for the default.
  void setPointerShape(const std::string& name);
  // A picture for the pointer (MousePointer 99); none removes it.
  void setMouseIcon(std::optional<skin::Image> icon);
  const std::optional<skin::Image>& mouseIcon() const { return mouseIcon_; }
  // The pointer of a MousePointer value (99: the mouse icon).
  void applyMousePointer(int mousePointer);

  // The size changed: the control repaints.
  sigc::signal<void, int, int>& signal_resized() { return resized_; }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
  void on_size_allocate(Gtk::Allocation& allocation) override;
  void on_realize() override;
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void get_preferred_height_vfunc(int& minimum, int& natural) const override;
  // Called when the paint size changes, before resized is emitted.
  virtual void onPaintSizeChanged(int /*width*/, int /*height*/) {}
  // The control moved on its container (its size stayed): what lies under
  // it changed.
  virtual void onPlaceChanged() {}
  // The screen's scale changed: the control paints again at the new one.
  virtual void onScaleChanged() {}
  // A check, press or selection that assistive technologies are told of
  // when it changes.
  void announceState(AtkStateType state, bool on);
  // The value (AccessibleControl::accessibleValue) changed.
  void announceValue();
  // The control's own role when none was given (a panel).
  virtual AtkRole ownAccessibleRole() const { return ATK_ROLE_PANEL; }
  virtual bool hasAccessibleValue() const { return false; }
  Glib::RefPtr<Atk::Object> get_accessible_vfunc() override;

 private:
  void applyRegion();

  skin::Image picture_;
  std::optional<skin::Region> region_;
  int width_ = 0;
  int height_ = 0;
  int lastWidth_ = -1;
  int lastX_ = -1, lastY_ = -1;
  int lastHeight_ = -1;
  skin::Clock* clock_ = nullptr;
  std::string pointerShape_;
  std::optional<skin::Image> mouseIcon_;
  bool customPointer_ = false;
  sigc::signal<void, int, int> resized_;
  Glib::RefPtr<Atk::Object> accessible_;
  std::string accessibleName_;
  std::optional<AtkRole> accessibleRole_;
  std::map<AtkStateType, bool> announced_;
};

}  // namespace vindel::controls
