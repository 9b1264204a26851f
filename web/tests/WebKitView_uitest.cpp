// The web view port over the real engine, on local pages.
#include "web/WebKitView.h"

#include <gtest/gtest.h>
#include <gtkmm/window.h>

#include "testing/GtkTestUtil.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

// Fixture that puts a real WebKitView in a shown window and records its titles, completed loads,
// load errors and progress values.
class WebKitViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view = std::make_unique<WebKitView>();
    window.add(view->widget());
    window.set_default_size(400, 300);
    window.show_all();
    view->TitleChange.connect([this](const std::string& t) { titles.push_back(t); });
    view->DownloadComplete.connect([this] { ++completed; });
    view->NavigateError.connect([this](const std::string& url, int) { errors.push_back(url); });
    view->ProgressChange.connect([this](long p, long m) { progress.emplace_back(p, m); });
  }
  // The widget leaves the window before the view that owns it is destroyed.
  void TearDown() override {
    window.remove();
    view.reset();
  }

  // Writes a UTF-8 page with the given title and body into the temporary folder and returns its
  // plain path, not a file URL.
  std::string page(const std::string& name, const std::string& title,
                   const std::string& body = "") {
    std::string path = dir.file(name);
    testing::writeFile(path, "<html><head><meta charset=\"utf-8\"><title>" + title +
                                 "</title></head><body>" + body + "</body></html>");
    return path;
  }

  // Waits up to 20 seconds for at least count finished loads with the view no longer busy; count
  // runs over the whole test, so a second page needs 2.
  bool loaded(int count) {
    return testing::runUntil([&] { return completed >= count && !view->Busy(); }, 20000);
  }

  testing::TempDir dir;
  Gtk::Window window;
  std::unique_ptr<WebKitView> view;
  std::vector<std::string> titles, errors;
  std::vector<std::pair<long, long>> progress;
  int completed = 0;
};

TEST_F(WebKitViewTest, TitleAddressAndProgressOfALocalPage) {
  std::string path = page("a.htm", "Første side");
  view->Navigate(path);
  ASSERT_TRUE(loaded(1));
  ASSERT_TRUE(testing::runUntil([&] { return !titles.empty(); }, 20000));
  EXPECT_EQ(titles.back(), "Første side");
  // A plain path given to Navigate comes back as a file URL.
  EXPECT_EQ(view->LocationURL(), "file://" + path);
  EXPECT_EQ(view->LocationName(), "Første side");
  ASSERT_FALSE(progress.empty());
  // The last progress report has its position equal to its maximum, and that maximum is above
  // zero.
  EXPECT_EQ(progress.back().first, progress.back().second);
  EXPECT_GT(progress.back().second, 0);
}

// Tracking prevention waits for a first page of this computer to load, and
// for nothing else. Each case needs the process's context still unmade.
TEST(TrackingPrevention, SwitchedOnOnceALocalFirstPageHasLoaded) {
  testing::TempDir dir;
  const std::string path = dir.file("start.htm");
  testing::writeFile(path, "<html><head><title>Start</title></head><body>Hei</body></html>");
  // The hold only works while the engine's context is unmade, which other tests in the same
  // process may already have done.
  if (!WebKitView::holdTrackingPreventionForLocalPage(path))
    GTEST_SKIP() << "an earlier test in this process made the engine's context";
  WebKitView view;
  Gtk::Window window;
  window.add(view.widget());
  window.show_all();
  WebKitWebsiteDataManager* data = webkit_web_context_get_website_data_manager(view.context());
  // Tracking prevention is off until the local page has finished loading, and on afterwards.
  EXPECT_FALSE(webkit_website_data_manager_get_itp_enabled(data));
  int completed = 0;
  view.DownloadComplete.connect([&] { ++completed; });
  view.Navigate(path);
  ASSERT_TRUE(testing::runUntil([&] { return completed > 0; }, 20000));
  EXPECT_TRUE(webkit_website_data_manager_get_itp_enabled(data));
  window.remove();
}

TEST(TrackingPrevention, OnFromTheStartForAnotherFirstPage) {
  // Neither a web address nor a bare host name is held, and the view's context starts with
  // tracking prevention on.
  EXPECT_FALSE(WebKitView::holdTrackingPreventionForLocalPage("http://example.org/"));
  EXPECT_FALSE(WebKitView::holdTrackingPreventionForLocalPage("vg.no"));
  WebKitView view;
  EXPECT_TRUE(webkit_website_data_manager_get_itp_enabled(
      webkit_web_context_get_website_data_manager(view.context())));
  // Too late once the context is made.
  EXPECT_FALSE(WebKitView::holdTrackingPreventionForLocalPage("file:///tmp/start.htm"));
}

