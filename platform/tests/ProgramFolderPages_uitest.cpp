// The program folder's pages in the real engine: their scripts run without
// errors, the tip page's goNext shows the next tip, and every picture they
// show loads from the folder without a network.
#include <gtest/gtest.h>
#include <gtkmm/window.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <optional>
#include <string>

#include "testing/GtkTestUtil.h"

namespace vindel {
namespace {

namespace fs = std::filesystem;
// The built program folder; pages are loaded from it as file URIs.
const std::string kFolder = VINDEL_PROGRAM_DIR;

// Runs one web view in a window. load and run block by spinning the main loop until a callback
// sets a flag or 20 seconds pass. The whole fixture is skipped when the build has no resources
// folder.
class ProgramFolderPages : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_directory(std::string(VINDEL_BINARY_DIR) + "/resources"))
      GTEST_SKIP() << "this build does not lay out the program folder";
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_container_add(GTK_CONTAINER(window_.gobj()), GTK_WIDGET(view_));
    // The height matches the tip window's view, which the tip-fitting check measures against.
    window_.set_default_size(271, 129);  // the tip window's view
    window_.show_all();
    // Only the finished event sets the flag. The fixture is passed as user data, so the fixture
    // must outlive the view's loads.
    g_signal_connect(view_, "load-changed",
                     G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent e, gpointer self) {
                       if (e == WEBKIT_LOAD_FINISHED)
                         static_cast<ProgramFolderPages*>(self)->finished_ = true;
                     }),
                     this);
  }

  void TearDown() override {
    // A skipped test leaves view_ null and nothing to remove.
    if (view_) window_.remove();
  }

  bool load(const std::string& relative) {
    // The flag is cleared before each load so an earlier page's finish is not mistaken for this
    // one.
    finished_ = false;
    // g_filename_to_uri escapes blanks and non-ASCII letters in page names such as "endre
    // søkeside.htm".
    gchar* uri = g_filename_to_uri((kFolder + "/" + relative).c_str(), nullptr, nullptr);
    webkit_web_view_load_uri(view_, uri);
    g_free(uri);
    return testing::runUntil([&] { return finished_; }, 20000);
  }

  struct Result {
    bool done = false;
    std::optional<std::string> value;  // nothing when the script threw
    std::string error;
  };

  // Runs a script in the page and gives its value as text.
  Result run(const std::string& script) {
    // The callback writes into r, so run waits on r.done before returning. When no answer comes in
    // time, value stays empty and done stays false.
    Result r;
    webkit_web_view_evaluate_javascript(
        view_, script.c_str(), -1, nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
          auto* out = static_cast<Result*>(data);
          GError* error = nullptr;
          JSCValue* value =
              webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
          if (value) {
            // The script's value is turned into text, so a number arrives as its digits. An error
            // keeps its message, or "?" when no GError came back.
            char* text = jsc_value_to_string(value);
            out->value = text;
            g_free(text);
            g_object_unref(value);
          } else {
            out->error = error ? error->message : "?";
            g_clear_error(&error);
          }
          out->done = true;
        },
        &r);
    testing::runUntil([&] { return r.done; }, 20000);
    return r;
  }

  // Waits until every picture of the page has finished loading, then names
  // those that failed.
  std::string brokenPictures() {
    // Polls the page until every image reports complete, for at most 20 seconds.
    testing::runUntil(
        [&] {
          auto r = run("Array.from(document.images).every(i => i.complete) ? 'ja' : 'nei'");
          return r.value == "ja";
        },
        20000);
    // A picture that failed to load has naturalWidth 0. Their sources are joined with blanks, so
    // an empty string means every picture loaded.
    auto r =
        run("Array.from(document.images).filter(i => !i.naturalWidth).map(i => i.src).join(' ')");
    return r.value.value_or("script failed: " + r.error);
  }

  Gtk::Window window_;
  WebKitWebView* view_ = nullptr;
  bool finished_ = false;
};

TEST_F(ProgramFolderPages, GoNextShowsTheNextTipAndComesRoundAgain) {
  ASSERT_TRUE(load("HTML/tip.htm"));
  // A script error anywhere in the page leaves goNext undefined.
  auto kind = run("typeof goNext");
  ASSERT_EQ(kind.value.value_or(kind.error), "function");
  // The count is checked to be digits only before std::stoi. A missing tips array then fails the
  // assertion instead of throwing.
  auto count = run("String(tips.length)");
  ASSERT_TRUE(count.value && !count.value->empty() &&
              count.value->find_first_not_of("0123456789") == std::string::npos)
      << count.value.value_or(count.error);
  int tips = std::stoi(*count.value);
  ASSERT_GE(tips, 10);

  auto first = run("document.getElementById('tips').textContent");
  ASSERT_TRUE(first.value) << first.error;
  EXPECT_FALSE(first.value->empty());
  std::string previous = *first.value;
  // Takes exactly as many steps as there are tips. Each step must change the text, and the last
  // step must wrap round to the first tip.
  for (int i = 1; i <= tips; ++i) {
    SCOPED_TRACE(::testing::Message() << "step " << i);
    auto step = run("goNext(); document.getElementById('tips').textContent");
    ASSERT_TRUE(step.value) << step.error;
    if (i < tips) {
      EXPECT_NE(*step.value, previous);
    } else {
      EXPECT_EQ(*step.value, *first.value);  // after the last tip, the first again
    }
    previous = *step.value;
  }
  // Every tip fits the 129-pixel view without scrolling.
  for (int i = 0; i < tips; ++i) {
    SCOPED_TRACE(::testing::Message() << "tip " << i + 1);
    // Sets the page's nummer to each index and calls vis() directly, so every tip is measured
    // regardless of goNext's order.
    auto fits = run("nummer = " + std::to_string(i) +
                    "; vis(); document.getElementById('tips').getBoundingClientRect().bottom <= "
                    "window.innerHeight ? 'ja' : 'nei'");
    EXPECT_EQ(fits.value.value_or(fits.error), "ja");
  }
}

TEST_F(ProgramFolderPages, StartPageRunsItsClockAndShowsItsPictures) {
  ASSERT_TRUE(load("HTML/index.htm"));
  auto title = run("document.title");
  EXPECT_EQ(title.value.value_or(title.error), "Velkommen til Vindel Internett");
  auto clock = run("document.getElementById('klokke').textContent");
  ASSERT_TRUE(clock.value) << clock.error;
  // The clock text must be eight characters long.
  EXPECT_EQ(clock.value->size(), 8u) << *clock.value;  // "hh:mm:ss"
  EXPECT_EQ(brokenPictures(), "");
}

TEST_F(ProgramFolderPages, PicturesOfEveryPageLoad) {
  const char* pages[] = {
      "HTML/ekvilo.htm",
      "help/help/index.htm",
      "help/fasthelp/Verktøylinjen.htm",
      "help/fasthelp/kalenderen.htm",
      "help/fasthelp/hva_er_nytt.htm",
      "help/fasthelp/endre søkeside.htm",
      "help/fasthelp/endre startside.htm",
      "help/fasthelp/favoritter.htm",
      "help/fasthelp/instillinger.htm",
  };
  // Each page is loaded in turn into the same view, and a failed load stops the test.
  for (size_t i = 0; i < std::size(pages); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << pages[i]);
    ASSERT_TRUE(load(pages[i]));
    EXPECT_EQ(brokenPictures(), "");
  }
}

}  // namespace
}  // namespace vindel
