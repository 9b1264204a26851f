// The tray icon as a StatusNotifierItem: a private session bus per test and,
// on it, a watcher of the test's own that plays the desktop.
#include <gdkmm/pixbuf.h>
#include <giomm/dbusconnection.h>
#include <giomm/dbusintrospection.h>
#include <giomm/dbuswatchname.h>
#include <glibmm/spawn.h>
#include <gtest/gtest.h>

#include <gtkmm/icontheme.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include "testing/TestProgramFolder.h"

#include <cstring>
#include <memory>
#include <optional>

#include "testing/PrivateBus.h"
#include "tray/frmLoading.h"
#include "tray/frmStartUpMSG.h"
#include "tray/tests/TrayTestFixture.h"

namespace vindel::tray {
namespace {

using vindel::testing::drainEvents;
using vindel::testing::PrivateBus;
using vindel::testing::runUntil;
using vindel::testing::TempDir;

// Opens a connection that authenticates and registers on the bus, so it gets a unique name and can
// own and call names like any client.
Glib::RefPtr<Gio::DBus::Connection> connect(const std::string& address) {
  return Gio::DBus::Connection::create_for_address_sync(
      address, Gio::DBus::CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                   Gio::DBus::CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
}

// A call whose answer comes from this process's main loop (the tray tool
// answers there), so the test runs the loop while it waits.
struct Reply {
  Glib::VariantContainerBase value;
  std::string error;  // empty on success
};
Reply callAndWait(const Glib::RefPtr<Gio::DBus::Connection>& connection, const std::string& service,
                  const std::string& path, const std::string& interface, const std::string& method,
                  GVariant* parameters) {
  // Shared with the callback, which may outlive a wait that gave up.
  auto reply = std::make_shared<std::optional<Reply>>();
  connection->call(
      path, interface, method, Glib::VariantContainerBase(parameters),
      [connection, reply](const Glib::RefPtr<Gio::AsyncResult>& result) {
        Reply r;
        try {
          // call_finish throws Glib::Error for a D-Bus error reply, such as one for an unknown id.
          // Its message is kept so tests can compare it with the empty string.
          r.value = connection->call_finish(result);
        } catch (const Glib::Error& e) {
          r.error = e.what();
        }
        *reply = r;
      },
      service);
  // If runUntil returns false, the failure names the method, so a missing reply shows which call
  // hung.
  EXPECT_TRUE(runUntil([&] { return reply->has_value(); })) << method;
  // A wait that gave up yields an empty value with the error "no reply", so callers see a failure
  // instead of reading an empty variant.
  return reply->value_or(Reply{{}, "no reply"});
}

// GVariant's reading functions take no const, though they change nothing.
GVariant* raw(const Glib::VariantBase& value) { return const_cast<GVariant*>(value.gobj()); }

// Copies the variant's text into a std::string; the variant must hold a string type.
std::string text(GVariant* value) { return g_variant_get_string(value, nullptr); }

// The desktop's side: owns the watcher's name when told to and records
// every item that registers.
class Watcher {
 public:
  struct Registration {
    std::string sender;
    std::string service;
  };

  explicit Watcher(const std::string& address) : connection_(connect(address)) {
    const auto node = Gio::DBus::NodeInfo::create_for_xml(R"(<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s"/></method>
  </interface>
</node>)");
    // The connection keeps a pointer to the table, not a copy.
    vtable_ = std::make_unique<Gio::DBus::InterfaceVTable>(
        [this](const Glib::RefPtr<Gio::DBus::Connection>&, const Glib::ustring& sender,
               const Glib::ustring&, const Glib::ustring&, const Glib::ustring&,
               const Glib::VariantContainerBase& parameters,
               const Glib::RefPtr<Gio::DBus::MethodInvocation>& invocation) {
          // (&s) borrows the string from the parameters, so it is copied into the registration
          // before the handler returns.
          const gchar* service = nullptr;
          g_variant_get(raw(parameters), "(&s)", &service);
          // The sender is the caller's unique connection name, which a test compares with the
          // service it gave.
          registrations.push_back({sender, service});
          // Answers with an empty tuple, which completes the item's registration call.
          invocation->return_value(Glib::VariantContainerBase());
        });
    registration_ =
        connection_->register_object("/StatusNotifierWatcher", node->lookup_interface(), *vtable_);
  }
  ~Watcher() {
    // Unregistering before closing removes the handler that captures this, so no call reaches a
    // destroyed Watcher.
    connection_->unregister_object(registration_);
    connection_->close_sync();
  }

  // The RequestName reply code is not read; tests wait for the item's registration instead.
  void own() { busCall("RequestName", g_variant_new("(su)", kName, 4u /* do not queue */)); }
  // Releasing the name plays a desktop whose watcher goes away, after which the tool falls back to
  // its plain icon.
  void release() { busCall("ReleaseName", g_variant_new("(s)", kName)); }

  const Glib::RefPtr<Gio::DBus::Connection>& connection() const { return connection_; }

  // The item's properties, as the desktop reads them.
  Glib::VariantBase properties(const std::string& service, const std::string& path,
                               const std::string& interface) {
    // GetAll replies with a tuple holding one a{sv} of every property.
    const Reply reply = callAndWait(connection_, service, path, "org.freedesktop.DBus.Properties",
                                    "GetAll", g_variant_new("(s)", interface.c_str()));
    EXPECT_EQ(reply.error, "");
    if (!reply.error.empty()) return {};
    Glib::VariantContainerBase value = reply.value;
    // Returns that dictionary alone, so callers can look properties up by name with
    // g_variant_lookup.
    return value.get_child(0);
  }

  std::vector<Registration> registrations;

 private:
  static constexpr char kName[] = "org.kde.StatusNotifierWatcher";

  // The bus daemon answers by itself, so these calls may wait in place.
  void busCall(const char* method, GVariant* parameters) {
    // call_sync throws Glib::Error on an error reply, which ends the test with an exception.
    connection_->call_sync("/org/freedesktop/DBus", "org.freedesktop.DBus", method,
                           Glib::VariantContainerBase(parameters), "org.freedesktop.DBus");
  }

  Glib::RefPtr<Gio::DBus::Connection> connection_;
  // Lives as long as the Watcher, whose destructor unregisters the object before the table goes.
  std::unique_ptr<Gio::DBus::InterfaceVTable> vtable_;
  guint registration_ = 0;
};

// The tray tool with a session bus of its own.
class StatusNotifierTest : public TrayTest {
 protected:
  void SetUp() override {
    // Base setup runs first. The bus address is then handed to the tool before any test loads it,
    // so the tool connects to this private bus.
    TrayTest::SetUp();
    ASSERT_FALSE(bus.address().empty());
    setSessionBusForTesting(bus.address());
    // The watcher connects here but owns no name until a test calls own().
    watcher.emplace(bus.address());
  }
  void TearDown() override {
    TrayTest::TearDown();
    watcher.reset();
  }

  // Loads the tool with the watcher up and waits for the item.
  void loadRegistered() {
    // Owning the name first lets the tool find a watcher on its first look instead of showing the
    // plain icon.
    watcher->own();
    loadQuietly();
    // The wait ends at the first registration, from which the item's service name is then read.
    ASSERT_TRUE(runUntil([&] { return !watcher->registrations.empty(); }));
  }
  // The latest registration is used, since the item registers again each time the watcher
  // reappears.
  const Watcher::Registration& registration() const { return watcher->registrations.back(); }

  Reply callItem(const std::string& method, GVariant* parameters) {
    return callAndWait(watcher->connection(), registration().service, "/StatusNotifierItem",
                       "org.kde.StatusNotifierItem", method, parameters);
  }
  Reply callMenu(const std::string& method, GVariant* parameters) {
    return callAndWait(watcher->connection(), registration().service, "/MenuBar",
                       "com.canonical.dbusmenu", method, parameters);
  }

  // The menu as a desktop lays it out: each entry's id and label ("-" for
  // a separator).
  std::vector<std::pair<int, std::string>> menuLayout() {
    const Reply reply =
        callMenu("GetLayout", g_variant_new("(ii@as)", 0, -1, g_variant_new_strv(nullptr, 0)));
    EXPECT_EQ(reply.error, "");
    std::vector<std::pair<int, std::string>> entries;
    if (!reply.error.empty()) return entries;
    GVariant* children = nullptr;
    // The reply is the revision and the root's (id, properties, children). Only the children are
    // kept; the nullptr arguments skip the other parts.
    g_variant_get(raw(reply.value), "(u(ia{sv}@av))", nullptr, nullptr, nullptr, &children);
    GVariantIter iter;
    g_variant_iter_init(&iter, children);
    GVariant* child = nullptr;
    // Each child comes boxed in a variant. Only the top level is read, which is the whole tray
    // menu.
    while (g_variant_iter_next(&iter, "v", &child)) {
      gint32 id = 0;
      GVariant* properties = nullptr;
      g_variant_get(child, "(i@a{sv}av)", &id, &properties, nullptr);
      const gchar* label = nullptr;
      const gchar* type = nullptr;
      g_variant_lookup(properties, "label", "&s", &label);
      g_variant_lookup(properties, "type", "&s", &type);
      // Separators carry no label, so they show as -; an entry with neither label nor type gives
      // an empty string.
      entries.emplace_back(id, type && std::string(type) == "separator" ? "-" : label ? label : "");
      // The @ and v formats hand out new references, released here so the loop does not keep them.
      g_variant_unref(properties);
      g_variant_unref(child);
    }
    g_variant_unref(children);
    return entries;
  }

  int idOf(const std::string& label) {
    for (const auto& [id, entry] : menuLayout())
      if (entry == label) return id;
    // A missing label fails without stopping the test. The -1 returned is an id the menu does not
    // have, so a later call with it fails too.
    ADD_FAILURE() << "no entry " << label;
    return -1;
  }

  Reply click(int id, const char* event = "clicked") {
    // Event takes the id, the event name, a data variant and a timestamp; zero is passed for the
    // last two.
    return callMenu("Event", g_variant_new("(isvu)", id, event, g_variant_new_int32(0), 0u));
  }

  PrivateBus bus;
  // Optional, so the watcher is built only once the bus exists and is closed at teardown.
  std::optional<Watcher> watcher;
};

TEST_F(StatusNotifierTest, RegistersWithTheWatcherInsteadOfThePlainIcon) {
  ::testing::internal::CaptureStderr();
  ASSERT_NO_FATAL_FAILURE(loadRegistered());
  // Offered under its own connection's name.
  EXPECT_EQ(registration().service, registration().sender);
  // No plain icon exists while the item is registered.
  EXPECT_FALSE(tray->trayIcon());

  const Glib::VariantBase item = watcher->properties(registration().service, "/StatusNotifierItem",
                                                     "org.kde.StatusNotifierItem");
  ASSERT_TRUE(item);
  const struct {
    const char* name;
    std::string expected;
  } strings[] = {
      {"Id", "lynkar"},       {"Title", "Vindel Lynkar"},
      {"Status", "Active"},   {"Category", "ApplicationStatus"},
      {"IconName", "lynkar"}, {"IconThemePath", folder.file("icons")},
      {"Menu", "/MenuBar"},
  };
  for (size_t i = 0; i < std::size(strings); ++i) {
    SCOPED_TRACE(strings[i].name);
    GVariant* value = g_variant_lookup_value(raw(item), strings[i].name, nullptr);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(text(value), strings[i].expected);
    g_variant_unref(value);
  }
  // The notification area's tip is the tool tip's title.
  const gchar* tipTitle = nullptr;
  gboolean isMenu = FALSE;
  // ToolTip is (icon name, pixmaps, title, body); only the title is taken, and the nullptr
  // arguments skip the rest.
  ASSERT_TRUE(g_variant_lookup(raw(item), "ToolTip", "(&sa(iiay)&s&s)", nullptr, nullptr, &tipTitle,
                               nullptr));
  EXPECT_STREQ(tipTitle, "Vindel Internett 2006 Lynkar Tools.");
  ASSERT_TRUE(g_variant_lookup(raw(item), "ItemIsMenu", "b", &isMenu));
  EXPECT_TRUE(isMenu);

  // Shown by the desktop: no word about a missing notification area.
  clock.advance(10000);
  drainEvents();
  // The no-tray-host warning must be absent, since the desktop shows the item.
  EXPECT_EQ(::testing::internal::GetCapturedStderr().find(kNoTrayHost), std::string::npos);
  EXPECT_FALSE(tray->trayIcon());
}

TEST_F(StatusNotifierTest, MenuOnTheBusHasTheTrayMenuCaptionsInOrder) {
  ASSERT_NO_FATAL_FAILURE(loadRegistered());
  std::vector<std::string> labels;
  for (const auto& [id, label] : menuLayout()) labels.push_back(label);
  const std::vector<std::string> expected{"_Start Vindel Internett 2006",
                                          "_Åpne sist besøkte internettside",
                                          "-",
                                          "_Rediger favoritter",
                                          "_Kalender og klokke",
                                          "-",
                                          "R_ediger/Lag oppstartsmelding",
                                          "Besøk Ekvilo Softwares hjemmeside",
                                          "Om Lynkar Tools",
                                          "Avslutt",
                                          "-",
                                          "_Lukk meny"};
  EXPECT_EQ(labels, expected);

  // The other ways a desktop reads an entry agree with the layout.
  const int calendar = idOf("_Kalender og klokke");
  Reply group = callMenu(
      "GetGroupProperties",
      g_variant_new("(@ai@as)",
                    g_variant_new_fixed_array(G_VARIANT_TYPE_INT32, &calendar, 1, sizeof(gint32)),
                    g_variant_new_strv(nullptr, 0)));
  ASSERT_EQ(group.error, "");
  const gchar* label = nullptr;
  gint32 id = 0;
  // The reply is (a(ia{sv})). Child 0 is the array, which must hold exactly the one entry asked
  // for.
  GVariant* entry = g_variant_get_child_value(raw(group.value), 0);
  ASSERT_EQ(g_variant_n_children(entry), 1u);
  GVariant* first = g_variant_get_child_value(entry, 0);
  GVariant* properties = nullptr;
  g_variant_get(first, "(i@a{sv})", &id, &properties);
  EXPECT_EQ(id, calendar);
  EXPECT_TRUE(g_variant_lookup(properties, "label", "&s", &label));
  EXPECT_STREQ(label, "_Kalender og klokke");
  g_variant_unref(properties);
  g_variant_unref(first);
  g_variant_unref(entry);

  Reply one = callMenu("GetProperty", g_variant_new("(is)", calendar, "label"));
  ASSERT_EQ(one.error, "");
  GVariant* value = nullptr;
  g_variant_get(raw(one.value), "(v)", &value);
  EXPECT_EQ(text(value), "_Kalender og klokke");
  g_variant_unref(value);

  // Before opening, a desktop asks whether to read the menu again: never.
  Reply ask = callMenu("AboutToShow", g_variant_new("(i)", 0));
  ASSERT_EQ(ask.error, "");
  gboolean again = TRUE;
  g_variant_get(raw(ask.value), "(b)", &again);
  EXPECT_FALSE(again);

  // Ids the menu does not have.
  const gint32 mixed[] = {calendar, 999};
  Reply askGroup = callMenu(
      "AboutToShowGroup",
      g_variant_new("(@ai)",
                    g_variant_new_fixed_array(G_VARIANT_TYPE_INT32, mixed, 2, sizeof(gint32))));
  ASSERT_EQ(askGroup.error, "");
  // AboutToShowGroup replies (ids needing an update, ids not found). Child 1 is the list of
  // unknown ids, which must be 999 alone.
  GVariant* unknown = g_variant_get_child_value(raw(askGroup.value), 1);
  gsize count = 0;
  const auto* unknownIds =
      static_cast<const gint32*>(g_variant_get_fixed_array(unknown, &count, sizeof(gint32)));
  ASSERT_EQ(count, 1u);
  EXPECT_EQ(unknownIds[0], 999);
  g_variant_unref(unknown);
  EXPECT_NE(callMenu("GetProperty", g_variant_new("(is)", 999, "label")).error, "");
  // An event for an unknown id is refused with an error rather than ignored.
  EXPECT_NE(click(999).error, "");
}

TEST_F(StatusNotifierTest, EntriesChosenOnTheBusRunTheMenuCommands) {
  ASSERT_NO_FATAL_FAILURE(loadRegistered());
  const std::string vindel = folder.file("vindel");
  const struct {
    const char* label;
    std::vector<std::string> argv;
  } cases[] = {
      {"_Start Vindel Internett 2006", {vindel}},
      {"_Åpne sist besøkte internettside", {vindel, "/S"}},
      {"_Rediger favoritter", {vindel, "/F"}},
      {"_Kalender og klokke", {vindel, "/K"}},
      {"Besøk Ekvilo Softwares hjemmeside", {vindel, folder.file("HTML/ekvilo.htm")}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].label);
    // Cleared each round, so launched[0] is the program started by this click.
    launched.clear();
    ASSERT_EQ(click(idOf(cases[i].label)).error, "");
    ASSERT_TRUE(runUntil([&] { return !launched.empty(); }));
    // The argv holds the program path and its switch; the home page entry passes an HTML file from
    // the program folder instead.
    EXPECT_EQ(launched[0].argv, cases[i].argv);
  }

  // Hovering chooses nothing; the click after it is the only command.
  launched.clear();
  ASSERT_EQ(click(idOf("_Start Vindel Internett 2006"), "hovered").error, "");
  ASSERT_EQ(click(idOf("_Kalender og klokke")).error, "");
  ASSERT_TRUE(runUntil([&] { return !launched.empty(); }));
  // Draining events after the first launch gives any launch caused by the hover time to show up,
  // so the size check can catch it.
  drainEvents();
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].argv, (std::vector<std::string>{vindel, "/K"}));

