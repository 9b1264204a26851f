// The browser engine's settings window against the real engine: what it
// stores, and that open views and the web context follow at once.
#include "dialogs/frmNettleserinnstillinger.h"

#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <cstdio>
#include <optional>

#include "browser/frmBrowser.h"
#include "dialogs/frmTillatelser.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/DefaultBrowser.h"
#include "testing/GtkTestUtil.h"
#include "testing/LoopbackServer.h"
#include "web/WebKitView.h"
#include "web/core/SitePermissions.h"

namespace vindel {
namespace {

using testing::press;

// Only a hang guard: the engine answers in far less.
constexpr int kEngineWaitMs = 60000;

// The cookie manager of the web context that every WebKitView shares, so cookies set by any view
// show here.
WebKitCookieManager* cookieManager() {
  return webkit_website_data_manager_get_cookie_manager(
      webkit_web_context_get_website_data_manager(WebKitView::context()));
}

// Starts the asynchronous query and spins the loop until the callback fills policy. The result is
// empty if the engine does not answer within kEngineWaitMs.
std::optional<WebKitCookieAcceptPolicy> enginePolicy() {
  std::optional<WebKitCookieAcceptPolicy> policy;
  webkit_cookie_manager_get_accept_policy(
      cookieManager(), nullptr,
      [](GObject* source, GAsyncResult* result, gpointer out) {
        *static_cast<std::optional<WebKitCookieAcceptPolicy>*>(out) =
            webkit_cookie_manager_get_accept_policy_finish(WEBKIT_COOKIE_MANAGER(source), result,
                                                           nullptr);
      },
      &policy);
  testing::runUntil([&] { return policy.has_value(); }, kEngineWaitMs);
  return policy;
}

void addCookie(const char* domain) {
  // A cookie smak=sjokolade for the given domain and path /, living 3600 s.
  SoupCookie* cookie = soup_cookie_new("smak", "sjokolade", domain, "/", 3600);
  bool done = false;
  webkit_cookie_manager_add_cookie(
      cookieManager(), cookie, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer flag) {
        webkit_cookie_manager_add_cookie_finish(WEBKIT_COOKIE_MANAGER(source), result, nullptr);
        *static_cast<bool*>(flag) = true;
      },
      &done);
  soup_cookie_free(cookie);
  testing::runUntil([&] { return done; }, kEngineWaitMs);
}

// Removes cookie data for every site. A timespan of 0 means data of any age, and the loop spins
// until the engine reports it is done.
void clearCookies() {
  bool done = false;
  webkit_website_data_manager_clear(
      webkit_web_context_get_website_data_manager(WebKitView::context()),
      WEBKIT_WEBSITE_DATA_COOKIES, 0, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer flag) {
        webkit_website_data_manager_clear_finish(WEBKIT_WEBSITE_DATA_MANAGER(source), result,
                                                 nullptr);
        *static_cast<bool*>(flag) = true;
      },
      &done);
  testing::runUntil([&] { return done; }, kEngineWaitMs);
}

// Fetches every cookie the engine holds and counts them. The callback frees each SoupCookie and
// the list itself.
std::optional<int> cookieCount() {
  std::optional<int> count;
  webkit_cookie_manager_get_all_cookies(
      cookieManager(), nullptr,
      [](GObject* source, GAsyncResult* result, gpointer out) {
        GList* cookies = webkit_cookie_manager_get_all_cookies_finish(WEBKIT_COOKIE_MANAGER(source),
                                                                      result, nullptr);
        *static_cast<std::optional<int>*>(out) = static_cast<int>(g_list_length(cookies));
        g_list_free_full(cookies, reinterpret_cast<GDestroyNotify>(soup_cookie_free));
      },
      &count);
  testing::runUntil([&] { return count.has_value(); }, kEngineWaitMs);
  return count;
}

WebKitWebsiteDataManager* websiteData() {
  return webkit_web_context_get_website_data_manager(WebKitView::context());
}

