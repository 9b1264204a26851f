// Turns the figures of one bench/run into the table it prints and the page
// docs/PERFORMANCE.md:
//
//   bench_report <work-folder> <page.md>
//
// The work folder holds what bench/run gathered: machine.txt ("name<TAB>value"
// lines), load.txt ("<phase> <1 min> <5 min> <15 min>" lines), the start-up
// runs in startup/<page>.<program>.txt ("<ms> <rss KiB> <pss KiB> <processes>"
// lines), the heavy page in heavy/ and the Google Benchmark output in
// bench.json. The page's own notes (everything from the "Notes" heading on)
// are kept when it is written again.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ------------------------------------------------------------ JSON

// Just enough JSON for Google Benchmark's output.
struct Json {
  enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
  double number = 0;
  bool truth = false;
  std::string text;
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;

  const Json* get(const std::string& key) const {
    for (const auto& [k, v] : members)
      if (k == key) return &v;
    return nullptr;
  }
  std::string str(const std::string& key) const {
    const Json* v = get(key);
    return v && v->kind == String ? v->text : "";
  }
  double num(const std::string& key) const {
    const Json* v = get(key);
    return v && v->kind == Number ? v->number : NAN;
  }
};

class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : s_(text) {}

  std::optional<Json> read() {
    Json v;
    if (!value(v)) return std::nullopt;
    space();
    return v;
  }

 private:
  void space() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }
  bool literal(const char* word) {
    const std::size_t n = std::char_traits<char>::length(word);
    if (s_.compare(i_, n, word) != 0) return false;
    i_ += n;
    return true;
  }
  bool string(std::string& out) {
    if (s_[i_] != '"') return false;
    for (++i_; i_ < s_.size(); ++i_) {
      char c = s_[i_];
      if (c == '"') {
        ++i_;
        return true;
      }
      if (c == '\\' && i_ + 1 < s_.size()) {
        c = s_[++i_];
        switch (c) {
          case 'n':
            out += '\n';
            break;
          case 't':
            out += '\t';
            break;
          case 'r':
            out += '\r';
            break;
          case 'b':
            out += '\b';
            break;
          case 'f':
            out += '\f';
            break;
          case 'u':
            // Names and contexts here are ASCII; anything else reads as '?'.
            i_ += 4;
            out += '?';
            break;
          default:
            out += c;
        }
      } else {
        out += c;
      }
    }
    return false;
  }
  bool value(Json& v) {
    space();
    if (i_ >= s_.size()) return false;
    const char c = s_[i_];
    if (c == '{') {
      v.kind = Json::Object;
      ++i_;
      space();
      if (s_[i_] == '}') return ++i_, true;
      for (;;) {
        space();
        std::string key;
        if (!string(key)) return false;
        space();
        if (s_[i_++] != ':') return false;
        Json member;
        if (!value(member)) return false;
        v.members.emplace_back(std::move(key), std::move(member));
        space();
        if (s_[i_] == ',') {
          ++i_;
          continue;
        }
        return s_[i_++] == '}';
      }
    }
    if (c == '[') {
      v.kind = Json::Array;
      ++i_;
      space();
      if (s_[i_] == ']') return ++i_, true;
      for (;;) {
        Json item;
        if (!value(item)) return false;
        v.items.push_back(std::move(item));
        space();
        if (s_[i_] == ',') {
          ++i_;
          continue;
        }
        return s_[i_++] == ']';
      }
    }
    if (c == '"') {
      v.kind = Json::String;
      return string(v.text);
    }
    if (literal("true")) return v.kind = Json::Bool, v.truth = true, true;
    if (literal("false")) return v.kind = Json::Bool, true;
    if (literal("null")) return true;
    char* end = nullptr;
    v.number = std::strtod(s_.c_str() + i_, &end);
    if (end == s_.c_str() + i_) return false;
    v.kind = Json::Number;
    i_ = static_cast<std::size_t>(end - s_.c_str());
    return true;
  }

  const std::string& s_;
  std::size_t i_ = 0;
};

