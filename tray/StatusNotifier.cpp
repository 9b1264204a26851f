/*
 * Publishes a StatusNotifierItem and its dbusmenu menu on a D-Bus connection. The constructor
 * builds the fixed property tables and starts an asynchronous connect. on_connected registers both
 * objects and then watches the watcher's name; each appearance of the watcher registers the item
 * under the connection's unique name, and the outcome reaches the owner through setShown. Calls
 * from the desktop pass through per-object vtables to on_item_call or on_menu_call. The menu side
 * answers layout and property queries from menu_, where id 0 is the root and 1..n are the entries,
 * and turns "clicked" events into the choose handler. The destructor cancels pending work,
 * unregisters both objects and flushes replies before closing.
 */
#include "tray/StatusNotifier.h"

#include <gdkmm/pixbuf.h>
#include <giomm/dbusintrospection.h>
#include <giomm/dbuswatchname.h>

#include <algorithm>

#include "platform/core/ProgramFolder.h"
#include "tray/core/TrayMenu.h"

namespace vindel::tray {
namespace {

// kWatcherName serves as both the watcher's bus name and its interface name. kMenuPath is also the
// value of the item's Menu property, which points the desktop at the menu object.
constexpr char kWatcherName[] = "org.kde.StatusNotifierWatcher";
constexpr char kWatcherPath[] = "/StatusNotifierWatcher";
constexpr char kItemInterface[] = "org.kde.StatusNotifierItem";
constexpr char kItemPath[] = "/StatusNotifierItem";
constexpr char kMenuInterface[] = "com.canonical.dbusmenu";
constexpr char kMenuPath[] = "/MenuBar";
constexpr char kInvalidArgs[] = "org.freedesktop.DBus.Error.InvalidArgs";
constexpr char kIconName[] = "lynkar";
// Pictures for desktops that do not look the icon up by name; they choose
// the size that suits their panel and scale.
constexpr int kPixmapSizes[] = {16, 22, 24, 32, 48, 64};

// exportObjects parses this and registers each object against its interface by name. Each property
// declared here has an entry of the same name in itemProperties_ or menuProperties_, because the
// property getter looks it up there by that name.
constexpr char kInterfaces[] = R"xml(<node>
  <interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="WindowId" type="i" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconPixmap" type="a(iiay)" access="read"/>
    <property name="IconThemePath" type="s" access="read"/>
    <property name="OverlayIconName" type="s" access="read"/>
    <property name="OverlayIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionIconName" type="s" access="read"/>
    <property name="AttentionIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionMovieName" type="s" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <method name="ContextMenu"><arg name="x" type="i"/><arg name="y" type="i"/></method>
    <method name="Activate"><arg name="x" type="i"/><arg name="y" type="i"/></method>
    <method name="SecondaryActivate"><arg name="x" type="i"/><arg name="y" type="i"/></method>
    <method name="Scroll"><arg name="delta" type="i"/><arg name="orientation" type="s"/></method>
  </interface>
  <interface name="com.canonical.dbusmenu">
    <property name="Version" type="u" access="read"/>
    <property name="TextDirection" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="IconThemePath" type="as" access="read"/>
    <method name="GetLayout">
      <arg name="parentId" type="i"/><arg name="recursionDepth" type="i"/>
      <arg name="propertyNames" type="as"/>
      <arg name="revision" type="u" direction="out"/>
      <arg name="layout" type="(ia{sv}av)" direction="out"/>
    </method>
    <method name="GetGroupProperties">
      <arg name="ids" type="ai"/><arg name="propertyNames" type="as"/>
      <arg name="properties" type="a(ia{sv})" direction="out"/>
    </method>
    <method name="GetProperty">
      <arg name="id" type="i"/><arg name="name" type="s"/>
      <arg name="value" type="v" direction="out"/>
    </method>
    <method name="Event">
      <arg name="id" type="i"/><arg name="eventId" type="s"/><arg name="data" type="v"/>
      <arg name="timestamp" type="u"/>
    </method>
    <method name="EventGroup">
      <arg name="events" type="a(isvu)"/><arg name="idErrors" type="ai" direction="out"/>
    </method>
    <method name="AboutToShow">
      <arg name="id" type="i"/><arg name="needUpdate" type="b" direction="out"/>
    </method>
    <method name="AboutToShowGroup">
      <arg name="ids" type="ai"/><arg name="updatesNeeded" type="ai" direction="out"/>
      <arg name="idErrors" type="ai" direction="out"/>
    </method>
  </interface>
</node>)xml";

// Takes a new value (its floating reference) into the C++ type.
Glib::VariantBase own(GVariant* value) { return Glib::VariantBase(value); }
Glib::VariantContainerBase ownTuple(GVariant* value) { return Glib::VariantContainerBase(value); }
// GVariant's reading functions take no const, though they change nothing.
GVariant* raw(const Glib::VariantBase& value) { return const_cast<GVariant*>(value.gobj()); }

// The program folder's icon theme, where the icon is found by name at any
// size and scale.
std::string iconThemePath() { return programPath("\\icons"); }

// The icon's pictures as the item carries them: ARGB, in network byte order.
GVariant* iconPixmaps() {
  // Tries one PNG per size in kPixmapSizes, under icons/hicolor/NxN/apps; for example, 22 gives
  // "22x22". A size whose file cannot be loaded is skipped, so the array may hold fewer pictures,
  // or none.
  GVariantBuilder pixmaps;
  g_variant_builder_init(&pixmaps, G_VARIANT_TYPE("a(iiay)"));
  for (int size : kPixmapSizes) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    Glib::RefPtr<Gdk::Pixbuf> picture;
    try {
      picture = Gdk::Pixbuf::create_from_file(
          programPath("\\icons\\hicolor\\" + square + "\\apps\\" + kIconName + ".png"));
    } catch (const Glib::Error&) {
      continue;
    }
    // A pixbuf without alpha has 3 bytes per pixel. Adding an opaque alpha channel makes it 4,
    // which the pixel loop's step of 4 depends on.
    if (!picture->get_has_alpha()) picture = picture->add_alpha(false, 0, 0, 0);
    const int width = picture->get_width(), height = picture->get_height();
    std::vector<guint8> argb;
    argb.reserve(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
      // Each row is addressed through the rowstride because a row may be padded past width * 4
      // bytes.
      const guint8* rgba = picture->get_pixels() + y * picture->get_rowstride();
      for (int x = 0; x < width; ++x, rgba += 4)
        argb.insert(argb.end(), {rgba[3], rgba[0], rgba[1], rgba[2]});
    }
    g_variant_builder_add(
        &pixmaps, "(ii@ay)", width, height,
        g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, argb.data(), argb.size(), 1));
  }
  // The finished array is a floating reference, which the caller's own() takes over.
  return g_variant_builder_end(&pixmaps);
}

