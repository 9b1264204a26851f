#pragma once

// The pieces of a settings page: pictures, headings, section titles with
// their line, and wrapped texts, placed on a page panel from tables.

#include <gtkmm/drawingarea.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>

#include <memory>
#include <vector>

#include "controls/wvShadeBox.h"
#include "dialogs/SkinDialog.h"

namespace vindel {

// A picture on a page: a PNG of the program folder at its size, or the
// engine cog drawn in place (file empty).
struct PagePicture {
  const char* file;
  formkit::FormPlace place;
};
struct PageText {
  const char* text;
  formkit::FormPlace place;
};
struct PageHeading {
  const char* text;
  int x, y;
};
// A section title with a line from lineFrom to lineTo at lineY.
struct PageSection {
  const char* title;
  int x, y;
  int lineFrom, lineTo, lineY;
};

struct PageLayout {
  std::vector<PagePicture> pictures;
  PageHeading heading;
  std::vector<PageSection> sections;
  std::vector<PageText> texts;
};

// The page panel's colours, shared by every settings page.
void styleSettingsPage(controls::wvShadeBox& page);

// Owns the widgets it puts on the page.
class SettingsPageContent {
 public:
  void build(controls::wvShadeBox& page, const PageLayout& layout);
  // The labels in the order of the layout: heading, section titles, texts.
  const std::vector<std::unique_ptr<Gtk::Label>>& labels() const { return labels_; }

 private:
  Gtk::Label& addLabel();
  std::vector<std::unique_ptr<Gtk::Label>> labels_;
  std::vector<std::unique_ptr<Gtk::Widget>> widgets_;
};

}  // namespace vindel