  // Several events in one call, as some desktops send them.
  launched.clear();
  // A hover on the calendar entry and a click on favourites, so only the /F start may follow.
  const Reply group = callMenu(
      "EventGroup",
      g_variant_new("(@a(isvu))", g_variant_new_parsed(
                                      "[(%i, 'hovered', <0>, uint32 0), (%i, 'clicked', <0>, "
                                      "uint32 0)]",
                                      idOf("_Kalender og klokke"), idOf("_Rediger favoritter"))));
  ASSERT_EQ(group.error, "");
  ASSERT_TRUE(runUntil([&] { return !launched.empty(); }));
  drainEvents();
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].argv, (std::vector<std::string>{vindel, "/F"}));

  ASSERT_EQ(click(idOf("Om Lynkar Tools")).error, "");
  // The about splash and the editor open from the main loop, so the test waits for them.
  ASSERT_TRUE(runUntil([&] { return tray->splash() != nullptr; }));
  EXPECT_TRUE(tray->splash()->about());

  ASSERT_EQ(click(idOf("R_ediger/Lag oppstartsmelding")).error, "");
  ASSERT_TRUE(runUntil([&] { return tray->editor() != nullptr; }));
  EXPECT_TRUE(tray->editor()->get_visible());
  // Opening the editor shows no message box.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(StatusNotifierTest, ExitOnTheBusAsksAndOnYesTakesTheItemAway) {
  ASSERT_NO_FATAL_FAILURE(loadRegistered());
  bool gone = false;
  // Watching the item's unique name sees the tool's connection leave the bus. The first callback,
  // for appearance, is left empty.
  const guint watch = Gio::DBus::watch_name(
      watcher->connection(), registration().service, {},
      [&](const Glib::RefPtr<Gio::DBus::Connection>&, Glib::ustring) { gone = true; });

  ASSERT_EQ(click(idOf("Avslutt")).error, "");
  ASSERT_TRUE(runUntil([&] { return !boxes.empty(); }));
  EXPECT_EQ(boxes[0].text, "Vil du avslutte Vindel Internett Lynkar Tools?");
  // This first box gets the fixture's default answer, and the program does not end.
  EXPECT_EQ(boxes[0].defaultButton, MsgResult::No);
  EXPECT_EQ(ended, 0);

  // Only after the answer is set to Yes does a second Avslutt end the program.
  boxAnswer = MsgResult::Yes;
  ASSERT_EQ(click(idOf("Avslutt")).error, "");
  ASSERT_TRUE(runUntil([&] { return ended == 1; }));
  // Besides ending, the tool drops its connection's name, which the watch reports as vanished.
  EXPECT_TRUE(runUntil([&] { return gone; }));
  EXPECT_FALSE(tray->trayIcon());
  Gio::DBus::unwatch_name(watch);
}

