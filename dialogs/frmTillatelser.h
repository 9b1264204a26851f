#pragma once

// "Tillatelser for nettsteder": what the user let sites do or refused them
// (location, notifications, camera ...), one row each, and the forgetting
// of chosen answers, after which the site is asked again.

#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>

#include "common/core/Settings.h"
#include "controls/wvCommand.h"
#include "controls/wvShadeBox.h"
#include "dialogs/SettingsPage.h"
#include "dialogs/SkinDialog.h"
#include "web/core/SitePermissions.h"

namespace vindel {

class frmTillatelser : public SkinDialog {
 public:
  explicit frmTillatelser(Settings settings = Settings());

  Gtk::TreeView& lstTillatelser() { return list_; }
  controls::wvCommand& cmdGlem() { return cmdGlem_; }
  controls::wvCommand& cmdLukk() { return cmdLukk_; }
  // The rows as shown: site, what, answer.
  std::vector<std::array<std::string, 3>> rows() const;

 private:
  void placeControls();
  void fill();
  void on_cmdGlem_click();

  struct Columns : Gtk::TreeModelColumnRecord {
    Columns() {
      add(site);
      add(what);
      add(answer);
      add(kind);
    }
    Gtk::TreeModelColumn<Glib::ustring> site, what, answer, kind;
  };

  SitePermissions permissions_;
  controls::wvShadeBox page_{"TabBox"};
  SettingsPageContent content_;
  Columns columns_;
  Glib::RefPtr<Gtk::ListStore> store_;
  Gtk::ScrolledWindow scroller_;
  Gtk::TreeView list_;
  Gtk::Label empty_;
  controls::wvCommand cmdGlem_{"cmdGlem"};
  controls::wvCommand cmdLukk_{"cmdLukk"};
};

}  // namespace vindel