// How many sites have data of these kinds.
std::optional<int> sitesWith(WebKitWebsiteDataTypes types) {
  // The fetch yields one WebKitWebsiteData per site holding any of the requested kinds. The
  // callback counts them and drops its references.
  std::optional<int> count;
  webkit_website_data_manager_fetch(
      websiteData(), types, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer out) {
        GList* sites = webkit_website_data_manager_fetch_finish(WEBKIT_WEBSITE_DATA_MANAGER(source),
                                                                result, nullptr);
        *static_cast<std::optional<int>*>(out) = static_cast<int>(g_list_length(sites));
        g_list_free_full(sites, reinterpret_cast<GDestroyNotify>(webkit_website_data_unref));
      },
      &count);
  testing::runUntil([&] { return count.has_value(); }, kEngineWaitMs);
  return count;
}

// The engine reads the user's store, so these tests use it (the test run's own).
class EngineSettingsTest : public testing::DialogTest {
 protected:
  // Deletes the browser's store file so each test starts with nothing stored, then puts the engine
  // view in a window.
  void SetUp() override {
    DialogTest::SetUp();
    std::remove(user.store().fileFor(apps::kBrowser).c_str());
    window.add(view.widget());
  }
  void TearDown() override {
    window.remove();
    // Deletes the store again and reapplies the now empty settings to the shared context, so this
    // test's choices do not reach the next test.
    std::remove(user.store().fileFor(apps::kBrowser).c_str());
    WebKitView::applyStoredSettings();
    DialogTest::TearDown();
  }

  // Settings of the open view, read live to show changes arrive without reopening it.
  WebKitSettings* viewSettings() { return webkit_web_view_get_settings(view.engineView()); }

  Settings user;
  Gtk::Window window;
  WebKitView view;
};

TEST_F(EngineSettingsTest, OpensWithTheStoredOptionsAndTheEnginesDefaults) {
  // Each row gives the stored text for each key (nullptr means not written) and what the dialog
  // must show. Images are off only for "false" and "0". "aldri" and "Alltid" match whatever their
  // case. Unknown or empty text falls back to the defaults: JavaScript on, images on, no
  // third-party cookies.
  const struct {
    const char *javaScript, *images, *cookies;
    bool wantJavaScript, wantImages;
    CookiePolicy wantCookies;
  } rows[] = {
      {nullptr, nullptr, nullptr, true, true, CookiePolicy::NoThirdParty},
      {"False", "false", "aldri", false, false, CookiePolicy::Never},
      {"True", "0", "Alltid", true, false, CookiePolicy::Always},
      {"kanskje", "", "noen", true, true, CookiePolicy::NoThirdParty},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    // The store is emptied per row so keys of an earlier row cannot remain.
    std::remove(user.store().fileFor(apps::kBrowser).c_str());
    if (rows[i].javaScript) user.write(keys::kJavaScript, rows[i].javaScript);
    if (rows[i].images) user.write(keys::kImages, rows[i].images);
    if (rows[i].cookies) user.write(keys::kCookiePolicy, rows[i].cookies);
    frmNettleserinnstillinger dialog(user);
    EXPECT_EQ(dialog.chkJavaScript().value(), rows[i].wantJavaScript);
    EXPECT_EQ(dialog.chkBilder().value(), rows[i].wantImages);
    // Exactly one cookie option is set in every row.
    for (CookiePolicy p : {CookiePolicy::Always, CookiePolicy::Never, CookiePolicy::NoThirdParty})
      EXPECT_EQ(dialog.optCookies(p).value(), p == rows[i].wantCookies);
  }
}

