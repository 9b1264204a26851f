#pragma once

#include <gtkmm/grid.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <memory>
#include <string>
#include <vector>

namespace vindel {

// What the page properties window shows.
struct PageFacts {
  std::string address;
  std::string title;
  std::string type;     // MIME type, empty when unknown
  long long size = -1;  // bytes, -1 when unknown
};

// A small window with the address, title, type and size of the page shown.
class frmEgenskaper : public Gtk::Window {
 public:
  explicit frmEgenskaper(const PageFacts& facts);

  void setSize(long long bytes);

  // "12 345 byte (12,1 kB)" and the like.
  static std::string sizeText(long long bytes);

 private:
  Gtk::Grid grid_;
  std::vector<std::unique_ptr<Gtk::Label>> labels_;
  Gtk::Label* sizeLabel_ = nullptr;
};

}  // namespace vindel
