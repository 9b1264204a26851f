// What a page may do to its window and the machine, in the real engine: the
// sizes it asks for are taken whole, and a page that eats memory is stopped
// with the window's "Siden sluttet å svare" message.
#include "browser/tests/RealEngineWindows.h"
#include "web/EngineContext.h"

namespace vindel {
namespace {

using PageLimits = testing::RealEngineWindows;

TEST_F(PageLimits, ResizeToAndResizeByChangeTheWidthAsWellAsTheHeight) {
  const struct {
    const char* script;
    int width, pageHeight;  // the window's outer width, the page area's height
  } rows[] = {
      {"window.resizeTo(500, 300)", 500, 300},
      {"window.resizeTo(640, 200)", 640, 200},
      // From the window's own 798 x 399, which the page takes as its outer size.
      {"window.resizeBy(-100, 50)", 698, 449},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << rows[i].script);
    auto& w = open(page("s" + std::to_string(i) + ".htm",
                        std::string("<title>Start</title><script>onload = () => { ") +
                            rows[i].script + "; document.title = 'Ferdig' }</script>"));
    ASSERT_TRUE(titled(w, "Ferdig"));
    int width = 0, height = 0;
    testing::runUntil(
        [&] {
          w.get_size(width, height);
          return width == rows[i].width;
        },
        5000);
    settle(300);
    w.get_size(width, height);
    EXPECT_EQ(width, rows[i].width);
    EXPECT_EQ(height, rows[i].pageHeight + 43 + 100);  // toolbar and the rest of the window
    delete &w;
    testing::drainEvents();
  }
}

TEST_F(PageLimits, APageThatEatsMemoryIsStoppedAndTheWindowSaysSo) {
  testing::TempDir data, cache;
  EngineContextOptions options;
  options.dataFolder = data.path();
  options.cacheFolder = cache.path();
  options.sandbox = sandboxCanStart();
  options.memoryLimitMib = 300;
  options.memoryPollSeconds = 0.5;
  WebKitWebContext* context = createEngineContext(options);

  Settings settings(SettingsStore(store.path()));
  settings.write(keys::kTipsDeaktivert, "True");
  settings.write(keys::kStartside,
                 page("a.htm",
                      "<title>Sulten</title><script>const keep = []; setInterval(() => { "
                      "const a = new Uint8Array(32 << 20); a.fill(7); keep.push(a); "
                      "document.title = 'MiB ' + keep.length * 32 }, 20)</script>"));
  auto* w = new frmBrowser(std::make_unique<WebKitView>(context), settings);
  w->Form_Load();
  w->show();
  EXPECT_TRUE(testing::runUntil(
      [&] {
        return w->lblUrl().get_text() ==
               "Siden sluttet å svare. Trykk F5 for å laste den inn på nytt.";
      },
      60000))
      << w->get_title();
  delete w;
  testing::drainEvents();
  g_object_unref(context);
}

}  // namespace
}  // namespace vindel
