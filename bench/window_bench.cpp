// The browser window's full repaint at 1280 x 800: the real window (menu
// bar, toolbar with its picture buttons, address box, status bar with text
// and progress bar) over a stand-in for the web view, with the program's
// own pictures, drawn into an image the size of the window.
// Needs a display (run under xvfb-run).
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <gtkmm/container.h>
#include <gtkmm/main.h>
#include <stdlib.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "browser/frmBrowser.h"
#include "common/modFelles.h"
#include "controls/ButtonWidget.h"
#include "controls/wvShadeBox.h"
#include "platform/core/ProgramFolder.h"
#include "testing/FakeWebView.h"
#include "testing/GtkTestUtil.h"

namespace vindel {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

void ensureGtk() {
  static Gtk::Main* kit = new Gtk::Main(false);
  (void)kit;
}

// A program folder under /tmp with the built program's pictures and none of
// the user's files, and a settings folder of its own; removed afterwards.
class Scratch {
 public:
  Scratch() {
    char pattern[] = "/tmp/vindel-bench-XXXXXX";
    path_ = mkdtemp(pattern);
    std::filesystem::copy(std::string(VINDEL_PROGRAM_DIR) + "/Res", path_ + "/Res",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directory(path_ + "/settings");
    setProgramFolderForTesting(path_);
  }
  ~Scratch() {
    setProgramFolderForTesting("");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // recent.adl with `count` addresses, oldest last. What earlier windows
  // took from it goes, or the next window would take that along.
  void writeRecent(long count) const {
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      if (entry.path().filename().string().starts_with("recent.adl."))
        std::filesystem::remove(entry.path());
    std::ofstream out(path_ + "/recent.adl", std::ios::binary);
    for (long i = 0; i < count; ++i) out << "\"http://www.adresse" << i << ".no/side\"\r\n";
  }
  Settings settings() const {
    Settings settings{SettingsStore(path_ + "/settings")};
    // No tip-of-the-day window over the one being drawn.
    settings.write(keys::kTipsDeaktivert, "True");
    return settings;
  }

 private:
  std::string path_;
};

// The window opened as at start-up, at 1280 x 800, in the middle of a page
// load: status text and progress bar showing.
class OpenWindow {
 public:
  explicit OpenWindow(long recentItems = 0) {
    ensureGtk();
    scratch_.writeRecent(recentItems);
    felles() = Felles{};
    auto view = std::make_unique<testing::FakeWebView>();
    view_ = view.get();
    window_ = new frmBrowser(std::move(view), scratch_.settings());
    window_->Form_Load();
    window_->resize(kWidth, kHeight);
    window_->show();
    // A reload from the toolbar while the view is busy: the load watcher
    // shows the progress bar.
    view_->busy = true;
    window_->runCommand("tool:3");
    view_->StatusTextChange.emit("http://www.eksempel.no/artikler/nyheter.html");
    view_->ProgressChange.emit(400, 1000);
    testing::runUntil([this] { return sized(); });
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    testing::runUntil([&] { return std::chrono::steady_clock::now() > settle; });
  }
  ~OpenWindow() {
    delete window_;
    testing::drainEvents();
  }

  frmBrowser& window() { return *window_; }
  testing::FakeWebView& view() { return *view_; }
  bool sized() const {
    return window_->get_allocated_width() == kWidth && window_->get_allocated_height() == kHeight;
  }

 private:
  Scratch scratch_;
  frmBrowser* window_ = nullptr;
  testing::FakeWebView* view_ = nullptr;
};

void forEachWidget(Gtk::Widget& widget, const std::function<void(Gtk::Widget&)>& visit) {
  visit(widget);
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
    for (auto* child : container->get_children()) forEachWidget(*child, visit);
}

// Lays out what changed, as the frame clock does before a paint, and draws
// the whole window.
void drawWindow(Gtk::Window& window, const Cairo::RefPtr<Cairo::ImageSurface>& surface) {
  window.check_resize();
  auto cr = Cairo::Context::create(surface);
  gtk_widget_draw(GTK_WIDGET(window.gobj()), cr->cobj());
  surface->flush();
}

// An expose of the whole window: every widget draws what it holds (the
// skinned controls copy their composed pictures).
void BM_BrowserWindowDraw(benchmark::State& state) {
  OpenWindow open;
  if (!open.sized()) state.SkipWithError("the window did not get its size");
  auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, kWidth, kHeight);
  for (auto _ : state) drawWindow(open.window(), surface);
}
BENCHMARK(BM_BrowserWindowDraw)->Unit(benchmark::kMillisecond);

// Every skinned control composes its look again, as after a resize or a
// change of the window's background, the progress bar moves, and the whole
// window is drawn. A panel's repaint redraws the buttons on it.
void BM_BrowserWindowRepaint(benchmark::State& state) {
  OpenWindow open;
  if (!open.sized()) state.SkipWithError("the window did not get its size");
  auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, kWidth, kHeight);
  std::vector<controls::wvShadeBox*> panels;
  std::vector<controls::ButtonWidget*> looseButtons;
  forEachWidget(open.window(), [&](Gtk::Widget& w) {
    if (!w.get_visible()) return;
    if (auto* panel = dynamic_cast<controls::wvShadeBox*>(&w)) panels.push_back(panel);
    if (auto* button = dynamic_cast<controls::ButtonWidget*>(&w))
      if (!dynamic_cast<controls::wvShadeBox*>(button->get_parent()))
        looseButtons.push_back(button);
  });
  long progress = 400;
  for (auto _ : state) {
    for (auto* panel : panels) panel->Refresh();
    for (auto* button : looseButtons) button->Refresh();
    progress = progress == 400 ? 600 : 400;
    open.view().ProgressChange.emit(progress, 1000);
    drawWindow(open.window(), surface);
    state.PauseTiming();
    testing::drainEvents();
    state.ResumeTiming();
  }
  state.counters["panels"] = static_cast<double>(panels.size());
  state.counters["buttons"] = static_cast<double>(looseButtons.size());
}
BENCHMARK(BM_BrowserWindowRepaint)->Unit(benchmark::kMillisecond);

// The window as the program opens it, up to its first picture: built, the
// opening sequence run (settings, menus, favourites, recent list, pictures),
// shown and drawn. The recent file is written again before each opening,
// since the opening sequence takes it.
void BM_BrowserWindowOpen(benchmark::State& state) {
  ensureGtk();
  Scratch scratch;
  for (auto _ : state) {
    state.PauseTiming();
    scratch.writeRecent(state.range(0));
    felles() = Felles{};
    Settings settings = scratch.settings();
    state.ResumeTiming();
    auto* window = new frmBrowser(std::make_unique<testing::FakeWebView>(), std::move(settings));
    window->Form_Load();
    window->show();
    testing::drainEvents();
    if (auto gdkWindow = window->get_window()) gdkWindow->process_updates(true);
    testing::drainEvents();
    state.PauseTiming();
    delete window;
    testing::drainEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BrowserWindowOpen)->Arg(25)->Arg(10000)->Unit(benchmark::kMillisecond);

// An address typed into a window whose list holds `n` items: the oldest one
// again, in another letter case, so it is found last, taken out and put on
// top of the list and of the address box's drop-down list.
void BM_AddressBoxAdd(benchmark::State& state) {
  OpenWindow open(state.range(0));
  frmBrowser& window = open.window();
  if (window.recentList().size() != static_cast<std::size_t>(state.range(0)))
    state.SkipWithError("the recent list was not read");
  const std::string oldest = "http://www.adresse" + std::to_string(state.range(0) - 1) + ".no/side";
  std::string upper = oldest;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  bool flip = false;
  for (auto _ : state) {
    window.SisteLeggTil((flip = !flip) ? upper : oldest);
    testing::drainEvents();
  }
}
BENCHMARK(BM_AddressBoxAdd)->Arg(25)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The address box's drop-down list opened and drawn, then closed.
void BM_AddressBoxDropDown(benchmark::State& state) {
  OpenWindow open(state.range(0));
  Gtk::ComboBoxText& box = open.window().cboAddress();
  for (auto _ : state) {
    box.popup();
    bool shown = testing::runUntil([&] { return box.property_popup_shown().get_value(); });
    testing::drainEvents();
    if (!shown) {
      state.SkipWithError("the list did not open");
      break;
    }
    state.PauseTiming();
    box.popdown();
    testing::drainEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddressBoxDropDown)->Arg(25)->Arg(250)->Unit(benchmark::kMillisecond);
// A list that long takes about a minute to drop down: measured once.
BENCHMARK(BM_AddressBoxDropDown)
    ->Arg(10000)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vindel