TEST_F(WebKitViewTest, BackAndForward) {
  // GoBack reports false when there is no history to go back to.
  EXPECT_FALSE(view->GoBack());  // no history: nothing happens
  view->Navigate(page("a.htm", "A"));
  ASSERT_TRUE(loaded(1));
  view->Navigate(page("b.htm", "B"));
  ASSERT_TRUE(loaded(2));
  EXPECT_TRUE(view->GoBack());
  ASSERT_TRUE(
      testing::runUntil([&] { return view->LocationName() == "A" && !view->Busy(); }, 20000));
  EXPECT_TRUE(view->GoForward());
  ASSERT_TRUE(
      testing::runUntil([&] { return view->LocationName() == "B" && !view->Busy(); }, 20000));
}

TEST_F(WebKitViewTest, MissingFileIsALoadErrorAndTheViewStaysOnItsPage) {
  std::string path = page("a.htm", "A");
  view->Navigate(path);
  ASSERT_TRUE(loaded(1));
  // A missing file reports its file URL as an error, and LocationURL still gives the page loaded
  // before.
  view->Navigate(dir.file("finnes-ikke.htm"));
  ASSERT_TRUE(testing::runUntil([&] { return !errors.empty(); }, 20000));
  EXPECT_EQ(errors[0], "file://" + dir.file("finnes-ikke.htm"));
  EXPECT_EQ(view->LocationURL(), "file://" + path);
}

TEST_F(WebKitViewTest, FindReportsFoundAndNotFound) {
  view->Navigate(page("a.htm", "A", "<p>Fjorden er blank</p>"));
  ASSERT_TRUE(loaded(1));
  std::vector<bool> results;
  view->FindResult.connect([&](bool found) { results.push_back(found); });
  view->Find("fjorden", false, false);
  ASSERT_TRUE(testing::runUntil([&] { return results.size() == 1; }, 20000));
  EXPECT_TRUE(results[0]);
  // The second argument makes the search case-sensitive, so lower-case text no longer matches
  // "Fjorden".
  view->Find("fjorden", true, false);  // letter case now counts
  ASSERT_TRUE(testing::runUntil([&] { return results.size() == 2; }, 20000));
  EXPECT_FALSE(results[1]);
}

}  // namespace
}  // namespace vindel

#include <dirent.h>

#include "web/WebKitPageActions.h"

