// Turns the figures of one bench/run into the tables it prints, the page
// docs/PERFORMANCE.md and its chart of the start-up runs:
//
//   bench_report <work-folder> <page.md>
//
// The work folder holds what bench/run gathered:
//   machine.txt    "name<TAB>value" lines describing the machine
//   run.txt        "name<TAB>value" lines: the run's settings
//   load.txt       "<phase> <1 min> <5 min> <15 min>" lines
//   startup/*.txt  one line per run of bench/startup_timer ("shown_ms=... title_ms=... ...");
//                  <page>.<program>.txt, second.txt, recent.txt
//   heavy/         the heavy page; recent.adl the large recent list
//   bench.json     the Google Benchmark output
// The chart is written beside the page. The page's own notes (everything
// from the "Notes" heading on) are kept when it is written again.
#include <json-glib/json-glib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "StripChart.h"

namespace fs = std::filesystem;
using vindel::bench::ChartSeries;

namespace {

// ------------------------------------------------------------ text and numbers

std::string readFile(const fs::path& path) {
  // A missing file makes the stream fail and yields an empty string. main relies on this when the
  // page is written for the first time.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// fmt must hold exactly one conversion that takes a double. Output longer than 63 bytes is cut.
std::string format(const char* fmt, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, fmt, value);
  return buffer;
}

// A duration in milliseconds, with the unit that reads best.
std::string duration(double ms) {
  // Picks unit and precision by size, so about three significant digits show: 1234 gives "1.23 s",
  // 250 gives "250 ms", 12.34 gives "12.3 ms", 0.25 gives "250 µs" and 0.005 gives "5.00 µs". NaN,
  // the mark for no figure, prints as a dash.
  if (std::isnan(ms)) return "–";
  if (ms >= 1000) return format("%.2f s", ms / 1000);
  if (ms >= 100) return format("%.0f ms", ms);
  if (ms >= 10) return format("%.1f ms", ms);
  if (ms >= 1) return format("%.2f ms", ms);
  if (ms >= 0.1) return format("%.0f µs", ms * 1000);
  if (ms >= 0.01) return format("%.1f µs", ms * 1000);
  return format("%.2f µs", ms * 1000);
}

// Takes KiB, as the memory fields of the start-up runs are given, and prints whole MiB: 307200
// gives "300 MiB".
std::string mebibytes(double kib) { return std::isnan(kib) ? "–" : format("%.0f MiB", kib / 1024); }

// Puts a comma before each group of three digits counted from the right: 32767 gives "32,767" and
// 1000000 gives "1,000,000".
std::string thousands(long n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Sorts a copy, then interpolates between neighbouring ranks. Empty input gives NaN, which every
// formatter here prints as a dash. q = 0 and q = 1 give the min and the max. For {10, 20, 30, 40}
// and q = 0.5, at = 1.5, so the result is 25.
double quantile(std::vector<double> values, double q) {
  if (values.empty()) return NAN;
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const std::size_t below = static_cast<std::size_t>(std::floor(at));
  const std::size_t above = std::min(values.size() - 1, below + 1);
  return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

double median(const std::vector<double>& values) { return quantile(values, 0.5); }

// Cells are written as given, with no escaping of "|" and no padding, so each row should have as
// many cells as the header.
std::string markdownTable(const std::vector<std::string>& header,
                          const std::vector<std::vector<std::string>>& rows) {
  std::string out = "|", rule = "|";
  for (const auto& h : header) {
    out += " " + h + " |";
    rule += "---|";
  }
  out += "\n" + rule + "\n";
  for (const auto& row : rows) {
    out += "|";
    for (const auto& cell : row) out += " " + cell + " |";
    out += "\n";
  }
  return out;
}

// ------------------------------------------------------------ what bench/run gathered

using Pairs = std::vector<std::pair<std::string, std::string>>;

// "name<TAB>value" lines, in their order.
Pairs readPairs(const fs::path& path) {
  // Lines without a tab are skipped. Only the first tab splits, so a value may itself contain
  // tabs. A missing file gives an empty list, and every lookup then returns its fallback.
  Pairs pairs;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    auto tab = line.find('\t');
    if (tab != std::string::npos) pairs.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return pairs;
}

// The first pair with the key wins; later duplicates are never seen.
std::string valueOf(const Pairs& pairs, const std::string& key, const std::string& fallback = "–") {
  for (const auto& [k, v] : pairs)
    if (k == key) return v;
  return fallback;
}

// One time taken in every run; a run where it did not come counts as missing.
struct Times {
  std::vector<double> ms;
  int missing = 0;

  // A value counts only when the whole text parses as a number. An empty text, such as a key
  // absent from the run's line, or text with trailing characters counts as missing.
  void add(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (!text.empty() && end && *end == '\0')
      ms.push_back(v);
    else
      ++missing;
  }
  // Every call to add counts here once, either as a figure or as missing.
  int runs() const { return static_cast<int>(ms.size()) + missing; }
};

// The runs of one program in one kind of start.
struct Runs {
  // title and shown are added for every counted run. second is added only for runs whose line has
  // second_ms, so only the "second" file fills it.
  Times shown, title, second;
  std::vector<double> rss, pss, anon, processes;
  int count = 0, sandboxed = 0;

  // True when more than half the runs were sandboxed: 3 of 5 gives 6 > 5, true; 2 of 4 gives 4 >
  // 4, false, so a tie counts as off. It is false when there are no runs at all.
  bool sandboxMostly() const { return count && sandboxed * 2 > count; }
};

// Each line is a set of space-separated key=value words in any order. Words without "=" are
// ignored, and a later duplicate key overwrites an earlier one.
Runs readRuns(const fs::path& path) {
  Runs runs;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::map<std::string, std::string> fields;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      auto eq = word.find('=');
      if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
    }
    // Lines without title_ms are left out entirely and do not count as runs.
    if (!fields.count("title_ms")) continue;
    ++runs.count;
    // operator[] yields an empty value for an absent key, which add counts as missing.
    runs.shown.add(fields["shown_ms"]);
    // The size before the add, so a larger size afterwards shows that this run got a title.
    const std::size_t titled = runs.title.ms.size();
    runs.title.add(fields["title_ms"]);
    if (fields.count("second_ms")) runs.second.add(fields["second_ms"]);
    // Memory is measured only in runs that got their title.
    if (runs.title.ms.size() > titled && atol(fields["processes"].c_str()) > 0) {
      // Memory is kept only when the run also names at least one process, so rss, pss and
      // processes stay the same length.
      runs.rss.push_back(std::atof(fields["rss_kib"].c_str()));
      runs.pss.push_back(std::atof(fields["pss_kib"].c_str()));
      // anon_kib is optional, so anon may hold fewer values than pss. Its median is then taken
      // over fewer runs, or is NaN and shown as a dash.
      if (fields.count("anon_kib")) runs.anon.push_back(std::atof(fields["anon_kib"].c_str()));
      runs.processes.push_back(std::atof(fields["processes"].c_str()));
    }
    // The sandbox count covers every counted run, including those that timed out.
    if (fields["sandbox"] == "1") ++runs.sandboxed;
  }
  return runs;
}

// ------------------------------------------------------------ Google Benchmark output

// One benchmark's aggregates over its repetitions (times in ms).
struct BenchFigure {
  // NaN marks a figure not yet seen. cpu and real end as the median aggregate when the output has
  // one; otherwise they hold the first repetition's times.
  double cpu = NAN, real = NAN, cv = NAN, min = NAN, max = NAN, realMin = NAN, realMax = NAN;
  int repetitions = 0;
  std::map<std::string, double> counters;
};

// Converts Google Benchmark's time_unit strings to milliseconds. "ms", an empty unit or any other
// text passes through unchanged.
double toMs(double value, const std::string& unit) {
  if (unit == "ns") return value / 1e6;
  if (unit == "us") return value / 1e3;
  if (unit == "s") return value * 1e3;
  return value;
}

bool isNumber(JsonNode* node) {
  // Only plain values count; objects, arrays and null are rejected before their value type is
  // asked for.
  if (!node || !JSON_NODE_HOLDS_VALUE(node)) return false;
  const GType type = json_node_get_value_type(node);
  return type == G_TYPE_DOUBLE || type == G_TYPE_INT64;
}

double numberOf(JsonNode* node) {
  if (!isNumber(node)) return NAN;
  return json_node_get_value_type(node) == G_TYPE_INT64
             ? static_cast<double>(json_node_get_int(node))
             : json_node_get_double(node);
}

// Returns an empty string for a missing member or a non-string value, so callers can test
// emptiness alone.
std::string stringMember(JsonObject* object, const char* key) {
  JsonNode* node = json_object_get_member(object, key);
  if (!node || !JSON_NODE_HOLDS_VALUE(node) || json_node_get_value_type(node) != G_TYPE_STRING)
    return "";
  return json_node_get_string(node);
}

double numberMember(JsonObject* object, const char* key) {
  return numberOf(json_object_get_member(object, key));
}

// Numbers a benchmark reports beside its times that are not counters of its own.
bool isCounter(const std::string& key) {
  // Bookkeeping and timing members of every benchmark entry. Any other numeric member, such as
  // bytes_per_second or a user counter, ends up in the method column.
  static const char* const kNotCounters[] = {"family_index",    "per_family_instance_index",
                                             "repetitions",     "repetition_index",
                                             "threads",         "iterations",
                                             "real_time",       "cpu_time",
                                             "items_per_second"};
  return std::none_of(std::begin(kNotCounters), std::end(kNotCounters),
                      [&](const char* k) { return key == k; });
}

// Error entries only add a line to problem and give no figure. order records each name at its
// first appearance, so the tables follow the JSON's order while the map serves lookups.
void addBenchmark(JsonObject* b, std::map<std::string, BenchFigure>& figures,
                  std::vector<std::string>& order, std::string& problem) {
  std::string name = stringMember(b, "run_name");
  if (name.empty()) name = stringMember(b, "name");
  if (!stringMember(b, "error_message").empty()) {
    problem += name + ": " + stringMember(b, "error_message") + "\n";
    return;
  }
  auto [it, added] = figures.try_emplace(name);
  if (added) order.push_back(name);
  BenchFigure& f = it->second;
  const std::string unit = stringMember(b, "time_unit");
  const double cpu = toMs(numberMember(b, "cpu_time"), unit);
  const double real = toMs(numberMember(b, "real_time"), unit);
  // Aggregate entries only set the median or the cv and are not counted as repetitions. Mean and
  // stddev aggregates are ignored.
  if (stringMember(b, "run_type") == "aggregate") {
    const std::string aggregate = stringMember(b, "aggregate_name");
    if (aggregate == "median") {
      f.cpu = cpu;
      f.real = real;
    } else if (aggregate == "cv") {
      // The cv's cpu_time is a ratio, not a time, so it is read without conversion.
      f.cv = numberMember(b, "cpu_time");
    }
    return;
  }
  ++f.repetitions;
  // min and max of CPU and wall time are taken over the single repetitions only, never over
  // aggregates.
  f.min = std::isnan(f.min) ? cpu : std::min(f.min, cpu);
  f.max = std::isnan(f.max) ? cpu : std::max(f.max, cpu);
  f.realMin = std::isnan(f.realMin) ? real : std::min(f.realMin, real);
  f.realMax = std::isnan(f.realMax) ? real : std::max(f.realMax, real);
  // The first repetition always sets cpu and real. A median aggregate that comes later then
  // replaces them, so the result depends on aggregates following their repetitions, which is how
  // Google Benchmark writes them.
  if (std::isnan(f.cpu) || f.repetitions == 1) {
    f.cpu = cpu;
    f.real = real;
  }
  // Every numeric member outside kNotCounters becomes a counter. With several repetitions, the
  // last one's value stays.
  GList* members = json_object_get_members(b);
  for (GList* m = members; m; m = m->next) {
    const char* key = static_cast<const char*>(m->data);
    JsonNode* node = json_object_get_member(b, key);
    if (isNumber(node) && isCounter(key)) f.counters[key] = numberOf(node);
  }
  g_list_free(members);
}

// Reads the aggregates (median, cv) and the single runs (for min/max) of
// every benchmark.
std::map<std::string, BenchFigure> readBenchmarks(const fs::path& path,
                                                  std::vector<std::string>& order,
                                                  std::string& problem) {
  std::map<std::string, BenchFigure> figures;
  // The deleter releases the parser on every return path, including both early ones.
  std::unique_ptr<JsonParser, void (*)(gpointer)> parser(json_parser_new(), g_object_unref);
  GError* error = nullptr;
  // A file that cannot be parsed leaves the map empty and sets problem. The tables then have only
  // section rows, and main reports the problem on stderr.
  if (!json_parser_load_from_file(parser.get(), path.c_str(), &error)) {
    problem = "cannot read " + path.string() + ": " + (error ? error->message : "?") + "\n";
    g_clear_error(&error);
    return figures;
  }
  JsonNode* root = json_parser_get_root(parser.get());
  JsonObject* top = root && JSON_NODE_HOLDS_OBJECT(root) ? json_node_get_object(root) : nullptr;
  JsonNode* list = top ? json_object_get_member(top, "benchmarks") : nullptr;
  if (!list || !JSON_NODE_HOLDS_ARRAY(list)) {
    problem = "no benchmark output in " + path.string() + "\n";
    return figures;
  }
  JsonArray* benchmarks = json_node_get_array(list);
  for (guint i = 0; i < json_array_get_length(benchmarks); ++i) {
    JsonNode* item = json_array_get_element(benchmarks, i);
    if (JSON_NODE_HOLDS_OBJECT(item))
      addBenchmark(json_node_get_object(item), figures, order, problem);
  }
  return figures;
}

// ------------------------------------------------------------ Google Benchmark tables

struct Row {
  // One line of the drawing and data table; the cells are Markdown text already formatted.
  std::string figure, median, spread, target, method;
};

class Table {
 public:
  // A section is a row with a bold label and all other cells empty.
  void section(const std::string& title) { rows_.push_back({"**" + title + "**", "", "", "", ""}); }
  void add(Row row) { rows_.push_back(std::move(row)); }

