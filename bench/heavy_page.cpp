// Writes the heavier of the two start-up pages: about 1 MB of HTML (text,
// tables, inline SVG drawings) and a folder of PNG pictures it shows.
//
//   heavy_page <folder>
//
// The page has no title of its own; a script gives it one when the load
// event fires, so a program that shows the title has the whole page,
// pictures included. The content is the same on every run.
#include <cairo.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

namespace {

// Set by the page's load script and printed by main, so a timer knows which window title means the
// whole page has loaded.
constexpr const char* kTitle = "Tung testside lastet";
// Whole sections are added until the HTML reaches this size, so the file ends a little above it.
constexpr std::size_t kHtmlBytes = 1024 * 1024;
// Sections cycle through the pictures by section number modulo this count, so every picture is
// used once the page has at least this many sections.
constexpr int kPictures = 24;
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 200;

// A photo-like picture: a gradient sky, soft shapes and grain, so that it
// compresses about as badly as a real one.
bool writePicture(const std::string& path, int index) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth, kPictureHeight);
  cairo_t* cr = cairo_create(surface);
  // Seeded by index, so each picture differs from the others yet is identical on every run.
  std::mt19937 rng(1000 + index);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kPictureHeight);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.2 + 0.3 * unit(rng), 0.4, 0.7 + 0.3 * unit(rng));
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.9, 0.8 * unit(rng), 0.5);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // Forty translucent circles of random colour, position and radius between 5 and 45 pixels over
  // the gradient.
  for (int i = 0; i < 40; ++i) {
    cairo_set_source_rgba(cr, unit(rng), unit(rng), unit(rng), 0.35);
    cairo_arc(cr, unit(rng) * kPictureWidth, unit(rng) * kPictureHeight, 5 + 40 * unit(rng), 0,
              2 * M_PI);
    cairo_fill(cr);
  }
  // The flush before touching the pixel data and the mark_dirty after it are what cairo requires
  // for direct access to an image surface's memory.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::uniform_int_distribution<int> grain(-12, 12);
  // Grain only on the lower half. Each of the three colour bytes of a pixel gets its own offset in
  // −12..12, clamped to 0..255. The unused top byte of RGB24 ends up zero.
  for (int y = kPictureHeight / 2; y < kPictureHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < kPictureWidth; ++x) {
      uint32_t p = row[x];
      uint32_t out = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        int c = static_cast<int>((p >> shift) & 0xFF) + grain(rng);
        out |= static_cast<uint32_t>(c < 0 ? 0 : c > 255 ? 255 : c) << shift;
      }
      row[x] = out;
    }
  }
  cairo_surface_mark_dirty(surface);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return ok;
}

const char* const kWords[] = {
    "fjell",     "fjord",     "vinter", "sommer",  "nettleser", "side",  "adresse", "favoritt",
    "bilde",     "tekst",     "tabell", "rute",    "lenke",     "vindu", "meny",    "knapp",
    "blåbær",    "måke",      "ørret",  "hytte",   "skog",      "snø",   "regn",    "sol",
    "internett", "startside", "søk",    "nyheter", "vær",       "kart",  "tog",     "båt"};

// A sentence of 6 to 16 words drawn from kWords, ending with ". " so that sentences can be
// concatenated directly.
std::string sentence(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(6, 16);
  std::uniform_int_distribution<std::size_t> word(0, std::size(kWords) - 1);
  std::string s;
  const int n = length(rng);
  for (int i = 0; i < n; ++i) {
    std::string w = kWords[word(rng)];
    if (i == 0) w[0] = static_cast<char>(w[0] - 'a' + 'A');
    s += (i ? " " : "") + w;
  }
  return s + ". ";
}

std::string inlineDrawing(std::mt19937& rng, int index) {
  std::uniform_int_distribution<int> coord(0, 200), radius(4, 30), colour(0, 0xFFFFFF);
  std::string svg =
      "<svg width=\"200\" height=\"120\" viewBox=\"0 0 200 120\" role=\"img\">"
      "<title>Tegning " +
      std::to_string(index) + "</title>";
  for (int i = 0; i < 30; ++i) {
    char fill[8];
    // Six hex digits plus the terminating zero fit the 8-byte buffer; colour never exceeds
    // 0xFFFFFF.
    std::snprintf(fill, sizeof fill, "%06x", colour(rng));
    svg += "<circle cx=\"" + std::to_string(coord(rng)) + "\" cy=\"" +
           std::to_string(coord(rng) * 120 / 200) + "\" r=\"" + std::to_string(radius(rng)) +
           "\" fill=\"#" + fill + "\" fill-opacity=\"0.6\"/>";
  }
  return svg + "</svg>";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: heavy_page <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  // An existing folder is accepted here. Any real failure shows up when the pictures are written,
  // which ends the program with 1.
  mkdir(folder.c_str(), 0755);
  mkdir((folder + "/bilder").c_str(), 0755);
  for (int i = 0; i < kPictures; ++i) {
    if (!writePicture(folder + "/bilder/bilde" + std::to_string(i) + ".png", i)) {
      std::fprintf(stderr, "heavy_page: cannot write the pictures in %s\n", folder.c_str());
      return 1;
    }
  }

  // A single fixed-seed generator for all the text and drawings, so index.htm has the same content
  // on every run.
  std::mt19937 rng(42);
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"nb\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<style>body{font-family:sans-serif;margin:1em 2em}table{border-collapse:collapse}"
      "td,th{border:1px solid #99a;padding:2px 6px}img{float:right;margin:0 0 1em 1em}"
      "section{clear:both}</style>\n<script>addEventListener('load', function () {"
      " document.title = '" +
      std::string(kTitle) + "'; });</script>\n</head>\n<body>\n<h1>Tung testside</h1>\n";
  // The size is checked only between sections, so the last section is always written whole.
  for (int section = 0; html.size() < kHtmlBytes; ++section) {
    html += "<section id=\"s" + std::to_string(section) + "\">\n<h2>Del " +
            std::to_string(section + 1) + "</h2>\n";
    // Width and height are given in the markup, so the layout does not wait on the pictures. The
    // title still waits for them through the load event.
    html += "<img src=\"bilder/bilde" + std::to_string(section % kPictures) +
            ".png\" width=\"320\" height=\"200\" alt=\"Bilde " + std::to_string(section) + "\">\n";
    for (int p = 0; p < 6; ++p) {
      html += "<p>";
      for (int s = 0; s < 8; ++s) html += sentence(rng);
      html += "</p>\n";
    }
    html += inlineDrawing(rng, section) +
            "\n<table>\n<tr><th>Nr.</th><th>Sted</th><th>Tekst</th></tr>\n";
    for (int row = 0; row < 20; ++row) {
      html += "<tr><td>" + std::to_string(row + 1) + "</td><td><a href=\"#s" +
              std::to_string(section) + "\">" + kWords[row % std::size(kWords)] + "</a></td><td>" +
              sentence(rng) + "</td></tr>\n";
    }
    html += "</table>\n</section>\n";
  }
  html += "</body>\n</html>\n";

  std::ofstream out(folder + "/index.htm", std::ios::binary);
  out << html;
  // Flush failure catches a full disk or an unwritable folder, since opening the stream is not
  // checked separately.
  if (!out.flush()) {
    std::fprintf(stderr, "heavy_page: cannot write %s/index.htm\n", folder.c_str());
    return 1;
  }
  // Prints the title the load script will set, for whatever started this program to wait on.
  std::printf("%s\n", kTitle);
  return 0;
}
