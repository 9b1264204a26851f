#pragma once

// The favourites editor's import and export of the bookmark files that web
// browsers read and write: "Importer favoritter..." and "Eksporter
// favoritter..." at the end of the editor's right-click menu, after a line.

#include <gtkmm/menuitem.h>
#include <gtkmm/separatormenuitem.h>
#include <sigc++/trackable.h>

#include <functional>
#include <optional>
#include <string>

namespace vindel {

class frmFavoritter;

// What the file chooser is asked for.
struct Filvalg {
  bool lagre = false;  // a file to write (export), else one to read
  std::string tittel;
};

// Tests choose the file instead of a person: the chooser gets the request and
// returns a path, or nothing for "Avbryt". An empty function restores the
// real dialog.
using Filvelger = std::function<std::optional<std::string>(const Filvalg&)>;
void setBookmarkFileChooserForTesting(Filvelger velger);

class BookmarkTransfer : public sigc::trackable {
 public:
  // Adds the commands to the editor's right-click menu.
  explicit BookmarkTransfer(frmFavoritter& editor);

  // Asks for a bookmark file and adds its bookmarks to the list, which is
  // written at once as after any other change; then shows what came in and
  // what was skipped.
  void importer();
  // Asks where to write, and writes the list as a bookmark file.
  void eksporter();

  Gtk::MenuItem& mnuImporter() { return *mnuImporter_; }
  Gtk::MenuItem& mnuEksporter() { return *mnuEksporter_; }

 private:
  void on_mnuHoyre_show();

  frmFavoritter& editor_;
  Gtk::SeparatorMenuItem* mnuStrek_;
  Gtk::MenuItem* mnuImporter_;
  Gtk::MenuItem* mnuEksporter_;
};

}  // namespace vindel
