/*
 * A page-properties dialog and the size formatter it shares. The constructor builds a two-column
 * grid from PageFacts and keeps every label alive in labels_. It remembers the size value's label
 * so setSize can replace it once the size is known. sizeText is static, and the download window
 * uses it too.
 */
#include "web/frmEgenskaper.h"

#include <cstdio>

namespace vindel {

std::string frmEgenskaper::sizeText(long long bytes) {
  // A negative count stands for an unknown size.
  if (bytes < 0) return "Ukjent";
  // Thousands grouped by a blank, as Norwegian writes them.
  std::string digits = std::to_string(bytes);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A blank goes before each digit whose remaining count is a multiple of three, so 1234567
    // becomes "1 234 567".
    if (i && (digits.size() - i) % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  std::string text = grouped + " byte";
  // For example, 1536 bytes gives "1 536 byte (1,5 kB)"; below 1024 no kB part is added.
  if (bytes >= 1024) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " (%.1f kB)", bytes / 1024.0);
    std::string kb = buf;
    // Any point in snprintf's number becomes the Norwegian decimal comma.
    for (char& c : kb)
      if (c == '.') c = ',';
    text += kb;
  }
  return text;
}

void frmEgenskaper::setSize(long long bytes) {
  // Does nothing until the constructor has set sizeLabel_.
  if (sizeLabel_) sizeLabel_->set_text(sizeText(bytes));
}

frmEgenskaper::frmEgenskaper(const PageFacts& facts) {
  set_title("Egenskaper for side");
  set_resizable(false);
  set_skip_taskbar_hint(true);
  set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  set_border_width(12);
  grid_.set_row_spacing(6);
  grid_.set_column_spacing(12);
  const std::pair<const char*, std::string> rows[] = {
      {"Adresse:", facts.address},
      {"Tittel:", facts.title.empty() ? "(ingen tittel)" : facts.title},
      {"Type:", facts.type.empty() ? "Ukjent" : facts.type},
      {"Størrelse:", sizeText(facts.size)},
  };
  int row = 0;
  for (const auto& [name, value] : rows) {
    auto key = std::make_unique<Gtk::Label>(name);
    key->set_xalign(0);
    auto val = std::make_unique<Gtk::Label>(value);
    val->set_xalign(0);
    val->set_selectable(true);
    val->set_line_wrap(true);
    val->set_line_wrap_mode(Pango::WRAP_CHAR);
    val->set_max_width_chars(60);
    // Row 3 is the size row of the table above, so reordering the rows must move this index.
    if (row == 3) sizeLabel_ = val.get();
    grid_.attach(*key, 0, row);
    grid_.attach(*val, 1, row);
    // The grid is given references only; labels_ owns the labels for the window's lifetime.
    labels_.push_back(std::move(key));
    labels_.push_back(std::move(val));
    ++row;
  }
  add(grid_);
  show_all_children();
}

}  // namespace vindel
