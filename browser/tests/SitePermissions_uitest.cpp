// A page on a loopback server asks for the user's location and for desktop
// notifications: the window asks in its bar, the page gets the answer, and
// the answer holds for the site in a later window as well.
#include "browser/tests/RealEngineWindows.h"
#include "testing/ButtonClick.h"
#include "testing/LoopbackServer.h"

namespace vindel {
namespace {

constexpr char kAsks[] =
    "<!doctype html><meta charset=utf-8><title>Spør</title><script>"
    "function varsler() { Notification.requestPermission().then(p => document.title = 'varsler:' + "
    "p); }"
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

  testing::LoopbackServer server;
  skin::ManualClock clock;
};

TEST_F(SitePermissionsWindow, AnsweredInTheBarBothWaysAndRememberedForTheSite) {
  ASSERT_TRUE(server.listening());
  server.page("/", kAsks);
  auto& w = open(server.url("/"));
  ASSERT_TRUE(titled(w, "Spør"));

  ask(w, "varsler");
  ASSERT_TRUE(barAsks(w, "«127.0.0.1» vil vise varsler på skrivebordet."));
  testing::click(w.permissionBar().cmdTillat(), clock);
  ASSERT_TRUE(titled(w, "varsler:granted"));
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

}  // namespace
}  // namespace vindel