TEST_F(EngineSettingsTest, EachChangeIsStoredAndReachesTheOpenViewAtOnce) {
  frmNettleserinnstillinger dialog(user);
  // Opening stores nothing. The first press unticks the box, which opens ticked, so False is
  // stored.
  EXPECT_EQ(user.text(keys::kJavaScript), std::nullopt);  // opening writes nothing

  press(dialog.chkJavaScript());
  EXPECT_EQ(user.text(keys::kJavaScript), "False");
  EXPECT_FALSE(webkit_settings_get_enable_javascript(viewSettings()));
  press(dialog.chkBilder());
  EXPECT_EQ(user.text(keys::kImages), "False");
  EXPECT_FALSE(webkit_settings_get_auto_load_images(viewSettings()));

  // The second press restores JavaScript while images stay off, since each box touches only its
  // own setting.
  press(dialog.chkJavaScript());
  EXPECT_EQ(user.text(keys::kJavaScript), "True");
  EXPECT_TRUE(webkit_settings_get_enable_javascript(viewSettings()));
  EXPECT_FALSE(webkit_settings_get_auto_load_images(viewSettings()));

  // A view made afterwards starts with the stored options too.
  WebKitView later;
  EXPECT_TRUE(
      webkit_settings_get_enable_javascript(webkit_web_view_get_settings(later.engineView())));
  EXPECT_FALSE(
      webkit_settings_get_auto_load_images(webkit_web_view_get_settings(later.engineView())));
}

TEST_F(EngineSettingsTest, CookieOptionsAreOneGroupStoredAndGivenToTheEngine) {
  // With tracking prevention on, the engine reports "always" for "no third
  // party" and blocks third parties its own way (see the test below).
  user.writeTruth(keys::kHindreSporing, false);
  // Pushes the changed option to the shared context before the dialog opens.
  WebKitView::applyStoredSettings();
  frmNettleserinnstillinger dialog(user);
  const struct {
    CookiePolicy choose;
    const char* stored;
    WebKitCookieAcceptPolicy engine;
  } rows[] = {
      {CookiePolicy::Never, "Aldri", WEBKIT_COOKIE_POLICY_ACCEPT_NEVER},
      {CookiePolicy::Always, "Alltid", WEBKIT_COOKIE_POLICY_ACCEPT_ALWAYS},
      {CookiePolicy::NoThirdParty, "IkkeTredjepart", WEBKIT_COOKIE_POLICY_ACCEPT_NO_THIRD_PARTY}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    press(dialog.optCookies(rows[i].choose));
    EXPECT_EQ(user.text(keys::kCookiePolicy), rows[i].stored);
    // After each press only the chosen option is set: the three act as one group.
    for (CookiePolicy p : {CookiePolicy::Always, CookiePolicy::Never, CookiePolicy::NoThirdParty})
      EXPECT_EQ(dialog.optCookies(p).value(), p == rows[i].choose);
    EXPECT_EQ(enginePolicy(), rows[i].engine);
  }
}

// The engine forgets the policy with its process: a new browser window over
// the engine brings the stored one back before it loads anything.
TEST_F(EngineSettingsTest, ANewBrowserWindowBringsTheStoredCookiePolicyIn) {
  // The policy is stored before the browser exists; building the browser window over a WebKitView
  // must hand it to the engine.
  user.write(keys::kCookiePolicy, "Aldri");
  frmBrowser browser(std::make_unique<WebKitView>(), user);
  EXPECT_EQ(enginePolicy(), WEBKIT_COOKIE_POLICY_ACCEPT_NEVER);
}

