/*
 * Builds the two-page "Innstillinger" dialog. Tabs switch between the general page, which clears
 * recent addresses and sets pop-up blocking, and a second page that opens the browser settings
 * dialog. The constructor builds the pages, the tabs and the bottom buttons, and installs a resize
 * rule that keeps those buttons anchored to the lower-right corner. Form_Load then applies that
 * rule for the opening size, shows page 0 and reads the pop-up setting with loading_ raised. The
 * pop-up check box is stored on every click, but the browser window learns the value only when
 * "&Lukk" is clicked.
 */
#include "dialogs/frmSettings.h"

#include "common/modFelles.h"
#include "dialogs/BrowserHost.h"
#include "dialogs/HtmlHelp.h"
#include "dialogs/PageSettingDialog.h"
#include "dialogs/frmMelding.h"
#include "dialogs/frmNettleserinnstillinger.h"

namespace vindel {

using namespace formkit;
namespace {

constexpr skin::Colour kTabSelected = 0xFF0000;

constexpr FormPlace kTabPlaces[2] = {{10, 14, 81, 25}, {94, 14, 81, 25}};
constexpr const char* kTabCaptions[2] = {"Generelt", "Annet"};
constexpr FormPlace kPage{7, 38, 400, 280};
// Both bottom buttons share this size. The gaps keep "&Lukk" away from the right and bottom edges.
constexpr int kBottomWidth = 68;
constexpr int kBottomHeight = 33;
constexpr int kRightGap = 8;
constexpr int kBottomGap = 5;

const PageLayout kGenerelt{
    {{"\\icons\\hicolor\\48x48\\apps\\vindel.png", {12, 11, 48, 48}},
     {"\\Res\\Warning.png", {19, 146, 32, 32}}},
    {"Innstillinger i Vindel Internett", 63, 23},
    {{"Sist brukte internettadresser", 60, 62, 198, 373, 70},
     {"Pop-Up blokkering", 60, 163, 155, 373, 170}},
    {{"Sist brukte internettadresser er de sidene du bruker ofte. De kommer i "
      "\"Adresse\"-listen i Vindels hovedvindu. Hvis du vil slette disse, klikker du på "
      "\"Slett siste internettadresser\".",
      {26, 84, 212, 56}},
     {"Dette alternativet lar deg velge om du vil blokkere alle pop-upvinduer. Dette anbefales "
      "fordi det meste av PopUp-vinduer er reklame og irriterende meldinger. Hvis du vil "
      "deaktivere den, sørk for at det ikke er et merke i merkeboksen under.",
      {26, 184, 333, 63}}},
};

// The engine here is WebKit, and its settings live in a window of the
// browser's own.
const PageLayout kAnnet{
    {{"", {12, 11, 48, 48}}},
    {"Andre Innstillinger", 63, 23},
    {},
    {{"Mange innstillinger i Vindel Internett 2006 styres av nettlesermotoren WebKit. Hvis "
      "disse innstillingene skal endres, må du endre dem i vinduet "
      "\"Nettleserinnstillinger\". Klikk på knappen under for å åpne dette vinduet.",
      {60, 62, 310, 54}}},
};

void tipsTooltip(controls::ButtonWidget& button) {
  button.setToolTipHeader("Tips");
  button.setToolTipIcon(1);
  button.setToolTipStyle(1);
}

void softCommand(controls::wvCommand& button, const char* caption) {
  button.setStyle(10);
  button.setSoftStyle(true);
  button.setCaption(caption);
  useFormFont(button);
}

}  // namespace

frmSettings::frmSettings(Settings settings)
    : SkinDialog("Innstillinger", clientOfOuterTwips(6330, 5925)), settings_(std::move(settings)) {
  paintWindowFade(wvShadeForm1_, kFormFade);
  setHelpTopic(help::kOptions);
  placePages();
  placeTabs();
  placeButtons();
  // Installed before show_all, so every later size change moves the bottom buttons.
  form_.setResizeRule([this](int width, int height) { applyResizeRule(width, height); });
  form_.show_all();
  Form_Load();
}

void frmSettings::placePages() {
  const PageLayout* layouts[2] = {&kGenerelt, &kAnnet};
  // The second page first, so the first lies over it.
  for (int i : {1, 0}) {
    styleSettingsPage(*TabBox_[i]);
    content_[i].build(*TabBox_[i], *layouts[i]);
    form_.place(*TabBox_[i], kPage.x, kPage.y, kPage.width, kPage.height);
  }

  softCommand(wvButton2_, "Slett siste internettadresser");
  tipsTooltip(wvButton2_);
  wvButton2_.signal_click().connect(sigc::mem_fun(*this, &frmSettings::on_wvButton2_click));
  TabBox0_.place(wvButton2_, 241, 97, 141, 31);

  // Style 1 and mode 1 make this a check box, as in the browser settings dialog.
  wvButton3_.setStyle(1);
  wvButton3_.setMode(1);
  wvButton3_.setSoftStyle(true);
  useFormFont(wvButton3_);
  wvButton3_.setCaption("La Vindel Internett alltid blokkere pop-upvinduer");
  wvButton3_.signal_click().connect(sigc::mem_fun(*this, &frmSettings::on_wvButton3_click));
  TabBox0_.place(wvButton3_, 60, 252, 248, 14);

  softCommand(wvbAFI_, "Åpne \"Nettleserinnstillinger\"");
  tipsTooltip(wvbAFI_);
  wvbAFI_.signal_click().connect(sigc::mem_fun(*this, &frmSettings::on_wvbAFI_click));
  TabBox1_.place(wvbAFI_, 59, 122, 173, 31);
}

void frmSettings::placeTabs() {
  for (int i = 0; i < 2; ++i) {
    controls::wvTButton& tab = *kTab_[i];
    tab.setStyle(11);
    tab.setCaption(kTabCaptions[i]);
    tab.setMode(2);
    tab.setGruppeID("tab");
    tab.setTabSelectedColor(kTabSelected);
    tab.setSoftStyle(true);
    useFormFont(tab);
    tab.signal_click().connect([this, i] { on_kTab_click(i); });
    form_.place(tab, kTabPlaces[i].x, kTabPlaces[i].y, kTabPlaces[i].width, kTabPlaces[i].height);
  }
  // Selects the first tab to match showPage(0) in Form_Load.
  kTab0_.setValue(true);
}

void frmSettings::placeButtons() {
  softCommand(cmdHjelp_, "&Hjelp");
  cmdHjelp_.signal_click().connect(sigc::mem_fun(*this, &frmSettings::on_cmdHjelp_click));
  softCommand(cmdLukk_, "&Lukk");
  cmdLukk_.signal_click().connect(sigc::mem_fun(*this, &frmSettings::on_cmdLukk_click));
  cmdLukk_.setCancel(true);
  for (auto* button : {&cmdHjelp_, &cmdLukk_})
    form_.place(*button, 0, 0, kBottomWidth, kBottomHeight);
}

// "&Lukk" keeps its distance from the lower-right corner, "&Hjelp" touches
// it on the left.
void frmSettings::applyResizeRule(int width, int height) {
  // With a client 422 by 330, top = 330 - 33 - 5 = 292. "&Lukk" goes to x 422 - 68 - 8 = 346, and
  // "&Hjelp" to x 422 - 68 - 68 - 8 = 278, directly to its left.
  int top = height - form_.placeOf(cmdLukk_).get_height() - kBottomGap;
  int lukkWidth = form_.placeOf(cmdLukk_).get_width();
  form_.move(cmdLukk_, width - lukkWidth - kRightGap, top);
  form_.move(cmdHjelp_, width - lukkWidth - form_.placeOf(cmdHjelp_).get_width() - kRightGap, top);
}

void frmSettings::Form_Load() {
  ClientSize client = clientOfOuterTwips(6330, 5925);
  applyResizeRule(client.width, client.height);
  // Puts the second page back at the same place as the first, so switching tabs shows both pages
  // in one spot.
  form_.move(TabBox1_, kPage.x, kPage.y);
  showPage(0);
  wvShadeForm1_.Refreshing();
  // Stops on_wvButton3_click from writing back the value being loaded.
  loading_ = true;
  wvButton3_.setValue(settings_.popUpBlocking());
  loading_ = false;
}

// The page and then its tab come to the front; the tab's lower edge opens
// into the page. The page behind is hidden, so the keyboard cannot reach
// its controls.
void frmSettings::showPage(int index) {
  shownPage_ = index;
  TabBox_[index]->show();
  // 1 - index assumes exactly two pages and an index of 0 or 1.
  TabBox_[1 - index]->hide();
  // A widget that is not yet realized has no GDK window, hence the checks.
  if (auto window = TabBox_[index]->get_window()) window->raise();
  if (auto window = kTab_[index]->get_window()) window->raise();
}

void frmSettings::on_kTab_click(int index) { showPage(index); }

void frmSettings::on_wvButton3_click() {
  if (loading_) return;
  // A failed write is reported, and the check box is left showing the new value.
  if (const StoreResult stored = settings_.writeTruth(keys::kPopUpBlokkering, wvButton3_.value());
      !stored)
    reportStoreFailure(stored);
}

void frmSettings::on_wvButton2_click() {
  // Only "&Ja" (1) clears; "&Nei" or Escape returns without touching the list.
  if (VisMelding("Vil du slette alle siste internettadresser?", "Slette internettadresser",
                 apps::kBrowser, 1, 1) != 1)
    return;
  // Only the first browser window's list is cleared. With no browser window, nothing happens.
  if (BrowserHost* browser = BrowserHost::first()) browser->clearRecentAddresses();
}

void frmSettings::on_wvbAFI_click() {
  frmNettleserinnstillinger dialog(settings_);
  dialog.runModal(this);
}

void frmSettings::on_cmdLukk_click() {
  // Pop-up blocking reaches the browser only along this path, and only the first browser window is
  // told.
  if (BrowserHost* browser = BrowserHost::first()) browser->showPopUpBlocking(wvButton3_.value());
  closeDialog();
}

}  // namespace vindel
