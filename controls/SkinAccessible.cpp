/*
 * Defines an ATK object type that extends GTK's container accessible, and a subtype that also
 * implements AtkValue. Each object reads its facts from an AccessibleControl pointer: the state
 * set, the single "click" action, and the value range. CreateSkinAccessible sets this pointer.
 * DetachSkinAccessible and dispose clear it, along with any queued click. After that, every query
 * falls back to empty answers.
 */
#include "controls/SkinAccessible.h"

#include <gtk/gtk-a11y.h>

// GObject types are made with GLib's C macros: ATK objects can only be
// extended that way.

namespace {

using vindel::controls::AccessibleControl;

// parent must come first so that GObject casts and the subtype can treat the object as this
// struct. control is null before creation finishes and after detach. pendingClick holds a queued
// idle source id, or 0 when none is queued.
struct VindelSkinAccessible {
  GtkContainerAccessible parent;
  AccessibleControl* control;
  guint pendingClick;
};

struct VindelSkinAccessibleClass {
  GtkContainerAccessibleClass parent_class;
};

// Adds no fields; only the AtkValue interface sets it apart.
struct VindelSkinValueAccessible {
  VindelSkinAccessible parent;
};

struct VindelSkinValueAccessibleClass {
  VindelSkinAccessibleClass parent_class;
};

// Declared ahead because the type macros below refer to them.
GType vindel_skin_accessible_get_type();
GType vindel_skin_value_accessible_get_type();
void action_init(AtkActionIface* iface);
void value_init(AtkValueIface* iface);

G_DEFINE_TYPE_WITH_CODE(VindelSkinAccessible, vindel_skin_accessible, GTK_TYPE_CONTAINER_ACCESSIBLE,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, action_init))

G_DEFINE_TYPE_WITH_CODE(VindelSkinValueAccessible, vindel_skin_value_accessible,
                        vindel_skin_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_VALUE, value_init))

AccessibleControl* controlOf(gpointer object) {
  // This also works for the value subtype, whose struct begins with this one.
  return reinterpret_cast<VindelSkinAccessible*>(object)->control;
}

AtkStateSet* refStateSet(AtkObject* object) {
  // GTK's set supplies focus, enabled and visible; the control's states are added on top.
  AtkStateSet* states =
      ATK_OBJECT_CLASS(vindel_skin_accessible_parent_class)->ref_state_set(object);
  if (AccessibleControl* control = controlOf(object)) {
    control->addAccessibleStates(states);
    if (control->accessibleOutOfSight()) atk_state_set_remove_state(states, ATK_STATE_SHOWING);
  }
  return states;
}

void dispose(GObject* object) {
  auto* self = reinterpret_cast<VindelSkinAccessible*>(object);
  // Removing the source also drops the reference it held on the object. Zeroing the fields lets a
  // repeated dispose do nothing.
  if (self->pendingClick) g_source_remove(self->pendingClick);
  self->pendingClick = 0;
  self->control = nullptr;
  G_OBJECT_CLASS(vindel_skin_accessible_parent_class)->dispose(object);
}

void vindel_skin_accessible_class_init(VindelSkinAccessibleClass* klass) {
  ATK_OBJECT_CLASS(klass)->ref_state_set = refStateSet;
  G_OBJECT_CLASS(klass)->dispose = dispose;
}

void vindel_skin_accessible_init(VindelSkinAccessible* self) {
  self->control = nullptr;
  self->pendingClick = 0;
}

void vindel_skin_value_accessible_class_init(VindelSkinValueAccessibleClass*) {}
void vindel_skin_value_accessible_init(VindelSkinValueAccessible*) {}

// ---- AtkAction: "click" ----

gint nActions(AtkAction* action) {
  // One action only while a control is attached and clickable, so a detached object offers none.
  AccessibleControl* control = controlOf(action);
  return control && control->accessibleClickable() ? 1 : 0;
}

const gchar* actionName(AtkAction* action, gint i) {
  return i == 0 && nActions(action) == 1 ? "click" : nullptr;
}

gboolean runClick(gpointer data) {
  auto* self = static_cast<VindelSkinAccessible*>(data);
  // Cleared first so that a click asked for during accessibleClick can queue a new one. The
  // control may have been detached while the click waited.
  self->pendingClick = 0;
  if (self->control) self->control->accessibleClick();
  return G_SOURCE_REMOVE;
}

