#pragma once

#include <glibmm/main.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/textview.h>
#include <gtkmm/window.h>

#include <optional>

#include "controls/SkinForm.h"
#include "controls/core/Image.h"
#include "controls/wvCheckBox.h"
#include "controls/wvCommand.h"
#include "controls/wvShadeBox.h"
#include "controls/wvShadeForm.h"
#include "controls/wvTButton.h"

namespace vindel {

// "Om Vindel Internett": title, version, maker, support address, thanks,
// the maker's logo, the system information program and what is new.
class frmAbout : public Gtk::Window {
 public:
  // The outer size of 5730 x 4740 twips less a dialog frame of 3 pixels each
  // side and a 25-pixel caption.
  static constexpr int kClientWidth = 376;
  static constexpr int kClientHeight = 285;

  frmAbout();

  // The opening sequence: texts, logo and the skin painted.
  void Form_Load();
  // Modal, centred on the screen; returns once closed.
  void showModal();
  void closeWindow();

  // What the controls do, for the menu and for tests.
  void on_Image1_click();
  void on_PicLogo_click();

  Gtk::EventBox& Image1() { return Image1_; }
  Gtk::Label& lblTitle() { return lblTitle_; }
  Gtk::Label& lblVersion() { return lblVersion_; }
  Gtk::Label& lblDescription() { return lblDescription_; }
  Gtk::Label& Label1() { return Label1_; }
  Gtk::Label& lblKreditt1() { return lblKreditt1_; }
  Gtk::Label& lblKreditt2() { return lblKreditt2_; }
  controls::wvTButton& ikonlogo() { return ikonlogo_; }
  controls::wvCheckBox& wvCheckBox1() { return wvCheckBox1_; }  // "<< Tilbake"
  controls::wvCheckBox& wvCheckBox2() { return wvCheckBox2_; }  // the mail link
  controls::wvCheckBox& wvCheckBox3() { return wvCheckBox3_; }  // "Takk Til"
  controls::wvShadeBox& wvShadeBox3() { return wvShadeBox3_; }
  controls::wvShadeBox& ShdBox1() { return ShdBox1_; }
  Gtk::TextView& txtTakk() { return txtTakk_; }
  controls::wvCommand& cmdHvaErNytt() { return cmdHvaErNytt_; }
  controls::wvCommand& cmdSysInfo() { return cmdSysInfo_; }
  controls::wvCommand& cmdOK() { return cmdOK_; }
  controls::PictureBox& PicLogo() { return PicLogo_; }
  Gtk::Label& lblBasert() { return lblBasert_; }
  Gtk::Label& lblMotorLaget() { return lblMotorLaget_; }
  Gtk::Label& lblMotor() { return lblMotor_; }
  controls::SkinForm& form() { return form_; }
  // Whether the logo panel shows the maker's logo.
  bool logoShown() const { return logo_.has_value(); }

 protected:
  bool on_delete_event(GdkEventAny* event) override;

 private:
  void setUpSkin();
  void setUpTexts();
  void setUpThanks();
  void setUpLogoPanel();
  void placeControls();
  void paintLogoPanel();
  void on_wvCheckBox2_click();
  void on_wvCheckBox3_click();
  void on_wvCheckBox1_click();
  void on_cmdHvaErNytt_click();
  void on_cmdSysInfo_click();

  controls::SkinForm form_;
  controls::wvShadeForm wvShadeForm1_;
  Gtk::EventBox Image1_;
  Gtk::Image picImage1_;
  Gtk::Label lblTitle_, lblVersion_, lblDescription_;
  controls::wvShadeBox wvShadeBox2_{"wvShadeBox2"};
  controls::wvTButton ikonlogo_{"ikonlogo"};
  controls::wvShadeBox wvShadeBox3_{"wvShadeBox3"};
  Gtk::Label Label1_, lblKreditt1_, lblKreditt2_, lblEPost_;
  controls::wvCheckBox wvCheckBox2_{"wvCheckBox2"};
  controls::wvCheckBox wvCheckBox3_{"wvCheckBox3"};
  controls::wvShadeBox ShdBox1_{"ShdBox1"};
  Gtk::ScrolledWindow scrTakk_;
  Gtk::TextView txtTakk_;
  controls::wvCheckBox wvCheckBox1_{"wvCheckBox1"};
  controls::wvShadeBox wvShadeBox1_{"wvShadeBox1"};
  controls::wvCommand cmdHvaErNytt_{"cmdHvaErNytt"};
  controls::wvCommand cmdSysInfo_{"cmdSysInfo"};
  controls::wvCommand cmdOK_{"cmdOK"};
  controls::PictureBox PicLogo_{"PicLogo"};
  Gtk::Label lblBasert_, lblMotorLaget_, lblMotor_;

  std::optional<skin::Image> logo_;
  Glib::RefPtr<Glib::MainLoop> modalLoop_;
};

}  // namespace vindel
