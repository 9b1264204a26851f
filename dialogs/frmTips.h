#pragma once

#include <gtkmm/window.h>

#include <memory>

#include "common/core/Settings.h"
#include "controls/SkinForm.h"
#include "controls/wvCheckBox.h"
#include "controls/wvCommand.h"
#include "controls/wvShadeForm.h"
#include "web/WebViewPort.h"

namespace vindel {

// "Dagens tips": one tip of the program's tip page at a time, the next on
// request, and the choice not to see it at start-up.
class frmTips : public Gtk::Window {
 public:
  static constexpr int kClientWidth = 281;
  static constexpr int kClientHeight = 198;

  // The tip page's view shares the web process of `browserView` (no second
  // engine start); without one it gets a view of its own.
  explicit frmTips(WebViewPort* browserView, Settings settings = Settings());

  // Paints the skin and opens the tip page.
  void Form_Load();
  // Modeless, owned by `owner`; it closes with it.
  void showModeless(Gtk::Window& owner);
  // Brings an open window forward as it would open: the check box unticked,
  // as the stored setting is at that moment.
  void reopen();
  void closeWindow();

  WebViewPort& TipBrowser() { return *TipBrowser_; }
  controls::wvCheckBox& wvchkSjul() { return wvchkSjul_; }
  controls::wvCommand& wvButton1() { return wvButton1_; }
  controls::SkinForm& form() { return form_; }

 protected:
  bool on_delete_event(GdkEventAny* event) override;

 private:
  void setUpSkin();
  void placeControls();
  void on_wvButton1_click();
  void on_wvchkSjul_click();

  Settings settings_;
  controls::SkinForm form_;
  controls::wvShadeForm wvShadeForm1_;
  std::unique_ptr<WebViewPort> TipBrowser_;
  controls::wvCheckBox wvchkSjul_{"wvchkSjul"};
  controls::wvCommand wvButton1_{"wvButton1"};
  sigc::connection ownerHidden_;
  bool resetting_ = false;
};

}  // namespace vindel
