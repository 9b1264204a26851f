// Every web view of the program repaints correctly when a window that lay
// over it (a menu, a tip, the address list, a dialog) goes away, with the
// engine's compositing mode on as on users' desktops and no compositing
// manager, as under a plain X server.
#include <gdkmm/pixbuf.h>
#include <glibmm/spawn.h>
#include <gtkmm/dialog.h>

#include <filesystem>

#include "browser/tests/RealEngineWindows.h"
#include "dialogs/frmHjelp.h"
#include "dialogs/frmTips.h"

namespace vindel {
namespace {

using testing::browserWindows;

constexpr guint8 kGreen[] = {30, 160, 90};
const std::string kGreenPage =
    "<style>html, body { margin: 0; height: 100%; background: rgb(30,160,90); }</style>";

// The engine reads its compositing switch when it starts, and the suite
// turns compositing off: the checks run in a fresh copy of this test program
// started without the switch. True when this is the copy that checks.
bool checkingWithCompositing() {
  if (!std::getenv("WEBKIT_DISABLE_COMPOSITING_MODE")) return true;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::vector<std::string> argv{
      std::filesystem::read_symlink("/proc/self/exe").string(),
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()};
  std::vector<std::string> envp;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("WEBKIT_DISABLE_COMPOSITING_MODE=", 0) != 0) envp.emplace_back(*e);
  std::string output;
  int status = -1;
  Glib::spawn_sync("", argv, envp, Glib::SPAWN_STDERR_TO_DEV_NULL, {}, &output, nullptr, &status);
  EXPECT_TRUE(g_spawn_check_wait_status(status, nullptr)) << output;
  return false;
}

GtkWidget* findWebView(GtkWidget* widget) {
  if (WEBKIT_IS_WEB_VIEW(widget)) return widget;
  GtkWidget* found = nullptr;
  if (GTK_IS_CONTAINER(widget)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* c = children; c && !found; c = c->next) found = findWebView(GTK_WIDGET(c->data));
    g_list_free(children);
  }
  return found;
}

// The view as the screen shows it.
Gdk::Rectangle onScreen(Gtk::Widget& view) {
  Gtk::Widget* top = view.get_toplevel();
  int x = 0, y = 0, ox = 0, oy = 0;
  view.translate_coordinates(*top, 0, 0, x, y);
  top->get_window()->get_origin(ox, oy);
  return {ox + x, oy + y, view.get_allocated_width(), view.get_allocated_height()};
}

// Pixels of the area that are not the page's colour.
int notGreen(const Gdk::Rectangle& area) {
  auto shot =
      Glib::wrap(gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.get_x(),
                                            area.get_y(), area.get_width(), area.get_height()));
  if (!shot) return -1;
  int count = 0;
  const int channels = shot->get_n_channels(), stride = shot->get_rowstride();
  const guint8* pixels = shot->get_pixels();
  for (int y = 0; y < shot->get_height(); ++y)
    for (int x = 0; x < shot->get_width(); ++x) {
      const guint8* p = pixels + y * stride + x * channels;
      if (p[0] != kGreen[0] || p[1] != kGreen[1] || p[2] != kGreen[2]) ++count;
    }
  return count;
}

class Repaint : public testing::RealEngineWindows {
 protected:
  // Shows a window of the kind over part of the view, takes it away, and
  // tells how many of the view's pixels are still not the page's.
  int staleAfterCovering(Gtk::Widget& view, bool dialog) {
    view.get_toplevel()->get_window()->raise();
    const Gdk::Rectangle area = onScreen(view);
    EXPECT_TRUE(testing::runUntil([&] { return notGreen(area) == 0; }, 20000))
        << "the page never showed whole";
    std::unique_ptr<Gtk::Window> cover;
    if (dialog) {
      cover =
          std::make_unique<Gtk::Dialog>("Dialog", *dynamic_cast<Gtk::Window*>(view.get_toplevel()));
    } else {
      cover = std::make_unique<Gtk::Window>(Gtk::WINDOW_POPUP);  // as a menu or a tip
    }
    cover->set_default_size(200, std::min(100, area.get_height() / 2));
    cover->move(area.get_x() + 20, area.get_y() + 10);
    cover->show_all();
    testing::runUntil([&] { return notGreen(area) > 0; }, 5000);
    cover->hide();
    testing::runUntil([&] { return notGreen(area) == 0; }, 3000);
    return notGreen(area);
  }
};

TEST_F(Repaint, EveryKindOfWebViewRepaintsWhenAWindowOverItGoes) {
  if (!checkingWithCompositing()) return;
  std::filesystem::create_directories(folder.file("HTML"));
  testing::writeFile(folder.file("HTML/tip.htm"),
                     "<title>Tips</title>" + kGreenPage + "<script>function goNext() {}</script>");
  page("b.htm", "<title>Sprettopp</title>" + kGreenPage);
  page("hjelp.htm", "<title>Hjelp</title>" + kGreenPage);
  auto& w = open(page("a.htm", "<title>Side</title>" + kGreenPage +
                                   "<script>function p() { window.open('b.htm', '', "
                                   "'width=400,height=300') }</script>"),
                 false);
  ASSERT_TRUE(titled(w, "Side"));

  struct Kind {
    const char* name;
    std::function<Gtk::Widget*()> open;
  };
  const Kind kinds[] = {
      {"main window", [&] { return &w.brwWebBrowser().widget(); }},
      {"allowed pop-up",
       [&]() -> Gtk::Widget* {
         dynamic_cast<WebKitView&>(w.brwWebBrowser()).runScript("p()");
         if (!testing::runUntil([] { return browserWindows().size() == 2; }, 20000)) return nullptr;
         frmBrowser* popUp = browserWindows()[0] == &w ? browserWindows()[1] : browserWindows()[0];
         return titled(*popUp, "Sprettopp") ? &popUp->brwWebBrowser().widget() : nullptr;
       }},
      {"tip of the day",
       [&]() -> Gtk::Widget* {
         w.runCommand("start:dagenstips");
         for (auto* top : Gtk::Window::list_toplevels())
           if (auto* tips = dynamic_cast<frmTips*>(top)) return &tips->TipBrowser().widget();
         return nullptr;
       }},
      {"help",
       [&]() -> Gtk::Widget* {
         frmHjelp::instance().showTopic("file://" + folder.file("hjelp.htm"), &w);
         return Glib::wrap(findWebView(GTK_WIDGET(frmHjelp::instance().gobj())));
       }},
  };
  for (size_t i = 0; i < std::size(kinds); ++i) {
    Gtk::Widget* view = kinds[i].open();
    ASSERT_TRUE(view) << kinds[i].name;
    settle(500);
    for (bool dialog : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "row " << i << ": " << kinds[i].name
                                        << (dialog ? ", a dialog" : ", a menu or tip"));
      EXPECT_EQ(staleAfterCovering(*view, dialog), 0);
    }
  }
  frmHjelp::instance().hide();
}

}  // namespace
}  // namespace vindel
