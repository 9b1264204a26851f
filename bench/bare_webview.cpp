// The floor under any browser shell on this engine: one window, one web view,
// the page's title as the window's title. Start-up of the browser is measured
// against this program.
//
//   bare_webview [--sandbox] <file or address>
//
// The web view gets a context of its own with data and cache folders, as the
// browser's does; --sandbox turns on the engine's sandbox for its processes.
#include <webkit2/webkit2.h>

#include <cstring>

static void onTitle(GObject* view, GParamSpec*, gpointer window) {
  const gchar* title = webkit_web_view_get_title(WEBKIT_WEB_VIEW(view));
  gtk_window_set_title(GTK_WINDOW(window), title ? title : "");
}

static WebKitWebContext* makeContext(bool sandbox) {
  gchar* dataDir = g_build_filename(g_get_user_data_dir(), "bare_webview", nullptr);
  gchar* cacheDir = g_build_filename(g_get_user_cache_dir(), "bare_webview", nullptr);
  WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
      "base-data-directory", dataDir, "base-cache-directory", cacheDir, nullptr);
  g_free(dataDir);
  g_free(cacheDir);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  // Must be set before the first web process starts.
  if (sandbox) webkit_web_context_set_sandbox_enabled(context, TRUE);
  return context;
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  bool sandbox = false;
  int at = 1;
  if (at < argc && std::strcmp(argv[at], "--sandbox") == 0) {
    sandbox = true;
    ++at;
  }
  if (at + 1 != argc) {
    g_printerr("usage: bare_webview [--sandbox] <file or address>\n");
    return 2;
  }
  WebKitWebContext* context = makeContext(sandbox);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 798, 399);
  GtkWidget* view = webkit_web_view_new_with_context(context);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(view, "notify::title", G_CALLBACK(onTitle), window);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gchar* uri = g_filename_to_uri(argv[at], nullptr, nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), uri ? uri : argv[at]);
  g_free(uri);
  gtk_widget_show_all(window);
  gtk_main();
  g_object_unref(context);
  return 0;
}