// ------------------------------------------------------------ figures

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string format(const char* fmt, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, fmt, value);
  return buffer;
}

// A duration in milliseconds, with the unit that reads best.
std::string duration(double ms) {
  if (std::isnan(ms)) return "–";
  if (ms >= 1000) return format("%.2f s", ms / 1000);
  if (ms >= 100) return format("%.0f ms", ms);
  if (ms >= 10) return format("%.1f ms", ms);
  if (ms >= 1) return format("%.2f ms", ms);
  if (ms >= 0.1) return format("%.0f µs", ms * 1000);
  if (ms >= 0.01) return format("%.1f µs", ms * 1000);
  return format("%.2f µs", ms * 1000);
}

std::string mebibytes(double kib) { return format("%.0f MiB", kib / 1024); }

double quantile(std::vector<double> values, double q) {
  if (values.empty()) return NAN;
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const std::size_t below = static_cast<std::size_t>(std::floor(at));
  const std::size_t above = std::min(values.size() - 1, below + 1);
  return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

double median(const std::vector<double>& values) { return quantile(values, 0.5); }

struct StartupRuns {
  std::vector<double> ms, rss, pss, processes;
  int timeouts = 0;
};

StartupRuns readRuns(const fs::path& path) {
  StartupRuns runs;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first.empty()) continue;
    if (first == "timeout") {
      ++runs.timeouts;
      continue;
    }
    double rss = 0, pss = 0, n = 0;
    fields >> rss >> pss >> n;
    runs.ms.push_back(std::atof(first.c_str()));
    runs.rss.push_back(rss);
    runs.pss.push_back(pss);
    runs.processes.push_back(n);
  }
  return runs;
}

// One benchmark's aggregates over its repetitions (times in ms).
struct BenchFigure {
  double cpu = NAN, real = NAN, cv = NAN, min = NAN, max = NAN;
  int repetitions = 0;
  std::map<std::string, double> counters;
};

double toMs(double value, const std::string& unit) {
  if (unit == "ns") return value / 1e6;
  if (unit == "us") return value / 1e3;
  if (unit == "s") return value * 1e3;
  return value;
}

// Reads the aggregates (median, cv) and the single runs (for min/max) of
// every benchmark.
std::map<std::string, BenchFigure> readBenchmarks(const fs::path& path,
                                                  std::vector<std::string>& order,
                                                  std::string& problem) {
  std::map<std::string, BenchFigure> figures;
  const std::string text = readFile(path);
  auto json = JsonReader(text).read();
  const Json* list = json ? json->get("benchmarks") : nullptr;
  if (!list) {
    problem = "no benchmark output in " + path.string();
    return figures;
  }
  for (const Json& b : list->items) {
    std::string name = b.str("run_name");
    if (name.empty()) name = b.str("name");
    if (!b.str("error_message").empty()) {
      problem += name + ": " + b.str("error_message") + "\n";
      continue;
    }
    auto [it, added] = figures.try_emplace(name);
    if (added) order.push_back(name);
    BenchFigure& f = it->second;
    const std::string unit = b.str("time_unit");
    const double cpu = toMs(b.num("cpu_time"), unit);
    const double real = toMs(b.num("real_time"), unit);
    const std::string kind = b.str("run_type");
    if (kind == "aggregate") {
      const std::string aggregate = b.str("aggregate_name");
      if (aggregate == "median") {
        f.cpu = cpu;
        f.real = real;
      } else if (aggregate == "cv") {
        f.cv = b.num("cpu_time");
      }
    } else {
      ++f.repetitions;
      f.min = std::isnan(f.min) ? cpu : std::min(f.min, cpu);
      f.max = std::isnan(f.max) ? cpu : std::max(f.max, cpu);
      if (std::isnan(f.cpu) || f.repetitions == 1) {
        f.cpu = cpu;
        f.real = real;
      }
      for (const auto& [key, value] : b.members) {
        if (value.kind != Json::Number) continue;
        static const char* const kNotCounters[] = {"family_index",    "per_family_instance_index",
                                                   "repetitions",     "repetition_index",
                                                   "threads",         "iterations",
                                                   "real_time",       "cpu_time",
                                                   "items_per_second"};
        if (std::find_if(std::begin(kNotCounters), std::end(kNotCounters),
                         [&](const char* k) { return key == k; }) == std::end(kNotCounters))
          f.counters[key] = value.number;
      }
    }
  }
  return figures;
}

