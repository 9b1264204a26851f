// A page on a loopback server asks for the user's location and for desktop
// notifications: the window asks in its bar, the page gets the answer, and
// the answer holds for the site in a later window as well.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "browser/tests/RealEngineWindows.h"
#include "testing/ButtonClick.h"
#include "testing/LoopbackServer.h"
#include "testing/PrivateBus.h"

namespace vindel {
namespace {

constexpr char kAsks[] =
    "<!doctype html><meta charset=utf-8><title>Spør</title><script>"
    "function varsler() { Notification.requestPermission().then(p => document.title = 'varsler:' + "
    "p); }"
    "function melding() { new Notification('Hei fra siden', {body: 'Ny melding'}); }"
    "function posisjon() { navigator.geolocation.getCurrentPosition("
    "  () => document.title = 'posisjon:ja', e => document.title = 'posisjon:' + e.code); }"
    "</script>";

class SitePermissionsWindow : public testing::RealEngineWindows {
 protected:
  void ask(frmBrowser& w, const char* function) {
    dynamic_cast<WebKitView&>(w.brwWebBrowser()).runScript(std::string(function) + "()");
  }
  bool barAsks(frmBrowser& w, const std::string& question) {
    return testing::runUntil(
        [&] {
          return w.permissionBar().widget().get_visible() &&
                 w.permissionBar().question() == question;
        },
        20000);
  }

  // The page asks for notifications and the user says "Tillat" in the bar.
  bool notificationsAllowedInTheBar(frmBrowser& w) {
    ask(w, "varsler");
    if (!barAsks(w, "«127.0.0.1» vil vise varsler på skrivebordet.")) return false;
    testing::click(w.permissionBar().cmdTillat(), clock);
    return titled(w, "varsler:granted");
  }

