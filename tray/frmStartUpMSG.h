#pragma once

// The editor of the start-up message: three lines and a switch, saved to
// the tray tool's settings.

#include <gtkmm/drawingarea.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <array>

#include "common/core/Settings.h"
#include "controls/SkinForm.h"
#include "controls/wvButton.h"
#include "controls/wvShadeForm.h"
#include "tray/core/EditorState.h"
#include "tray/core/StartupMessage.h"

namespace vindel::tray {

class frmStartUpMSG : public Gtk::Window {
 public:
  // The clock times the background's paint and the buttons.
  explicit frmStartUpMSG(Settings settings = traySettings(), skin::Clock* clock = nullptr);

  // Fills the controls from the settings and shows the editor.
  void Form_Load();

  // The controls, for the tray tool's tests.
  Gtk::Entry& text(int line) { return *texts_.at(line); }
  controls::wvButton& checkBox() { return wvButton3_; }
  controls::wvButton& saveButton() { return wvButton1_; }
  controls::wvButton& closeButton() { return wvButton2_; }
  Gtk::Label& note() { return Label3_; }
  controls::SkinForm& form() { return form_; }
  const EditorState& state() const { return state_; }

  // The editor has closed; its owner may delete it once the handler that
  // closed it has returned.
  sigc::signal<void>& signal_closed() { return closed_; }

 protected:
  bool on_delete_event(GdkEventAny* event) override;

 private:
  void placeControls();
  void on_Text_changed();
  void on_wvButton3_click();
  void on_wvButton1_click();
  void on_wvButton2_click();
  void showState();
  void closeForm();

  Settings settings_;
  EditorState state_;
  controls::SkinForm form_;
  controls::wvShadeForm wvShadeForm1_;
  Gtk::DrawingArea Shape1_;
  Gtk::Label Label1_;
  Gtk::Label Label2_;
  Gtk::Entry Text1_, Text2_, Text3_;
  std::array<Gtk::Entry*, 3> texts_{&Text1_, &Text2_, &Text3_};
  controls::wvButton wvButton3_;
  controls::wvButton wvButton1_;
  controls::wvButton wvButton2_;
  Gtk::Label Label3_;
  sigc::signal<void> closed_;
};

}  // namespace vindel::tray
