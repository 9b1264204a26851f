// The browser window's keys and mouse buttons, zoom, a page's full screen and
// the find window's count, driven as the keyboard and the mouse drive them.
#include <gdk/gdkkeysyms.h>
#include <gtkmm/menubar.h>

#include "browser/frmSokPaSiden.h"
#include "browser/tests/BrowserWindowTest.h"

namespace vindel {
namespace {

// Drives a real browser window over the fake view, sending the key, button and scroll events that
// GTK would deliver.
class BrowserKeysTest : public BrowserWindowTest {
 protected:
  // Draining events lets showing the window finish its calls to the view. Clearing them afterwards
  // leaves each test only the calls its own input caused.
  frmBrowser& shown() {
    auto& w = open();
    fake->location = "http://a.no/";
    w.show();
    testing::drainEvents();
    fake->calls.clear();
    return w;
  }

  void button(Gtk::Widget& widget, guint number) {
    GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
    GdkWindow* window = gtk_widget_get_window(widget.gobj());
    // The window is referenced because `gdk_event_free` releases the event's window.
    event->button.window = GDK_WINDOW(g_object_ref(window));
    event->button.button = number;
    event->button.time = GDK_CURRENT_TIME;
    // The event carries the default seat's pointer, as events from the mouse do.
    gdk_event_set_device(
        event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window))));
    // The event is dispatched at once, so its effect can be checked on the next line.
    gtk_main_do_event(event);
    gdk_event_free(event);
  }

  void ctrlScroll(Gtk::Widget& widget, GdkScrollDirection direction) {
    GdkEvent* event = gdk_event_new(GDK_SCROLL);
    GdkWindow* window = gtk_widget_get_window(widget.gobj());
    event->scroll.window = GDK_WINDOW(g_object_ref(window));
    event->scroll.direction = direction;
    // The control mask makes this a Ctrl+wheel turn, which zooms instead of scrolling.
    event->scroll.state = GDK_CONTROL_MASK;
    event->scroll.time = GDK_CURRENT_TIME;
    gdk_event_set_device(
        event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window))));
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
};

// Builds the text the fake view records for a page command, keyed by the command's enum number.
std::string execCall(PageCommand command) {
  return "ExecWB " + std::to_string(static_cast<int>(command));
}

// Each row clears the recorded calls first, so a call made by an earlier row cannot pass for this
// row's.
TEST_F(BrowserKeysTest, KeysPeopleExpectRunTheirCommands) {
  struct {
    guint keyval;
    guint state;
    std::string call;
  } cases[] = {
      {GDK_KEY_F5, 0, "Refresh"},
      {GDK_KEY_r, GDK_CONTROL_MASK, "Refresh"},
      {GDK_KEY_Left, GDK_MOD1_MASK, "GoBack"},
      {GDK_KEY_Right, GDK_MOD1_MASK, "GoForward"},
      {GDK_KEY_p, GDK_CONTROL_MASK, execCall(PageCommand::Print)},
      {GDK_KEY_P, GDK_CONTROL_MASK | GDK_SHIFT_MASK, execCall(PageCommand::PrintPreview)},
      {GDK_KEY_s, GDK_CONTROL_MASK, execCall(PageCommand::SaveAs)},
      {GDK_KEY_Home, GDK_MOD1_MASK, "Navigate " + localStartPage()},
  };
  auto& w = shown();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << cases[i].call);
    fake->calls.clear();
    pressKey(w, cases[i].keyval, cases[i].state);
    EXPECT_TRUE(fake->contains(cases[i].call));
  }
}

TEST_F(BrowserKeysTest, NewWindowAndCloseFromTheKeyboard) {
  auto& w = shown();
  pressKey(w, GDK_KEY_n, GDK_CONTROL_MASK);
  // Ctrl+N starts a new program, and its last argument is "/s".
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].argv.back(), "/s");
  // The fixture lets go of its window, because Ctrl+W makes the window delete itself; `ended`
  // counts how many windows went.
  windows.clear();  // Ctrl+W closes it: the window deletes itself
  pressKey(w, GDK_KEY_w, GDK_CONTROL_MASK);
  testing::drainEvents();
  EXPECT_EQ(ended, 1);
}

