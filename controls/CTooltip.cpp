/*
 * Implements a popup tooltip bound to one parent widget. TTCreate makes the popup window, hooks
 * the parent's enter, leave, motion, press and unrealize signals, and lays out and paints the tip.
 * Pointer activity restarts delayTimer_; when it fires, onDelay shows the tip near the pointer
 * through showAt. visibleTimer_ later hides it and sets popped_, so it stays hidden until the
 * pointer leaves and enters again. The setters store look values and rebuild only while a window
 * exists; TTDestroy undoes everything TTCreate set up.
 */
#include "controls/CTooltip.h"

#include <atkmm/object.h>
#include <gdkmm/display.h>
#include <gdkmm/monitor.h>
#include <gdkmm/seat.h>
#include <gdkmm/window.h>

#include <algorithm>

#include "controls/GlibClock.h"

namespace vindel::controls {
namespace {

// Counts tooltip windows that exist across all instances; TTCreate raises it and TTDestroy lowers
// it only when a window existed.
int g_liveWindows = 0;

// How far below the pointer a tip appears (the pointer's own height).
constexpr int kBelowPointer = 20;

}  // namespace

CTooltip::CTooltip(skin::Clock* clock) : clock_(clock), delayTimer_(clock), visibleTimer_(clock) {
  InstallSkinPlatform();
  // With no clock given, both timers use the default clock, and onDelay also falls back to it for
  // the pointer position.
  if (!clock_) {
    delayTimer_.setClock(&skin::DefaultClock());
    visibleTimer_.setClock(&skin::DefaultClock());
  }
}

CTooltip::~CTooltip() { TTDestroy(); }

int CTooltip::liveWindows() { return g_liveWindows; }

bool CTooltip::shown() const { return window_ && window_->get_visible(); }

skin::TooltipLook CTooltip::look() const {
  skin::TooltipLook l;
  l.style = style_;
  l.icon = icon_;
  l.title = title_;
  l.text = text_;
  l.foreColor = fore_;
  l.backColor = back_;
  return l;
}

int CTooltip::TTCreate(Gtk::Widget& parent) {
  // Destroying first keeps a second TTCreate from doubling the parent connections or the
  // live-window count.
  TTDestroy();
  parent_ = &parent;
  window_ = std::make_unique<Gtk::Window>(Gtk::WINDOW_POPUP);
  ++g_liveWindows;
  window_->set_type_hint(Gdk::WINDOW_TYPE_HINT_TOOLTIP);
  window_->set_app_paintable(true);
  // The handler runs before the default one, and onDraw returns true, which ends the draw.
  window_->signal_draw().connect(sigc::mem_fun(*this, &CTooltip::onDraw), false);
  parent.add_events(Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK | Gdk::POINTER_MOTION_MASK |
                    Gdk::BUTTON_PRESS_MASK);
  connections_.push_back(parent.signal_enter_notify_event().connect([this](GdkEventCrossing*) {
    onEnter();
    return false;
  }));
  connections_.push_back(parent.signal_leave_notify_event().connect([this](GdkEventCrossing*) {
    onLeave();
    return false;
  }));
  connections_.push_back(parent.signal_motion_notify_event().connect([this](GdkEventMotion*) {
    onMotion();
    return false;
  }));
  // A press hides the tip and sets popped_, so motion cannot restart the delay until the pointer
  // leaves and enters again.
  connections_.push_back(parent.signal_button_press_event().connect([this](GdkEventButton*) {
    hide();
    popped_ = true;
    return false;
  }));
  // The parent may go first: the tooltip goes with it.
  connections_.push_back(parent.signal_unrealize().connect([this] { TTDestroy(); }));
  rebuild();
  // A tooltip made while the pointer already rests on its parent counts
  // from now.
  if (parent.get_realized()) {
    int x = 0, y = 0;
    Gdk::ModifierType mask;
    auto display = parent.get_display();
    auto pointer = display->get_default_seat()->get_pointer();
    auto window = parent.get_window();
    if (window && pointer) {
      // The position is in the parent's window coordinates and is tested against its allocated
      // size.
      window->get_device_position(pointer, x, y, mask);
      if (x >= 0 && y >= 0 && x < parent.get_allocated_width() &&
          y < parent.get_allocated_height()) {
        onEnter();
      }
    }
  }
  return 0;
}

void CTooltip::TTDestroy() {
  // The guard makes repeated calls no-ops, so the counter drops once per window.
  if (!window_) return;
  for (auto& c : connections_) c.disconnect();
  connections_.clear();
  delayTimer_.stop();
  visibleTimer_.stop();
  window_->hide();
  window_.reset();
  --g_liveWindows;
  parent_ = nullptr;
  popped_ = false;
  inside_ = false;
}

void CTooltip::setTTIcon(int vData) {
  icon_ = vData;
  if (window_) rebuild();
}

void CTooltip::setTTTitle(const std::string& vData) {
  title_ = vData;
  if (window_) rebuild();
}

void CTooltip::setTTTipText(const std::string& vData) {
  text_ = vData;
  if (window_) rebuild();
}

void CTooltip::setTTForeColor(skin::Colour vData) {
  fore_ = vData;
  if (window_) rebuild();
}

void CTooltip::setTTBackColor(skin::Colour vData) {
  back_ = vData;
  if (window_) rebuild();
}

void CTooltip::rebuild() {
  if (!window_) return;
  // The stem direction that showAt chose last is kept.
  shape_ = skin::LayoutTooltip(look(), shape_.stemUp);
  // Painted at the screen's scale, so its text is as sharp as the desktop's.
  const int scale = std::max(1, window_->get_scale_factor());
  if (picture_.scale() != scale) picture_ = skin::Image(0, 0, scale);
  skin::PaintTooltip(picture_, look(), shape_);
  // A screen reader reads the tip as one: its title, then its text.
  auto accessible = window_->get_accessible();
  accessible->set_role(Atk::ROLE_TOOL_TIP);
  // For title "Save" and text "Writes the file", the name is "Save: Writes the file".
  accessible->set_name(title_.empty() ? text_ : title_ + ": " + text_);
  window_->set_size_request(shape_.width, shape_.height);
  window_->resize(shape_.width, shape_.height);
  window_->shape_combine_region(shape_.region.toCairo());
  window_->queue_draw();
}

void CTooltip::onEnter() {
  inside_ = true;
  popped_ = false;
  // The delay starts only if the tip is not already showing.
  if (!shown()) delayTimer_.start(delayMs_, false, [this] { onDelay(); });
}

void CTooltip::onMotion() {
  if (!inside_) onEnter();
  // The pointer must rest for the delay before the tip shows.
  if (!shown() && !popped_) delayTimer_.start(delayMs_, false, [this] { onDelay(); });
}

void CTooltip::onLeave() {
  inside_ = false;
  popped_ = false;
  // Leaving cancels a pending delay, and hide also stops the visible timer.
  delayTimer_.stop();
  hide();
}

void CTooltip::onDelay() {
  // This ignores a delay that fires after destruction, after leaving, or after popping.
  if (!window_ || !inside_ || popped_) return;
  // A tip with neither text nor title shows nothing.
  if (text_.empty() && title_.empty()) return;
  skin::Clock& clock = clock_ ? *clock_ : skin::DefaultClock();
  skin::Point p = clock.pointerPosition();
  showAt(p.x, p.y);
}

void CTooltip::showAt(int screenX, int screenY) {
  if (!window_) return;
  // Below the pointer (or centred below the parent), above it when the
  // screen ends first.
  int anchorX = screenX, anchorY = screenY + kBelowPointer;
  // The anchor becomes the middle of the parent's bottom edge on screen; a parent with its own
  // window has its allocation offset zeroed, because its origin is already that window's.
  if (centred_ && parent_ && parent_->get_window()) {
    int ox = 0, oy = 0;
    parent_->get_window()->get_origin(ox, oy);
    auto a = parent_->get_allocation();
    if (parent_->get_has_window()) {
      a.set_x(0);
      a.set_y(0);
    }
    anchorX = ox + a.get_x() + a.get_width() / 2;
    anchorY = oy + a.get_y() + a.get_height();
  }
  // Without a display or monitor, a 16384-pixel square stands in as the screen.
  Gdk::Rectangle screen(0, 0, 1 << 14, 1 << 14);
  if (auto display = Gdk::Display::get_default()) {
    if (auto monitor = display->get_monitor_at_point(screenX, screenY))
      monitor->get_geometry(screen);
  }
  bool up = true;
  skin::TooltipShape below = skin::LayoutTooltip(look(), true);
  // The tip is laid out below first. If anchorY is 1060, the tip is 40 high, and the screen bottom
  // is 1080, then 1100 exceeds 1080, so it goes above the pointer.
  if (anchorY + below.height > screen.get_y() + screen.get_height()) up = false;
  shape_.stemUp = up;
  rebuild();
  int x = anchorX - shape_.anchor.x;
  int y = up ? anchorY - shape_.anchor.y : screenY - 2 - shape_.anchor.y;
  // When centred, every style except 1 centres the tip on the anchor instead of aligning the stem.
  if (centred_ && style_ != 1) x = anchorX - shape_.width / 2;
  // This keeps the tip on its monitor horizontally. With a 1920-wide screen, a 200-wide tip and x
  // = 1800, x becomes 1720; the max keeps the upper bound from falling below the lower one when
  // the tip is wider than the screen.
  x = std::clamp(x, screen.get_x(),
                 std::max(screen.get_x(), screen.get_x() + screen.get_width() - shape_.width));
  window_->move(x, y);
  window_->show();
  // Once shown, the tip hides after visibleMs_ and will not reshow until the pointer re-enters.
  visibleTimer_.start(visibleMs_, false, [this] {
    hide();
    popped_ = true;
  });
}

void CTooltip::hide() {
  visibleTimer_.stop();
  if (window_) window_->hide();
}

bool CTooltip::onDraw(const Cairo::RefPtr<Cairo::Context>& cr) {
  picture_.flush();
  // SOURCE replaces the window's pixels, alpha included, instead of blending onto them.
  cr->set_operator(Cairo::OPERATOR_SOURCE);
  cr->set_source(picture_.surface(), 0, 0);
  cr->paint();
  return true;
}

}  // namespace vindel::controls