TEST_F(StatusNotifierTest, ClicksTheDesktopPassesOnOpenTheToolsOwnMenu) {
  ASSERT_NO_FATAL_FAILURE(loadRegistered());
  const struct {
    const char* method;
    bool opens;
  } cases[] = {{"SecondaryActivate", false}, {"Activate", true}, {"ContextMenu", true}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].method);
    // The x and y of 100 are where a desktop says the click happened.
    ASSERT_EQ(callItem(cases[i].method, g_variant_new("(ii)", 100, 100)).error, "");
    drainEvents();
    // Activate and ContextMenu open the tool's own menu; SecondaryActivate opens nothing.
    EXPECT_EQ(tray->mnuFil().get_visible(), cases[i].opens);
    // Closed after each case, so the next case starts from a closed menu.
    tray->mnuFil().popdown();
    // The server's answers to the closing come in before the next opening,
    // which would otherwise read them as the loss of its own grab.
    gdk_display_sync(gdk_display_get_default());
    drainEvents();
  }
}

TEST_F(StatusNotifierTest, PlainIconWithoutAWatcherAndTheItemWhileOneRuns) {
  loadQuietly();
  ASSERT_TRUE(runUntil([&] { return static_cast<bool>(tray->trayIcon()); }));
  // With no watcher on the bus nothing registers, and the plain icon stands alone.
  EXPECT_TRUE(watcher->registrations.empty());

  // Two rounds check that the tool follows the watcher both ways more than once: it registers when
  // the watcher appears and brings back the plain icon when it goes.
  for (size_t round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    watcher->own();
    ASSERT_TRUE(runUntil([&] { return watcher->registrations.size() == round; }));
    EXPECT_TRUE(runUntil([&] { return !tray->trayIcon(); }));
    watcher->release();
    EXPECT_TRUE(runUntil([&] { return static_cast<bool>(tray->trayIcon()); }));
  }
  // The menu works from the plain icon too: choosing the start entry launches once.
  tray->choose("mnuSt");
  EXPECT_EQ(launched.size(), 1u);
}