TEST_F(BrowserKeysTest, MenusShowTheirKeys) {
  auto& w = shown();
  // Walks the whole widget tree, going into submenus, to find a menu item by its exact label, and
  // reads the key shown by its accel label.
  auto accelOf = [&](const std::string& caption) -> std::string {
    GtkWidget* found = nullptr;
    std::function<void(GtkWidget*)> visit = [&](GtkWidget* widget) {
      if (GTK_IS_MENU_ITEM(widget)) {
        if (caption == gtk_menu_item_get_label(GTK_MENU_ITEM(widget))) found = widget;
        if (GtkWidget* sub = gtk_menu_item_get_submenu(GTK_MENU_ITEM(widget))) visit(sub);
      }
      if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* c = children; c; c = c->next) visit(GTK_WIDGET(c->data));
        g_list_free(children);
      }
    };
    visit(GTK_WIDGET(w.gobj()));
    if (!found) return "<no item>";
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(found));
    if (!GTK_IS_ACCEL_LABEL(child)) return "<no accel label>";
    guint key = 0;
    GdkModifierType mods{};
    gtk_accel_label_get_accel(GTK_ACCEL_LABEL(child), &key, &mods);
    // `gtk_accelerator_name` returns a newly allocated string, freed once it is copied.
    gchar* name = gtk_accelerator_name(key, mods);
    std::string text = name;
    g_free(name);
    return text;
  };
  // "<Primary>" is the platform's main modifier, Ctrl here.
  EXPECT_EQ(accelOf("Nytt vindu"), "<Primary>n");
  EXPECT_EQ(accelOf("Skriv _Ut..."), "<Primary>p");
  EXPECT_EQ(accelOf("Fo_rhåndsvisning..."), "<Primary><Shift>p");
  EXPECT_EQ(accelOf("_Hjem"), "<Alt>Home");
}

TEST_F(BrowserKeysTest, ZoomStepsShowsItsLevelAndIsKeptPerSite) {
  auto& w = shown();
  fake->LocationChange.emit("http://a.no/");
  pressKey(w, GDK_KEY_plus, GDK_CONTROL_MASK);
  // One step in from 100 % gives 110 %. The status shows the level only when it is not 100 %.
  EXPECT_DOUBLE_EQ(fake->zoomLevel, 1.1);
  EXPECT_EQ(w.lblStatus().get_text(), "110 %");
  pressKey(w, GDK_KEY_minus, GDK_CONTROL_MASK);
  pressKey(w, GDK_KEY_minus, GDK_CONTROL_MASK);
  EXPECT_DOUBLE_EQ(fake->zoomLevel, 0.9);
  pressKey(w, GDK_KEY_plus, GDK_CONTROL_MASK);
  pressKey(w, GDK_KEY_plus, GDK_CONTROL_MASK);
  pressKey(w, GDK_KEY_plus, GDK_CONTROL_MASK);
  pressKey(w, GDK_KEY_plus, GDK_CONTROL_MASK);
  EXPECT_DOUBLE_EQ(fake->zoomLevel, 1.5);

  // Another site opens at its own level; the first comes back at 150 %.
  fake->location = "http://b.no/";
  fake->LocationChange.emit("http://b.no/");
  EXPECT_DOUBLE_EQ(fake->zoomLevel, 1.0);
  EXPECT_EQ(w.lblStatus().get_text(), "");
  // Another page on the same host, with the host in another letter case, gets the level kept for
  // a.no.
  fake->location = "http://A.no/annen-side";
  fake->LocationChange.emit("http://A.no/annen-side");
  EXPECT_DOUBLE_EQ(fake->zoomLevel, 1.5);
  EXPECT_EQ(w.lblStatus().get_text(), "150 %");

  // Ctrl+0 goes back to 100 % and forgets the site's level, so a.no later opens at 1.0.
  pressKey(w, GDK_KEY_0, GDK_CONTROL_MASK);
  EXPECT_DOUBLE_EQ(fake->zoomLevel, 1.0);
  EXPECT_EQ(w.lblStatus().get_text(), "");
  fake->LocationChange.emit("http://a.no/");
  EXPECT_DOUBLE_EQ(fake->zoomLevel, 1.0);
}

