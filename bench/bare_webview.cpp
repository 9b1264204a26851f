// The floor under any browser shell on this engine: one window, one web view,
// the page's title as the window's title. Start-up of the browser is measured
// against this program.
#include <webkit2/webkit2.h>

static void onTitle(GObject* view, GParamSpec*, gpointer window) {
  const gchar* title = webkit_web_view_get_title(WEBKIT_WEB_VIEW(view));
  gtk_window_set_title(GTK_WINDOW(window), title ? title : "");
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  if (argc < 2) return 2;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 798, 399);
  GtkWidget* view = webkit_web_view_new();
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(view, "notify::title", G_CALLBACK(onTitle), window);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gchar* uri = g_filename_to_uri(argv[1], nullptr, nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), uri ? uri : argv[1]);
  g_free(uri);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
