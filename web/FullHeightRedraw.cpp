#include "web/FullHeightRedraw.h"

#include <webkit2/webkit2.h>

namespace vindel {
namespace {

void collectViews(GtkWidget* widget, GSList** views) {
  if (WEBKIT_IS_WEB_VIEW_BASE(widget)) {
    *views = g_slist_prepend(*views, widget);
    return;
  }
  if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) { collectViews(child, static_cast<GSList**>(data)); },
        views);
}

// The view's own window in the coordinates of the native window it paints into.
bool areaIn(GdkWindow* toplevel, GtkWidget* view, cairo_rectangle_int_t& area) {
  GdkWindow* window = gtk_widget_get_window(view);
  if (!window || !gtk_widget_is_drawable(view)) return false;
  area = {0, 0, gdk_window_get_width(window), gdk_window_get_height(window)};
  for (; window && window != toplevel; window = gdk_window_get_parent(window)) {
    int x = 0, y = 0;
    gdk_window_get_position(window, &x, &y);
    area.x += x;
    area.y += y;
  }
  return window == toplevel;
}

// Called by GDK with every region about to be repainted in the toplevel,
// before it is painted; the region may be changed in place.
void widenDamage(GdkWindow* toplevel, cairo_region_t* region) {
  gpointer owner = nullptr;
  gdk_window_get_user_data(toplevel, &owner);
  if (!GTK_IS_WIDGET(owner)) return;
  GSList* views = nullptr;
  collectViews(GTK_WIDGET(owner), &views);
  for (GSList* item = views; item; item = item->next) {
    cairo_rectangle_int_t area;
    if (!areaIn(toplevel, GTK_WIDGET(item->data), area)) continue;
    cairo_region_t* touched = cairo_region_copy(region);
    cairo_region_intersect_rectangle(touched, &area);
    if (!cairo_region_is_empty(touched)) {
      cairo_rectangle_int_t extent;
      cairo_region_get_extents(touched, &extent);
      const cairo_rectangle_int_t strip{extent.x, area.y, extent.width, area.height};
      cairo_region_union_rectangle(region, &strip);
    }
    cairo_region_destroy(touched);
  }
  g_slist_free(views);
}

gboolean onRealize(GSignalInvocationHint*, guint, const GValue* params, gpointer) {
  GObject* object = static_cast<GObject*>(g_value_get_object(&params[0]));
  if (!WEBKIT_IS_WEB_VIEW_BASE(object)) return TRUE;
  // The hook runs before the view makes its own window; its toplevel's is there.
  GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(object));
  if (GdkWindow* window = gtk_widget_get_window(top))
    gdk_window_set_invalidate_handler(gdk_window_get_toplevel(window), widenDamage);
  return TRUE;  // stay installed
}

}  // namespace

void redrawWebViewsFullHeight() {
  static const bool installed = [] {
    g_type_class_unref(g_type_class_ref(WEBKIT_TYPE_WEB_VIEW_BASE));
    g_signal_add_emission_hook(g_signal_lookup("realize", GTK_TYPE_WIDGET), 0, onRealize, nullptr,
                               nullptr);
    return true;
  }();
  (void)installed;
}

}  // namespace vindel