  std::string markdown() const {
    std::vector<std::vector<std::string>> cells;
    for (const auto& r : rows_) cells.push_back({r.figure, r.median, r.spread, r.target, r.method});
    return markdownTable({"Figure", "Median", "Spread", "Target", "Method"}, cells);
  }

 private:
  std::vector<Row> rows_;
};

// A single repetition has no spread. Otherwise the cell gives the min – max of CPU times and the
// coefficient of variation as a percent: a cv of 0.034 prints "(CV 3.4 %)".
std::string spreadOf(const BenchFigure& f) {
  if (f.repetitions <= 1 || std::isnan(f.min)) return "–";
  std::string s = duration(f.min) + " – " + duration(f.max);
  if (!std::isnan(f.cv)) s += format(" (CV %.1f %%)", f.cv * 100);
  return s;
}

std::string cpuAndWall(const BenchFigure& f) {
  // Wall time is added only when it exceeds CPU by more than 15 % and by more than 0.05 ms. cpu 2
  // and real 2.4 passes both tests; cpu 0.1 and real 0.14 fails the second.
  std::string s = duration(f.cpu) + " CPU";
  // Work done by the X server shows only in the wall time.
  if (!std::isnan(f.real) && f.real > f.cpu * 1.15 && f.real - f.cpu > 0.05)
    s += ", " + duration(f.real) + " wall";
  return s;
}

// Numeric arguments get thousands separators, so "32767" becomes "32,767". Text that stol cannot
// start parsing as a number is returned as it is.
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

// With no slash, find returns npos, and substr then takes the whole name.
std::string familyOf(const std::string& name) { return name.substr(0, name.find('/')); }

// One known benchmark family and how its rows are labelled. family is compared with familyOf of
// each name in the output.
struct Known {
  const char* family;
  const char* figure;  // "%s" takes the argument ("1,000 entries" ...)
  const char* unit;    // what the argument counts
  const char* method;
  double targetMs;  // 0: none
  const char* target;
};

// Families measured in drawing benchmarks; the table lists their rows in this array's order.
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

// Rows follow this array's order, and within one family the order of the JSON. A family listed
// here but absent from the output simply gives no row.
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

// With a unit, the argument becomes "32,767 entries". Without one, the raw argument text is
// inserted, such as the w/h/style of a panel benchmark. Only the first %s is replaced.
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

// For each known family in array order, every benchmark of that family found in order becomes one
// row.
void benchRows(Table& table, const Known* known, std::size_t count,
               const std::map<std::string, BenchFigure>& figures,
               const std::vector<std::string>& order) {
  for (std::size_t k = 0; k < count; ++k) {
    for (const auto& name : order) {
      if (familyOf(name) != known[k].family) continue;
      const BenchFigure& f = figures.at(name);
      Row row{figureName(known[k], argsOf(name)), cpuAndWall(f), spreadOf(f), "", known[k].method};
      if (known[k].targetMs > 0) {
        // A target is judged on the larger of the CPU and wall medians, so time the X server
        // spends counts against it.
        const double worst = std::max(f.cpu, std::isnan(f.real) ? f.cpu : f.real);
        row.target = std::string(known[k].target) + ": " + targetMark(worst <= known[k].targetMs);
      }
      // Counters are appended to the method text, rounded to whole numbers.
      for (const auto& [key, value] : f.counters)
        row.method += "; " + key + " " + format("%.0f", value);
      table.add(row);
    }
  }
}

// ------------------------------------------------------------ start-up tables

struct Program {
  const char* key;
  const char* label;
  const char* colour;
};

// key names the run files startup/<page>.<key>.txt. The first entry's colour is also used for the
// second-window series in the chart.
const Program kPrograms[] = {
    {"vindel", "vindel, tip of the day on", "#2f5f9e"},
    {"vindel-notips", "vindel, tip of the day off", "#6f9fd8"},
    {"bare", "bare engine program", "#6b6b6b"},
    {"bare-sandbox", "bare engine program, sandbox on", "#c26a1b"},
};

// A prefix test: rfind from position 0 can match only at the start, so both "bare" and
// "bare-sandbox" count.
bool isBare(const std::string& key) { return key.rfind("bare", 0) == 0; }

// The largest accepted ratio of a program's median title time to the bare program's in the same
// sandbox mode.
constexpr double kStartupTarget = 1.03;

// Reports the sandbox mode observed across runs, with a count when the runs disagree.
std::string sandboxText(const Runs& runs) {
  if (runs.count == 0) return "–";
  if (runs.sandboxed == runs.count) return "on";
  if (runs.sandboxed == 0) return "off";
  return "mixed (" + std::to_string(runs.sandboxed) + " of " + std::to_string(runs.count) + " on)";
}

std::string runsText(const Times& t) {
  std::string s = std::to_string(t.ms.size());
  if (t.missing) s += " (+" + std::to_string(t.missing) + " timed out)";
  return s;
}

std::string ms(double v) { return std::isnan(v) ? "–" : format("%.0f ms", v); }

std::string count(double v, const char* fmt = "%.0f") {
  return std::isnan(v) ? "–" : format(fmt, v);
}

// Min, median and max of the runs, or what is known of them when runs timed out.
std::vector<std::string> spreadCells(const Times& t) {
  // Cells are the run count, min, median and max. Each is a dash when no run finished.
  return {runsText(t), ms(quantile(t.ms, 0)), ms(median(t.ms)), ms(quantile(t.ms, 1))};
}

// Reads each run file at most once and keeps it. The references returned stay valid, because
// std::map never moves its elements on insertion.
class Gathered {
 public:
  explicit Gathered(const fs::path& work) : work_(work) {}