TEST_F(StatusNotifierTest, BusThatCannotBeReachedLeavesThePlainIcon) {
  // No socket exists at this path, so connecting fails at once.
  setSessionBusForTesting("unix:path=" + folder.file("no-bus"));
  loadQuietly();
  ASSERT_TRUE(runUntil([&] { return static_cast<bool>(tray->trayIcon()); }));
  tray->choose("mnuKal");
  EXPECT_EQ(launched.size(), 1u);
}

TEST_F(StatusNotifierTest, BusThatNeverAnswersGetsThePlainIconWhenTheTrayIsChecked) {
  // A socket that takes connections and never speaks.
  const std::string path = folder.file("silent-bus");
  // The socket listens but never accepts, so a connection waits on the handshake and gets no
  // answer.
  const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // A backlog of 4 lets the tool's connect succeed even though nothing accepts.
  ASSERT_EQ(::listen(silent, 4), 0);
  setSessionBusForTesting("unix:path=" + path);

  ::testing::internal::CaptureStderr();
  loadQuietly();
  // Right after loading, the tool is still waiting for the bus and shows no icon yet.
  EXPECT_FALSE(tray->trayIcon());
  // Three seconds of the test clock are enough for the tool to give up on the bus and fall back to
  // the plain icon.
  clock.advance(3000);
  EXPECT_TRUE(tray->trayIcon());
  tray->choose("mnuSt");
  EXPECT_EQ(launched.size(), 1u);
  // Not embedded by the next look either (no tray host here): said once.
  clock.advance(10000);
  const std::string said = ::testing::internal::GetCapturedStderr();
  const bool embedded = tray->trayIcon()->is_embedded();
  // Whether a tray host embeds the icon depends on the display the test runs on. Without one, the
  // warning is written exactly once, with its line feed.
  EXPECT_EQ(said, embedded ? "" : std::string(kNoTrayHost) + "\n");
  tray.reset();
  ::close(silent);
}

