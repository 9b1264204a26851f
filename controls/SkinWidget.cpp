/*
 * Implements the skinned widget base and its helpers, which find a child's place in its nearest
 * SkinContainer and copy the container picture beneath it. SkinWidget gives its Gtk::Fixed a
 * window of its own and paints its persistent picture, clipped to an optional region, before its
 * children. It reports size and position changes from allocation and keeps a lazily made ATK
 * object in step with its name, role and states. A pointer shape or region set before realization
 * is kept and applied in on_realize.
 */
#include "controls/SkinWidget.h"

#include <atkmm/object.h>
#include <gdkmm/cursor.h>
#include <gdkmm/window.h>
#include <gtkmm/main.h>

#include <algorithm>

#include "controls/GlibClock.h"

namespace vindel::controls {

// Starts at the parent, so a widget that is itself a SkinContainer finds the one around it, not
// itself.
SkinContainer* FindSkinContainer(Gtk::Widget& widget) {
  for (Gtk::Widget* w = widget.get_parent(); w; w = w->get_parent()) {
    if (auto* c = dynamic_cast<SkinContainer*>(w)) return c;
  }
  return nullptr;
}

// Measures against the container's widget when there is one, else against the direct parent; no
// parent or a failed translation gives a default point.
skin::Point PositionInContainer(Gtk::Widget& widget) {
  Gtk::Widget* target = widget.get_parent();
  if (SkinContainer* c = FindSkinContainer(widget)) target = &c->containerWidget();
  if (!target) return {};
  int x = 0, y = 0;
  if (widget.translate_coordinates(*target, 0, 0, x, y)) return {x, y};
  return {};
}

// A widget at (12, 30) asking for 80 x 24 gets the container's pixels from (12, 30) to (92, 54)
// onto (0, 0) of out. An empty picture counts as none.
bool CopyContainerBackground(Gtk::Widget& widget, skin::Image& out, int width, int height) {
  SkinContainer* container = FindSkinContainer(widget);
  if (!container) return false;
  const skin::Image* picture = container->containerPicture();
  if (!picture || picture->empty()) return false;
  skin::Point at = PositionInContainer(widget);
  out.copyFrom(*picture, at.x, at.y, width, height, 0, 0);
  return true;
}

void PumpPendingEvents() {
  // Bounded, so a stream of events cannot keep the caller here for ever.
  for (int i = 0; i < 1000 && Gtk::Main::events_pending(); ++i) Gtk::Main::iteration(false);
}

std::string PointerShapeName(int mousePointer) {
  switch (mousePointer) {
    case 1:
      return "default";
    case 2:
      return "crosshair";
    case 3:
      return "text";
    case 4:
      return "default";
    case 5:
      return "move";
    case 6:
      return "nesw-resize";
    case 7:
      return "ns-resize";
    case 8:
      return "nwse-resize";
    case 9:
      return "ew-resize";
    case 10:
      return "n-resize";
    case 11:
      return "wait";
    case 12:
      return "not-allowed";
    case 13:
      return "progress";
    case 14:
      return "help";
    case 15:
      return "all-scroll";
    default:
      return {};
  }
}

bool WindowIsNormal(Gtk::Widget& widget) {
  auto* top = widget.get_toplevel();
  auto window = top ? top->get_window() : Glib::RefPtr<Gdk::Window>();
  if (!window) return true;
  auto state = window->get_state();
  return (state & (Gdk::WINDOW_STATE_ICONIFIED | Gdk::WINDOW_STATE_MAXIMIZED |
                   Gdk::WINDOW_STATE_FULLSCREEN)) == 0;
}

// The window of its own is what the shape regions, cursors and added event masks act on. A change
// of scale factor reaches onScaleChanged so subclasses can remake their pictures.
SkinWidget::SkinWidget() {
  InstallSkinPlatform();
  set_has_window(true);
  add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK |
             Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK | Gdk::KEY_PRESS_MASK |
             Gdk::KEY_RELEASE_MASK | Gdk::FOCUS_CHANGE_MASK);
  property_scale_factor().signal_changed().connect([this] { onScaleChanged(); });
}

SkinWidget::~SkinWidget() {
  if (accessible_) DetachSkinAccessible(accessible_->gobj());
}

