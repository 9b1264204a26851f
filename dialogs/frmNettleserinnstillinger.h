#pragma once

// "Nettleserinnstillinger": the web engine's settings a user expects to
// control (JavaScript, pictures, which cookies are accepted, tracking
// prevention) and the clearing of cookies, cache and other website data. Each change is stored at
// once and applied to every open page view.

#include <gtkmm/label.h>

#include <array>
#include <tuple>

#include "common/core/Settings.h"
#include "controls/wvCheckBox.h"
#include "controls/wvCommand.h"
#include "controls/wvShadeBox.h"
#include "dialogs/SettingsPage.h"
#include "dialogs/SkinDialog.h"
#include "web/core/EngineOptions.h"

namespace vindel {

class frmNettleserinnstillinger : public SkinDialog {
 public:
  explicit frmNettleserinnstillinger(Settings settings = Settings());

  controls::wvCheckBox& chkJavaScript() { return chkJavaScript_; }
  controls::wvCheckBox& chkBilder() { return chkBilder_; }
  // The option box of a cookie policy.
  controls::wvCheckBox& optCookies(CookiePolicy policy);
  controls::wvCheckBox& chkSporing() { return chkSporing_; }
  controls::wvCheckBox& chkTekstZoom() { return chkTekstZoom_; }
  controls::wvCommand& cmdTillatelser() { return cmdTillatelser_; }
  controls::wvCommand& cmdStandard() { return cmdStandard_; }
  Gtk::Label& lblStandard() { return lblStandard_; }
  controls::wvCommand& cmdSlett() { return cmdSlett_; }
  controls::wvCommand& cmdLukk() { return cmdLukk_; }
  Gtk::Label& lblSlettet() { return lblSlettet_; }

 private:
  void placeControls();
  void Form_Load();
  void store(SettingKey key, const std::string& value);

  void on_chkJavaScript_click();
  void on_chkBilder_click();
  void on_optCookies_click(CookiePolicy policy);
  void on_chkSporing_click();
  void on_chkTekstZoom_click();
  void on_cmdTillatelser_click();
  void on_cmdStandard_click();
  void showDefaultBrowser();
  void on_cmdSlett_click();
  void on_cleared(bool ok);
  void on_cmdLukk_click() { closeDialog(); }

  Settings settings_;
  controls::wvShadeBox page_{"TabBox"};
  SettingsPageContent content_;
  controls::wvCheckBox chkJavaScript_{"chkJavaScript"};
  controls::wvCheckBox chkBilder_{"chkBilder"};
  controls::wvCheckBox optAlle_{"optCookies(0)"}, optIngen_{"optCookies(1)"},
      optForstepart_{"optCookies(2)"};
  controls::wvCheckBox chkSporing_{"chkSporing"};
  controls::wvCheckBox chkTekstZoom_{"chkTekstZoom"};
  controls::wvCommand cmdTillatelser_{"cmdTillatelser"};
  controls::wvCommand cmdStandard_{"cmdStandard"};
  Gtk::Label lblStandard_;
  controls::wvCommand cmdSlett_{"cmdSlett"};
  Gtk::Label lblSlettet_;
  controls::wvCommand cmdLukk_{"cmdLukk"};
  bool loading_ = false;
};

}  // namespace vindel