  const Runs& runs(const std::string& name) {
    auto it = cache_.find(name);
    if (it == cache_.end())
      it = cache_.emplace(name, readRuns(work_ / "startup" / (name + ".txt"))).first;
    return it->second;
  }
  const Runs& startup(const std::string& page, const std::string& program) {
    return runs(page + "." + program);
  }
  // The bare program in the sandbox mode the given program ran in.
  std::string bareLike(const std::string& page, const std::string& program) {
    // Chooses the comparison from the sandbox mode the program was actually seen in, not from how
    // it was started.
    return startup(page, program).sandboxMostly() ? "bare-sandbox" : "bare";
  }

 private:
  fs::path work_;
  std::map<std::string, Runs> cache_;
};

// Compares median title times. For example, vindel at 520 ms against a bare 500 ms gives 1.04,
// marked missed. The bare row is the reference itself, and the sandboxed bare row is set against
// the unsandboxed one to show the sandbox's cost.
std::string ratioCell(Gathered& g, const std::string& page, const Program& p) {
  const double m = median(g.startup(page, p.key).title.ms);
  if (std::string(p.key) == "bare") return "the floor";
  if (std::string(p.key) == "bare-sandbox") {
    const double bare = median(g.startup(page, "bare").title.ms);
    // count prints a dash when either median is NaN, since the ratio is then NaN.
    return count(m / bare, "%.2f × bare (the sandbox's cost)");
  }
  const std::string bareKey = g.bareLike(page, p.key);
  const double bare = median(g.startup(page, bareKey).title.ms);
  if (std::isnan(m) || std::isnan(bare)) return "–";
  const double ratio = m / bare;
  return format("**%.2f**", ratio) + " × bare with the sandbox " +
         (bareKey == "bare" ? "off" : "on") + format(" (≤ %.2f: ", kStartupTarget) +
         targetMark(ratio <= kStartupTarget) + ")";
}

std::string startupTable(Gathered& g, const std::string& page) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& p : kPrograms) {
    const Runs& r = g.startup(page, p.key);
    // Programs without any run in this page's file are left out of the table.
    if (!r.count) continue;
    std::vector<std::string> row = {p.label, sandboxText(r)};
    for (auto& cell : spreadCells(r.title)) row.push_back(cell);
    row.push_back(ratioCell(g, page, p));
    rows.push_back(row);
  }
  return markdownTable({"Program", "Sandbox", "Runs", "Min", "Median", "Max", "Median ÷ bare"},
                       rows);
}

