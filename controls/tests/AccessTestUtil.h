#pragma once

// What the keyboard and accessibility tests share: keys and pointer
// crossings delivered as the toolkit delivers them, the focus chain a window
// walks with Tab, and the ATK tree as assistive technologies read it.

#include <atk/atk.h>
#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <gtkmm/window.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "testing/GtkTestUtil.h"

namespace vindel::testing {

// The pointer arriving over the widget at (x, y) without moving further
// (GDK_ENTER_NOTIFY), or its left button going down or up there.
inline void pointerAt(Gtk::Widget& widget, GdkEventType type, double x, double y) {
  GdkWindow* win = widget.get_window()->gobj();
  GdkEvent* ev = gdk_event_new(type);
  if (type == GDK_ENTER_NOTIFY) {
    ev->crossing.window = GDK_WINDOW(g_object_ref(win));
    ev->crossing.x = x;
    ev->crossing.y = y;
    ev->crossing.mode = GDK_CROSSING_NORMAL;
    ev->crossing.detail = GDK_NOTIFY_NONLINEAR;
    ev->crossing.time = GDK_CURRENT_TIME;
  } else {
    ev->button.window = GDK_WINDOW(g_object_ref(win));
    ev->button.x = x;
    ev->button.y = y;
    ev->button.button = 1;
    ev->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    ev->button.time = GDK_CURRENT_TIME;
  }
  gdk_event_set_device(
      ev, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(win))));
  gtk_main_do_event(ev);
  gdk_event_free(ev);
}

// The window gets the desktop's keyboard focus, as it does when the user
// brings it to the front: only then do its widgets hold the focus itself.
inline void focusWindow(Gtk::Window& window) {
  GdkWindow* win = window.get_window()->gobj();
  GdkEvent* ev = gdk_event_new(GDK_FOCUS_CHANGE);
  ev->focus_change.window = GDK_WINDOW(g_object_ref(win));
  ev->focus_change.send_event = TRUE;
  ev->focus_change.in = TRUE;
  gdk_event_set_device(
      ev, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_window_get_display(win))));
  gtk_main_do_event(ev);
  gdk_event_free(ev);
  drainEvents();
}

// What an assistive technology reads of one object.
struct AccessibleNode {
  AtkObject* object = nullptr;
  std::string role;
  std::string name;
  std::string description;
  std::set<AtkStateType> states;
  std::vector<std::string> actions;
  bool has(AtkStateType s) const { return states.count(s) > 0; }
};

inline AccessibleNode readAccessible(AtkObject* object) {
  AccessibleNode node;
  node.object = object;
  node.role = atk_role_get_name(atk_object_get_role(object));
  const char* name = atk_object_get_name(object);
  node.name = name ? name : "";
  const char* description = atk_object_get_description(object);
  node.description = description ? description : "";
  AtkStateSet* states = atk_object_ref_state_set(object);
  for (int s = ATK_STATE_INVALID; s < ATK_STATE_LAST_DEFINED; ++s)
    if (atk_state_set_contains_state(states, static_cast<AtkStateType>(s)))
      node.states.insert(static_cast<AtkStateType>(s));
  g_object_unref(states);
  if (ATK_IS_ACTION(object)) {
    AtkAction* action = ATK_ACTION(object);
    for (int i = 0; i < atk_action_get_n_actions(action); ++i) {
      const char* actionName = atk_action_get_name(action, i);
      node.actions.push_back(actionName ? actionName : "");
    }
  }
  return node;
}

// Every object below `root` (and root itself) that is showing, depth first
// in the order a screen reader goes through them.
inline std::vector<AccessibleNode> accessibleTree(AtkObject* root) {
  std::vector<AccessibleNode> out;
  std::function<void(AtkObject*)> walk = [&](AtkObject* object) {
    AccessibleNode node = readAccessible(object);
    if (!node.has(ATK_STATE_SHOWING) && node.role != "frame" && node.role != "dialog") return;
    out.push_back(node);
    for (int i = 0; i < atk_object_get_n_accessible_children(object); ++i) {
      AtkObject* child = atk_object_ref_accessible_child(object, i);
      if (!child) continue;
      walk(child);
      g_object_unref(child);
    }
  };
  walk(root);
  return out;
}

inline const AccessibleNode* findAccessible(const std::vector<AccessibleNode>& tree,
                                            const std::string& role, const std::string& name) {
  for (const AccessibleNode& node : tree)
    if (node.role == role && node.name == name) return &node;
  return nullptr;
}

// The accessible names of the widgets that hold the focus as Tab is pressed
// `count` times from wherever the focus is now.
inline std::vector<std::string> tabWalk(Gtk::Window& window, int count, bool backwards = false) {
  focusWindow(window);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    pressKey(window, backwards ? GDK_KEY_ISO_Left_Tab : GDK_KEY_Tab,
             backwards ? GDK_SHIFT_MASK : 0);
    drainEvents();
    Gtk::Widget* focus = window.get_focus();
    if (!focus) {
      names.push_back("<none>");
      continue;
    }
    const char* name = atk_object_get_name(focus->get_accessible()->gobj());
    names.push_back(name && *name
                        ? name
                        : atk_role_get_name(atk_object_get_role(focus->get_accessible()->gobj())));
  }
  return names;
}

}  // namespace vindel::testing
