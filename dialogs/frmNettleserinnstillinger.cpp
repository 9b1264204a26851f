/*
 * Builds the browser settings dialog and writes each change straight to the settings store. The
 * constructor places the page, the check boxes, the cookie options and the command buttons.
 * Form_Load then shows the saved engine options with loading_ raised, so store ignores any write
 * while the controls are being set. After that, every click handler goes through store, which
 * writes one key and, only when the write succeeds, has WebKitView reapply the stored settings.
 * Clearing cookies and cache is confirmed first, and its outcome arrives later through on_cleared.
 */
#include "dialogs/frmNettleserinnstillinger.h"

#include "dialogs/HtmlHelp.h"
#include "dialogs/PageSettingDialog.h"
#include "dialogs/frmMelding.h"
#include "dialogs/frmTillatelser.h"
#include "platform/DefaultBrowser.h"
#include "web/WebKitView.h"

namespace vindel {

using namespace formkit;
namespace {

constexpr skin::Colour kText = 0x000000;
constexpr ClientSize kClient{416, 504};
constexpr FormPlace kPage{7, 10, 400, 450};
constexpr FormPlace kLukk{340, 466, 68, 33};

const PageLayout kLayout{
    {{"", {12, 11, 48, 48}}},
    {"Nettleserinnstillinger", 63, 23},
    {{"Innhold på nettsider", 60, 62, 170, 373, 70},
     {"Informasjonskapsler", 60, 152, 165, 373, 160},
     {"Nettsteder og standard nettleser", 60, 326, 240, 373, 334}},
    {},
};

struct CheckRow {
  const char* caption;
  FormPlace place;
};
constexpr CheckRow kJavaScript{"Kjør JavaScript på nettsider", {60, 84, 300, 14}};
constexpr CheckRow kBilder{"Vis bilder på nettsider", {60, 104, 300, 14}};
constexpr CheckRow kTekstZoom{"Forstørr bare teksten når siden forstørres", {60, 124, 320, 14}};

struct CookieRow {
  CookiePolicy policy;
  const char* caption;
  FormPlace place;
};
// The rows give the options from top to bottom. Each row's policy picks its box through
// optCookies, so the order here need not follow the member order in the header.
constexpr CookieRow kCookieOptions[] = {
    {CookiePolicy::Always, "Godta alle informasjonskapsler", {60, 174, 320, 14}},
    {CookiePolicy::NoThirdParty,
     "Godta bare informasjonskapsler fra nettstedet du besøker",
     {60, 194, 320, 14}},
    {CookiePolicy::Never, "Godta ingen informasjonskapsler", {60, 214, 320, 14}},
};

constexpr CheckRow kSporing{"Hindre nettsteder i å følge deg mellom nettsteder",
                            {60, 238, 320, 14}};

constexpr FormPlace kSlett{59, 262, 230, 31};
constexpr FormPlace kSlettet{60, 300, 320, 14};
constexpr FormPlace kTillatelser{59, 348, 230, 31};
constexpr FormPlace kStandard{59, 386, 230, 31};
constexpr FormPlace kStandardSvar{60, 424, 320, 14};

// Check boxes use style 1 and mode 1, while the cookie options use style 5 and mode 2 together
// with a group id. Every box gets the soft style and the form font.
void checkBox(controls::wvCheckBox& box, int style, int mode, const char* caption) {
  box.setStyle(style);
  box.setMode(mode);
  box.setSoftStyle(true);
  box.setCaption(caption);
  useFormFont(box);
}

}  // namespace

frmNettleserinnstillinger::frmNettleserinnstillinger(Settings settings)
    : SkinDialog("Nettleserinnstillinger", kClient), settings_(std::move(settings)) {
  paintWindowFade(wvShadeForm1_, kFormFade);
  // No topic of its own: F1 gives the options' help, where this window is opened.
  setHelpTopic(help::kOptions);
  placeControls();
  form_.show_all();
  Form_Load();
}

// NoThirdParty, and any value outside the three listed, falls through to optForstepart_. Form_Load
// therefore always has a box to set for the stored policy.
controls::wvCheckBox& frmNettleserinnstillinger::optCookies(CookiePolicy policy) {
  switch (policy) {
    case CookiePolicy::Always:
      return optAlle_;
    case CookiePolicy::Never:
      return optIngen_;
    case CookiePolicy::NoThirdParty:
      break;
  }
  return optForstepart_;
}

void frmNettleserinnstillinger::placeControls() {
  styleSettingsPage(page_);
  content_.build(page_, kLayout);
  form_.place(page_, kPage.x, kPage.y, kPage.width, kPage.height);

  checkBox(chkJavaScript_, 1, 1, kJavaScript.caption);
  chkJavaScript_.signal_click().connect(
      sigc::mem_fun(*this, &frmNettleserinnstillinger::on_chkJavaScript_click));
  checkBox(chkBilder_, 1, 1, kBilder.caption);
  chkBilder_.signal_click().connect(
      sigc::mem_fun(*this, &frmNettleserinnstillinger::on_chkBilder_click));
  checkBox(chkSporing_, 1, 1, kSporing.caption);
  chkSporing_.signal_click().connect(
      sigc::mem_fun(*this, &frmNettleserinnstillinger::on_chkSporing_click));
  checkBox(chkTekstZoom_, 1, 1, kTekstZoom.caption);
  chkTekstZoom_.signal_click().connect(
      sigc::mem_fun(*this, &frmNettleserinnstillinger::on_chkTekstZoom_click));
  // Placement is kept apart from the signal wiring, and the boxes are placed in the order listed
  // here.
  for (auto [box, row] : {std::pair{&chkJavaScript_, kJavaScript}, std::pair{&chkBilder_, kBilder},
                          std::pair{&chkTekstZoom_, kTekstZoom}, std::pair{&chkSporing_, kSporing}})
    page_.place(*box, row.place.x, row.place.y, row.place.width, row.place.height);

  for (const CookieRow& row : kCookieOptions) {
    controls::wvCheckBox& option = optCookies(row.policy);
    checkBox(option, 5, 2, row.caption);
    // The shared group id ties the three options together. A click stores only the policy of the
    // box that was clicked.
    option.setGruppeID("cookies");
    // The policy is captured by value, so each option keeps its own after the loop.
    option.signal_click().connect([this, policy = row.policy] { on_optCookies_click(policy); });
    page_.place(option, row.place.x, row.place.y, row.place.width, row.place.height);
  }

  cmdSlett_.setStyle(10);
  cmdSlett_.setSoftStyle(true);
  cmdSlett_.setCaption("Slett informasjonskapsler og hurtigbuffer");
  useFormFont(cmdSlett_);
  cmdSlett_.signal_click().connect(
      sigc::mem_fun(*this, &frmNettleserinnstillinger::on_cmdSlett_click));
  page_.place(cmdSlett_, kSlett.x, kSlett.y, kSlett.width, kSlett.height);
  styleLabel(lblSlettet_, "", {formFont(), kText});
  page_.place(lblSlettet_, kSlettet.x, kSlettet.y, kSlettet.width, kSlettet.height);

  for (auto [command, caption, place] :
       {std::tuple{&cmdTillatelser_, "&Tillatelser for nettsteder ...", kTillatelser},
        std::tuple{&cmdStandard_, "Bruk Vindel som &standard nettleser", kStandard}}) {
    command->setStyle(10);
    command->setSoftStyle(true);
    command->setCaption(caption);
    useFormFont(*command);
    page_.place(*command, place.x, place.y, place.width, place.height);
  }
  cmdTillatelser_.signal_click().connect(
      sigc::mem_fun(*this, &frmNettleserinnstillinger::on_cmdTillatelser_click));
  cmdStandard_.signal_click().connect(
      sigc::mem_fun(*this, &frmNettleserinnstillinger::on_cmdStandard_click));
  styleLabel(lblStandard_, "", {formFont(), kText});
  page_.place(lblStandard_, kStandardSvar.x, kStandardSvar.y, kStandardSvar.width,
              kStandardSvar.height);

  cmdLukk_.setStyle(10);
  cmdLukk_.setSoftStyle(true);
  cmdLukk_.setCaption("&Lukk");
  useFormFont(cmdLukk_);
  cmdLukk_.signal_click().connect(
      sigc::mem_fun(*this, &frmNettleserinnstillinger::on_cmdLukk_click));
  form_.place(cmdLukk_, kLukk.x, kLukk.y, kLukk.width, kLukk.height);
  // Escape acts as "&Lukk".
  cmdLukk_.setCancel(true);
}

void frmNettleserinnstillinger::Form_Load() {
  wvShadeForm1_.Refreshing();
  EngineOptions options = readEngineOptions(settings_);
  // Raised only while the stored values are being shown, so setting the controls writes nothing
  // back.
  loading_ = true;
  chkJavaScript_.setValue(options.javaScript);
  chkBilder_.setValue(options.images);
  // Only the stored policy's box is set; the others are left to the option group.
  optCookies(options.cookies).setValue(true);
  chkSporing_.setValue(options.trackingPrevention);
  chkTekstZoom_.setValue(options.textZoom);
  loading_ = false;
  // The default-browser state is read again every time the dialog opens.
  showDefaultBrowser();
}

void frmNettleserinnstillinger::store(SettingKey key, const std::string& value) {
  // Skips writes caused by Form_Load filling in the controls.
  if (loading_) return;
  // A failed write is reported, and the open views are not updated. The control still shows the
  // new value, although the stored one did not change.
  if (const StoreResult stored = settings_.write(key, value); !stored) {
    reportStoreFailure(stored);
    return;
  }
  WebKitView::applyStoredSettings();
}

void frmNettleserinnstillinger::on_chkJavaScript_click() {
  store(keys::kJavaScript, truthText(chkJavaScript_.value()));
}

void frmNettleserinnstillinger::on_chkBilder_click() {
  store(keys::kImages, truthText(chkBilder_.value()));
}

void frmNettleserinnstillinger::on_chkTekstZoom_click() {
  store(keys::kTextZoom, truthText(chkTekstZoom_.value()));
}

void frmNettleserinnstillinger::on_cmdTillatelser_click() {
  // The permissions dialog gets its own copy of settings_ and runs modal over this window until it
  // is closed.
  frmTillatelser dialog(settings_);
  dialog.runModal(this);
}

// Whether the desktop already opens web addresses here, and the button
// only while it does not.
void frmNettleserinnstillinger::showDefaultBrowser() {
  const bool isDefault = isDefaultBrowser();
  lblStandard_.set_text(isDefault ? "Vindel er standard nettleser."
                                  : "Vindel er ikke standard nettleser.");
  // The button stays enabled only while Vindel is not the default, so it cannot be pressed again
  // after success.
  cmdStandard_.setEnabled(!isDefault);
}

void frmNettleserinnstillinger::on_cmdStandard_click() {
  // An empty error string means success. On failure, button mode 0 and icon mode 0 give a single
  // OK with the error icon.
  if (const std::string error = makeDefaultBrowser(); !error.empty()) {
    VisMelding("Vindel kunne ikke gjøres til standard nettleser.\n" + error, "Feil", apps::kBrowser,
               0, 0);
  }
  // Re-read whether the attempt failed or not, so the label shows what the desktop reports
  // afterwards.
  showDefaultBrowser();
}

void frmNettleserinnstillinger::on_chkSporing_click() {
  store(keys::kHindreSporing, truthText(chkSporing_.value()));
}

void frmNettleserinnstillinger::on_optCookies_click(CookiePolicy policy) {
  store(keys::kCookiePolicy, cookiePolicyText(policy));
}

void frmNettleserinnstillinger::on_cmdSlett_click() {
  // Button mode 1 gives "&Ja"/"&Nei". Only "&Ja" (1) goes on; "&Nei" and Escape both answer 2 and
  // return.
  if (VisMelding("Vil du slette alle informasjonskapsler og hele hurtigbufferen? Du blir logget "
                 "ut av nettsteder du er logget inn på.",
                 "Slette informasjonskapsler", apps::kBrowser, 1, 1) != 1)
    return;
  // Stays on the label until on_cleared reports the outcome.
  lblSlettet_.set_text("Sletter ...");
  // The clearing finishes later, and on_cleared receives whether it succeeded.
  WebKitView::clearCookiesAndCache(sigc::mem_fun(*this, &frmNettleserinnstillinger::on_cleared));
}

void frmNettleserinnstillinger::on_cleared(bool ok) {
  lblSlettet_.set_text(ok ? "Informasjonskapsler og hurtigbuffer er slettet."
                          : "Vindel klarte ikke å slette informasjonskapsler og hurtigbuffer.");
}

}  // namespace vindel