// The difference of a median memory figure from the bare program's.
std::string memoryDifference(double value, double bare) {
  // Inputs are in KiB: 350000 against 300000 gives "+49 MiB (1.17 ×)".
  if (std::isnan(value) || std::isnan(bare)) return "–";
  return format("%+.0f MiB", (value - bare) / 1024) + format(" (%.2f ×)", value / bare);
}

std::string memoryTable(Gathered& g, const std::string& page) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& p : kPrograms) {
    const Runs& r = g.startup(page, p.key);
    // Only programs with memory figures get a row, that is, those with at least one titled run
    // reporting processes.
    if (r.pss.empty()) continue;
    const std::string key = p.key;
    std::string against = "–", pssDifference = "–", anonDifference = "–";
    if (key != "bare") {
      // The sandboxed bare program is set against the plain one; every other program is compared
      // with the bare program in its own observed mode.
      const std::string bareKey = key == "bare-sandbox" ? "bare" : g.bareLike(page, key);
      const Runs& bare = g.startup(page, bareKey);
      against = bareKey == "bare" ? "bare" : "bare, sandbox on";
      pssDifference = memoryDifference(median(r.pss), median(bare.pss));
      anonDifference = memoryDifference(median(r.anon), median(bare.anon));
    }
    rows.push_back({p.label, sandboxText(r), count(median(r.processes)),
                    "**" + mebibytes(median(r.pss)) + "** (" + mebibytes(quantile(r.pss, 0)) +
                        " – " + mebibytes(quantile(r.pss, 1)) + ")",
                    mebibytes(median(r.anon)), against, "**" + pssDifference + "**",
                    anonDifference});
  }
  return markdownTable({"Program", "Sandbox", "Processes", "PSS median (min – max)",
                        "Anonymous median", "Against", "PSS difference", "Anonymous difference"},
                       rows);
}