  testing::LoopbackServer server;
  skin::ManualClock clock;
};

TEST_F(SitePermissionsWindow, AnsweredInTheBarBothWaysAndRememberedForTheSite) {
  ASSERT_TRUE(server.listening());
  server.page("/", kAsks);
  auto& w = open(server.url("/"));
  ASSERT_TRUE(titled(w, "Spør"));

  ASSERT_TRUE(notificationsAllowedInTheBar(w));
  EXPECT_FALSE(w.permissionBar().widget().get_visible());

  ask(w, "posisjon");
  ASSERT_TRUE(barAsks(w, "«127.0.0.1» vil vite hvor du er."));
  testing::click(w.permissionBar().cmdAvsla(), clock);
  ASSERT_TRUE(titled(w, "posisjon:1"));  // PERMISSION_DENIED

  // A later window on the site: both answers come without a question.
  delete &w;
  testing::drainEvents();
  auto& again = open(server.url("/"));
  ASSERT_TRUE(titled(again, "Spør"));
  ask(again, "posisjon");
  ASSERT_TRUE(titled(again, "posisjon:1"));
  ask(again, "varsler");
  ASSERT_TRUE(titled(again, "varsler:granted"));
  EXPECT_FALSE(again.permissionBar().widget().get_visible());
}

TEST_F(SitePermissionsWindow, AQuestionLeftUnansweredIsARefusalWhenThePageGoes) {
  ASSERT_TRUE(server.listening());
  server.page("/", kAsks);
  server.page("/neste", "<!doctype html><title>Neste</title>");
  auto& w = open(server.url("/"));
  ASSERT_TRUE(titled(w, "Spør"));
  ask(w, "posisjon");
  ASSERT_TRUE(barAsks(w, "«127.0.0.1» vil vite hvor du er."));
  w.brwWebBrowser().Navigate(server.url("/neste"));
  ASSERT_TRUE(titled(w, "Neste"));
  EXPECT_FALSE(w.permissionBar().widget().get_visible());
  // Not remembered: the next time it is asked again.
  w.brwWebBrowser().Navigate(server.url("/"));
  ASSERT_TRUE(titled(w, "Spør"));
  ask(w, "posisjon");
  EXPECT_TRUE(barAsks(w, "«127.0.0.1» vil vite hvor du er."));
}

// The desktop's notification service on a bus of the test's own: records
// what it is asked to show. It answers from a thread of its own, as the
// engine asks it while the main loop waits.
class NotificationService {
 public:
  explicit NotificationService(const std::string& address)
      : thread_([this, address] { serve(address); }) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return started_; });
  }
  ~NotificationService() {
    g_main_loop_quit(loop_);
    thread_.join();
    g_main_loop_unref(loop_);
  }
  bool ready() {
    std::lock_guard<std::mutex> lock(mutex_);
    return owned_;
  }
  std::vector<std::string> shown() {
    std::lock_guard<std::mutex> lock(mutex_);
    return shown_;
  }

 private:
  void serve(const std::string& address) {
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    loop_ = g_main_loop_new(context, FALSE);
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    bool owned = false;
    if (connection) {
      GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
      static const GDBusInterfaceVTable vtable{&NotificationService::call, nullptr, nullptr, {}};
      g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications",
                                        node->interfaces[0], &vtable, this, nullptr, nullptr);
      g_dbus_node_info_unref(node);
      GVariant* reply = g_dbus_connection_call_sync(
          connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
          "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 4u), nullptr,
          G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
      owned = reply != nullptr;
      if (reply) g_variant_unref(reply);
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      started_ = true;
      owned_ = owned;
    }
    changed_.notify_all();
    g_main_loop_run(loop_);
    if (connection) g_object_unref(connection);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  static void call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                   GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
    auto* self = static_cast<NotificationService*>(data);
    if (g_strcmp0(method, "Notify") == 0) {
      const gchar *summary = nullptr, *body = nullptr;
      g_variant_get_child(parameters, 3, "&s", &summary);
      g_variant_get_child(parameters, 4, "&s", &body);
      std::lock_guard<std::mutex> lock(self->mutex_);
      self->shown_.push_back(std::string(summary) + " | " + body);
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 1u));
    } else if (g_strcmp0(method, "GetCapabilities") == 0) {
      g_dbus_method_invocation_return_value(invocation, g_variant_new_parsed("(['body'],)"));
    } else {
      g_dbus_method_invocation_return_value(invocation, nullptr);
    }
  }

  static constexpr char kInterface[] =
      "<node><interface name='org.freedesktop.Notifications'>"
      "<method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/>"
      "<arg type='s' direction='in'/><arg type='s' direction='in'/>"
      "<arg type='s' direction='in'/><arg type='as' direction='in'/>"
      "<arg type='a{sv}' direction='in'/><arg type='i' direction='in'/>"
      "<arg type='u' direction='out'/></method>"
      "<method name='GetCapabilities'><arg type='as' direction='out'/></method>"
      "<method name='CloseNotification'><arg type='u' direction='in'/></method>"
      "</interface></node>";

  GMainLoop* loop_ = nullptr;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false, owned_ = false;
  std::vector<std::string> shown_;
  std::thread thread_;
};

// The test's own session bus is set before anything in the process has
// looked for one; the notification service plays the desktop on it.
class SiteNotifications : public SitePermissionsWindow {
 protected:
  // The process's bus connection would end the process (SIGTERM) when the
  // test's bus goes away at the end.
  ~SiteNotifications() override {
    if (GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
      g_dbus_connection_set_exit_on_close(session, FALSE);
      g_object_unref(session);
    }
  }

  testing::PrivateBus bus;
  bool busSet = setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1) == 0;
  NotificationService desktop{bus.address()};
};

// An allowed site's notification reaches the desktop's notification service.
TEST_F(SiteNotifications, AnAllowedSitesNotificationGoesToTheDesktop) {
  ASSERT_TRUE(busSet && desktop.ready());
  ASSERT_TRUE(server.listening());
  server.page("/", kAsks);
  auto& w = open(server.url("/"));
  ASSERT_TRUE(titled(w, "Spør"));
  ASSERT_TRUE(notificationsAllowedInTheBar(w));

  ask(w, "melding");
  ASSERT_TRUE(testing::runUntil([&] { return !desktop.shown().empty(); }, 20000));
  EXPECT_EQ(desktop.shown()[0], "Hei fra siden | Ny melding");
}

}  // namespace
}  // namespace vindel
