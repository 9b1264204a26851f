/*
 * Places each child at a stored pixel rectangle instead of letting GTK size it. place, move and
 * resize only record rectangles in places_ and queue a resize. on_size_allocate then runs the
 * resize rule, which may change those rectangles, and hands each visible child its rectangle.
 */
#include "controls/FormLayout.h"

namespace vindel {

// With no GDK window of its own, the area allocates its children in the parent window's
// coordinates, so on_size_allocate adds the area's own position to each rectangle.
FormLayout::FormLayout() { set_has_window(false); }

void FormLayout::place(Gtk::Widget& child, int x, int y, int width, int height) {
  places_[&child] = Gdk::Rectangle(x, y, width, height);
  // Only a child without a parent is added, so placing a child again just updates its rectangle.
  if (!child.get_parent()) put(child, x, y);
  queue_resize();
}

void FormLayout::move(Gtk::Widget& child, int x, int y) {
  // For a child never placed, operator[] first adds an empty rectangle; resize does the same.
  auto& r = places_[&child];
  if (r.get_x() == x && r.get_y() == y) return;
  r.set_x(x);
  r.set_y(y);
  queue_resize();
}

void FormLayout::resize(Gtk::Widget& child, int width, int height) {
  auto& r = places_[&child];
  if (r.get_width() == width && r.get_height() == height) return;
  r.set_width(width);
  r.set_height(height);
  queue_resize();
}

Gdk::Rectangle FormLayout::placeOf(Gtk::Widget& child) const {
  auto it = places_.find(&child);
  return it == places_.end() ? Gdk::Rectangle() : it->second;
}

void FormLayout::setBackground(int red, int green, int blue) {
  hasBackground_ = true;
  // Cairo takes components from 0 to 1, so 255 gives 1.0 and 128 about 0.5.
  red_ = red / 255.0;
  green_ = green / 255.0;
  blue_ = blue / 255.0;
  queue_draw();
}

void FormLayout::get_preferred_width_vfunc(int& minimum, int& natural) const {
  // A minimum of 1 lets a window shrink below its controls.
  minimum = natural = 1;
}

void FormLayout::get_preferred_height_vfunc(int& minimum, int& natural) const {
  minimum = natural = 1;
}

void FormLayout::on_size_allocate(Gtk::Allocation& allocation) {
  set_allocation(allocation);
  if (rule_) rule_(allocation.get_width(), allocation.get_height());
  for (auto* child : get_children()) {
    if (!child->get_visible()) continue;
    auto it = places_.find(child);
    // A child with no stored place gets 1×1 at the origin, and zero sizes are raised to 1 below.
    Gdk::Rectangle r = it == places_.end() ? Gdk::Rectangle(0, 0, 1, 1) : it->second;
    // Children ask GTK for their size first, as GTK expects before allocation.
    int minW = 0, natW = 0, minH = 0, natH = 0;
    child->get_preferred_width(minW, natW);
    child->get_preferred_height(minH, natH);
    Gtk::Allocation a(allocation.get_x() + r.get_x(), allocation.get_y() + r.get_y(),
                      std::max(1, r.get_width()), std::max(1, r.get_height()));
    child->size_allocate(a);
  }
}

bool FormLayout::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  if (hasBackground_) {
    cr->set_source_rgb(red_, green_, blue_);
    cr->paint();
  }
  return Gtk::Fixed::on_draw(cr);
}

}  // namespace vindel