std::string sandboxSection(Gathered& g) {
  const Runs& bare = g.startup("start", "bare");
  const Runs& boxed = g.startup("start", "bare-sandbox");
  // The difference is scaled to the unit, then the ratio follows. For off 300 ms and on 360 ms
  // with scale 1, it gives "+60 ms (1.20 ×)".
  auto cost = [](double off, double on, const char* unit, double scale) {
    if (std::isnan(off) || std::isnan(on)) return std::string("–");
    return format("%+.0f ", (on - off) / scale) + unit + format(" (%.2f ×)", on / off);
  };
  std::vector<std::vector<std::string>> rows;
  for (const char* page : {"start", "heavy"}) {
    const double off = median(g.startup(page, "bare").title.ms);
    const double on = median(g.startup(page, "bare-sandbox").title.ms);
    rows.push_back({std::string("Start-up, ") + page + " page (median)", ms(off), ms(on),
                    cost(off, on, "ms", 1)});
  }
  rows.push_back({"PSS of the process tree, start page (median)", mebibytes(median(bare.pss)),
                  mebibytes(median(boxed.pss)),
                  cost(median(bare.pss), median(boxed.pss), "MiB", 1024)});
  rows.push_back({"Anonymous memory of the process tree, start page (median)",
                  mebibytes(median(bare.anon)), mebibytes(median(boxed.anon)),
                  cost(median(bare.anon), median(boxed.anon), "MiB", 1024)});
  rows.push_back({"Processes in the tree", count(median(bare.processes)),
                  count(median(boxed.processes)),
                  count(median(boxed.processes) - median(bare.processes), "%+.0f")});
  rows.push_back({"bwrap in the tree", sandboxText(bare), sandboxText(boxed), ""});
  std::string out = markdownTable({"", "bare", "bare, sandbox on", "the sandbox's cost"}, rows);

  const Runs& vindel = g.startup("start", "vindel");
  out += "\n";
  // Without vindel runs on the start page, only the table is returned.
  if (vindel.count == 0) return out;
  const bool on = vindel.sandboxMostly();
  out += std::string("`vindel` ran with the engine's sandbox **") + (on ? "on" : "off") + "** (" +
         (on ? "a `bwrap` process in its tree" : "no `bwrap` process in its tree") + " in " +
         std::to_string(on ? vindel.sandboxed : vindel.count - vindel.sandboxed) + " of " +
         std::to_string(vindel.count) +
         " runs), so its start-up above is set against the bare "
         "program with the sandbox " +
         (on ? "on" : "off") + ".";
  const double v = median(vindel.title.ms);
  const double boxedMs = median(boxed.title.ms);
  // A sandboxed vindel is already compared like for like, so the extra comparison is written only
  // when vindel ran without the sandbox.
  if (!on && !std::isnan(v) && !std::isnan(boxedMs))
    out += format(" Against the bare program with the sandbox on it is %.2f ×", v / boxedMs) +
           "; that is not yet the like-for-like figure, since its own sandbox is off.";
  return out + "\n";
}

// ------------------------------------------------------------ windows and the recent list

