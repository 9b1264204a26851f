// The web view port over the real engine, on local pages.
#include "web/WebKitView.h"

#include <gtest/gtest.h>
#include <gtkmm/window.h>

#include "testing/GtkTestUtil.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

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
  void TearDown() override {
    window.remove();
    view.reset();
  }

  std::string page(const std::string& name, const std::string& title, const std::string& body = "") {
    std::string path = dir.file(name);
    testing::writeFile(path, "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body +
                                 "</body></html>");
    return path;
  }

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
  EXPECT_EQ(view->LocationURL(), "file://" + path);
  EXPECT_EQ(view->LocationName(), "Første side");
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back().first, progress.back().second);
  EXPECT_GT(progress.back().second, 0);
}

TEST_F(WebKitViewTest, BackAndForward) {
  EXPECT_FALSE(view->GoBack());  // no history: nothing happens
  view->Navigate(page("a.htm", "A"));
  ASSERT_TRUE(loaded(1));
  view->Navigate(page("b.htm", "B"));
  ASSERT_TRUE(loaded(2));
  EXPECT_TRUE(view->GoBack());
  ASSERT_TRUE(testing::runUntil([&] { return view->LocationName() == "A" && !view->Busy(); }, 20000));
  EXPECT_TRUE(view->GoForward());
  ASSERT_TRUE(testing::runUntil([&] { return view->LocationName() == "B" && !view->Busy(); }, 20000));
}

TEST_F(WebKitViewTest, MissingFileIsALoadErrorAndTheViewStaysOnItsPage) {
  std::string path = page("a.htm", "A");
  view->Navigate(path);
  ASSERT_TRUE(loaded(1));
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
  std::string data(300000, '\0');
  for (size_t k = 0; k < data.size(); ++k) data[k] = static_cast<char>(k * 7 % 251);
  data.replace(0, 4, "PK\x03\x04");
  testing::writeFile(dir.file("data.zip"), data);
  testing::writeFile(target.file("old.bin"), "keep me");
  struct {
    std::optional<std::string> choice;
    std::vector<std::string> filesAfter;
    std::string checked;   // file whose content is checked
    std::string content;
  } cases[] = {
      {std::nullopt, {"old.bin"}, "old.bin", "keep me"},                       // cancelled
      {target.file("new.bin"), {"new.bin", "old.bin"}, "new.bin", data},       // a new file
      {target.file("old.bin"), {"new.bin", "old.bin"}, "old.bin", data},       // chosen to replace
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
    testing::runUntil([&] { return filesIn(target.path()) == cases[i].filesAfter &&
                                   testing::readFile(target.file(cases[i].checked)) == cases[i].content; },
                      20000);
    EXPECT_EQ(filesIn(target.path()), cases[i].filesAfter);  // no half-written files left
    EXPECT_EQ(testing::readFile(target.file(cases[i].checked)), cases[i].content);
  }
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
  webkit_web_view_terminate_web_process(view->engineView());
  ASSERT_TRUE(testing::runUntil([&] { return crashed; }, 20000));
  titles.clear();
  view->Refresh();
  ASSERT_TRUE(testing::runUntil([&] { return !titles.empty() && titles.back() == "Levende"; }, 20000));
}

}  // namespace
}  // namespace vindel
