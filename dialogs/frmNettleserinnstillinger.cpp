#include "dialogs/frmNettleserinnstillinger.h"

#include "web/WebKitView.h"
#include "dialogs/HtmlHelp.h"
#include "dialogs/PageSettingDialog.h"
#include "dialogs/frmMelding.h"

namespace vindel {

using namespace formkit;
namespace {

constexpr skin::Colour kText = 0x000000;
constexpr ClientSize kClient{416, 334};
constexpr FormPlace kPage{7, 10, 400, 280};
constexpr FormPlace kLukk{340, 296, 68, 33};

const PageLayout kLayout{
    {{"", {12, 11, 48, 48}}},
    {"Nettleserinnstillinger", 63, 23},
    {{"Innhold på nettsider", 60, 62, 170, 373, 70},
     {"Informasjonskapsler", 60, 132, 165, 373, 140}},
    {},
};

struct CheckRow {
  const char* caption;
  FormPlace place;
};
constexpr CheckRow kJavaScript{"Kjør JavaScript på nettsider", {60, 84, 300, 14}};
constexpr CheckRow kBilder{"Vis bilder på nettsider", {60, 104, 300, 14}};

struct CookieRow {
  CookiePolicy policy;
  const char* caption;
  FormPlace place;
};
constexpr CookieRow kCookieOptions[] = {
    {CookiePolicy::Always, "Godta alle informasjonskapsler", {60, 154, 320, 14}},
    {CookiePolicy::NoThirdParty,
     "Godta bare informasjonskapsler fra nettstedet du besøker",
     {60, 174, 320, 14}},
    {CookiePolicy::Never, "Godta ingen informasjonskapsler", {60, 194, 320, 14}},
};

constexpr FormPlace kSlett{59, 220, 230, 31};
constexpr FormPlace kSlettet{60, 258, 320, 14};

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
  for (auto [box, row] : {std::pair{&chkJavaScript_, kJavaScript}, std::pair{&chkBilder_, kBilder}})
    page_.place(*box, row.place.x, row.place.y, row.place.width, row.place.height);

  for (const CookieRow& row : kCookieOptions) {
    controls::wvCheckBox& option = optCookies(row.policy);
    checkBox(option, 5, 2, row.caption);
    option.setGruppeID("cookies");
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

  cmdLukk_.setStyle(10);
  cmdLukk_.setSoftStyle(true);
  cmdLukk_.setCaption("&Lukk");
  useFormFont(cmdLukk_);
  cmdLukk_.signal_click().connect(
      sigc::mem_fun(*this, &frmNettleserinnstillinger::on_cmdLukk_click));
  form_.place(cmdLukk_, kLukk.x, kLukk.y, kLukk.width, kLukk.height);
  cmdLukk_.setCancel(true);
}

void frmNettleserinnstillinger::Form_Load() {
  wvShadeForm1_.Refreshing();
  EngineOptions options = readEngineOptions(settings_);
  loading_ = true;
  chkJavaScript_.setValue(options.javaScript);
  chkBilder_.setValue(options.images);
  optCookies(options.cookies).setValue(true);
  loading_ = false;
}

void frmNettleserinnstillinger::store(SettingKey key, const std::string& value) {
  if (loading_) return;
  if (!settings_.write(key, value)) {
    reportStoreFailure();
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

void frmNettleserinnstillinger::on_optCookies_click(CookiePolicy policy) {
  store(keys::kCookiePolicy, cookiePolicyText(policy));
}

void frmNettleserinnstillinger::on_cmdSlett_click() {
  if (VisMelding("Vil du slette alle informasjonskapsler og hele hurtigbufferen? Du blir logget "
                 "ut av nettsteder du er logget inn på.",
                 "Slette informasjonskapsler", apps::kBrowser, 1, 1) != 1)
    return;
  lblSlettet_.set_text("Sletter ...");
  WebKitView::clearCookiesAndCache(sigc::mem_fun(*this, &frmNettleserinnstillinger::on_cleared));
}

void frmNettleserinnstillinger::on_cleared(bool ok) {
  lblSlettet_.set_text(ok ? "Informasjonskapsler og hurtigbuffer er slettet."
                          : "Vindel klarte ikke å slette informasjonskapsler og hurtigbuffer.");
}

}  // namespace vindel