// An empty a(iiay), used wherever the item has no picture: the overlay, the attention icon and the
// tooltip.
GVariant* noPixmaps() { return g_variant_new_array(G_VARIANT_TYPE("(iiay)"), nullptr, 0); }

// "&s" only borrows each string from the array, so every string is copied into the vector before
// the caller unrefs the array.
std::vector<std::string> strings(GVariant* array) {
  std::vector<std::string> out;
  GVariantIter iter;
  g_variant_iter_init(&iter, array);
  const gchar* text = nullptr;
  while (g_variant_iter_next(&iter, "&s", &text)) out.emplace_back(text);
  return out;
}

// Reads every int32 of an "ai" variant, in order; an empty array gives an empty vector.
std::vector<int> ids(GVariant* array) {
  std::vector<int> out;
  GVariantIter iter;
  g_variant_iter_init(&iter, array);
  gint32 id = 0;
  while (g_variant_iter_next(&iter, "i", &id)) out.push_back(id);
  return out;
}

// Packs the ints back into an "ai"; an empty vector gives an empty array, as AboutToShowGroup
// sends.
GVariant* idArray(const std::vector<int>& values) {
  return g_variant_new_fixed_array(G_VARIANT_TYPE_INT32, values.data(), values.size(),
                                   sizeof(gint32));
}

}  // namespace

