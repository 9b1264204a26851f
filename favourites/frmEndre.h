#pragma once

// The add/edit dialog of the favourites editor: one address and its name.
// `NyFavoritt` says whether it adds a new favourite or changes the current
// row of the editor's list.

#include <gtkmm/drawingarea.h>
#include <gtkmm/entry.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <array>
#include <cstddef>
#include <optional>

#include "controls/SkinForm.h"
#include "controls/wvCommand.h"
#include "controls/wvShadeBox.h"
#include "controls/wvShadeForm.h"

namespace vindel {

class frmFavoritter;

class frmEndre : public Gtk::Window {
 public:
  static constexpr int kClientWidth = 479;
  static constexpr int kClientHeight = 199;

  explicit frmEndre(frmFavoritter& editor);
  ~frmEndre() override;

  // Fills the fields by the mode and shows the dialog modally over the editor.
  void Form_Load();

  // The controls, for tests.
  Gtk::Entry& txtURL() { return txtURL_; }
  Gtk::Entry& txtKommentar() { return txtKommentar_; }
  Gtk::Label& lblToppTekst() { return lblToppTekst_; }
  controls::wvCommand& wvButton1() { return wvButton1_; }
  controls::wvCommand& wvButton2() { return wvButton2_; }
  controls::wvCommand& CmdOk() { return CmdOk_; }
  controls::wvCommand& cmdAvbryt() { return cmdAvbryt_; }
  controls::SkinForm& form() { return form_; }

 protected:
  bool on_delete_event(GdkEventAny* event) override;

 private:
  void placeControls();
  void placeHeading();
  void placeFields();
  void placeButtons();
  void caretToEnd(Gtk::Entry& entry);

  void on_CmdOk_click();
  void on_cmdAvbryt_click();
  void on_wvButton2_click();
  void on_wvButton1_click();
  void lukk();

  frmFavoritter& editor_;
  // The row being changed in edit mode.
  std::optional<std::size_t> rad_;

  controls::SkinForm form_;
  controls::wvShadeForm wvShadeForm1_;
  Gtk::DrawingArea Label2_;
  Gtk::DrawingArea Label3_;
  Gtk::Label lblToppTekst_;
  controls::wvShadeBox wvShadeBox2_{"wvShadeBox2"};
  Gtk::Image Image1_;
  std::array<Gtk::Label, 2> Label1_;  // "Adresse:", "Navn:"
  Gtk::Entry txtURL_;
  Gtk::Entry txtKommentar_;
  controls::wvShadeBox wvShadeBox1_{"wvShadeBox1"};
  controls::wvCommand wvButton1_{"wvButton1"};
  controls::wvCommand wvButton2_{"wvButton2"};
  controls::wvCommand CmdOk_{"CmdOk"};
  controls::wvCommand cmdAvbryt_{"cmdAvbryt"};
};

}  // namespace vindel
