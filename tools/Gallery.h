#pragma once

// The gallery: a program that draws every look of the skinned controls to
// PNG files, for the documentation and for eyes.
//
// A page is a function that draws pictures and saves them through the
// context. Any tools/gallery_*.cpp file adds pages with GALLERY_PAGE:
//
//   GALLERY_PAGE(buttons) {
//     skin::Image img(80, 24);
//     ...
//     ctx.save("knapp_stil10", img);
//   }
//
// Run: gallery <folder> [page ...]

#include <string>
#include <vector>

#include "controls/core/Image.h"

namespace vindel::gallery {

class Context {
 public:
  Context(std::string folder, bool display) : folder_(std::move(folder)), display_(display) {}

  // Writes <folder>/<name>.png.
  void save(const std::string& name, const skin::Image& image);
  // Whether GTK could open a display (widget pictures need one).
  bool hasDisplay() const { return display_; }
  const std::vector<std::string>& written() const { return written_; }
  bool failed() const { return failed_; }

 private:
  std::string folder_;
  bool display_;
  std::vector<std::string> written_;
  bool failed_ = false;
};

using PageFunction = void (*)(Context&);

struct Page {
  const char* name;
  PageFunction draw;
};

std::vector<Page>& Pages();

struct Registrar {
  Registrar(const char* name, PageFunction draw) { Pages().push_back({name, draw}); }
};

}  // namespace vindel::gallery

#define GALLERY_PAGE(name)                                                                       \
  static void galleryPage_##name(::vindel::gallery::Context& ctx);                               \
  static const ::vindel::gallery::Registrar galleryRegistrar_##name(#name, &galleryPage_##name); \
  static void galleryPage_##name([[maybe_unused]] ::vindel::gallery::Context& ctx)
