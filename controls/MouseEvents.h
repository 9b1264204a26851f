#pragma once

// The toolkit's mouse events as the controls' events give them: buttons as
// 1 left, 2 right, 4 middle; shift as 1 Shift, 2 Ctrl, 4 Alt.

#include <gdk/gdk.h>
#include <gtkmm/widget.h>

namespace vindel::controls {

// The button a press or release is about.
inline int ButtonOfGdk(guint button) {
  switch (button) {
    case 1:
      return 1;
    case 2:
      return 4;
    case 3:
      return 2;
    default:
      return 0;
  }
}

// The buttons held down while the pointer moves.
inline int ButtonsHeld(guint state) {
  return ((state & GDK_BUTTON1_MASK) ? 1 : 0) | ((state & GDK_BUTTON3_MASK) ? 2 : 0) |
         ((state & GDK_BUTTON2_MASK) ? 4 : 0);
}

inline int ShiftOfGdk(guint state) {
  return ((state & GDK_SHIFT_MASK) ? 1 : 0) | ((state & GDK_CONTROL_MASK) ? 2 : 0) |
         ((state & GDK_MOD1_MASK) ? 4 : 0);
}

// A release over the widget itself, which makes a press on it a click.
inline bool ReleasedInside(const Gtk::Widget& widget, const GdkEventButton& event) {
  return event.x >= 0 && event.y >= 0 && event.x < widget.get_allocated_width() &&
         event.y < widget.get_allocated_height();
}

}  // namespace vindel::controls
