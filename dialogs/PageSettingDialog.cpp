/*
 * Builds and runs the page-setting dialog from a PageDialogTexts table. The constructor places the
 * heading, the fields and the button band on the form, then Form_Load fills them from the stored
 * setting. OK asks for confirmation and stores the typed address with today's date. Bruk aktiv
 * copies the first browser's address, and Hjelp and Avbryt go through SkinDialog. The texts are
 * held by reference, so the table must outlive the dialog.
 */
#include "dialogs/PageSettingDialog.h"

#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>

#include "common/modFelles.h"
#include "controls/SkinAccessible.h"
#include "dialogs/BrowserHost.h"
#include "dialogs/frmMelding.h"
#include "platform/core/ProgramFolder.h"

namespace vindel {

using namespace formkit;
namespace {

// Client area in pixels; every place below is relative to it, and Line1_ spans its full 394 width.
constexpr ClientSize kClient{394, 176};

constexpr skin::Colour kWhite = 0xFFFFFF;
constexpr skin::Colour kBlue = 0xFF0000;
constexpr skin::Colour kFieldBack = 0xFEFCFC;
constexpr skin::Colour kFormBack = 0xC0C0C0;

constexpr FormPlace kShadeBox2{4, 44, 56, 91};
constexpr FormPlace kIcon{9, 7, 32, 32};
constexpr FormPlace kTxtNew{159, 56, 221, 21};
constexpr FormPlace kDate{159, 80, 79, 20};
constexpr FormPlace kOld{159, 103, 221, 19};
constexpr FormPlace kShadeBox1{3, 137, 388, 35};
// Labels run from x 71 for 88 pixels and end at 159, where the field column (kTxtNew, kDate, kOld)
// begins.
constexpr int kLabelLeft = 71;
constexpr int kLabelWidth = 88;
constexpr int kLabelHeight = 14;
// Line1_ is centred on texts.lineY by starting at lineY - 1, because 3 / 2 truncates to 1.
constexpr int kLineWidth = 3;

// These colours equal kBlue and kFieldBack as rgbaOf reads them (low byte is red), so the entry
// matches the date and old-address boxes.
constexpr char kEntryCss[] =
    "entry { color: rgb(0,0,255); background-color: rgb(252,252,254); background-image: none;"
    " min-height: 0; padding: 0 3px; border-radius: 0; font: 8pt Sans; }";

}  // namespace

void reportStoreFailure(const StoreResult& result) {
  VisMelding(result.message(), "Feil", apps::kBrowser, 0, 0);
}

// The widgets are styled and placed before show_all, and Form_Load runs last, so it fills and
// focuses widgets that are already shown.
PageSettingDialog::PageSettingDialog(const PageDialogTexts& texts, Settings settings)
    : SkinDialog(texts.caption, kClient), texts_(texts), settings_(std::move(settings)) {
  form_.setBackColor(kFormBack);
  paintWindowFade(wvShadeForm1_, kPanelFade);
  setHelpTopic(texts.helpPath);
  placeHeading();
  placeFields();
  placeButtons();
  form_.show_all();
  Form_Load();
}

void PageSettingDialog::placeHeading() {
  // The heading is centred (xalign 0.5) in bold 20.25 pt, on a white box with no frame, at the
  // texts' heading place.
  styleLabel(Label1_, texts_.caption, {arialFont(20.25, true), kBlue, false, 0.5f});
  setLabelBox(Label1_, kWhite, false);
  const FormPlace& h = texts_.heading;
  form_.place(Label1_, h.x, h.y, h.width, h.height);

  // A solid black fill of the whole drawing area draws the rule; returning true ends drawing
  // there.
  Line1_.signal_draw().connect([](const Cairo::RefPtr<Cairo::Context>& cr) {
    cr->set_source_rgb(0, 0, 0);
    cr->paint();
    return true;
  });
  controls::MarkDecorative(GTK_WIDGET(Line1_.gobj()));
  form_.place(Line1_, 0, texts_.lineY - kLineWidth / 2, kClient.width, kLineWidth);

  paintIconPanel(wvShadeBox2_);
  form_.place(wvShadeBox2_, kShadeBox2.x, kShadeBox2.y, kShadeBox2.width, kShadeBox2.height);
  // Style 16 is the logo style; the caption is cleared so only the icon loaded in Form_Load shows.
  wvtikon_.setStyle(16);
  wvtikon_.setCaption("");
  wvShadeBox2_.place(wvtikon_, kIcon.x, kIcon.y, kIcon.width, kIcon.height);
}

void PageSettingDialog::placeFields() {
  // The static labels and their tops. The prompt and the previous text come from texts_; Endret:
  // is fixed.
  const struct {
    Gtk::Label& label;
    const char* text;
    int top;
  } labels[] = {
      {Label2_, texts_.prompt, 60}, {Label3_, "Endret:", 82}, {Label5_, texts_.previous, 103}};
  for (const auto& l : labels) {
    styleLabel(l.label, l.text, {formFont(), kWhite});
    form_.place(l.label, kLabelLeft, l.top, kLabelWidth, kLabelHeight);
  }

  auto css = Gtk::CssProvider::create();
  css->load_from_data(kEntryCss);
  TXTNEW_.get_style_context()->add_provider(css, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  TXTNEW_.signal_focus_in_event().connect(
      sigc::mem_fun(*this, &PageSettingDialog::on_TXTNEW_focus_in));
  form_.place(TXTNEW_, kTxtNew.x, kTxtNew.y, kTxtNew.width, kTxtNew.height);
  // The prompt above the field is its name for screen readers.
  Label2_.set_mnemonic_widget(TXTNEW_);
  TXTNEW_.get_accessible()->set_name(texts_.prompt);

  // The date and the old address are read-only blue labels on the field colour with a grey frame;
  // long addresses are cut with an ellipsis.
  for (auto [label, place] : {std::pair{&lbldate_, kDate}, std::pair{&lblOld_, kOld}}) {
    styleLabel(*label, "", {formFont(), kBlue});
    label->set_ellipsize(Pango::ELLIPSIZE_END);
    setLabelBox(*label, kFieldBack, true);
    form_.place(*label, place.x, place.y, place.width, place.height);
  }
}

void PageSettingDialog::placeButtons() {
  // The buttons sit in this style-1 band at y 4, 29 pixels high. Hjelp is at the left and the
  // other three are packed right with 3-pixel gaps: 192+60=252 to 255, 255+60=315 to 318, ending
  // at 382 of the band's 388.
  wvShadeBox1_.setText("");
  wvShadeBox1_.setStyle(1);
  form_.place(wvShadeBox1_, kShadeBox1.x, kShadeBox1.y, kShadeBox1.width, kShadeBox1.height);
  const struct {
    controls::wvCommand& button;
    const char* caption;
    int left, width;
    void (PageSettingDialog::*handler)();
  } buttons[] = {{cmdHlp_, "Hjelp", 7, 60, &PageSettingDialog::on_cmdHlp_click},
                 {cmdUseStd_, "Bruk aktiv", 192, 60, &PageSettingDialog::on_cmdUseStd_click},
                 {CMDok_, "OK", 255, 60, &PageSettingDialog::on_CMDok_click},
                 {CMDabort_, "Avbryt", 318, 64, &PageSettingDialog::on_CMDabort_click}};
  for (const auto& b : buttons) {
    b.button.setStyle(10);
    b.button.setSoftStyle(true);
    useFormFont(b.button);
    b.button.setCaption(b.caption);
    b.button.signal_click().connect(sigc::mem_fun(*this, b.handler));
    wvShadeBox1_.place(b.button, b.left, 4, b.width, 29);
  }
  CMDabort_.setCancel(true);
}

// Both fades are asked for through Refreshing, which only starts the 1 ms paint timer. The entry
// starts with the stored address. Grabbing focus last runs on_TXTNEW_focus_in, so the address
// opens fully selected.
void PageSettingDialog::Form_Load() {
  wvShadeForm1_.Refreshing();
  controls::PumpPendingEvents();
  PageSettingShown stored = readPageSetting(settings_, texts_.keys);
  lbldate_.set_text(stored.date);
  lblOld_.set_text(stored.address);
  TXTNEW_.set_text(stored.address);
  wvShadeBox2_.Refreshing();
  wvtikon_.IconFromPNG(programPath(texts_.icon), 32);
  TXTNEW_.grab_focus();
}

// Returns false so GTK's own focus-in handling still runs after the selection.
bool PageSettingDialog::on_TXTNEW_focus_in(GdkEventFocus*) {
  // Typing replaces the whole address.
  TXTNEW_.select_region(0, TXTNEW_.get_text_length());
  return false;
}

// Takes the address box text of the first open browser window; with none open the field is left
// unchanged.
void PageSettingDialog::on_cmdUseStd_click() {
  if (BrowserHost* browser = BrowserHost::first()) TXTNEW_.set_text(browser->currentAddress());
}

// Only a reply of 1 from the confirmation goes on; any other reply leaves the dialog open with
// nothing stored. A failed store is reported and also keeps the dialog open, so the dialog closes
// only after a successful store.
void PageSettingDialog::on_CMDok_click() {
  if (VisMelding(texts_.question, texts_.questionHeading, apps::kBrowser, 1, 1) != 1) return;
  if (const StoreResult stored =
          storePageSetting(settings_, texts_.keys, TXTNEW_.get_text(), todayText());
      !stored) {
    reportStoreFailure(stored);
    return;
  }
  closeDialog();
}

}  // namespace vindel