// ------------------------------------------------------------ the page

struct Row {
  std::string figure, median, spread, target, method;
};

class Table {
 public:
  void section(const std::string& title) { rows_.push_back({"**" + title + "**", "", "", "", ""}); }
  void add(Row row) { rows_.push_back(std::move(row)); }

  std::string markdown() const {
    std::string out = "| Figure | Median | Spread | Target | Method |\n|---|---|---|---|---|\n";
    for (const auto& r : rows_)
      out += "| " + r.figure + " | " + r.median + " | " + r.spread + " | " + r.target + " | " +
             r.method + " |\n";
    return out;
  }

 private:
  std::vector<Row> rows_;
};

std::string spreadOf(const BenchFigure& f) {
  if (f.repetitions <= 1 || std::isnan(f.min)) return "–";
  std::string s = duration(f.min) + " – " + duration(f.max);
  if (!std::isnan(f.cv)) s += format(" (CV %.1f %%)", f.cv * 100);
  return s;
}

std::string cpuAndWall(const BenchFigure& f) {
  std::string s = duration(f.cpu) + " CPU";
  // Work done by the X server shows only in the wall time.
  if (!std::isnan(f.real) && f.real > f.cpu * 1.15 && f.real - f.cpu > 0.05)
    s += ", " + duration(f.real) + " wall";
  return s;
}

struct Page {
  std::string key, label;
};

struct Program {
  std::string key, label;
};

