#pragma once

#include <gtkmm/fixed.h>

#include <functional>
#include <map>

namespace vindel {

// A window's client area with its controls at pixel places and sizes, as
// forms lay them out. Children get exactly the rectangle they were placed at,
// whatever they ask for, and the area itself asks for no minimum size, so a
// window can be made smaller than its contents. A resize rule may move
// controls whenever the area's size changes.
class FormLayout : public Gtk::Fixed {
 public:
  FormLayout();

  void place(Gtk::Widget& child, int x, int y, int width, int height);
  void move(Gtk::Widget& child, int x, int y);
  void resize(Gtk::Widget& child, int width, int height);
  Gdk::Rectangle placeOf(Gtk::Widget& child) const;

  // Runs with the new client size before the children are placed.
  void setResizeRule(std::function<void(int width, int height)> rule) { rule_ = std::move(rule); }

  // A solid background, drawn under the children (RGB, 0..255).
  void setBackground(int red, int green, int blue);

 protected:
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void get_preferred_height_vfunc(int& minimum, int& natural) const override;
  void on_size_allocate(Gtk::Allocation& allocation) override;
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  std::map<Gtk::Widget*, Gdk::Rectangle> places_;
  std::function<void(int, int)> rule_;
  bool hasBackground_ = false;
  double red_ = 0, green_ = 0, blue_ = 0;
};

}  // namespace vindel
