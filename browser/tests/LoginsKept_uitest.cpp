// Logins are kept: a lasting cookie set in one run of the browser program is
// sent in the next run by the same user; a cookie for the session is not.
#include <gtest/gtest.h>

#include <filesystem>

#include "testing/BrowserProcess.h"
#include "testing/LoopbackServer.h"

namespace vindel {
namespace {

using testing::LoopbackServer;

TEST(LoginsKept, ALastingCookieReachesTheNextRunAndASessionCookieDoesNot) {
  LoopbackServer server;
  server.on("/logg-inn", [](const LoopbackServer::Request&) {
    LoopbackServer::Response r{200, "<title>Inne</title><img src='/sett'>"};
    r.headers = {{"Set-Cookie", "innlogget=ja; Max-Age=86400; Path=/"},
                 {"Set-Cookie", "okt=ja; Path=/"}};
    return r;
  });
  server.page("/sett", "");
  server.page("/tilbake", "<title>Tilbake</title>");
  testing::TempDir home;

  {
    testing::BrowserProcess first(home.path());
    first.start({server.url("/logg-inn")});
    // The page's next request carries both: the engine has taken them in.
    ASSERT_TRUE(testing::runUntil([&] { return server.asked("/sett"); }, 60000));
    EXPECT_NE(server.requests.back().cookie.find("innlogget=ja"), std::string::npos);
    EXPECT_NE(server.requests.back().cookie.find("okt=ja"), std::string::npos);
    first.stop();
  }
  // Kept with the engine's other website data, under the user's data folder.
  EXPECT_TRUE(std::filesystem::exists(home.path() + "/data/vindel/cookies.sqlite"));

  testing::BrowserProcess second(home.path());
  second.start({server.url("/tilbake")});
  ASSERT_TRUE(testing::runUntil([&] { return server.asked("/tilbake"); }, 60000));
  const std::string sent = server.requests.back().cookie;
  EXPECT_NE(sent.find("innlogget=ja"), std::string::npos) << sent;
  EXPECT_EQ(sent.find("okt=ja"), std::string::npos) << sent;
  second.stop();
}

}  // namespace
}  // namespace vindel