std::string thousands(long n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string argLabel(const std::string& arg) {
  try {
    return thousands(std::stol(arg));
  } catch (...) {
    return arg;
  }
}

// The part of a benchmark name after its family, e.g. "32767" of
// "BM_FavorittLes/32767".
std::string argsOf(const std::string& name) {
  auto slash = name.find('/');
  return slash == std::string::npos ? "" : name.substr(slash + 1);
}

std::string familyOf(const std::string& name) { return name.substr(0, name.find('/')); }

struct Known {
  const char* family;
  const char* figure;  // "%s" takes the argument ("1,000 entries" ...)
  const char* unit;    // what the argument counts
  const char* method;
  double targetMs;  // 0: none
  const char* target;
};

const Known kDrawing[] = {
    {"BM_FadeRectVertical", "Vertical fade, 1920 × 43", "", "`FadeRect` on an image", 0, ""},
    {"BM_FadeRectHorizontal", "Horizontal fade, 1920 × 43", "", "`FadeRect` on an image", 0, ""},
    {"BM_FadeCorners", "Four-corner fade, 1920 × 43", "", "`FadeCorners` on an image", 0, ""},
    {"BM_PanelPaint", "Panel with shadow %s", "",
     "`PaintShadeBox` over a window picture (w/h/style)", 0.5, "≤ 0.5 ms"},
    {"BM_ProgressPaint", "Progress bar 173 × 14, %s", "", "`PaintProgress` (style/percent shown)",
     0.5, "≤ 0.5 ms"},
    {"BM_BrowserWindowDraw", "Browser window drawn, 1280 × 800", "",
     "real `frmBrowser` (fake web view) drawn whole into an image by `gtk_widget_draw`", 0, ""},
    {"BM_BrowserWindowRepaint", "Browser window repainted, 1280 × 800", "",
     "every panel and button composes its look again, progress moves, then the whole window is "
     "drawn into an image",
     0, ""},
};

const Known kData[] = {
    {"BM_FavorittLes", "Favourites file read, %s", "entries", "`FavorittLes` of a written file", 0,
     ""},
    {"BM_FavorittSkriv", "Favourites file write, %s", "entries",
     "`FavorittSkriv` with flush and rename", 0, ""},
    {"BM_FavorittMenyPlan", "Favourites menu plan, %s", "entries", "`planleggFavorittMeny`", 0, ""},
    {"BM_FavorittEditorSorter", "Favourites sorted for the editor, %s", "entries",
     "`FavorittModell`", 0, ""},
    {"BM_FavouritesMenuRebuild", "Favourites menu rebuild, %s", "entries",
     "`FyllFavorittMeny` on a real window: file read, items made (long lists: sub-menus)", 1000,
     "usable (≤ 1 s)"},
    {"BM_FavouritesSubMenuFirstShow", "Favourites sub-menu built on first show, %s", "entries",
     "the first group's 500 items made when the pointer reaches it", 1000, "usable (≤ 1 s)"},
    {"BM_FavouritesMenuOpen", "Favourites menu opened, %s", "entries",
     "\"Mine favoritter\" popped up and drawn, then closed", 1000, "usable (≤ 1 s)"},
    {"BM_EditorOpen", "Favourites editor opened, %s", "entries",
     "window built, file read, sorted, filled, first picture", 1000, "usable (≤ 1 s)"},
    {"BM_EditorFill", "Favourites editor list fill, %s", "entries", "sort and fill, view shown",
     1000, "usable (≤ 1 s)"},
    {"BM_EditorAddOne", "Favourites editor: one addition, %s", "entries",
     "sorted in, selection kept, file written", 1000, "usable (≤ 1 s)"},
    {"BM_EditorRemoveAll", "Favourites editor: every row removed, %s", "entries",
     "selected rows removed after \"Ja\", file written", 1000, "usable (≤ 1 s)"},
    {"BM_SisteLes", "Recent list read, %s", "items", "`SisteLes` of recent.adl", 0, ""},
    {"BM_SisteLeggTil", "Recent list: one address added, %s", "items",
     "`RecentList::SisteLeggTil`, the address found last", 0, ""},
    {"BM_AddressBoxAdd", "Address box: one address added, %s", "items",
     "`frmBrowser::SisteLeggTil`: list and drop-down list", 0, ""},
    {"BM_AddressBoxDropDown", "Address box list dropped down, %s", "items",
     "the list of recent addresses popped up under the box and drawn, then closed", 0, ""},
    {"BM_BrowserWindowOpen", "Browser window opened, recent list of %s", "items",
     "`frmBrowser` built, `Form_Load`, shown and drawn (fake web view, no tip)", 0, ""},
    {"BM_SettingsRead", "Settings read", "", "one key from the INI file", 0, ""},
    {"BM_SettingsWrite", "Settings write", "", "locked read-modify-write, flush, rename", 0, ""},
};

std::string figureName(const Known& k, const std::string& args) {
  std::string label;
  if (*k.unit)
    label = argLabel(args) + " " + k.unit;
  else
    label = args;
  std::string text = k.figure;
  auto at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, label);
  return text;
}

const char* targetMark(bool met) { return met ? "met" : "**missed**"; }