// Every property is built before the connection is requested because the vtable getters read these
// maps. The message-bus flag makes the connection register with the bus and receive a unique name,
// which on_watcher_appeared offers to the watcher.
StatusNotifier::StatusNotifier(const std::string& busAddress, std::vector<MenuEntry> menu,
                               Handlers handlers)
    : menu_(std::move(menu)), handlers_(std::move(handlers)), cancel_(Gio::Cancellable::create()) {
  // The item never changes, so every property is made once.
  itemProperties_ = {
      {"Category", own(g_variant_new_string("ApplicationStatus"))},
      {"Id", own(g_variant_new_string(kIconName))},
      {"Title", own(g_variant_new_string(kAppTitle))},
      {"Status", own(g_variant_new_string("Active"))},
      {"WindowId", own(g_variant_new_int32(0))},
      {"IconName", own(g_variant_new_string(kIconName))},
      {"IconPixmap", own(iconPixmaps())},
      {"IconThemePath", own(g_variant_new_string(iconThemePath().c_str()))},
      {"OverlayIconName", own(g_variant_new_string(""))},
      {"OverlayIconPixmap", own(noPixmaps())},
      {"AttentionIconName", own(g_variant_new_string(""))},
      {"AttentionIconPixmap", own(noPixmaps())},
      {"AttentionMovieName", own(g_variant_new_string(""))},
      {"ToolTip", own(g_variant_new("(s@a(iiay)ss)", "", noPixmaps(), kTrayTip, ""))},
      // Both buttons open the menu, so the desktop may open it itself.
      {"ItemIsMenu", own(g_variant_new_boolean(TRUE))},
      {"Menu", own(g_variant_new_object_path(kMenuPath))},
  };
  // The string is kept in a named local so the pointer in themePaths stays valid while
  // g_variant_new_strv reads it.
  const std::string themePath = iconThemePath();
  const gchar* themePaths[] = {themePath.c_str()};
  menuProperties_ = {
      {"Version", own(g_variant_new_uint32(3))},
      {"TextDirection", own(g_variant_new_string("ltr"))},
      {"Status", own(g_variant_new_string("normal"))},
      {"IconThemePath", own(g_variant_new_strv(themePaths, 1))},
  };
  Gio::DBus::Connection::create_for_address(
      busAddress, sigc::mem_fun(*this, &StatusNotifier::on_connected), cancel_,
      Gio::DBus::CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
          Gio::DBus::CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
}

// Cancelling first stops a pending connect or register call. Dropping the watch stops further
// watcher callbacks into this object before its members go.
StatusNotifier::~StatusNotifier() {
  cancel_->cancel();
  if (watch_) Gio::DBus::unwatch_name(watch_);
  if (!connection_) return;
  for (guint registration : registrations_) connection_->unregister_object(registration);
  // Replies already given (the one to "Avslutt" among them) go out before
  // the connection closes; the callback keeps the connection until then.
  const auto connection = connection_;
  // The lambda's copy of the RefPtr keeps the connection alive until the flush finishes, after
  // connection_ itself has been destroyed with the object.
  connection->flush([connection](const Glib::RefPtr<Gio::AsyncResult>&) { connection->close(); });
}

void StatusNotifier::on_connected(const Glib::RefPtr<Gio::AsyncResult>& result) {
  try {
    // A failed or cancelled connect is reported as not shown, and nothing is exported or watched.
    connection_ = Gio::DBus::Connection::create_for_address_finish(result);
  } catch (const Glib::Error&) {
    setShown(false);
    return;
  }
  // The objects are exported before the watch starts, so they already exist when the watcher is
  // asked to register the item.
  exportObjects();
  watch_ = Gio::DBus::watch_name(connection_, kWatcherName,
                                 sigc::mem_fun(*this, &StatusNotifier::on_watcher_appeared),
                                 sigc::mem_fun(*this, &StatusNotifier::on_watcher_vanished));
}

void StatusNotifier::exportObjects() {
  const auto node = Gio::DBus::NodeInfo::create_for_xml(kInterfaces);
  // Each row pairs an object path with its interface name, the member that handles its methods and
  // the map its properties are read from.
  const struct {
    const char* path;
    const char* interface;
    void (StatusNotifier::*call)(const Glib::ustring&, const Glib::VariantContainerBase&,
                                 const Glib::RefPtr<Gio::DBus::MethodInvocation>&);
    const Properties& properties;
  } objects[] = {
      {kItemPath, kItemInterface, &StatusNotifier::on_item_call, itemProperties_},
      {kMenuPath, kMenuInterface, &StatusNotifier::on_menu_call, menuProperties_},
  };
  for (const auto& object : objects) {
    // The handler and the map are copied into locals so the lambdas capture those copies and not
    // the local objects array, which ends when this method returns. The map reference points at a
    // member that lives until the destructor unregisters the object.
    const auto call = object.call;
    const Properties& properties = object.properties;
    // The connection keeps a pointer to the table, not a copy.
    vtables_.push_back(std::make_unique<Gio::DBus::InterfaceVTable>(
        [this, call](const Glib::RefPtr<Gio::DBus::Connection>&, const Glib::ustring&,
                     const Glib::ustring&, const Glib::ustring&, const Glib::ustring& method,
                     const Glib::VariantContainerBase& parameters,
                     const Glib::RefPtr<Gio::DBus::MethodInvocation>& invocation) {
          (this->*call)(method, parameters, invocation);
        },
        [&properties](Glib::VariantBase& value, const Glib::RefPtr<Gio::DBus::Connection>&,
                      const Glib::ustring&, const Glib::ustring&, const Glib::ustring&,
                      const Glib::ustring& name) { value = properties.at(name); }));
    // Registration ids are kept so the destructor can unregister them. vtables_ keeps each table
    // alive for as long as the connection refers to it.
    registrations_.push_back(connection_->register_object(
        object.path, node->lookup_interface(object.interface), *vtables_.back()));
  }
}

void StatusNotifier::on_watcher_appeared(const Glib::RefPtr<Gio::DBus::Connection>&,
                                         const Glib::ustring&, const Glib::ustring&) {
  // Offered under the connection's own name: the watcher finds the item at
  // its usual path and drops it when the connection closes.
  const std::string service = connection_->get_unique_name();
  // The reply goes to on_registered. cancel_ lets the destructor abandon the call while it is
  // still waiting.
  connection_->call(kWatcherPath, kWatcherName, "RegisterStatusNotifierItem",
                    ownTuple(g_variant_new("(s)", service.c_str())),
                    sigc::mem_fun(*this, &StatusNotifier::on_registered), cancel_, kWatcherName);
}

// An error reply from the watcher leaves the item reported as not shown.
void StatusNotifier::on_registered(const Glib::RefPtr<Gio::AsyncResult>& result) {
  try {
    connection_->call_finish(result);
  } catch (const Glib::Error&) {
    setShown(false);
    return;
  }
  setShown(true);
}

// If the watcher appears again later, on_watcher_appeared registers the item again.
void StatusNotifier::on_watcher_vanished(const Glib::RefPtr<Gio::DBus::Connection>&,
                                         const Glib::ustring&) {
  setShown(false);
}

// The handler is called on every report, even when the value has not changed.
void StatusNotifier::setShown(bool shown) {
  shown_ = shown;
  if (handlers_.shownChanged) handlers_.shownChanged(shown);
}

void StatusNotifier::on_item_call(const Glib::ustring& method,
                                  const Glib::VariantContainerBase& parameters,
                                  const Glib::RefPtr<Gio::DBus::MethodInvocation>& invocation) {
  // Every item method, Scroll and SecondaryActivate included, gets an empty reply first, so the
  // caller never waits on the owner's menu. openMenu runs only after that reply.
  invocation->return_value(Glib::VariantContainerBase());
  // A left click on desktops that do not open the menu themselves, or a
  // right click on those that do not draw menus: the tool's own menu.
  if (method != "Activate" && method != "ContextMenu") return;
  gint32 x = 0, y = 0;
  // Activate and ContextMenu both take (ii) screen coordinates, as kInterfaces declares.
  g_variant_get(raw(parameters), "(ii)", &x, &y);
  if (handlers_.openMenu) handlers_.openMenu(x, y);
}

void StatusNotifier::on_menu_call(const Glib::ustring& method,
                                  const Glib::VariantContainerBase& parameters,
                                  const Glib::RefPtr<Gio::DBus::MethodInvocation>& invocation) {
  GVariant* in = raw(parameters);
  // Each error path uses "return unknownId()", so a call is never answered twice.
  const auto unknownId = [&] { invocation->return_dbus_error(kInvalidArgs, "unknown menu id"); };
  if (method == "GetLayout") {
    gint32 parent = 0, depth = 0;
    GVariant* names = nullptr;
    // "@as" hands over a new reference to the names array; it is released once the names have been
    // copied out.
    g_variant_get(in, "(ii@as)", &parent, &depth, &names);
    const auto wanted = strings(names);
    g_variant_unref(names);
    // The revision is always 1 because the menu never changes after construction.
    if (!knownId(parent)) return unknownId();
    invocation->return_value(
        ownTuple(g_variant_new("(u@(ia{sv}av))", 1u, layout(parent, depth, wanted))));
  } else if (method == "GetGroupProperties") {
    GVariant *idList = nullptr, *names = nullptr;
    g_variant_get(in, "(@ai@as)", &idList, &names);
    auto wanted = ids(idList);
    const auto wantedNames = strings(names);
    g_variant_unref(idList);
    g_variant_unref(names);
    // An empty list asks for every entry.
    if (wanted.empty())
      for (int id = 0; id <= static_cast<int>(menu_.size()); ++id) wanted.push_back(id);
    GVariantBuilder out;
    g_variant_builder_init(&out, G_VARIANT_TYPE("a(ia{sv})"));
    // Unknown ids are left out of the result and raise no error.
    for (int id : wanted)
      if (knownId(id))
        g_variant_builder_add(&out, "(i@a{sv})", id, entryProperties(id, wantedNames));
    invocation->return_value(ownTuple(g_variant_new("(@a(ia{sv}))", g_variant_builder_end(&out))));
  } else if (method == "GetProperty") {
    gint32 id = 0;
    const gchar* name = nullptr;
    g_variant_get(in, "(i&s)", &id, &name);
    if (!knownId(id)) return unknownId();
    // The properties are filtered down to the one name asked for. A name the entry does not carry,
    // such as "label" on a separator, makes the lookup below return null.
    const auto properties = own(entryProperties(id, {name}));
    // The lookup returns a new reference, which is released after the reply has been built.
    GVariant* value = g_variant_lookup_value(raw(properties), name, nullptr);
    if (!value) return invocation->return_dbus_error(kInvalidArgs, "unknown menu property");
    invocation->return_value(ownTuple(g_variant_new("(v)", value)));
    g_variant_unref(value);
  } else if (method == "Event") {
    gint32 id = 0;
    const gchar* type = nullptr;
    // Passing nullptr for "v" and "u" skips the event data and timestamp. The type is copied
    // because "&s" only borrows it from the parameters.
    g_variant_get(in, "(i&svu)", &id, &type, nullptr, nullptr);
    const std::string eventType = type;
    if (!knownId(id)) return unknownId();
    // The reply is sent before choose runs, so a handler that waits does not hold up the desktop's
    // call.
    invocation->return_value(Glib::VariantContainerBase());
    event(id, eventType);
  } else if (method == "EventGroup") {
    std::vector<std::pair<int, std::string>> events;
    GVariantIter* iter = nullptr;
    g_variant_get(in, "(a(isvu))", &iter);
    gint32 id = 0;
    const gchar* type = nullptr;
    while (g_variant_iter_next(iter, "(i&svu)", &id, &type, nullptr, nullptr))
      events.emplace_back(id, type);
    g_variant_iter_free(iter);
    std::vector<int> errors;
    for (const auto& [eventId, eventType] : events)
      if (!knownId(eventId)) errors.push_back(eventId);
    // The whole call fails only when every event has an unknown id. For example, with 3 entries
    // and events for ids 2 and 9, the reply is idErrors [9], then event(2) runs, and event(9) is
    // dropped by the id check in event.
    if (!events.empty() && errors.size() == events.size()) return unknownId();
    invocation->return_value(ownTuple(g_variant_new("(@ai)", idArray(errors))));
    for (const auto& [eventId, eventType] : events) event(eventId, eventType);
  } else if (method == "AboutToShow") {
    gint32 id = 0;
    g_variant_get(in, "(i)", &id);
    if (!knownId(id)) return unknownId();
    // needUpdate is always false because the menu never changes.
    invocation->return_value(ownTuple(g_variant_new("(b)", FALSE)));
  } else if (method == "AboutToShowGroup") {
    GVariant* idList = nullptr;
    g_variant_get(in, "(@ai)", &idList);
    std::vector<int> errors;
    for (int id : ids(idList))
      if (!knownId(id)) errors.push_back(id);
    g_variant_unref(idList);
    // updatesNeeded is always empty; only unknown ids are returned, as idErrors.
    invocation->return_value(ownTuple(g_variant_new("(@ai@ai)", idArray({}), idArray(errors))));
  }
}

// Only the root has children, so the recursion is at most one level deep. A depth of 0 gives the
// root alone. A depth of 1 or -1 (no limit) gives the root and every entry; the entries' reduced
// depth is never used.
GVariant* StatusNotifier::layout(int id, int depth, const std::vector<std::string>& names) const {
  GVariantBuilder children;
  g_variant_builder_init(&children, G_VARIANT_TYPE("av"));
  if (id == 0 && depth != 0)
    for (int child = 1; child <= static_cast<int>(menu_.size()); ++child)
      g_variant_builder_add(&children, "v", layout(child, depth - 1, names));
  return g_variant_new("(i@a{sv}@av)", id, entryProperties(id, names),
                       g_variant_builder_end(&children));
}

// An empty names list means every property. Otherwise only the listed names are added.
GVariant* StatusNotifier::entryProperties(int id, const std::vector<std::string>& names) const {
  GVariantBuilder out;
  g_variant_builder_init(&out, G_VARIANT_TYPE("a{sv}"));
  // A value that is not added is still floating; sinking and then unreferencing it frees it.
  const auto add = [&](const char* name, GVariant* value) {
    if (names.empty() || std::find(names.begin(), names.end(), name) != names.end())
      g_variant_builder_add(&out, "{sv}", name, value);
    else
      g_variant_unref(g_variant_ref_sink(value));
  };
  if (id == 0) {
    add("children-display", g_variant_new_string("submenu"));
  } else if (const MenuEntry& entry = menu_[id - 1]; entry.label.empty()) {
    add("type", g_variant_new_string("separator"));
  } else {
    add("label", g_variant_new_string(entry.label.c_str()));
  }
  return g_variant_builder_end(&out);
}

void StatusNotifier::event(int id, const std::string& type) {
  // The root, ids out of range and separators (empty labels) are never chosen. Events other than
  // "clicked" are ignored.
  if (type != "clicked" || id <= 0 || !knownId(id) || menu_[id - 1].label.empty()) return;
  if (handlers_.choose) handlers_.choose(menu_[id - 1].name);
}

}  // namespace vindel::tray
