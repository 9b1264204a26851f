// F12 and "Inspiser element" open the engine's developer tools for the page,
// in a window of their own; closing them leaves the browser window as it was.
#include "browser/tests/RealEngineWindows.h"

namespace vindel {
namespace {

// The key press goes straight to gtk_main_do_event, so no window system round trip is involved,
// and it is handled before press returns.
void press(Gtk::Window& window, guint key, GdkModifierType state = GdkModifierType(0)) {
  GdkWindow* target = window.get_window()->gobj();
  GdkDisplay* display = gdk_window_get_display(target);
  GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
  // The window is referenced because gdk_event_free releases the event's window.
  event->key.window = GDK_WINDOW(g_object_ref(target));
  event->key.keyval = key;
  event->key.state = state;
  event->key.time = GDK_CURRENT_TIME;
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  // The hardware keycode comes from the first keymap entry for the keyval, and stays zero if there
  // is none.
  if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), key, &keys, &count) &&
      count > 0)
    event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
  g_free(keys);
  // The event is given the default seat's keyboard as its source device.
  gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
  gtk_main_do_event(event);
  gdk_event_free(event);
}

class DeveloperTools : public testing::RealEngineWindows {
 protected:
  WebKitWebInspector* inspector(frmBrowser& w) {
    // dynamic_cast on a reference throws if the browser's view is not a WebKitView.
    return webkit_web_view_get_inspector(dynamic_cast<WebKitView&>(w.brwWebBrowser()).engineView());
  }
  // The window the developer tools are shown in, once they are.
  GtkWidget* toolsWindow(frmBrowser& w) {
    GtkWidget* found = nullptr;
    // Polls until the inspector has a web view whose toplevel is visible; found stays nullptr if
    // that never happens within the limit.
    testing::runUntil(
        [&] {
          WebKitWebViewBase* tools = webkit_web_inspector_get_web_view(inspector(w));
          GtkWidget* top = tools ? gtk_widget_get_toplevel(GTK_WIDGET(tools)) : nullptr;
          found = top && gtk_widget_get_visible(top) ? top : nullptr;
          return found != nullptr;
        },
        30000);
    return found;
  }
};

TEST_F(DeveloperTools, F12OpensThemInAWindowOfTheirOwnAndClosingLeavesTheBrowserAsItWas) {
  auto& w = open(page("a.htm", "<title>Side</title><p>Hei"));
  ASSERT_TRUE(titled(w, "Side"));
  settle(300);
  int width = 0, height = 0;
  w.get_size(width, height);
  Gtk::Widget& view = w.brwWebBrowser().widget();
  const int viewHeight = view.get_allocated_height();

  // Two rounds check that the tools open again after being closed.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(::testing::Message() << "round " << round);
    bool opened = false;
    // Returning FALSE lets the inspector go on opening its own window, while the flag records that
    // it asked to.
    const gulong watch = g_signal_connect(inspector(w), "open-window",
                                          G_CALLBACK(+[](WebKitWebInspector*, gpointer flag) {
                                            *static_cast<bool*>(flag) = true;
                                            return FALSE;
                                          }),
                                          &opened);
    press(w, GDK_KEY_F12);
    GtkWidget* tools = toolsWindow(w);
    ASSERT_TRUE(tools) << "no developer tools shown";
    EXPECT_TRUE(opened);
    EXPECT_NE(tools, GTK_WIDGET(w.gobj()));
    // The tools are detached, not docked inside the browser window.
    EXPECT_FALSE(webkit_web_inspector_is_attached(inspector(w)));
    g_signal_handler_disconnect(inspector(w), watch);

    webkit_web_inspector_close(inspector(w));
    // The close is complete once the inspector no longer has a web view.
    ASSERT_TRUE(testing::runUntil(
        [&] { return webkit_web_inspector_get_web_view(inspector(w)) == nullptr; }, 20000));
    settle(300);
    int nowWidth = 0, nowHeight = 0;
    w.get_size(nowWidth, nowHeight);
    // Each round compares against the size taken before the first opening.
    EXPECT_EQ(nowWidth, width);
    EXPECT_EQ(nowHeight, height);
    EXPECT_EQ(view.get_allocated_height(), viewHeight);
    EXPECT_EQ(w.get_title(), "Vindel 2007 - Side");
  }
}

TEST_F(DeveloperTools, ThePagesContextMenuOffersInspiserElement) {
  auto& w = open(page("a.htm", "<title>Side</title><p style='height:2000px'>Hei"));
  ASSERT_TRUE(titled(w, "Side"));
  settle(300);
  struct Seen {
    bool shown = false;
    std::vector<std::string> inspectLabels;
  } seen;
  WebKitWebView* engine = dynamic_cast<WebKitView&>(w.brwWebBrowser()).engineView();
  // After the view's own handler; keeps the menu from being shown.
  const gulong watch = g_signal_connect_after(
      engine, "context-menu",
      G_CALLBACK(+[](WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*,
                     gpointer data) -> gboolean {
        auto* seen = static_cast<Seen*>(data);
        seen->shown = true;
        // Collects the label of each Inspect Element item, or an empty string if the item has no
        // GtkAction.
        for (GList* i = webkit_context_menu_get_items(menu); i; i = i->next) {
          auto* item = WEBKIT_CONTEXT_MENU_ITEM(i->data);
          if (webkit_context_menu_item_get_stock_action(item) !=
              WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT)
            continue;
          GtkAction* action = webkit_context_menu_item_get_action(item);
          seen->inspectLabels.push_back(action ? gtk_action_get_label(action) : "");
        }
        return TRUE;
      }),
      &seen);
  GdkWindow* target = w.brwWebBrowser().widget().get_window()->gobj();
  GdkEvent* click = gdk_event_new(GDK_BUTTON_PRESS);
  click->button.window = GDK_WINDOW(g_object_ref(target));
  // A right click at (20, 20) inside the view's window, which lands on the tall paragraph.
  click->button.button = 3;
  click->button.x = 20;
  click->button.y = 20;
  click->button.time = GDK_CURRENT_TIME;
  gdk_event_set_device(
      click, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(target))));
  gtk_main_do_event(click);
  gdk_event_free(click);
  EXPECT_TRUE(testing::runUntil([&] { return seen.shown; }, 20000));
  g_signal_handler_disconnect(engine, watch);
  // Exactly one Inspect Element entry, carrying the window's own label.
  EXPECT_EQ(seen.inspectLabels, std::vector<std::string>{"Inspiser element"});
}

}  // namespace
}  // namespace vindel