int SkinWidget::pictureScale() const { return std::max(1, get_scale_factor()); }

void SkinWidget::setAccessibleName(const std::string& name) {
  accessibleName_ = name;
  syncAccessible();
}

void SkinWidget::setAccessibleRole(AtkRole role) {
  accessibleRole_ = role;
  syncAccessible();
}

AtkRole SkinWidget::accessibleRole() const {
  return accessibleRole_ ? *accessibleRole_ : ownAccessibleRole();
}

std::string SkinWidget::accessibleName() const { return accessibleName_; }

// In a toplevel 400 wide, a widget at x 410, or one 50 wide at x -50 (right edge at 0), is
// outside. An unrealized widget, the toplevel itself or a failed translation count as inside.
bool SkinWidget::outsideWindow() const {
  auto* self = const_cast<SkinWidget*>(this);  // gtkmm's coordinate query is not const
  Gtk::Widget* top = self->get_toplevel();
  if (!top || top == this || !get_realized()) return false;
  int x = 0, y = 0;
  if (!self->translate_coordinates(*top, 0, 0, x, y)) return false;
  return x >= top->get_allocated_width() || y >= top->get_allocated_height() ||
         x + get_allocated_width() <= 0 || y + get_allocated_height() <= 0;
}

// Made once, on the first request; the sync right after gives the new object its role, name and
// description before it is returned.
Glib::RefPtr<Atk::Object> SkinWidget::get_accessible_vfunc() {
  if (!accessible_) {
    accessible_ = Glib::wrap(CreateSkinAccessible(GTK_WIDGET(gobj()), *this, hasAccessibleValue()));
    syncAccessible();
  }
  return accessible_;
}

void SkinWidget::syncAccessible() {
  if (!accessible_) return;
  AtkObject* object = accessible_->gobj();
  atk_object_set_role(object, accessibleRole());
  // ATK keeps its own copies and tells the bridge only of real changes.
  const std::string name = accessibleName(), description = accessibleDescription();
  if (g_strcmp0(atk_object_get_name(object), name.c_str()) != 0)
    atk_object_set_name(object, name.c_str());
  if (g_strcmp0(atk_object_get_description(object), description.c_str()) != 0)
    atk_object_set_description(object, description.c_str());
}

void SkinWidget::announceValue() {
  if (!accessible_) return;
  const auto range = accessibleValue();
  if (!range) return;
  g_signal_emit_by_name(accessible_->gobj(), "value-changed", range->value, nullptr);
  g_object_notify(G_OBJECT(accessible_->gobj()), "accessible-value");
}

// Each state is remembered even without an ATK object, and only changes are sent. A state first
// reported off is stored silently; a later on and then off are both sent.
void SkinWidget::announceState(AtkStateType state, bool on) {
  auto it = announced_.find(state);
  if (it != announced_.end() && it->second == on) return;
  const bool known = it != announced_.end();
  announced_[state] = on;
  if (accessible_ && (known || on)) atk_object_notify_state_change(accessible_->gobj(), state, on);
}

void SkinWidget::setPicture(skin::Image picture) {
  picture_ = std::move(picture);
  showPicture();
}

void SkinWidget::showPicture() { queue_draw(); }

void SkinWidget::setRegion(std::optional<skin::Region> region) {
  if (region == region_) return;
  region_ = std::move(region);
  applyRegion();
  queue_draw();
  // Uncovered or newly covered parts of the container are redrawn too.
  if (auto* parent = get_parent()) parent->queue_draw();
}

// The same shape limits drawing and input, so clicks outside the region reach what lies beneath;
// with no region a null shape removes shaping. Before realization nothing is applied and
// on_realize calls this again.
void SkinWidget::applyRegion() {
  if (!get_realized()) return;
  Cairo::RefPtr<const Cairo::Region> shape;
  if (region_) shape = region_->toCairo();
  shape_combine_region(shape);
  input_shape_combine_region(shape);
}

void SkinWidget::setControlSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  queue_resize();
}

// While unrealized with an allocated width of 1 or less, the requested width_ is returned, so a
// control can paint at its own size before GTK allocates it.
int SkinWidget::paintWidth() const {
  return get_realized() || get_allocated_width() > 1 ? get_allocated_width() : width_;
}