// The icon at a desktop scale of 2, over the built program folder (read
// only): both kinds of icon reach a picture of at least twice the panel's
// size instead of an enlarged 24-pixel one.
TEST_F(StatusNotifierTest, IconIsDrawnFromAPictureOfTheDoubleSize) {
  // The built program folder holds the real icons at several sizes and is only read.
  setProgramFolderForTesting(testing::testProgramFolder());
  const std::string themePath = testing::testProgramFolder() + "/icons";
  ASSERT_NO_FATAL_FAILURE(loadRegistered());
  const Glib::VariantBase item = watcher->properties(registration().service, "/StatusNotifierItem",
                                                     "org.kde.StatusNotifierItem");
  ASSERT_TRUE(item);

  // A desktop that looks the name up in the item's theme folder.
  const gchar* name = nullptr;
  const gchar* path = nullptr;
  ASSERT_TRUE(g_variant_lookup(raw(item), "IconName", "&s", &name));
  ASSERT_TRUE(g_variant_lookup(raw(item), "IconThemePath", "&s", &path));
  EXPECT_EQ(std::string(path), themePath);
  const auto theme = Gtk::IconTheme::create();
  theme->append_search_path(path);
  // Size 22 at scale 2 asks for a 44-pixel picture, as a panel at double scale would.
  const auto found = theme->lookup_icon(name, 22, 2, Gtk::IconLookupFlags());
  ASSERT_TRUE(found);
  // The file must come from the item's own theme folder, not from an installed theme.
  EXPECT_EQ(found.get_filename().rfind(themePath, 0), 0u) << found.get_filename();
  EXPECT_GE(found.load_icon()->get_width(), 44) << found.get_filename();

  // A desktop that takes the pictures: one of 48, the program folder's
  // 48-pixel icon byte for byte (ARGB).
  GVariant* pixmaps = g_variant_lookup_value(raw(item), "IconPixmap", nullptr);
  ASSERT_NE(pixmaps, nullptr);
  const auto expected = Gdk::Pixbuf::create_from_file(themePath + "/hicolor/48x48/apps/lynkar.png");
  bool matched = false;
  GVariantIter iter;
  g_variant_iter_init(&iter, pixmaps);
  gint32 width = 0, height = 0;
  GVariant* bytes = nullptr;
  while (g_variant_iter_next(&iter, "(ii@ay)", &width, &height, &bytes)) {
    if (width == 48 && height == 48) {
      gsize size = 0;
      // Element size 1 reads the pixel bytes as a flat array: 48 by 48 pixels of 4 bytes each
      // gives 9216 bytes.
      const auto* argb = static_cast<const guint8*>(g_variant_get_fixed_array(bytes, &size, 1));
      ASSERT_EQ(size, 48u * 48u * 4u);
      matched = true;
      for (int y = 0; y < 48 && matched; ++y)
        for (int x = 0; x < 48 && matched; ++x) {
          // Indexes the loaded PNG by its row stride and 4 bytes a pixel.
          const guint8* rgba = expected->get_pixels() + y * expected->get_rowstride() + x * 4;
          const guint8* p = argb + (y * 48 + x) * 4;
          // The item's bytes are ARGB, so alpha comes first: p[0] must equal rgba[3], then red,
          // green and blue match rgba[0] to rgba[2].
          matched = p[0] == rgba[3] && p[1] == rgba[0] && p[2] == rgba[1] && p[3] == rgba[2];
        }
    }
    // Released on every element, matched or not.
    g_variant_unref(bytes);
  }
  g_variant_unref(pixmaps);
  EXPECT_TRUE(matched);

  // The plain icon, by name from the same theme folder.
  watcher->release();
  ASSERT_TRUE(runUntil([&] { return static_cast<bool>(tray->trayIcon()); }));
  // The plain icon is set by name, so the theme can pick a picture for the scale instead of
  // enlarging a fixed one.
  EXPECT_EQ(tray->trayIcon()->get_storage_type(), Gtk::IMAGE_ICON_NAME);
  EXPECT_EQ(tray->trayIcon()->get_icon_name(), "lynkar");
  const auto plain =
      Gtk::IconTheme::get_default()->lookup_icon("lynkar", 24, 2, Gtk::IconLookupFlags());
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain.get_filename().rfind(themePath, 0), 0u) << plain.get_filename();
  EXPECT_GE(plain.load_icon()->get_width(), 48) << plain.get_filename();
}

