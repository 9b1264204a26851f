#pragma once

// wvShadeBox: the gradient panel. It paints its whole surface (a fade, a
// four-corner fade or one of six glass looks, frame, rounded region,
// decoration lines, size grip, text, soft shadow, thin lines) and holds other
// controls at pixel positions, like a Gtk::Fixed. Children that want to look
// transparent copy from its picture (it is a SkinContainer).
//
// In a window the panel is placed like any control, or aligned to the top or
// bottom (setAlign): a SkinForm then stretches it across its width. In a
// plain Gtk::Box it takes the width the box gives it.

#include <string>
#include <vector>

#include "controls/GradientProperties.h"
#include "controls/SkinWidget.h"
#include "controls/core/PropertyBag.h"
#include "controls/core/ShadeBoxPaint.h"

namespace vindel::controls {

class wvShadeBox : public SkinWidget,
                   public SkinContainer,
                   public GradientProperties<skin::ShadeBoxLook> {
 public:
  enum Align { AlignNone = 0, AlignTop = 1, AlignBottom = 2 };

  // A new panel has the default properties, its name as text, and a size
  // of 100 x 40 pixels.
  explicit wvShadeBox(const std::string& name = "wvShadeBox1");
  ~wvShadeBox() override;

  const std::string& name() const { return name_; }

  // Properties, with their limits.
  int style() const { return look_.style; }
  void setStyle(int v);
  // The fade, region and frame properties are GradientProperties'; an
  // unchanged Border or BorderColor does nothing at all.
  int fadeDoublePoint() const { return look_.fadeDoublePoint; }
  void setFadeDoublePoint(int v);  // kept within 10..90
  bool makeRegionLines() const { return look_.makeRegionLines; }
  void setMakeRegionLines(bool v);
  bool statusBar() const { return look_.statusBar; }
  void setStatusBar(bool v);  // only kept while aligned to the bottom
  const std::string& text() const { return look_.text; }
  void setText(const std::string& v);
  skin::Colour textColor() const { return look_.textColor; }
  void setTextColor(skin::Colour v);
  int textAlign() const { return look_.textAlign; }
  void setTextAlign(int v);
  int textFromTop() const { return look_.textFromTop; }
  void setTextFromTop(int v);
  int textFromEdge() const { return look_.textFromEdge; }
  void setTextFromEdge(int v);
  bool shadow() const { return look_.shadow; }
  void setShadow(bool v);  // grows or shrinks the panel by the shadow width
  int shadowSize() const { return look_.shadowSize; }
  void setShadowSize(int v);
  int shadowPressure() const { return look_.shadowPressure; }
  void setShadowPressure(int v);  // kept within 1..10
  bool enabled() const { return look_.enabled; }
  void setEnabled(bool v);
  const skin::Font& font() const { return look_.font; }
  void setFont(const skin::Font& v);
  int mousePointer() const { return mousePointer_; }
  void setMousePointer(int v);

  Align align() const { return align_; }
  void setAlign(Align align);

  // A designer repaints on every property change; at run time most
  // properties show at the next paint.
  void setDesignMode(bool on) { designMode_ = on; }

  // Paints now.
  void Refresh();
  // Runs the resize routine 50 ms from now (once).
  void Refreshing();
  // Replaces the thin lines (positions along the panel); no repaint.
  void Lines(const std::vector<int>& positions, skin::Colour colour, int alpha, bool vertical);

  // The paint size (without the shadow).
  int paintW() const { return paintW_; }
  int paintH() const { return paintH_; }

  void ReadProperties(const skin::PropertyBag& bag);
  void WriteProperties(skin::PropertyBag& bag) const;
  // The description a designer shows for a property ("" when it has none).
  static const char* Description(const std::string& property);

  // Events (button and shift as masks: 1 left, 2 right, 4 middle; 1 shift,
  // 2 control, 4 alt; x and y in pixels).
  sigc::signal<void>& signal_click() { return click_; }
  sigc::signal<void>& signal_dbl_click() { return dblClick_; }
  sigc::signal<void, int, int, double, double>& signal_mouse_down() { return mouseDown_; }
  sigc::signal<void, int, int, double, double>& signal_mouse_move() { return mouseMove_; }
  sigc::signal<void, int, int, double, double>& signal_mouse_up() { return mouseUp_; }
  sigc::signal<void>& signal_resize() { return resize_; }
  // A property changed (its persisted name).
  sigc::signal<void, std::string>& signal_property_changed() { return propertyChanged_; }

  // SkinContainer
  ContainerKind containerKind() const override { return ContainerKind::Panel; }
  const skin::Image* containerPicture() const override { return &picture(); }
  Gtk::Widget& containerWidget() override { return *this; }

  // The colour under the panel where its container has no picture.
  void setGround(skin::Colour colour) { ground_ = colour; }

  // A panel (the status bar's is a status bar), named by its text.
  std::string accessibleName() const override;

 protected:
  void onPaintSizeChanged(int width, int height) override;
  void onScaleChanged() override { paint(); }
  AtkRole ownAccessibleRole() const override;
  // An aligned panel asks for no width of its own: the window gives it its.
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  bool on_button_press_event(GdkEventButton* event) override;
  bool on_button_release_event(GdkEventButton* event) override;
  bool on_motion_notify_event(GdkEventMotion* event) override;
  void on_hierarchy_changed(Gtk::Widget* previous) override;
  void gradientChanged(GradientProperty property, bool isNew) override;

 private:
  void paint();
  void resizeRoutine();
  void changed(const char* name);
  void designRepaint();
  // Stores a property that shows at the next paint (at once in a designer).
  template <class T, class V>
  void store(T& field, const V& value, const char* name);
  bool gripActive();
  void watchSurroundings();

  std::string name_;
  skin::ShadeBoxLines lines_;
  int mousePointer_ = 0;
  Align align_ = AlignNone;
  bool designMode_ = false;
  int paintW_ = 0;
  int paintH_ = 0;
  skin::Colour ground_ = skin::kSysButtonFace;
  skin::Timer refreshTimer_;
  bool dragging_ = false;
  int dragOffsetX_ = 0;
  int dragOffsetY_ = 0;
  bool pressed_ = false;
  sigc::connection containerWatch_;
  sigc::connection windowWatch_;

  sigc::signal<void> click_, dblClick_, resize_;
  sigc::signal<void, int, int, double, double> mouseDown_, mouseMove_, mouseUp_;
  sigc::signal<void, std::string> propertyChanged_;
};

}  // namespace vindel::controls
