#pragma once

// The favourites editor: the user's favourites as a list sorted by address,
// with commands to add, change and remove them. Every change is written to
// the favourites file at once; closing rebuilds the browser's favourites menu.

#include <gtkmm/drawingarea.h>
#include <gtkmm/label.h>
#include <gtkmm/liststore.h>
#include <gtkmm/menu.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/separatormenuitem.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "controls/SkinForm.h"
#include "controls/wvCommand.h"
#include "controls/wvShadeBox.h"
#include "controls/wvShadeForm.h"
#include "controls/wvTButton.h"
#include "favourites/core/FavouritesEditor.h"

namespace vindel {

class frmEndre;
class BookmarkTransfer;

class frmFavoritter : public Gtk::Window {
 public:
  // Client area: 581 x 363 under a menu bar that is never shown, so its
  // 20 pixels belong to the client area.
  static constexpr int kClientWidth = 581;
  static constexpr int kClientHeight = 383;

  frmFavoritter();
  ~frmFavoritter() override;

  // Reads the favourites file and shows the editor: modal without an owner
  // (from the menu), or modeless over its owner (the "f" switch).
  void Show(bool modal, Gtk::Window* owner = nullptr);

  // Shows the entries in the list, sorted by address (opening shows the
  // file's entries).
  void fyllListe(FavorittListe entries);
  // The list's rows in the order shown.
  const FavorittModell& modell() const { return modell_; }
  // The row the add/edit dialog edits: the row holding the cursor; a list
  // with rows and no cursor yet edits its first row.
  std::optional<std::size_t> currentRow() const;
  std::vector<std::size_t> selectedRows() const;

  // The add/edit dialog's changes: the list changes, then the whole list is
  // written, merged with what another editor wrote since this one read the
  // file (a conflict is asked about). A failed write is reported over
  // `asker`; the list keeps the change, so nothing the user typed is lost.
  void leggTil(Favoritt entry, Gtk::Window& asker);
  // The add dialog over the editor, filled with the browser's page.
  void nyFavoritt() { visEndre(true); }
  void endre(std::size_t rad, Favoritt entry, Gtk::Window& asker);
  // Entries brought in from a bookmark file: added and sorted in, and the
  // list written as after one addition. No row is selected afterwards.
  void leggTilFlere(FavorittListe entries, Gtk::Window& asker);
  // The import and export of bookmark files (the right-click menu's end).
  BookmarkTransfer& bokmerker() { return *bokmerker_; }

  // The controls, for tests.
  Gtk::TreeView& lvw1() { return lvw1_; }
  controls::wvCommand& wvButton1() { return wvButton1_; }
  controls::wvCommand& wvbNy() { return wvbNy_; }
  controls::wvCommand& wvbEndre() { return wvbEndre_; }
  controls::wvCommand& wvbFjern() { return wvbFjern_; }
  controls::wvCommand& wvbRediger() { return wvbRediger_; }
  controls::wvCommand& wvbOK() { return wvbOK_; }
  Gtk::Menu& mnuHoyre() { return mnuHoyre_; }
  Gtk::MenuItem& mnuNy() { return mnuNy_; }
  Gtk::MenuItem& mnuEndre() { return mnuEndre_; }
  Gtk::MenuItem& mnuFjern() { return mnuFjern_; }
  controls::SkinForm& form() { return form_; }
  // The add/edit dialog last opened (hidden once it has closed).
  frmEndre* endreDialog() { return endre_.get(); }

  // The editor has closed; its owner may delete it once the handler that
  // closed it has returned.
  sigc::signal<void>& signal_closed() { return closed_; }

 protected:
  bool on_delete_event(GdkEventAny* event) override;

 private:
  struct Kolonner : Gtk::TreeModelColumnRecord {
    Kolonner() {
      add(url);
      add(navn);
    }
    Gtk::TreeModelColumn<Glib::ustring> url;
    Gtk::TreeModelColumn<Glib::ustring> navn;
  };

  void placeControls();
  void placeHeading();
  void placeList();
  void placeButtons();
  void buildMenu();
  void Form_Load();
  void visRad(const Gtk::TreeModel::iterator& row, const Favoritt& entry);
  void visListe();
  void setEndreFjern(bool enabled);
  void lagre(Gtk::Window& asker);
  void visEndre(bool nyFavoritt);

  bool on_lvw1_button_press(GdkEventButton* event);
  bool on_lvw1_button_release(GdkEventButton* event);
  bool on_lvw1_key_press(GdkEventKey* event);
  void on_wvButton1_click();
  void on_wvbNy_click();
  void on_wvbEndre_click();
  void on_wvbFjern_click();
  void on_wvbRediger_click();
  void on_wvbOK_click();
  void Form_Unload();

  FavorittModell modell_;
  Kolonner kolonner_;
  Glib::RefPtr<Gtk::ListStore> store_;

  controls::SkinForm form_;
  controls::wvShadeForm wvShadeForm1_;
  Gtk::Label Label1_;
  Gtk::DrawingArea Line1_;
  controls::wvShadeBox wvShadeBox2_{"wvShadeBox2"};
  controls::wvTButton ikonlogo_{"ikonlogo"};
  Gtk::ScrolledWindow lvw1Frame_;
  Gtk::TreeView lvw1_;
  controls::wvShadeBox wvShadeBox1_{"wvShadeBox1"};
  controls::wvCommand wvButton1_{"wvButton1"};
  controls::wvCommand wvbNy_{"wvbNy"};
  controls::wvCommand wvbEndre_{"wvbEndre"};
  controls::wvCommand wvbFjern_{"wvbFjern"};
  controls::wvCommand wvbRediger_{"wvbRediger"};
  controls::wvCommand wvbOK_{"wvbOK"};

  Gtk::Menu mnuHoyre_;
  Gtk::MenuItem mnuNy_;
  Gtk::SeparatorMenuItem mnuStrek1_;
  Gtk::MenuItem mnuEndre_;
  Gtk::MenuItem mnuFjern_;

  std::unique_ptr<frmEndre> endre_;
  std::unique_ptr<BookmarkTransfer> bokmerker_;
  bool lukket_ = false;
  sigc::signal<void> closed_;
};

}  // namespace vindel