std::string windowsTable(Gathered& g, const std::map<std::string, BenchFigure>& bench) {
  // In the "second" runs, second holds the time to the new window and title the time to the first
  // window.
  const Runs& second = g.runs("second");
  std::vector<std::vector<std::string>> rows;
  auto timesRow = [&](const std::string& figure, const Times& t) {
    std::vector<std::string> row = {figure};
    for (auto& cell : spreadCells(t)) row.push_back(cell);
    rows.push_back(row);
  };
  timesRow("New window: \"Nytt vindu\" chosen in the \"Fil\" menu, to the new window's page title",
           second.second);
  timesRow("The first window of the same runs, from launch to its page title", second.title);
  // Only the largest list is reported here. The target is judged on the slowest repetition's wall
  // time rather than the median.
  auto menu = bench.find("BM_FavouritesMenuOpen/32767");
  if (menu != bench.end()) {
    // Wall time: drawing the menu is partly the X server's work.
    const BenchFigure& f = menu->second;
    rows.push_back(
        {"\"Mine favoritter\" menu opened with 32,767 favourites, wall time (target "
         "≤ 1 s: " +
             std::string(targetMark(f.realMax <= 1000)) + ")",
         std::to_string(f.repetitions) + " repetitions", duration(f.realMin), duration(f.real),
         duration(f.realMax)});
  }
  return markdownTable({"Figure", "Runs", "Min", "Median", "Max"}, rows);
}

// No runs gives a dash. When every run was cut off, it gives "more than 30 s" for a 30000 ms
// timeout. Otherwise it gives the median and range of the finished runs, plus how many of all runs
// were cut off.
std::string recentCell(const Times& t, double timeoutMs) {
  if (t.runs() == 0) return "–";
  if (t.ms.empty())
    return "**more than " + format("%.0f s", timeoutMs / 1000) + "** (every run timed out)";
  std::string s =
      ms(median(t.ms)) + " (" + ms(quantile(t.ms, 0)) + " – " + ms(quantile(t.ms, 1)) + ")";
  if (t.missing)
    s += ", " + std::to_string(t.missing) + " of " + std::to_string(t.runs()) + " runs more than " +
         format("%.0f s", timeoutMs / 1000);
  return s;
}

std::string recentTable(Gathered& g, const fs::path& work, double timeoutMs) {
  const Runs& recent = g.runs("recent");
  const Runs& normal = g.startup("start", "vindel");
  std::error_code ec;
  // With error_code, a missing recent.adl does not throw, and its size prints as "?".
  const auto bytes = fs::file_size(work / "recent.adl", ec);
  const std::string size = ec ? "?" : format("%.0f MB", static_cast<double>(bytes) / 1e6);
  std::vector<std::vector<std::string>> rows = {
      {"Window shown, " + size + " recent.adl", std::to_string(recent.count),
       recentCell(recent.shown, timeoutMs)},
      {"Page title, " + size + " recent.adl", std::to_string(recent.count),
       recentCell(recent.title, timeoutMs)},
      {"Window shown, no recent.adl (the start-up runs above, tip on)",
       std::to_string(normal.count), recentCell(normal.shown, timeoutMs)},
      {"Page title, no recent.adl (the start-up runs above, tip on)", std::to_string(normal.count),
       recentCell(normal.title, timeoutMs)},
  };
  return markdownTable({"Figure", "Runs", "Median (min – max)"}, rows);
}

// ------------------------------------------------------------ chart

std::vector<ChartSeries> chartSeries(Gathered& g) {
  // Start-page series come first, then heavy-page series, each under its page heading, so
  // stripChartSvg draws one heading per page. Programs without runs are left out, and labels other
  // than the bare program's say the sandbox mode observed.
  std::vector<ChartSeries> series;
  const std::pair<const char*, const char*> pages[] = {{"start", "Start page"},
                                                       {"heavy", "Heavy page"}};
  for (const auto& [page, heading] : pages) {
    for (const auto& p : kPrograms) {
      const Runs& r = g.startup(page, p.key);
      if (!r.count) continue;
      std::string label = p.label;
      if (!isBare(p.key)) label += r.sandboxMostly() ? " (sandbox on)" : " (sandbox off)";
      series.push_back({heading, label, r.title.ms, r.title.missing, p.colour});
    }
  }
  const Runs& second = g.runs("second");
  if (second.count)
    series.push_back({"Second window", "\"Nytt vindu\" to the new window's title", second.second.ms,
                      second.second.missing, kPrograms[0].colour});
  return series;
}

