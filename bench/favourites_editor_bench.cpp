// The favourites editor's list and the browser's favourites menu at the
// sizes users reach: a typical file and the largest the editor allows.
// Needs a display (run under xvfb-run).
#include <benchmark/benchmark.h>
#include <gtkmm/main.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/SampleFavourites.h"
#include "browser/frmBrowser.h"
#include "common/modFelles.h"
#include "dialogs/frmMelding.h"
#include "favourites/core/FavouritesFile.h"
#include "favourites/frmFavoritter.h"
#include "platform/core/ProgramFolder.h"
#include "testing/FakeWebView.h"
#include "testing/GtkTestUtil.h"

namespace vindel {
namespace {

void ensureGtk() {
  static Gtk::Main* kit = new Gtk::Main(false);
  (void)kit;
}

void drain() {
  while (Gtk::Main::events_pending()) Gtk::Main::iteration(false);
}

// A program folder under /tmp holding a favourites file of `count` entries,
// removed afterwards.
class ProgramFolderWith {
 public:
  explicit ProgramFolderWith(std::size_t count) {
    char pattern[] = "/tmp/vindel-bench-XXXXXX";
    path_ = mkdtemp(pattern);
    setProgramFolderForTesting(path_);
    FavorittSkriv(favorittFilePath(), entries(count));
  }
  ~ProgramFolderWith() {
    setProgramFolderForTesting("");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

  // Entries like a user's own, in no particular order.
  static FavorittListe entries(std::size_t count) { return bench::sampleFavourites(count, 11); }

 private:
  std::string path_;
};

// Sorting and filling the editor's list, with the view shown.
void BM_EditorFill(benchmark::State& state) {
  ensureGtk();
  const auto list = ProgramFolderWith::entries(state.range(0));
  frmFavoritter editor;
  editor.show();
  drain();
  for (auto _ : state) {
    editor.fyllListe(list);
    drain();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EditorFill)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// What the user waits for: the window built, the file read, sorted and
// shown, and the first picture drawn.
void BM_EditorOpen(benchmark::State& state) {
  ensureGtk();
  ProgramFolderWith folder(state.range(0));
  for (auto _ : state) {
    frmFavoritter editor;
    editor.Show(false);
    drain();
    if (auto window = editor.get_window()) window->process_updates(true);
    state.PauseTiming();
    editor.hide();
    drain();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EditorOpen)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// One addition to a full list: sorted in, the selection kept, the file
// written.
void BM_EditorAddOne(benchmark::State& state) {
  ensureGtk();
  ProgramFolderWith folder(0);
  auto list = ProgramFolderWith::entries(state.range(0) - 1);
  frmFavoritter editor;
  editor.show();
  editor.fyllListe(list);
  drain();
  for (auto _ : state) {
    editor.leggTil({"http://www.ny-side.no/", "Ny side"}, editor);
    drain();
    state.PauseTiming();
    editor.fyllListe(list);
    drain();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EditorAddOne)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// Every row selected and removed ("Fjern..." answered "&Ja"), the file
// written: the largest change the editor makes in one go.
void BM_EditorRemoveAll(benchmark::State& state) {
  ensureGtk();
  ProgramFolderWith folder(0);
  setMeldingResponderForTesting([](const MeldingShown&) -> std::int16_t { return 1; });
  const auto list = ProgramFolderWith::entries(state.range(0));
  frmFavoritter editor;
  editor.show();
  drain();
  for (auto _ : state) {
    state.PauseTiming();
    editor.fyllListe(list);
    editor.lvw1().get_selection()->select_all();
    drain();
    state.ResumeTiming();
    editor.wvbFjern().signal_click().emit();
    drain();
  }
  setMeldingResponderForTesting(nullptr);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EditorRemoveAll)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// FyllFavorittMeny: the file read and the menu's user items made again, as
// when the editor closes.
void BM_FavouritesMenuRebuild(benchmark::State& state) {
  ensureGtk();
  ProgramFolderWith folder(state.range(0));
  felles() = Felles{};
  auto* browser = new frmBrowser(std::make_unique<testing::FakeWebView>());
  browser->FyllFavorittMeny();
  drain();
  for (auto _ : state) {
    browser->FyllFavorittMeny();
    drain();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  delete browser;
  drain();
}
BENCHMARK(BM_FavouritesMenuRebuild)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The items of "Mine favoritter" that open a group of a long list.
std::vector<Gtk::MenuItem*> groupItems(Gtk::Menu& menu) {
  std::vector<Gtk::MenuItem*> groups;
  for (auto* child : menu.get_children())
    if (auto* item = dynamic_cast<Gtk::MenuItem*>(child); item && item->get_submenu())
      groups.push_back(item);
  return groups;
}

// A long list's first group reached by the pointer: its 500 items made.
void BM_FavouritesSubMenuFirstShow(benchmark::State& state) {
  ensureGtk();
  ProgramFolderWith folder(state.range(0));
  felles() = Felles{};
  auto* browser = new frmBrowser(std::make_unique<testing::FakeWebView>());
  for (auto _ : state) {
    state.PauseTiming();
    browser->FyllFavorittMeny();
    drain();
    auto groups = groupItems(browser->mineFavoritter());
    if (groups.empty()) {
      state.SkipWithError("the list has no groups");
      break;
    }
    state.ResumeTiming();
    groups.front()->select();
    drain();
    state.PauseTiming();
    groups.front()->deselect();
    state.ResumeTiming();
  }
  delete browser;
  drain();
}
BENCHMARK(BM_FavouritesSubMenuFirstShow)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// "Mine favoritter" popped up where the toolbar's favourites button opens it,
// as after a click, and drawn; then closed.
void BM_FavouritesMenuOpen(benchmark::State& state) {
  ensureGtk();
  ProgramFolderWith folder(state.range(0));
  felles() = Felles{};
  auto* browser = new frmBrowser(std::make_unique<testing::FakeWebView>());
  browser->FyllFavorittMeny();
  browser->show();
  testing::runUntil([&] { return browser->get_mapped(); });
  drain();
  Gtk::Menu& menu = browser->mineFavoritter();
  GdkWindow* window = browser->get_window()->gobj();
  GdkEvent* click = gdk_event_new(GDK_BUTTON_PRESS);
  click->button.window = GDK_WINDOW(g_object_ref(window));
  click->button.button = 1;
  click->button.time = GDK_CURRENT_TIME;
  gdk_event_set_device(
      click, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window))));
  for (auto _ : state) {
    gtk_menu_popup_at_rect(menu.gobj(), window, Gdk::Rectangle(246, 60, 1, 1).gobj(),
                           GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, click);
    const bool shown = testing::runUntil([&] { return menu.get_mapped(); });
    if (auto menuWindow = menu.get_toplevel()->get_window()) menuWindow->process_updates(true);
    drain();
    if (!shown) {
      state.SkipWithError("the menu did not open");
      break;
    }
    state.PauseTiming();
    menu.popdown();
    drain();
    state.ResumeTiming();
  }
  gdk_event_free(click);
  delete browser;
  drain();
}
BENCHMARK(BM_FavouritesMenuOpen)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vindel
