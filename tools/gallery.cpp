// gallery <folder> [page ...]: draws the pages of the skinned controls' looks
// as PNG files into the folder.

#include <gtk/gtk.h>
#include <gtkmm/main.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "tools/Gallery.h"

namespace vindel::gallery {

std::vector<Page>& Pages() {
  // A function-local static is built on first use, so Registrar objects in other files can add
  // pages during static initialization in any order.
  static std::vector<Page> pages;
  return pages;
}

void Context::save(const std::string& name, const skin::Image& image) {
  std::string path = folder_ + "/" + name + ".png";
  // A failed write is reported and remembered, but the remaining pictures are still drawn and the
  // failure only shows in the exit code.
  if (image.writePng(path)) {
    written_.push_back(path);
  } else {
    std::cerr << "Kunne ikke skrive " << path << "\n";
    failed_ = true;
  }
}

}  // namespace vindel::gallery

int main(int argc, char** argv) {
  using namespace vindel::gallery;
  if (argc < 2) {
    std::cerr << "Bruk: gallery <mappe> [side ...]\n";
    return 2;
  }
  std::string folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder)) {
    std::cerr << "Finner ikke mappen " << folder << "\n";
    return 1;
  }
  // Without a display the pages that need widgets are left out.
  bool display = gtk_init_check(&argc, &argv);
  if (display) Gtk::Main::init_gtkmm_internals();
  // Read after gtk_init_check has taken GTK's own options out of argv. Names that match no page
  // are silently ignored.
  std::vector<std::string> wanted(argv + 2, argv + argc);
  Context ctx(folder, display);
  auto& pages = Pages();
  std::sort(pages.begin(), pages.end(),
            [](const Page& a, const Page& b) { return std::string(a.name) < b.name; });
  for (const Page& page : pages) {
    // With no names given, every page is drawn, in name order because of the sort above.
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), page.name) == wanted.end()) {
      continue;
    }
    page.draw(ctx);
  }
  for (const auto& path : ctx.written()) std::cout << path << "\n";
  return ctx.failed() ? 1 : 0;
}