TEST_F(BrowserKeysTest, ZoomStaysBetweenThirtyAndThreeHundredAndCanLeavePicturesAlone) {
  auto& w = shown();
  settings().writeTruth(keys::kTextZoom, true);
  // Twenty steps in stop at 300 %, and thirty steps out stop at 30 %. The text-zoom setting makes
  // the view enlarge text only.
  for (int i = 0; i < 20; ++i) pressKey(w, GDK_KEY_KP_Add, GDK_CONTROL_MASK);
  EXPECT_DOUBLE_EQ(fake->zoomLevel, 3.0);
  EXPECT_TRUE(fake->zoomTextOnly);
  for (int i = 0; i < 30; ++i) pressKey(w, GDK_KEY_KP_Subtract, GDK_CONTROL_MASK);
  EXPECT_DOUBLE_EQ(fake->zoomLevel, 0.3);
  EXPECT_EQ(w.lblStatus().get_text(), "30 %");
}

TEST_F(BrowserKeysTest, CtrlWheelZoomsAndButtonsEightAndNineGoBackAndForward) {
  auto& w = shown();
  // Turning the wheel up zooms in one step and turning it down zooms out, as the keys do. Buttons
  // 8 and 9 go back and forward.
  ctrlScroll(fake->widget(), GDK_SCROLL_UP);
  EXPECT_DOUBLE_EQ(fake->zoomLevel, 1.1);
  ctrlScroll(fake->widget(), GDK_SCROLL_DOWN);
  ctrlScroll(fake->widget(), GDK_SCROLL_DOWN);
  EXPECT_DOUBLE_EQ(fake->zoomLevel, 0.9);
  button(fake->widget(), 8);
  EXPECT_TRUE(fake->contains("GoBack"));
  button(fake->widget(), 9);
  EXPECT_TRUE(fake->contains("GoForward"));
  (void)w;
}

TEST_F(BrowserKeysTest, APageFillingTheScreenHidesTheBarsUntilEscape) {
  auto& w = shown();
  fake->FullScreenRequest.emit(true);
  EXPECT_TRUE(w.isPageFullScreen());
  EXPECT_FALSE(w.cboAddress().get_visible());
  EXPECT_FALSE(w.lblStatus().is_visible());
  // Escape only asks the page to leave full screen. The bars come back only when the view confirms
  // with `FullScreenRequest(false)`.
  pressKey(w, GDK_KEY_Escape);
  EXPECT_TRUE(fake->contains("leaveFullScreen"));
  fake->FullScreenRequest.emit(false);
  EXPECT_FALSE(w.isPageFullScreen());
  EXPECT_TRUE(w.cboAddress().get_visible());
  EXPECT_TRUE(w.lblStatus().is_visible());
  // Escape with nothing to do is left to the focused control.
  fake->calls.clear();
  // With no full screen to leave, Escape does not stop the page load.
  pressKey(w, GDK_KEY_Escape);
  EXPECT_FALSE(fake->contains("Stop"));
}

TEST_F(BrowserKeysTest, FindAgainOpensTheFindWindowThenStepsThroughTheMatches) {
  auto& w = shown();
  // F3 with no find window yet opens it.
  pressKey(w, GDK_KEY_F3);
  ASSERT_NE(w.findWindow(), nullptr);
  auto& find = *w.findWindow();
  EXPECT_TRUE(find.get_visible());
  find.entry().set_text("vind");
  find.findNext();
  // The count arrives before the result, as `onMatches` expects for a new search.
  fake->FindMatches.emit(12);
  fake->FindResult.emit(true);
  EXPECT_EQ(find.matchText(), "1 av 12");
  // Ctrl+G finds the same text again, stepping to the next match.
  pressKey(w, GDK_KEY_g, GDK_CONTROL_MASK);
  EXPECT_TRUE(fake->contains("Find vind"));
  EXPECT_EQ(find.matchText(), "2 av 12");
  pressKey(w, GDK_KEY_F3, GDK_SHIFT_MASK);
  pressKey(w, GDK_KEY_F3, GDK_SHIFT_MASK);
  EXPECT_EQ(find.matchText(), "12 av 12");
  EXPECT_TRUE(fake->contains("Find vind back"));
  // A new text counts again; a text not found says so and shows no count.
  find.entry().set_text("ingenting");
  find.findNext();
  fake->FindResult.emit(false);
  EXPECT_EQ(find.matchText(), "");
  EXPECT_EQ(find.statusText(), "Fant ikke «ingenting» på siden.");
}

}  // namespace
}  // namespace vindel