TEST_F(EngineSettingsTest, ClearingCookiesAsksFirstAndEmptiesTheJar) {
  addCookie("eksempel.test");
  ASSERT_EQ(cookieCount(), 1);
  // A site's own storage goes with its cookies.
  testing::LoopbackServer site;
  site.page("/",
            "<script>localStorage.setItem('handlekurv', 'tre epler'); "
            "document.title = 'lagret'</script>");
  std::string title;
  view.TitleChange.connect([&](const std::string& t) { title = t; });
  view.Navigate(site.url("/"));
  ASSERT_TRUE(testing::runUntil([&] { return title == "lagret"; }, kEngineWaitMs));
  ASSERT_TRUE(testing::runUntil([&] { return sitesWith(WEBKIT_WEBSITE_DATA_LOCAL_STORAGE) > 0; },
                                kEngineWaitMs));
  frmNettleserinnstillinger dialog(user);

  // Answer 2 declines the question: one message with buttons mode 1 is shown, and the cookie
  // survives.
  answer = 2;
  press(dialog.cmdSlett());
  ASSERT_EQ(meldinger.size(), 1u);
  EXPECT_EQ(meldinger[0].heading, "Slette informasjonskapsler");
  EXPECT_EQ(meldinger[0].buttons, 1);
  EXPECT_EQ(cookieCount(), 1);

  // Answer 1 agrees. The label reads "Sletter ..." while the engine clears, so the test waits for
  // it to change.
  answer = 1;
  press(dialog.cmdSlett());
  ASSERT_TRUE(testing::runUntil([&] { return dialog.lblSlettet().get_text() != "Sletter ..."; },
                                kEngineWaitMs));
  EXPECT_EQ(dialog.lblSlettet().get_text(), "Informasjonskapsler og hurtigbuffer er slettet.");
  EXPECT_EQ(cookieCount(), 0);
  // No site keeps data of any kind, including the local storage set above.
  EXPECT_EQ(sitesWith(WEBKIT_WEBSITE_DATA_ALL), 0);
}

TEST_F(EngineSettingsTest, TrackingPreventionIsOnUntilItsBoxIsUntickedAndTheEngineFollows) {
  // With nothing stored, the box opens ticked and the engine already has tracking prevention on.
  frmNettleserinnstillinger dialog(user);
  EXPECT_TRUE(dialog.chkSporing().value());
  EXPECT_TRUE(webkit_website_data_manager_get_itp_enabled(websiteData()));
  const struct {
    const char* stored;
    bool engine;
  } rows[] = {{"False", false}, {"True", true}};
  // Each press flips both the stored text and the engine's setting: first off, then on again.
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    press(dialog.chkSporing());
    EXPECT_EQ(user.text(keys::kHindreSporing), rows[i].stored);
    EXPECT_EQ(webkit_website_data_manager_get_itp_enabled(websiteData()), rows[i].engine);
  }
}

// A site shown in a frame of another site sets a cookie, and is asked for a
// picture from that site afterwards: does the cookie go with it?
TEST_F(EngineSettingsTest, ThirdPartyCookiesStayRefusedByDefault) {
  // Each row gives whether tracking prevention is on, the stored cookie policy (nullptr for none)
  // and whether the third-party cookie must come back with the later request.
  const struct {
    const char* name;
    bool tracking;
    const char* policy;
    bool sent;
  } rows[] = {
      {"as a new user has it", true, nullptr, false},
      {"first party only, without tracking prevention", false, "IkkeTredjepart", false},
      {"every cookie accepted, without tracking prevention", false, "Alltid", true},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << rows[i].name);
    // Each row starts from an empty store and applies its options before anything loads.
    std::remove(user.store().fileFor(apps::kBrowser).c_str());
    user.writeTruth(keys::kHindreSporing, rows[i].tracking);
    if (rows[i].policy) user.write(keys::kCookiePolicy, rows[i].policy);
    WebKitView::applyStoredSettings();
    testing::LoopbackServer site, other;
    // Another site to the engine: the same machine by another name.
    const std::string tracker = "http://localhost:" + std::to_string(other.port());
    // The framed page answers with a cookie sporing=ja lasting an hour.
    other.on("/sett", [](const testing::LoopbackServer::Request&) {
      testing::LoopbackServer::Response r{200, "<title>ramme</title>"};
      r.headers = {{"Set-Cookie", "sporing=ja; Max-Age=3600; Path=/"}};
      return r;
    });
    other.page("/bilde", "");
    // The frame's onload sets the title "satt" once the response carrying the cookie has arrived.
    site.page("/a", "<iframe src='" + tracker +
                        "/sett' onload='document.title = \"satt\"'>"
                        "</iframe>");
    // The empty body of /bilde is no picture, so both onerror and onload set the title; the test
    // waits on the server instead.
    site.page("/b", "<img src='" + tracker +
                        "/bilde' onerror='document.title = \"spurt\"' "
                        "onload='document.title = \"spurt\"'>");
    std::string title;
    sigc::connection watch = view.TitleChange.connect([&](const std::string& t) { title = t; });
    view.Navigate(site.url("/a"));
    ASSERT_TRUE(testing::runUntil([&] { return title == "satt"; }, kEngineWaitMs));
    view.Navigate(site.url("/b"));
    // The wait is on the request for the picture, since the Cookie header of that request is what
    // gets checked.
    ASSERT_TRUE(testing::runUntil([&] { return other.asked("/bilde"); }, kEngineWaitMs));
    const std::string sent = other.requests.back().cookie;
    EXPECT_EQ(sent.find("sporing=ja") != std::string::npos, rows[i].sent) << sent;
    // title dies at the end of the row, so the connection is cut before the next row's navigation
    // could fire it.
    watch.disconnect();
    // Clears cookies so one row's cookie cannot pass the next row's check.
    clearCookies();
  }
}

