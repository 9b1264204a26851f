#include "web/FullHeightRedraw.h"

#include <webkit2/webkit2.h>

#include <algorithm>
#include <vector>

namespace vindel {
namespace {

// The web views that are realized, in every window: few, so each damage looks
// them up here rather than walking the whole widget tree of its window.
std::vector<GtkWidget*>& realizedViews() {
  static std::vector<GtkWidget*> views;
  return views;
}

void onUnrealize(GtkWidget* view, gpointer) {
  auto& views = realizedViews();
  views.erase(std::remove(views.begin(), views.end(), view), views.end());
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
  for (GtkWidget* view : realizedViews()) {
    if (gtk_widget_get_toplevel(view) != owner) continue;
    cairo_rectangle_int_t area;
    if (!areaIn(toplevel, view, area)) continue;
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
}

gboolean onRealize(GSignalInvocationHint*, guint, const GValue* params, gpointer) {
  GObject* object = static_cast<GObject*>(g_value_get_object(&params[0]));
  if (!WEBKIT_IS_WEB_VIEW_BASE(object)) return TRUE;
  GtkWidget* view = GTK_WIDGET(object);
  auto& views = realizedViews();
  if (std::find(views.begin(), views.end(), view) == views.end()) views.push_back(view);
  if (!g_object_get_data(object, "vindel-realized-view")) {
    g_object_set_data(object, "vindel-realized-view", GINT_TO_POINTER(1));
    g_signal_connect(object, "unrealize", G_CALLBACK(onUnrealize), nullptr);
  }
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