namespace vindel {
namespace {

// Lists the names in a folder, skipping those that start with a dot, which drops "." and "..".
// Sorting lets the list be compared with a fixed expectation.
std::vector<std::string> filesIn(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(WebKitViewTest, FilesTheViewCannotShowAreSavedWhereTheUserChooses) {
  testing::TempDir target;
  // 300000 bytes of varied content with a zip signature at the start, which the view hands on as a
  // download.
  std::string data(300000, '\0');
  for (size_t k = 0; k < data.size(); ++k) data[k] = static_cast<char>(k * 7 % 251);
  data.replace(0, 4, "PK\x03\x04");
  testing::writeFile(dir.file("data.zip"), data);
  testing::writeFile(target.file("old.bin"), "keep me");
  struct {
    std::optional<std::string> choice;
    std::vector<std::string> filesAfter;
    std::string checked;  // file whose content is checked
    std::string content;
  } cases[] = {
      {std::nullopt, {"old.bin"}, "old.bin", "keep me"},                  // cancelled
      {target.file("new.bin"), {"new.bin", "old.bin"}, "new.bin", data},  // a new file
      {target.file("old.bin"), {"new.bin", "old.bin"}, "old.bin", data},  // chosen to replace
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    bool asked = false;
    pageactions::setDownloadChooserForTesting([&](const std::string& suggested) {
      asked = true;
      EXPECT_EQ(suggested, "data.zip");
      return cases[i].choice;
    });
    view->Navigate(dir.file("data.zip"));
    ASSERT_TRUE(testing::runUntil([&] { return asked; }, 20000));
    // This wait is not asserted; the checks below report what the folder holds once it is met or
    // has timed out.
    testing::runUntil(
        [&] {
          return filesIn(target.path()) == cases[i].filesAfter &&
                 testing::readFile(target.file(cases[i].checked)) == cases[i].content;
        },
        20000);
    EXPECT_EQ(filesIn(target.path()), cases[i].filesAfter);  // no half-written files left
    EXPECT_EQ(testing::readFile(target.file(cases[i].checked)), cases[i].content);
  }
  // Removes the test chooser so later tests get the normal one.
  pageactions::setDownloadChooserForTesting(nullptr);
}

}  // namespace
}  // namespace vindel

namespace vindel {
namespace {

TEST_F(WebKitViewTest, APageProcessThatDiesIsReportedAndTheViewCanReload) {
  view->Navigate(page("a.htm", "Levende"));
  ASSERT_TRUE(loaded(1));
  bool crashed = false;
  view->Crashed.connect([&] { crashed = true; });
  // Kills the page's web process on purpose; the view must report Crashed, and Refresh must bring
  // back the same page, shown by its title.
  webkit_web_view_terminate_web_process(view->engineView());
  ASSERT_TRUE(testing::runUntil([&] { return crashed; }, 20000));
  titles.clear();
  view->Refresh();
  ASSERT_TRUE(
      testing::runUntil([&] { return !titles.empty() && titles.back() == "Levende"; }, 20000));
}

}  // namespace
}  // namespace vindel

#include <glibmm/miscutils.h>
#include <unistd.h>

#include <filesystem>

#include "common/core/Settings.h"
#include "testing/LoopbackServer.h"
#include "web/frmDownload.h"

namespace vindel {
namespace {

TEST_F(WebKitViewTest, TheDownloadWindowBelongsToTheViewsWindow) {
  testing::TempDir target;
  testing::writeFile(dir.file("data.zip"), std::string("PK\x03\x04", 4) + std::string(1000, 'x'));
  pageactions::setDownloadChooserForTesting(
      [&](const std::string&) { return std::optional<std::string>(target.file("data.zip")); });
  // Windows open before the download are noted, so the search below only looks at new ones.
  std::vector<Gtk::Window*> before = Gtk::Window::list_toplevels();
  view->Navigate(dir.file("data.zip"));
  frmDownload* shown = nullptr;
  ASSERT_TRUE(testing::runUntil(
      [&] {
        for (auto* w : Gtk::Window::list_toplevels())
          if (std::find(before.begin(), before.end(), w) == before.end())
            if (auto* d = dynamic_cast<frmDownload*>(w)) shown = d;
        return shown != nullptr;
      },
      20000));
  // The download window is transient for the window that holds the view.
  EXPECT_EQ(shown->get_transient_for(), &window);
  pageactions::setDownloadChooserForTesting(nullptr);
  // Waits for the saved file so the download ends before the temporary folders are removed.
  testing::runUntil([&] { return testing::fileExists(target.file("data.zip")); }, 20000);
}

// Save dialogs start in the last folder used, else the user's download
// folder, else the home folder; never where the program happened to start.
TEST(SaveFolder, LastFolderUsedThenDownloadsThenHome) {
  Settings settings;
  testing::TempDir started, last;
  const std::string home = Glib::get_home_dir();
  const std::string downloads = home + "/Nedlastinger";
  const std::string userDirs = Glib::get_user_config_dir() + "/user-dirs.dirs";
  const std::string cwd = std::filesystem::current_path();
  // Running from a fresh folder lets the check below catch a fallback to the working directory.
  std::filesystem::current_path(started.path());
  const struct {
    const char* name;
    bool downloadFolder;
    std::optional<std::string> stored;
    std::string expected;
  } rows[] = {
      {"nothing known", false, std::nullopt, home},
      {"a download folder", true, std::nullopt, downloads},
      {"a folder used before", true, last.path(), last.path()},
      {"a folder used before that is gone", true, last.path() + "/borte", downloads},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << rows[i].name);
    // Every row starts from no download folder and no user-dirs file, then creates both if the row
    // asks for them; reloading GLib's cache makes the change visible within the same process.
    std::filesystem::remove_all(downloads);
    std::remove(userDirs.c_str());
    if (rows[i].downloadFolder) {
      std::filesystem::create_directories(downloads);
      testing::writeFile(userDirs, "XDG_DOWNLOAD_DIR=\"$HOME/Nedlastinger\"\n");
    }
    g_reload_user_special_dirs_cache();
    // An empty stored value stands for no folder used before.
    settings.write(keys::kLagreMappe, rows[i].stored.value_or(""));
    EXPECT_EQ(pageactions::startFolder(), rows[i].expected);
    EXPECT_NE(pageactions::startFolder(), started.path());
  }
  // Restores the working directory, the user's folders and the stored folder so later tests start
  // as before.
  std::filesystem::current_path(cwd);
  std::remove(userDirs.c_str());
  std::filesystem::remove_all(downloads);
  g_reload_user_special_dirs_cache();
  settings.write(keys::kLagreMappe, "");
}

// Nothing a page asks the user to allow is allowed unless someone says so.
TEST_F(WebKitViewTest, PermissionRequestsAreToldAndRefusedByDefault) {
  const struct {
    const char* kind;
    const char* script;
  } rows[] = {
      {"notifications",
       "Notification.requestPermission().then(p => document.title = p == 'granted' ? 'tillatt' "
       ": 'nektet')"},
      {"geolocation",
       "navigator.geolocation.getCurrentPosition(() => document.title = 'tillatt', () => "
       "document.title = 'nektet')"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << rows[i].kind);
    std::vector<std::string> asked;
    // The handler captures a list local to this loop pass, so it is disconnected at the end before
    // that list is gone.
    sigc::connection watch =
        view->PermissionRequested.connect([&](PermissionRequest& r) { asked.push_back(r.kind); });
    titles.clear();
    testing::LoopbackServer site;
    // Asked for on a click, as pages must.
    site.page("/", "<title>Start</title><body style='height:2000px'><script>onclick = () => { " +
                       std::string(rows[i].script) + " }</script>");
    view->Navigate(site.url("/"));
    ASSERT_TRUE(
        testing::runUntil([&] { return !titles.empty() && titles.back() == "Start"; }, 20000));
    // Lets the page settle for 300 ms; the condition is never true, so this only runs the event
    // loop.
    testing::runUntil([] { return false; }, 300);
    // The click fires the page's onclick handler, which makes the request.
    testing::clickAt(view->widget(), 20, 20);
    EXPECT_TRUE(testing::runUntil(
        [&] { return titles.back() == "nektet" || titles.back() == "tillatt"; }, 20000));
    // With no one answering, the page is refused, and the view raised exactly one request of the
    // expected kind.
    EXPECT_EQ(titles.back(), "nektet");
    EXPECT_EQ(asked, std::vector<std::string>{rows[i].kind});
    watch.disconnect();
  }
}

}  // namespace
}  // namespace vindel