// Succeeds only if opening and writing both worked, since a failed open leaves the stream failed
// and the flush reports it.
bool writeText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_report <work-folder> <page.md>\n");
    return 2;
  }
  const fs::path work = argv[1];
  const fs::path pagePath = argv[2];
  // The chart is always written beside the page, and the page links it by file name only.
  const fs::path chartPath = pagePath.parent_path() / "performance-startup.svg";

  const Pairs machine = readPairs(work / "machine.txt");
  const Pairs run = readPairs(work / "run.txt");
  std::map<std::string, std::vector<double>> loads;
  {
    std::ifstream in(work / "load.txt");
    std::string phase;
    double one, five, fifteen;
    while (in >> phase >> one >> five >> fifteen) loads[phase].push_back(one);
  }
  // Gives one value when every reading of the phase is equal, otherwise the lowest – highest.
  auto loadText = [&](const std::string& phase) -> std::string {
    auto it = loads.find(phase);
    if (it == loads.end() || it->second.empty()) return "–";
    const auto [lo, hi] = std::minmax_element(it->second.begin(), it->second.end());
    if (*lo == *hi) return format("%.2f", *lo);
    return format("%.2f", *lo) + " – " + format("%.2f", *hi);
  };

  Gathered g(work);
  std::string problems;
  std::vector<std::string> order;
  // order is filled in the JSON's order and drives every table's row order within a family.
  const auto figures = readBenchmarks(work / "bench.json", order, problems);

  // Drawing and data.
  Table table;
  table.section("Drawing");
  benchRows(table, kDrawing, std::size(kDrawing), figures, order);
  // Button redraws: the slowest style and look of each control, and the
  // median over all of them.
  {
    // Button redraw names are Redraw/<kind>/style<n>/look<m>. The kind is the part after the first
    // slash, and the remainder, such as "style15/look2", names the slowest entry.
    std::map<std::string, std::vector<std::pair<double, std::string>>> byKind;
    std::vector<std::string> kinds;
    for (const auto& name : order) {
      if (familyOf(name) != "Redraw") continue;
      const std::string rest = argsOf(name);
      const std::string kind = rest.substr(0, rest.find('/'));
      // Kinds keep the order in which they first appear in the output.
      if (!byKind.count(kind)) kinds.push_back(kind);
      byKind[kind].emplace_back(figures.at(name).cpu, rest.substr(rest.find('/') + 1));
    }
    for (const auto& kind : kinds) {
      auto& list = byKind[kind];
      std::vector<double> times;
      for (auto& [t, n] : list) times.push_back(t);
      // Pairs compare by time first, so this is the slowest entry, with the name deciding only
      // between equal times.
      const auto slowest = *std::max_element(list.begin(), list.end());
      Row row;
      row.figure = "Redraw of a " + kind + " at its used size (" + std::to_string(list.size()) +
                   " styles × looks)";
      row.median = duration(median(times)) + " CPU (median of all)";
      row.spread = "fastest " + duration(*std::min_element(times.begin(), times.end())) +
                   ", slowest " + duration(slowest.first) + " (" + slowest.second + ")";
      // The redraw target is judged on the slowest style and look, not the median.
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
    // Names covered by either table or by the redraw rows count as named; everything else goes to
    // an "Other" section.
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

  // Defaults apply when run.txt lacks the key: a 30000 ms cut-off and 3000 ms before memory is
  // measured.
  const double recentTimeoutMs = std::atof(valueOf(run, "recent_timeout_ms", "30000").c_str());
  const std::string memoryAfter = valueOf(run, "memory_after_ms", "3000");
  std::string figuresText;
  figuresText += "### Start-up, start page\n\n" + startupTable(g, "start") + "\n";
  figuresText += "### Start-up, heavy page\n\n" + startupTable(g, "heavy") + "\n";
  figuresText +=
      "![Start-up runs of every program and mode](" + chartPath.filename().string() + ")\n\n";
  figuresText += "### Memory, start page, " + memoryAfter + " ms after the title\n\n" +
                 memoryTable(g, "start") + "\n";
  figuresText += "### The engine's sandbox\n\n" + sandboxSection(g) + "\n";
  figuresText += "### A second window\n\n" + windowsTable(g, figures) + "\n";
  figuresText += "### Start-up with a large recent-address list\n\n" +
                 recentTable(g, work, recentTimeoutMs) + "\n";
  figuresText += "### Drawing and data\n\n" + table.markdown() + "\n";
  // The tables go to stdout before anything is written. Benchmark problems go to stderr but do not
  // change the exit status.
  std::fputs(figuresText.c_str(), stdout);
  if (!problems.empty()) std::fprintf(stderr, "bench_report: %s", problems.c_str());

  // The page.
  std::string page = "# Performance\n\n";
  page += "Written by `bench/run` on " + valueOf(machine, "Date") +
          ": a release build, every figure measured on the machine below in one run. Run "
          "`bench/run` again to renew the figures; the notes at the end are kept.\n\n";
  page += "## Machine\n\n| | |\n|---|---|\n";
  for (const auto& [k, v] : machine)
    if (k != "Date") page += "| " + k + " | " + v + " |\n";
  page += "| Load average (1 min) | before the run " + loadText("before") + "; during start-up " +
          loadText("startup") + "; during the benchmarks " + loadText("benchmarks") + " |\n";
  page += "| Waiting for a quiet machine | " + valueOf(run, "load_limit") + " |\n\n";
  page += "## Figures\n\n" + figuresText;

  std::uintmax_t htmlBytes = 0, pictureBytes = 0;
  int pictures = 0;
  std::error_code ec;
  htmlBytes = fs::file_size(work / "heavy" / "index.htm", ec);
  // If the picture folder is missing, ec is set and the loop does not run, so the page reports
  // zero pictures.
  for (const auto& e : fs::directory_iterator(work / "heavy" / "bilder", ec)) {
    pictureBytes += e.file_size(ec);
    ++pictures;
  }
  page += "## How it is measured\n\n";
  page +=
      "- **Start-up** (`bench/startup_timer`): each start is a whole process, timed from "
      "`fork` until a window of the started process is mapped on the X screen with the "
      "page's title at the end of its own title; the timer waits on X events and does not "
      "poll. The programs and modes run interleaved, " +
      valueOf(run, "startup_runs") +
      " recorded runs each after one unrecorded warm-up run, each round's starts in a "
      "shuffled order. Every run gets fresh `HOME`, `XDG_CONFIG_HOME`, `XDG_DATA_HOME`, "
      "`XDG_CACHE_HOME` and `XDG_RUNTIME_DIR` folders, and `vindel` runs from a copy of the "
      "program folder with no favourites and no recent file. Every program gets the same "
      "clean environment (`WEBKIT_DISABLE_COMPOSITING_MODE=1`, `NO_AT_BRIDGE=1`, one "
      "session bus for the whole run) and the same window size, 798 × 399. The display is "
      "an Xvfb server of the run's own (1280 × 1024, 24 bits) without a window manager.\n";
  page +=
      "- **Tip of the day**: the setting `[dagenstips] deaktivert` of the browser's "
      "settings file (`Vindel Internett.ini`) is written `False` (tip on) or `True` (tip "
      "off) into each run's fresh settings folder.\n";
  page +=
      "- **The bare program** (`bench/bare_webview.cpp`): one GTK window with one "
      "`WebKitWebView` in a web context of its own with a website data manager (data and "
      "cache folders), as the browser makes its own, and the page's title as the window's "
      "title. `--sandbox` turns on `webkit_web_context_set_sandbox_enabled`. It is what any "
      "browser on this engine starts with; `vindel` adds its settings, menus, favourites, "
      "recent list, skinned window and, by default, the tip of the day.\n";
  page +=
      "- **Sandbox mode**: read from the process tree, not assumed: a run counts as "
      "sandboxed when a `bwrap` process is in the tree. `vindel` runs however it is built; "
      "its start-up is compared with the bare program in the same mode.\n";
  page +=
      "- **Start page**: `HTML/index.htm` of the copied program folder. `vindel` starts "
      "without arguments (its default start page); the bare program is given the file.\n";
  page += "- **Heavy page** (`bench/heavy_page.cpp`): " + thousands(static_cast<long>(htmlBytes)) +
          " bytes of HTML (text, tables, inline SVG drawings) and " + std::to_string(pictures) +
          " PNG pictures (" + thousands(static_cast<long>(pictureBytes)) +
          " bytes), read from a local folder. It has no title until its load event, so the "
          "figure includes every picture. `vindel` is given it on its command line.\n";
  page +=
      "- **Memory**: the whole process tree of the started program (the program, the "
      "engine's web and network processes and, with the sandbox, `bwrap` and "
      "`xdg-dbus-proxy`) " +
      memoryAfter +
      " ms after the start page's title, when the page (and with `vindel` the tip of the "
      "day) is up. PSS divides each shared page among the processes that map it and is "
      "the fair total; since other processes on the machine (another browser, a test "
      "run) take their share of the libraries' pages, it moves with what else runs. "
      "Anonymous memory (`Anonymous:` of `smaps_rollup`: heaps, the engine's caches, no "
      "library or program code) is what the processes made for themselves; no other "
      "process changes it, so it is the steady figure to compare programs by.\n";
  page += "- **Second window**: a `vindel` start as above (tip on); " + memoryAfter +
          " ms after its title the timer gives its window the keyboard and types `" +
          valueOf(run, "new_window_keys") +
          "` (the \"Fil\" menu, then \"Nytt vindu\"), and times from the last key to a window "
          "of another process (the browser starts `vindel /s`) with the start page's title.\n";
  page += "- **Large recent list**: a " +
          thousands(std::atol(valueOf(run, "recent_items", "0").c_str())) +
          "-address `recent.adl` (quoted lines ending in CR LF, as the browser writes it) is "
          "put into the copied program folder before each start; the run is cut off after " +
          format("%.0f s", recentTimeoutMs / 1000) + ".\n";
  page +=
      "- **Drawing and data** (`bench/*_bench.cpp`, Google Benchmark, `vindel_bench "
      "--benchmark_format=json`): each benchmark repeated " +
      valueOf(machine, "Repetitions") +
      " times; the table gives the median of the repetitions' CPU time per iteration "
      "(and the wall time where the X server's share makes it larger), the spread of the "
      "repetitions and their coefficient of variation. Window benchmarks run on the same "
      "Xvfb display.\n\n";
  page +=
      "Targets: start-up at most 1.03 times the bare engine's in the same sandbox mode, "
      "tip of the day on and off; the process tree's PSS within 15 MiB of the bare "
      "program's; no control redraw above 0.5 ms; the favourites editor and menu usable "
      "at 32,767 entries, taken here as every step answering within one second.\n\n";

  // Keep the notes of the page as it was.
  std::string notes = "## Notes\n\n(none yet)\n";
  {
    // Everything from the first "## Notes" heading line to the end of the old page is carried
    // over. A missing page, or one without that heading, gets the placeholder.
    const std::string old = readFile(pagePath);
    auto at = old.find("\n## Notes\n");
    if (at != std::string::npos) notes = old.substr(at + 1);
  }
  page += notes;

  const std::string date = valueOf(machine, "Date");
  // The chart's title takes the date up to its first space. The chart is written first, and a
  // failure returns 1 before the page is touched.
  if (!writeText(chartPath, vindel::bench::stripChartSvg(
                                chartSeries(g), "Start-up of vindel and the bare engine program, " +
                                                    date.substr(0, date.find(' '))))) {
    std::fprintf(stderr, "bench_report: cannot write %s\n", chartPath.c_str());
    return 1;
  }
  // Exit status 1 on either write failure; 2 is kept for wrong arguments.
  if (!writeText(pagePath, page)) {
    std::fprintf(stderr, "bench_report: cannot write %s\n", pagePath.c_str());
    return 1;
  }
  return 0;
}
