#pragma once

#include <glibmm/main.h>
#include <gtkmm/main.h>

#include <chrono>
#include <functional>

namespace vindel::testing {

// Lets GTK handle everything that is pending.
inline void drainEvents() {
  while (Gtk::Main::events_pending()) Gtk::Main::iteration(false);
}

// Runs the main loop until the condition holds or the time is up.
inline bool runUntil(const std::function<bool()>& done, int milliseconds = 5000) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Gtk::Main::iteration(false);
    if (!Gtk::Main::events_pending()) g_usleep(1000);
  }
  return true;
}

}  // namespace vindel::testing

#include <gdk/gdk.h>
#include <gtkmm/widget.h>
#include <gtkmm/window.h>

namespace vindel::testing {

// A left click delivered to the widget's window at (x, y), as the pointer
// would deliver it.
inline void clickAt(Gtk::Widget& widget, double x, double y) {
  GdkWindow* window = gtk_widget_get_window(widget.gobj());
  GdkDisplay* display = gdk_window_get_display(window);
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
  for (GdkEventType type : {GDK_MOTION_NOTIFY, GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    if (type == GDK_MOTION_NOTIFY) {
      event->motion.window = GDK_WINDOW(g_object_ref(window));
      event->motion.x = x;
      event->motion.y = y;
      event->motion.time = GDK_CURRENT_TIME;
    } else {
      event->button.window = GDK_WINDOW(g_object_ref(window));
      event->button.button = 1;
      event->button.x = x;
      event->button.y = y;
      event->button.time = GDK_CURRENT_TIME;
      if (type == GDK_BUTTON_RELEASE) event->button.state = GDK_BUTTON1_MASK;
    }
    gdk_event_set_device(event, pointer);
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
}

// A key pressed and released in the window (its hardware code set, as
// access keys are looked up by it).
inline void pressKey(Gtk::Window& window, guint keyval, guint state = 0) {
  GdkWindow* win = window.get_window()->gobj();
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* ev = gdk_event_new(type);
    ev->key.window = GDK_WINDOW(g_object_ref(win));
    ev->key.keyval = keyval;
    ev->key.state = state;
    GdkKeymapKey* keys = nullptr;
    gint n = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_window_get_display(win)),
                                          keyval, &keys, &n) &&
        n > 0) {
      ev->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
      ev->key.group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    ev->key.time = GDK_CURRENT_TIME;
    gdk_event_set_device(
        ev, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_window_get_display(win))));
    gtk_main_do_event(ev);
    gdk_event_free(ev);
  }
}

}  // namespace vindel::testing