TEST_F(EngineSettingsTest, TextOnlyZoomIsStoredAndReachesTheOpenView) {
  frmNettleserinnstillinger dialog(user);
  // Text-only zoom starts off. Each press stores the new value and the open view follows it at
  // once.
  EXPECT_FALSE(dialog.chkTekstZoom().value());
  press(dialog.chkTekstZoom());
  EXPECT_EQ(user.text(keys::kTextZoom), "True");
  EXPECT_TRUE(webkit_settings_get_zoom_text_only(viewSettings()));
  press(dialog.chkTekstZoom());
  EXPECT_FALSE(webkit_settings_get_zoom_text_only(viewSettings()));
}

TEST_F(EngineSettingsTest, TheRememberedAnswersOfSitesAreListedAndForgotten) {
  // Reads and writes the remembered answers in the same store the dialogs use.
  SitePermissions permissions(user);
  {
    // With nothing remembered the list is empty and Glem is disabled. The block destroys this
    // dialog before any answers are added.
    frmTillatelser none(user);
    EXPECT_TRUE(none.rows().empty());
    EXPECT_FALSE(none.cmdGlem().props().enabled);
  }
  permissions.remember("www.yr.no", "geolocation", true);
  permissions.remember("kart.no", "camera-microphone", false);
  frmTillatelser dialog(user);
  using Row = std::array<std::string, 3>;
  EXPECT_EQ(dialog.rows(), (std::vector<Row>{{"kart.no", "Kamera og mikrofon", "Avslått"},
                                             {"www.yr.no", "Posisjon", "Tillatt"}}));
  dialog.lstTillatelser().get_selection()->select(Gtk::TreePath("1"));
  EXPECT_TRUE(dialog.cmdGlem().props().enabled);
  press(dialog.cmdGlem());
  EXPECT_EQ(dialog.rows(), (std::vector<Row>{{"kart.no", "Kamera og mikrofon", "Avslått"}}));
  // Forgotten: the site is asked again next time.
  EXPECT_FALSE(permissions.answer("www.yr.no", "geolocation"));
  EXPECT_EQ(permissions.answer("kart.no", "camera-microphone"), false);
}

TEST_F(EngineSettingsTest, VindelBecomesTheDesktopsBrowserFromTheDialog) {
  // The dialog first reports that Vindel is not the desktop's browser. After the press its label
  // changes, its button disables, and isDefaultBrowser confirms it.
  frmNettleserinnstillinger dialog(user);
  EXPECT_EQ(dialog.lblStandard().get_text(), "Vindel er ikke standard nettleser.");
  EXPECT_TRUE(dialog.cmdStandard().props().enabled);
  press(dialog.cmdStandard());
  EXPECT_EQ(dialog.lblStandard().get_text(), "Vindel er standard nettleser.");
  EXPECT_FALSE(dialog.cmdStandard().props().enabled);
  EXPECT_TRUE(isDefaultBrowser());
}

}  // namespace
}  // namespace vindel
