/*
 * Hands addresses to the desktop's default program for their scheme. It checks that a GAppInfo
 * exists for the scheme, then launches the address through a launch context on the widget's
 * display. On either failure it queues a message box for the main loop's next idle moment,
 * parented to the widget's toplevel window only if that window is still visible then.
 */
#include "web/DesktopSchemes.h"

#include <glibmm/main.h>
#include <gtkmm/window.h>

#include "platform/MessageBox.h"
#include "web/core/LoadFailure.h"

namespace vindel {
namespace {

// Told after the engine's handler has returned, which may have led here.
void tellLater(const std::string& text, GtkWidget* from) {
  GtkWidget* top = from ? gtk_widget_get_toplevel(from) : nullptr;
  GtkWidget* parent = top && GTK_IS_WINDOW(top) ? top : nullptr;
  // The reference keeps the toplevel alive until the idle callback runs, which may be after the
  // window was closed; the callback drops it.
  if (parent) g_object_ref(parent);
  Glib::signal_idle().connect_once([text, parent] {
    Gtk::Window* window = parent ? Glib::wrap(GTK_WINDOW(parent)) : nullptr;
    MsgBox({text, "Vindel Internett", MsgButtons::Ok, MsgIcon::Exclamation},
           window && window->get_visible() ? window : nullptr);
    if (parent) g_object_unref(parent);
  });
}

}  // namespace

bool openWithSchemeProgram(const std::string& uri, GtkWidget* from) {
  const std::string scheme = schemeOf(uri);
  GAppInfo* program = g_app_info_get_default_for_uri_scheme(scheme.c_str());
  if (!program) {
    tellLater(noProgramForSchemeText(scheme), from);
    return false;
  }
  // Only the program's existence matters here; the launch below looks the default program up again
  // by the address itself.
  g_object_unref(program);
  GdkDisplay* display = from ? gtk_widget_get_display(from) : gdk_display_get_default();
  GdkAppLaunchContext* launch = gdk_display_get_app_launch_context(display);
  GError* error = nullptr;
  const bool started =
      g_app_info_launch_default_for_uri(uri.c_str(), G_APP_LAUNCH_CONTEXT(launch), &error);
  g_object_unref(launch);
  // The error text is appended after a blank line, or nothing when GLib gave no error.
  if (!started) {
    tellLater("Vindel klarte ikke å starte programmet for adresser som begynner med «" + scheme +
                  ":».\n\n" + std::string(error ? error->message : ""),
              from);
    g_clear_error(&error);
  }
  return started;
}

}  // namespace vindel