// The program itself finds the bus in its environment.
TEST(LynkarProgramOnTheBus, RegistersItsItemWithTheWatcherOfTheSessionBus) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address().empty());
  Watcher watcher(bus.address());
  watcher.own();
  TempDir runtime;
  std::vector<std::string> envp;
  // Copies the environment without its bus and runtime folder, so the child sees only the private
  // bus and a fresh runtime folder.
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0)
      envp.push_back(entry);
  }
  envp.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus.address());
  // A fresh runtime folder also keeps the child's instance lock apart from any other running copy.
  envp.push_back("XDG_RUNTIME_DIR=" + runtime.path());
  GPid pid = 0;
  // DO_NOT_REAP_CHILD keeps the pid valid for the kill and waitpid at the end; the child's output
  // is thrown away.
  Glib::spawn_async("", std::vector<std::string>{std::string(VINDEL_PROGRAM_DIR) + "/lynkar"}, envp,
                    Glib::SPAWN_DO_NOT_REAP_CHILD | Glib::SPAWN_STDOUT_TO_DEV_NULL |
                        Glib::SPAWN_STDERR_TO_DEV_NULL,
                    Glib::SlotSpawnChildSetup(), &pid);

  // Uses a longer limit than the other waits, since a whole program must start and reach the bus.
  const bool registered = runUntil([&] { return !watcher.registrations.empty(); }, 20000);
  if (registered) {
    const Glib::VariantBase item = watcher.properties(
        watcher.registrations[0].service, "/StatusNotifierItem", "org.kde.StatusNotifierItem");
    // The icon theme of its own program folder.
    const gchar* themePath = nullptr;
    EXPECT_TRUE(item && g_variant_lookup(raw(item), "IconThemePath", "&s", &themePath));
    EXPECT_EQ(std::string(themePath ? themePath : ""), std::string(VINDEL_PROGRAM_DIR) + "/icons");
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  // The child is killed and reaped whether it registered or not, before the result is checked.
  EXPECT_TRUE(registered);
}

}  // namespace
}  // namespace vindel::tray