int SkinWidget::paintHeight() const {
  return get_realized() || get_allocated_height() > 1 ? get_allocated_height() : height_;
}

// A size is requested when either dimension is 0 or more, and -1 leaves the other to GTK. A child
// already here is moved, any other is put.
void SkinWidget::place(Gtk::Widget& child, int x, int y, int width, int height) {
  if (width >= 0 || height >= 0) child.set_size_request(width, height);
  if (child.get_parent() == this) {
    move(child, x, y);
  } else {
    put(child, x, y);
  }
}

// Subtracts the window's screen origin from the clock's pointer position. Without a window it
// returns (-10000, -10000), far outside any control.
skin::Point SkinWidget::cursorInWidget() const {
  skin::Point p = clock().pointerPosition();
  auto window = get_window();
  if (!window) return {-10000, -10000};
  int ox = 0, oy = 0;
  window->get_origin(ox, oy);
  return {p.x - ox, p.y - oy};
}

void SkinWidget::setMouseIcon(std::optional<skin::Image> icon) {
  mouseIcon_ = std::move(icon);
  customPointer_ = false;
}

void SkinWidget::applyMousePointer(int mousePointer) {
  // Only 99 with a non-empty icon makes a picture cursor, hotspot (0, 0). customPointer_ stops
  // repeated 99 calls from rebuilding it, and the cleared name lets the next named shape apply
  // even if it matches the old one.
  if (mousePointer == 99 && mouseIcon_ && !mouseIcon_->empty()) {
    if (customPointer_) return;
    customPointer_ = true;
    pointerShape_.clear();
    if (auto window = get_window()) {
      mouseIcon_->flush();
      window->set_cursor(Gdk::Cursor::create(get_display(), mouseIcon_->surface(), 0, 0));
    }
    return;
  }
  setPointerShape(PointerShapeName(mousePointer));
}

// An equal name is skipped only while no picture cursor is shown. The name is kept even without a
// window, for on_realize to apply.
void SkinWidget::setPointerShape(const std::string& name) {
  if (name == pointerShape_ && !customPointer_) return;
  customPointer_ = false;
  pointerShape_ = name;
  auto window = get_window();
  if (!window) return;
  if (name.empty()) {
    window->set_cursor();
  } else {
    window->set_cursor(Gdk::Cursor::create(get_display(), name));
  }
}

// Saving and restoring around the clip keeps the region from clipping the children that Gtk::Fixed
// draws afterwards.
bool SkinWidget::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  cr->save();
  if (region_) {
    region_->appendPath(cr);
    cr->clip();
  }
  picture_.flush();
  cr->set_source(picture_.surface(), 0, 0);
  cr->paint();
  cr->restore();
  return Gtk::Fixed::on_draw(cr);
}

// The last values start at -1, so the first allocation always counts as a size change. Going from
// (0, 0) 80 x 24 to (10, 0) 80 x 24 is a move and runs only onPlaceChanged.
void SkinWidget::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Fixed::on_size_allocate(allocation);
  int w = allocation.get_width(), h = allocation.get_height();
  const bool moved = allocation.get_x() != lastX_ || allocation.get_y() != lastY_;
  lastX_ = allocation.get_x();
  lastY_ = allocation.get_y();
  if (w != lastWidth_ || h != lastHeight_) {
    lastWidth_ = w;
    lastHeight_ = h;
    onPaintSizeChanged(w, h);
    resized_.emit(w, h);
  } else if (moved) {
    onPlaceChanged();
  }
}

// The stored name is cleared first because setPointerShape skips a name equal to it; a shape
// chosen before a window existed is applied here.
void SkinWidget::on_realize() {
  Gtk::Fixed::on_realize();
  applyRegion();
  if (!pointerShape_.empty()) {
    std::string shape = pointerShape_;
    pointerShape_.clear();
    setPointerShape(shape);
  }
}

void SkinWidget::get_preferred_width_vfunc(int& minimum, int& natural) const {
  minimum = natural = width_;
}

void SkinWidget::get_preferred_height_vfunc(int& minimum, int& natural) const {
  minimum = natural = height_;
}

}  // namespace vindel::controls