void benchRows(Table& table, const Known* known, std::size_t count,
               const std::map<std::string, BenchFigure>& figures,
               const std::vector<std::string>& order) {
  for (std::size_t k = 0; k < count; ++k) {
    for (const auto& name : order) {
      if (familyOf(name) != known[k].family) continue;
      const BenchFigure& f = figures.at(name);
      Row row{figureName(known[k], argsOf(name)), cpuAndWall(f), spreadOf(f), "", known[k].method};
      if (known[k].targetMs > 0) {
        const double worst = std::max(f.cpu, std::isnan(f.real) ? f.cpu : f.real);
        row.target = std::string(known[k].target) + ": " + targetMark(worst <= known[k].targetMs);
      }
      for (const auto& [key, value] : f.counters)
        row.method += "; " + key + " " + format("%.0f", value);
      table.add(row);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_report <work-folder> <page.md>\n");
    return 2;
  }
  const fs::path work = argv[1];
  const fs::path pagePath = argv[2];

  // Machine and conditions.
  std::vector<std::pair<std::string, std::string>> machine;
  {
    std::ifstream in(work / "machine.txt");
    std::string line;
    while (std::getline(in, line)) {
      auto tab = line.find('\t');
      if (tab != std::string::npos) machine.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
  }
  std::map<std::string, std::vector<double>> loads;
  {
    std::ifstream in(work / "load.txt");
    std::string phase;
    double one, five, fifteen;
    while (in >> phase >> one >> five >> fifteen) loads[phase].push_back(one);
  }
  auto loadText = [&](const std::string& phase) -> std::string {
    auto it = loads.find(phase);
    if (it == loads.end() || it->second.empty()) return "–";
    const auto [lo, hi] = std::minmax_element(it->second.begin(), it->second.end());
    if (*lo == *hi) return format("%.2f", *lo);
    return format("%.2f", *lo) + " – " + format("%.2f", *hi);
  };

  Table table;
  std::string problems;

  // Start-up and memory.
  const std::vector<Page> pages = {{"start", "start page"}, {"heavy", "heavy page"}};
  const std::vector<Program> programs = {{"vindel", "vindel (tip of the day shown: the default)"},
                                         {"vindel-notips", "vindel, tip of the day switched off"},
                                         {"bare", "bare WebKitGTK program"}};
  std::map<std::string, double> startupMedian;
  for (const auto& page : pages) {
    table.section("Start-up, " + page.label);
    const StartupRuns bare = readRuns(work / "startup" / (page.key + ".bare.txt"));
    const double bareMedian = median(bare.ms);
    for (const auto& program : programs) {
      const StartupRuns runs = readRuns(work / "startup" / (page.key + "." + program.key + ".txt"));
      if (runs.ms.empty() && runs.timeouts == 0) continue;
      const double m = median(runs.ms);
      startupMedian[page.key + "." + program.key] = m;
      Row row;
      row.figure = program.label;
      row.median = format("%.0f ms", m);
      row.spread = format("%.0f", quantile(runs.ms, 0)) + " – " +
                   format("%.0f ms", quantile(runs.ms, 1)) + ", IQR " +
                   format("%.0f", quantile(runs.ms, 0.25)) + " – " +
                   format("%.0f ms", quantile(runs.ms, 0.75)) + " (" +
                   std::to_string(runs.ms.size()) + " runs" +
                   (runs.timeouts ? ", " + std::to_string(runs.timeouts) + " timed out" : "") + ")";
      if (program.key == "bare") {
        row.target = "the floor";
      } else if (!std::isnan(bareMedian)) {
        const double ratio = m / bareMedian;
        row.target = format("%.2f × bare", ratio) + " (≤ 1.10: " + targetMark(ratio <= 1.10) + ")";
      }
      row.method =
          "launch until a mapped window of the process has the page's title; "
          "interleaved with the other programs, fresh profile per run";
      table.add(row);
    }
    for (const auto& program : programs) {
      const StartupRuns runs = readRuns(work / "startup" / (page.key + "." + program.key + ".txt"));
      if (runs.rss.empty()) continue;
      Row row;
      row.figure = "Memory, " + program.label;
      row.median = "RSS " + mebibytes(median(runs.rss)) + ", PSS " + mebibytes(median(runs.pss));
      row.spread = "RSS " + mebibytes(quantile(runs.rss, 0)) + " – " +
                   mebibytes(quantile(runs.rss, 1)) +
                   format(", %.0f processes", median(runs.processes));
      if (program.key != "bare" && !bare.rss.empty())
        row.target = format("RSS %.2f × bare", median(runs.rss) / median(bare.rss)) +
                     format(", PSS %.2f × bare", median(runs.pss) / median(bare.pss));
      row.method =
          "whole process tree at the moment above (RSS summed over the processes; PSS "
          "shares their common pages out)";
      table.add(row);
    }
  }

  // Google Benchmark figures.
  std::vector<std::string> order;
  const auto figures = readBenchmarks(work / "bench.json", order, problems);

  table.section("Drawing");
  benchRows(table, kDrawing, std::size(kDrawing), figures, order);
  // Button redraws: the slowest style and look of each control, and the
  // median over all of them.
  {
    std::map<std::string, std::vector<std::pair<double, std::string>>> byKind;
    std::vector<std::string> kinds;
    for (const auto& name : order) {
      if (familyOf(name) != "Redraw") continue;
      const std::string rest = argsOf(name);
      const std::string kind = rest.substr(0, rest.find('/'));
      if (!byKind.count(kind)) kinds.push_back(kind);
      byKind[kind].emplace_back(figures.at(name).cpu, rest.substr(rest.find('/') + 1));
    }
    for (const auto& kind : kinds) {
      auto& list = byKind[kind];
      std::vector<double> times;
      for (auto& [t, n] : list) times.push_back(t);
      const auto slowest = *std::max_element(list.begin(), list.end());
      Row row;
      row.figure = "Redraw of a " + kind + " at its used size (" + std::to_string(list.size()) +
                   " styles × looks)";
      row.median = duration(median(times)) + " CPU (median of all)";
      row.spread = "fastest " + duration(*std::min_element(times.begin(), times.end())) +
                   ", slowest " + duration(slowest.first) + " (" + slowest.second + ")";
      row.target = std::string("≤ 0.5 ms: ") + targetMark(slowest.first <= 0.5);
      row.method =
          "`DrawButtonStyle` on a fresh image with caption and icon, as on every change "
          "of look";
      table.add(row);
    }
  }
  table.section("Data");
  benchRows(table, kData, std::size(kData), figures, order);

  // Anything measured that the table above does not name.
  std::vector<std::string> unnamed;
  for (const auto& name : order) {
    const std::string family = familyOf(name);
    bool named = family == "Redraw";
    for (const auto& k : kDrawing) named = named || family == k.family;
    for (const auto& k : kData) named = named || family == k.family;
    if (!named) unnamed.push_back(name);
  }
  if (!unnamed.empty()) {
    table.section("Other");
    for (const auto& name : unnamed) {
      const BenchFigure& f = figures.at(name);
      table.add({"`" + name + "`", cpuAndWall(f), spreadOf(f), "", "Google Benchmark"});
    }
  }

  const std::string tableText = table.markdown();
  std::fputs(tableText.c_str(), stdout);
  if (!problems.empty()) std::fprintf(stderr, "bench_report: %s", problems.c_str());

  // The page.
  auto value = [&](const std::string& key) {
    for (const auto& [k, v] : machine)
      if (k == key) return v;
    return std::string("–");
  };
  std::string page = "# Performance\n\n";
  page += "Written by `bench/run` on " + value("Date") +
          ": a release build, every figure measured on the machine below in one run. Run "
          "`bench/run` again to renew the figures; the notes at the end are kept.\n\n";
  page += "## Machine\n\n| | |\n|---|---|\n";
  for (const auto& [k, v] : machine)
    if (k != "Date") page += "| " + k + " | " + v + " |\n";
  page += "| Load average (1 min) | before the run " + loadText("before") + "; during start-up " +
          loadText("startup") + "; during the benchmarks " + loadText("benchmarks") + " |\n\n";
  page += "## Figures\n\n" + tableText + "\n";

  // The heavy page as generated.
  std::uintmax_t htmlBytes = 0, pictureBytes = 0;
  int pictures = 0;
  std::error_code ec;
  htmlBytes = fs::file_size(work / "heavy" / "index.htm", ec);
  for (const auto& e : fs::directory_iterator(work / "heavy" / "bilder", ec)) {
    pictureBytes += e.file_size(ec);
    ++pictures;
  }
  const int runs = static_cast<int>(readRuns(work / "startup" / "start.bare.txt").ms.size());
  page += "## How it is measured\n\n";
  page +=
      "- **Start-up** (`bench/startup_timer`): time from `fork` until a window of the "
      "started process is mapped on the X screen with the page's title at the end of its "
      "own (`Vindel 2007 - Velkommen til Vindel Internett` and `Velkommen til Vindel "
      "Internett`); the timer waits on X events and does not poll. The programs run "
      "interleaved, " +
      std::to_string(runs) +
      " recorded runs each after one unrecorded warm-up run; the order within a round "
      "alternates. Every run gets fresh `HOME`, `XDG_CONFIG_HOME`, `XDG_DATA_HOME`, "
      "`XDG_CACHE_HOME` and `XDG_RUNTIME_DIR` folders and no favourites or recent file; "
      "both programs get the same clean environment (`WEBKIT_DISABLE_COMPOSITING_MODE=1`, "
      "`NO_AT_BRIDGE=1`, one session bus for the whole run) and the same window size, "
      "798 × 399. The display is an Xvfb server of the run's own (1280 × 1024, 24 bits) "
      "without a window manager.\n";
  page +=
      "- **The bare program** (`bench/bare_webview.cpp`): one GTK window with one "
      "`WebKitWebView`, the page's title as the window's title. It is what any browser "
      "on this engine starts with; `vindel` adds its settings, menus, favourites, recent "
      "list, skinned window and, by default, the tip of the day (a second web view in "
      "the same web process).\n";
  page +=
      "- **Start page**: `Vindel/HTML/index.htm` of the build. `vindel` starts without "
      "arguments (its default start page); the bare program is given the file. Its title "
      "is in the page's head, so it arrives early in the load.\n";
  page += "- **Heavy page** (`bench/heavy_page.cpp`): " + thousands(static_cast<long>(htmlBytes)) +
          " bytes of HTML (text, tables, inline SVG drawings) and " + std::to_string(pictures) +
          " PNG pictures (" + thousands(static_cast<long>(pictureBytes)) +
          " bytes), read from a local folder. It has no title until its load event, so the "
          "figure includes every picture. `vindel` is given it on its command line, so it "
          "starts loading its start page first, as a user's start with an address does.\n";
  page +=
      "- **Memory**: the process tree of the started program when its window got the title: "
      "the program and the engine's processes (web, network). RSS is summed over the "
      "processes; PSS divides shared pages among them and is the fairer total.\n";
  page +=
      "- **Drawing and data** (`bench/*_bench.cpp`, Google Benchmark, `vindel_bench "
      "--benchmark_format=json`): each benchmark repeated " +
      value("Repetitions") +
      " times; the table gives the median of the repetitions' CPU time per iteration "
      "(and the wall time where the X server's share makes it larger), the spread of the "
      "repetitions and their coefficient of variation. Window benchmarks run on the same "
      "Xvfb display.\n\n";
  page +=
      "Targets: start-up within 10 % of the bare engine's; no control redraw above 0.5 ms; "
      "the favourites editor and menu usable at 32,767 entries, taken here as every step "
      "answering within one second.\n\n";

  // Keep the notes of the page as it was.
  std::string notes = "## Notes\n\n(none yet)\n";
  {
    const std::string old = readFile(pagePath);
    auto at = old.find("\n## Notes\n");
    if (at != std::string::npos) notes = old.substr(at + 1);
  }
  page += notes;
  std::ofstream out(pagePath, std::ios::binary);
  out << page;
  if (!out.flush()) {
    std::fprintf(stderr, "bench_report: cannot write %s\n", pagePath.c_str());
    return 1;
  }
  return 0;
}