// The click runs from the main loop, not inside the request: what it opens
// (a modal dialog) would otherwise keep the assistive technology waiting.
gboolean doAction(AtkAction* action, gint i) {
  auto* self = reinterpret_cast<VindelSkinAccessible*>(action);
  GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(action));
  // A disabled widget refuses the click, as do a wrong index and a missing widget.
  if (i != 0 || nActions(action) != 1 || !widget || !gtk_widget_is_sensitive(widget)) return FALSE;
  // Requests made before the idle runs collapse into one click. The reference keeps the object
  // alive until then, and g_object_unref releases it when the source goes.
  if (!self->pendingClick) {
    self->pendingClick =
        g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, runClick, g_object_ref(self), g_object_unref);
  }
  return TRUE;
}

void action_init(AtkActionIface* iface) {
  iface->get_n_actions = nActions;
  iface->get_name = actionName;
  iface->do_action = doAction;
}

// ---- AtkValue ----

std::optional<vindel::controls::AccessibleRange> rangeOf(AtkValue* value) {
  AccessibleControl* control = controlOf(value);
  // nullopt both when detached and when the control shows no value; callers then report zeros.
  return control ? control->accessibleValue() : std::nullopt;
}

void setDouble(GValue* out, double v) {
  // out must be an uninitialised GValue, as g_value_init requires.
  g_value_init(out, G_TYPE_DOUBLE);
  g_value_set_double(out, v);
}

void currentValue(AtkValue* value, GValue* out) {
  setDouble(out, rangeOf(value).value_or(vindel::controls::AccessibleRange{}).value);
}
void minimumValue(AtkValue* value, GValue* out) {
  setDouble(out, rangeOf(value).value_or(vindel::controls::AccessibleRange{}).minimum);
}
void maximumValue(AtkValue* value, GValue* out) {
  setDouble(out, rangeOf(value).value_or(vindel::controls::AccessibleRange{}).maximum);
}

void valueAndText(AtkValue* value, gdouble* current, gchar** text) {
  auto r = rangeOf(value).value_or(vindel::controls::AccessibleRange{});
  if (current) *current = r.value;
  // No text form of the value is given.
  if (text) *text = nullptr;
}

AtkRange* range(AtkValue* value) {
  auto r = rangeOf(value).value_or(vindel::controls::AccessibleRange{});
  // No description is given for the range.
  return atk_range_new(r.minimum, r.maximum, nullptr);
}

void value_init(AtkValueIface* iface) {
  iface->get_current_value = currentValue;
  iface->get_minimum_value = minimumValue;
  iface->get_maximum_value = maximumValue;
  iface->get_value_and_text = valueAndText;
  iface->get_range = range;
}

}  // namespace

namespace vindel::controls {

AtkObject* CreateSkinAccessible(GtkWidget* widget, AccessibleControl& control, bool withValue) {
  const GType type =
      withValue ? vindel_skin_value_accessible_get_type() : vindel_skin_accessible_get_type();
  auto* object = static_cast<AtkObject*>(g_object_new(type, "widget", widget, nullptr));
  // The control is set before atk_object_initialize, so the object already has its facts while it
  // is initialized.
  reinterpret_cast<VindelSkinAccessible*>(object)->control = &control;
  atk_object_initialize(object, widget);
  return object;
}

void DetachSkinAccessible(AtkObject* accessible) {
  if (!accessible) return;
  auto* self = reinterpret_cast<VindelSkinAccessible*>(accessible);
  // The same clearing as dispose. Unsetting the widget also unties the object from the widget,
  // while holders keep a valid, empty object.
  if (self->pendingClick) g_source_remove(self->pendingClick);
  self->pendingClick = 0;
  self->control = nullptr;
  gtk_accessible_set_widget(GTK_ACCESSIBLE(accessible), nullptr);
}

void MarkDecorative(GtkWidget* widget, AtkRole role) {
  // Only the role changes, on the accessible object GTK keeps for the widget.
  atk_object_set_role(gtk_widget_get_accessible(widget), role);
}

}  // namespace vindel::controls
