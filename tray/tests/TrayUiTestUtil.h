#pragma once

// Shared by the tray tool's tests under a display.

#include <gdk/gdk.h>
#include <glibmm/main.h>
#include <gtkmm/main.h>
#include <gtkmm/widget.h>

namespace vindel::tray::testing {

// Runs the main loop long enough for the frame clock to paint.
inline void settle(int ms = 60) {
  bool done = false;
  Glib::signal_timeout().connect_once([&done] { done = true; }, ms);
  while (!done) Gtk::Main::iteration(true);
}

// A button event on a GDK window, as the toolkit delivers it.
inline GdkEvent* newButtonEvent(GdkWindow* window, GdkEventType type, guint button, double x,
                                double y) {
  GdkEvent* ev = gdk_event_new(type);
  ev->button.window = GDK_WINDOW(g_object_ref(window));
  ev->button.button = button;
  ev->button.x = x;
  ev->button.y = y;
  ev->button.time = GDK_CURRENT_TIME;
  gdk_event_set_device(
      ev, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window))));
  return ev;
}

// A press and a release of a mouse button at (x, y) of the widget.
inline void click(Gtk::Widget& widget, double x, double y, guint button = 1) {
  GdkWindow* window = widget.get_window()->gobj();
  for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* ev = newButtonEvent(window, type, button, x, y);
    gtk_main_do_event(ev);
    gdk_event_free(ev);
  }
}

}  // namespace vindel::tray::testing
