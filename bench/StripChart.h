/*
 * Renders timing series as one standalone SVG string. stripChartSvg first scans every series for
 * the largest time and counts group headings. It then picks a rounded axis with tickStep and draws
 * the grid and the axis caption. For each series it draws a min-to-max line, a quartile box,
 * jittered dots and a median bar, with the median or "no figure" note at the right. The chart
 * helpers supply the escaped text, number formatting and line elements it appends. The picture's
 * height grows by one 30-unit row per series and per group heading.
 */
#pragma once

// A strip chart as an SVG picture: one row per series, each run a dot, the
// middle half of the runs a box, the median a bar, min to max a line, on a
// common time axis. Readable in any browser and on the project's pages.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace vindel::bench {

// One row of the chart. Consecutive series with an equal group share one heading, so a group's
// series must stay adjacent or its heading is drawn again.
struct ChartSeries {
  std::string group;  // a heading above the first series of each group
  std::string label;
  std::vector<double> ms;
  int missing = 0;  // runs without a figure (timed out)
  std::string colour = "#4a6fa5";
};

namespace chart {

// Replaces the characters that would end an attribute value or start markup, so titles, labels and
// group names may hold any text. Each input character is looked at once, so nothing is escaped
// twice.
inline std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

// One decimal is enough for coordinates on a 900-unit-wide picture and keeps the output short.
inline std::string num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", v);
  return buffer;
}

// Linear interpolation between the two neighbouring ranks of an already sorted, non-empty vector.
// For 5 values and q = 0.25, at = 1.0, giving sorted[1] exactly. For 4 values, at = 0.75, giving
// sorted[0] + 0.75 × (sorted[1] − sorted[0]). The caller checks for emptiness before sorting.
inline double sortedQuantile(const std::vector<double>& sorted, double q) {
  const double at = q * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(at));
  const std::size_t above = std::min(sorted.size() - 1, below + 1);
  return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

// A step of 1, 2 or 5 times a power of ten giving at most ten ticks.
inline double tickStep(double max) {
  // Tries 1, 2, 5, 10, 20, 50 and so on in that order and returns the first that fits. For max =
  // 340 it passes 10 (34 ticks) and 20 (17), then returns 50 (6.8). The loop has no other exit, so
  // max must be finite.
  for (double power = 1;; power *= 10)
    for (double m : {1.0, 2.0, 5.0})
      if (max / (m * power) <= 10) return m * power;
}

inline std::string whole(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", v);
  return buffer;
}

inline std::string text(double x, double y, const std::string& s, const char* anchor = "start",
                        const char* extra = "") {
  return "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" text-anchor=\"" + anchor + "\"" + extra +
         ">" + escaped(s) + "</text>\n";
}

inline std::string line(double x1, double y1, double x2, double y2, const std::string& style) {
  return "<line x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" +
         num(y2) + "\" style=\"" + style + "\"/>\n";
}

}  // namespace chart

inline std::string stripChartSvg(const std::vector<ChartSeries>& series, const std::string& title) {
  using namespace chart;
  // Sizes in SVG user units. Labels take the left 300 and the median notes the right 110, leaving
  // 490 for the plot. kRow is the height of each series or heading row, and kTop leaves room for
  // the title.
  constexpr double kWidth = 900, kLabels = 300, kRight = 110, kRow = 30, kTop = 44;
  double max = 0;
  int groups = 0;
  for (std::size_t i = 0; i < series.size(); ++i) {
    for (double v : series[i].ms) max = std::max(max, v);
    // Counts a heading wherever the group differs from the previous series, the same test the
    // drawing loop uses, so the computed height matches what is drawn.
    if (i == 0 || series[i].group != series[i - 1].group) ++groups;
  }
  // The floor of 1 keeps axisMax above zero when every series is empty or all times are zero, so
  // x() never divides by zero. With max = 340, step = 50 and axisMax = 350.
  const double step = tickStep(std::max(max, 1.0));
  const double axisMax = std::ceil(std::max(max, 1.0) / step) * step;
  const double left = kLabels, right = kWidth - kRight;
  auto x = [&](double ms) { return left + (right - left) * ms / axisMax; };
  // One row per series plus one per heading. The 50 units added below hold the tick labels and the
  // axis caption.
  const double plotBottom = kTop + kRow * static_cast<double>(series.size() + groups);
  const double height = plotBottom + 50;

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(kWidth) +
                    "\" height=\"" + num(height) + "\" viewBox=\"0 0 " + num(kWidth) + " " +
                    num(height) +
                    "\" font-family=\"DejaVu Sans, Liberation Sans, sans-serif\" "
                    "font-size=\"12\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += text(12, 24, title, "start", " font-size=\"15\" font-weight=\"bold\"");
  // Grid and axis.
  for (double t = 0; t <= axisMax + step / 2; t += step) {
    svg += line(x(t), kTop, x(t), plotBottom, "stroke:#e4e4e4;stroke-width:1");
    svg += text(x(t), plotBottom + 16, whole(t), "middle", " fill=\"#444\"");
  }
  svg += line(left, plotBottom, right, plotBottom, "stroke:#888;stroke-width:1");
  svg += text((left + right) / 2, plotBottom + 36,
              "milliseconds until the page's title is shown (each dot one run; box: middle half; "
              "bar: median)",
              "middle", " fill=\"#444\"");

  double y = kTop;
  for (std::size_t i = 0; i < series.size(); ++i) {
    const ChartSeries& s = series[i];
    // The heading row comes before the group's first series and shifts everything below it by one
    // row.
    if (i == 0 || s.group != series[i - 1].group) {
      svg += text(12, y + kRow * 0.65, s.group, "start", " font-weight=\"bold\"");
      y += kRow;
    }
    const double mid = y + kRow / 2;
    svg += text(24, mid + 4, s.label);
    std::string note;
    if (!s.ms.empty()) {
      std::vector<double> sorted = s.ms;
      std::sort(sorted.begin(), sorted.end());
      const double q1 = sortedQuantile(sorted, 0.25), q3 = sortedQuantile(sorted, 0.75);
      const double median = sortedQuantile(sorted, 0.5);
      svg += line(x(sorted.front()), mid, x(sorted.back()), mid, "stroke:#666;stroke-width:1");
      // At least one unit wide, so a series whose quartiles coincide still shows its box.
      svg += "<rect x=\"" + num(x(q1)) + "\" y=\"" + num(mid - 8) + "\" width=\"" +
             num(std::max(1.0, x(q3) - x(q1))) + "\" height=\"16\" fill=\"" + s.colour +
             "\" fill-opacity=\"0.25\" stroke=\"" + s.colour + "\"/>\n";
      for (std::size_t k = 0; k < s.ms.size(); ++k) {
        // Spreads the dots over three heights 4 units apart (−4, 0, +4 by run index), so runs with
        // equal times do not hide each other.
        const double jitter = (static_cast<double>(k % 3) - 1) * 4;
        svg += "<circle cx=\"" + num(x(s.ms[k])) + "\" cy=\"" + num(mid + jitter) +
               "\" r=\"2.5\" fill=\"" + s.colour + "\" fill-opacity=\"0.7\"/>\n";
      }
      svg +=
          line(x(median), mid - 10, x(median), mid + 10, "stroke:" + s.colour + ";stroke-width:3");
      note = whole(median) + " ms";
    } else {
      note = "no figure";
    }
    // Timed-out runs have no figure to plot, so they appear only as a count beside the median.
    if (s.missing) note += " (+" + std::to_string(s.missing) + " timed out)";
    svg += text(right + 8, mid + 4, note, "start", " fill=\"#222\"");
    y += kRow;
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace vindel::bench
