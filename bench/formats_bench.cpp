// The user data files and the lists built from them, at the sizes users
// reach: a typical favourites file and the largest the editor allows, a short
// and a very long address list, and one settings read and write.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/SampleFavourites.h"
#include "common/core/RecentList.h"
#include "common/core/Settings.h"
#include "favourites/core/FavouritesEditor.h"
#include "favourites/core/FavouritesFile.h"
#include "favourites/core/FavouritesMenu.h"

namespace vindel {
namespace {

// A folder under /tmp for the files of one benchmark, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    char pattern[] = "/tmp/vindel-bench-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

using bench::sampleFavourites;

void BM_FavorittLes(benchmark::State& state) {
  ScratchFolder folder;
  const std::string path = folder.file("Favoritter.bmk");
  if (!FavorittSkriv(path, sampleFavourites(state.range(0))).ok()) state.SkipWithError("write");
  for (auto _ : state) benchmark::DoNotOptimize(FavorittLes(path));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FavorittLes)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// Includes the flush to disk and the rename, as every change in the editor does.
void BM_FavorittSkriv(benchmark::State& state) {
  ScratchFolder folder;
  const std::string path = folder.file("Favoritter.bmk");
  const auto list = sampleFavourites(state.range(0));
  for (auto _ : state) {
    if (!FavorittSkriv(path, list).ok()) state.SkipWithError("write");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FavorittSkriv)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_FavorittMenyPlan(benchmark::State& state) {
  const auto list = sampleFavourites(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(planleggFavorittMeny(list));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FavorittMenyPlan)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The editor's fill: the entries as read, sorted by address.
void BM_FavorittEditorSorter(benchmark::State& state) {
  const auto list = sampleFavourites(state.range(0));
  for (auto _ : state) {
    FavorittModell model(list);
    benchmark::DoNotOptimize(model.rader().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FavorittEditorSorter)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// One addition to a full list: the most recent address typed again, which
// is found last when searching from the end, and moves the whole list.
void BM_SisteLeggTil(benchmark::State& state) {
  RecentList list;
  for (int64_t i = 0; i < state.range(0); ++i) {
    list.append("http://www.adresse" + std::to_string(i) + ".no/side");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.SisteLeggTil(list[0] == "HTTP://WWW.ADRESSE0.NO/SIDE"
                                                   ? "http://www.adresse0.no/side"
                                                   : "HTTP://WWW.ADRESSE0.NO/SIDE"));
  }
}
BENCHMARK(BM_SisteLeggTil)->Arg(25)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The file as windows leave it: quoted addresses, CR LF, more than 25 when
// several windows were closed.
void BM_SisteLes(benchmark::State& state) {
  ScratchFolder folder;
  const std::string path = folder.file("recent.adl");
  {
    std::ofstream out(path, std::ios::binary);
    for (int64_t i = 0; i < state.range(0); ++i)
      out << "\"http://www.adresse" << i << ".no/side\"\r\n";
  }
  for (auto _ : state) {
    RecentList list;
    if (!SisteLes(path, list).ok()) state.SkipWithError("read");
    benchmark::DoNotOptimize(list.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SisteLes)->Arg(25)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SettingsRead(benchmark::State& state) {
  ScratchFolder folder;
  Settings settings{SettingsStore(folder.path())};
  settings.write(keys::kWidth, "11970");
  settings.write(keys::kStartside, "http://www.vg.no/");
  for (auto _ : state) benchmark::DoNotOptimize(settings.startPage());
}
BENCHMARK(BM_SettingsRead)->Unit(benchmark::kMicrosecond);

// A locked read-modify-write with its flush to disk and rename.
void BM_SettingsWrite(benchmark::State& state) {
  ScratchFolder folder;
  Settings settings{SettingsStore(folder.path())};
  settings.write(keys::kStartside, "http://www.vg.no/");
  int width = 11970;
  for (auto _ : state) {
    if (!settings.write(keys::kWidth, std::to_string(++width))) state.SkipWithError("write");
  }
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vindel
