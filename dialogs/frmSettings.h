#pragma once

// "Innstillinger": the page "Generelt" clears the recent addresses and
// switches the permanent pop-up blocking; the page "Annet" opens the
// browser engine's settings. On closing, the first browser window's pop-up
// status follows the check box.

#include <array>

#include "common/core/Settings.h"
#include "controls/wvCheckBox.h"
#include "controls/wvCommand.h"
#include "controls/wvShadeBox.h"
#include "controls/wvTButton.h"
#include "dialogs/SettingsPage.h"
#include "dialogs/SkinDialog.h"

namespace vindel {

class frmSettings : public SkinDialog {
 public:
  explicit frmSettings(Settings settings = Settings());

  controls::wvTButton& kTab(int index) { return *kTab_.at(index); }
  controls::wvShadeBox& TabBox(int index) { return *TabBox_.at(index); }
  // The page in front.
  int shownPage() const { return shownPage_; }
  controls::wvCommand& wvButton2() { return wvButton2_; }
  controls::wvCheckBox& wvButton3() { return wvButton3_; }
  controls::wvCommand& wvbAFI() { return wvbAFI_; }
  controls::wvCommand& cmdHjelp() { return cmdHjelp_; }
  controls::wvCommand& cmdLukk() { return cmdLukk_; }
  const SettingsPageContent& page(int index) const { return content_.at(index); }

 private:
  void placeTabs();
  void placePages();
  void placeButtons();
  void applyResizeRule(int width, int height);
  void Form_Load();
  void showPage(int index);

  void on_kTab_click(int index);
  void on_wvButton3_click();
  void on_wvButton2_click();
  void on_wvbAFI_click();
  void on_cmdHjelp_click() { showHelp(); }
  void on_cmdLukk_click();

  Settings settings_;
  controls::wvShadeBox TabBox0_{"TabBox(0)"}, TabBox1_{"TabBox(1)"};
  std::array<controls::wvShadeBox*, 2> TabBox_{&TabBox0_, &TabBox1_};
  controls::wvTButton kTab0_{"kTab(0)"}, kTab1_{"kTab(1)"};
  std::array<controls::wvTButton*, 2> kTab_{&kTab0_, &kTab1_};
  std::array<SettingsPageContent, 2> content_;
  controls::wvCommand wvButton2_{"wvButton2"};
  controls::wvCheckBox wvButton3_{"wvButton3"};
  controls::wvCommand wvbAFI_{"wvbAFI"};
  controls::wvCommand cmdHjelp_{"cmdHjelp"};
  controls::wvCommand cmdLukk_{"cmdLukk"};
  int shownPage_ = 0;
  bool loading_ = false;
};

}  // namespace vindel