namespace vindel {
namespace {

// Answers every request with the headers of a file to save, then hangs up
// before any of it. Each connection is served on a thread of its own, so a
// connection the engine opens ahead and never uses holds nothing up.
class HangUpServer {
 public:
  HangUpServer() {
    service_ = g_threaded_socket_service_new(4);
    GSocketAddress* loopback = g_inet_socket_address_new_from_string("127.0.0.1", 0);
    GSocketAddress* bound = nullptr;
    g_socket_listener_add_address(G_SOCKET_LISTENER(service_), loopback, G_SOCKET_TYPE_STREAM,
                                  G_SOCKET_PROTOCOL_TCP, nullptr, &bound, nullptr);
    if (bound) port_ = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound));
    g_clear_object(&bound);
    g_object_unref(loopback);
    // Every incoming connection is handed to answer on a worker thread of the service.
    g_signal_connect(service_, "run", G_CALLBACK(answer), nullptr);
    g_socket_service_start(service_);
  }
  ~HangUpServer() {
    g_socket_service_stop(service_);
    g_socket_listener_close(G_SOCKET_LISTENER(service_));
    g_object_unref(service_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/fil.zip"; }

 private:
  // Reads once to take in the request without parsing it, writes headers that promise a
  // 100000-byte zip attachment, then closes with no body sent. Returning TRUE tells the service
  // the connection has been handled.
  static gboolean answer(GThreadedSocketService*, GSocketConnection* connection, GObject*,
                         gpointer) {
    char request[4096];
    g_input_stream_read(g_io_stream_get_input_stream(G_IO_STREAM(connection)), request,
                        sizeof request, nullptr, nullptr);
    const std::string headers =
        "HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nContent-Disposition: attachment; "
        "filename=fil.zip\r\nContent-Length: 100000\r\n\r\n";
    g_output_stream_write_all(g_io_stream_get_output_stream(G_IO_STREAM(connection)),
                              headers.data(), headers.size(), nullptr, nullptr, nullptr);
    g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
    return TRUE;
  }

  GSocketService* service_ = nullptr;
  int port_ = 0;
};

// A page is loaded first so the failed download has a page to fail from.
TEST_F(WebKitViewTest, ADownloadThatNeverStartsIsAFailedLoadOfThePage) {
  HangUpServer server;
  testing::TempDir target;
  pageactions::setDownloadChooserForTesting(
      [&](const std::string&) { return std::optional<std::string>(target.file("fil.zip")); });
  view->Navigate(page("a.htm", "A"));
  ASSERT_TRUE(loaded(1));
  const std::vector<Gtk::Window*> before = Gtk::Window::list_toplevels();
  view->Navigate(server.url());
  ASSERT_TRUE(testing::runUntil([&] { return !errors.empty(); }, 20000));
  // An extra half second lets a late second error or a late download window show up before the
  // checks.
  testing::runUntil([] { return false; }, 500);
  EXPECT_EQ(errors, std::vector<std::string>{server.url()});
  for (auto* w : Gtk::Window::list_toplevels()) {
    if (std::find(before.begin(), before.end(), w) != before.end()) continue;
    // New windows may exist but none may be a visible download window, and no file may be left in
    // the chosen folder.
    EXPECT_FALSE(w->get_visible() && dynamic_cast<frmDownload*>(w)) << "a download window stays";
  }
  EXPECT_TRUE(filesIn(target.path()).empty());
  pageactions::setDownloadChooserForTesting(nullptr);
}

}  // namespace
}  // namespace vindel
