#pragma once

// The start page and search page dialogs: the same window with other texts,
// icon, keys and store order. Each shows the stored address and the date of
// its last change, takes a new address (typed, or the one the browser shows)
// and stores it with today's date after a confirmation.

#include <gtkmm/drawingarea.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>

#include "common/core/Settings.h"
#include "controls/wvCommand.h"
#include "controls/wvShadeBox.h"
#include "controls/wvTButton.h"
#include "dialogs/SkinDialog.h"
#include "dialogs/core/PageSetting.h"

namespace vindel {

struct PageDialogTexts {
  const char* caption;  // window caption and heading band
  const char* prompt;
  const char* previous;
  const char* question;
  const char* questionHeading;
  const char* icon;
  const char* helpPath;
  PageSettingKeys keys;
  formkit::FormPlace heading;  // the heading band
  int lineY;                   // the line under it
};

class PageSettingDialog : public SkinDialog {
 public:
  PageSettingDialog(const PageDialogTexts& texts, Settings settings);

  Gtk::Label& Label1() { return Label1_; }
  Gtk::Entry& TXTNEW() { return TXTNEW_; }
  Gtk::Label& lbldate() { return lbldate_; }
  Gtk::Label& lblOld() { return lblOld_; }
  controls::wvShadeBox& wvShadeBox1() { return wvShadeBox1_; }
  controls::wvShadeBox& wvShadeBox2() { return wvShadeBox2_; }
  controls::wvTButton& wvtikon() { return wvtikon_; }
  controls::wvCommand& cmdHlp() { return cmdHlp_; }
  controls::wvCommand& cmdUseStd() { return cmdUseStd_; }
  controls::wvCommand& CMDok() { return CMDok_; }
  controls::wvCommand& CMDabort() { return CMDabort_; }

 protected:
  void Form_Load();

 private:
  void placeHeading();
  void placeFields();
  void placeButtons();
  bool on_TXTNEW_focus_in(GdkEventFocus* event);
  void on_cmdUseStd_click();
  void on_CMDok_click();
  void on_CMDabort_click() { closeDialog(); }
  void on_cmdHlp_click() { showHelp(); }

  const PageDialogTexts& texts_;
  Settings settings_;
  Gtk::Label Label1_;
  Gtk::DrawingArea Line1_;
  controls::wvShadeBox wvShadeBox2_{"wvShadeBox2"};
  controls::wvTButton wvtikon_{"wvtikon"};
  Gtk::Label Label2_, Label3_, Label5_;
  Gtk::Entry TXTNEW_;
  Gtk::Label lbldate_;
  Gtk::Label lblOld_;
  controls::wvShadeBox wvShadeBox1_{"wvShadeBox1"};
  controls::wvCommand cmdHlp_{"cmdHlp"};
  controls::wvCommand cmdUseStd_{"cmdUseStd"};
  controls::wvCommand CMDok_{"CMDok"};
  controls::wvCommand CMDabort_{"CMDabort"};
};

// The store's message when a setting could not be written (the dialog stays
// open): why, and the file.
void reportStoreFailure(const StoreResult& result);

}  // namespace vindel
