/*
 * Builds and runs the message dialog behind VisMelding. Each call constructs a fresh frmMelding,
 * whose constructor places the controls in their design state and runs Form_Load; fill then
 * applies the caption, the texts, the icon mode and the button mode. A button click writes that
 * button's result into felles().MeldingSvar and closes the dialog, and VisMelding returns that
 * shared value. When a test responder is set, the dialog is never run: the responder gets the
 * snapshot from shown(), and its choice becomes an Enter key press on the chosen button, so the
 * result is set through the same click path.
 */
#include "dialogs/frmMelding.h"

#include "common/modFelles.h"
#include "platform/core/ProgramFolder.h"

namespace vindel {

using namespace formkit;
namespace {

// A function-local static, so it exists on first use and keeps the last function a test set. While
// it is empty, VisMelding runs the dialog for real.
std::function<std::int16_t(const MeldingShown&)>& responder() {
  static std::function<std::int16_t(const MeldingShown&)> r;
  return r;
}

// Design places in pixels. The two-button pair sits below the client area
// until a call moves it up.
constexpr FormPlace kImage1{10, 13, 32, 32};
constexpr FormPlace kOverskrift{49, 13, 261, 25};
constexpr FormPlace kTekst{49, 32, 262, 53};
// The x of 0 is never used as it stands, because Form_Load recomputes it from the client width.
constexpr FormPlace kCustomUnload{0, 85, 83, 25};  // centred on opening
constexpr FormPlace kButton1{75, 147, 83, 25};
constexpr FormPlace kButton2{159, 147, 83, 25};
constexpr int kPairLeft = 73;
constexpr int kPairTop = 85;

constexpr skin::Colour kWhite = 0xFFFFFF;

constexpr const char* kErrorIcon = "\\Res\\Error.png";

// Mode 3 and any unlisted mode give null. applyIconMode hides the icon for 3, and for the others
// leaves the error icon that Form_Load loaded.
const char* iconFileFor(std::int32_t mode) {
  switch (mode) {
    case 1:
      return "\\Res\\Question.png";
    case 2:
      return "\\Res\\Warning.png";
    case 4:
      return "\\Res\\Info.png";
    default:
      return nullptr;
  }
}

}  // namespace

// The client size is worked out from the outer size in twips, and Form_Load repeats the same
// conversion. Both places must keep the same figures, or the OK button is centred on the wrong
// width.
frmMelding::frmMelding() : SkinDialog("Melding", clientOfOuterTwips(4920, 2280)) {
  form_.setBackColor(kNoteFade.a);
  paintWindowFade(wvShadeForm1_, kNoteFade);
  placeControls();
  form_.show_all();
  Form_Load();
}

void frmMelding::placeControls() {
  Image1_.setStyle(16);
  Image1_.setCaption("");
  form_.place(Image1_, kImage1.x, kImage1.y, kImage1.width, kImage1.height);

  styleLabel(lblOverskrift_, "", {arialFont(12, true), kWhite});
  form_.place(lblOverskrift_, kOverskrift.x, kOverskrift.y, kOverskrift.width, kOverskrift.height);
  // The text wraps at the label's width and is cut at its height.
  styleLabel(lblTekst_, "", {arialFont(9.75, false), kWhite, true});
  form_.place(lblTekst_, kTekst.x, kTekst.y, kTekst.width, kTekst.height);

  struct ButtonRow {
    controls::wvCommand& button;
    const char* caption;
    FormPlace place;
    std::int16_t result;
  };
  // The results 0, 1 and 2 follow the order of the button array in VisMelding, so the index a
  // responder returns presses the button that gives the same number back.
  const ButtonRow buttons[] = {{cmdCustomUnload_, "OK", kCustomUnload, 0},
                               {wvButton1_, "&Ja", kButton1, 1},
                               {wvButton2_, "&Nei", kButton2, 2}};
  for (const ButtonRow& row : buttons) {
    row.button.setStyle(10);
    row.button.setSoftStyle(true);
    useFormFont(row.button);
    row.button.setCaption(row.caption);
    // The result is captured by value, so each lambda keeps its own number after the loop's row
    // goes away.
    row.button.signal_click().connect([this, result = row.result] { answer(result); });
    form_.place(row.button, row.place.x, row.place.y, row.place.width, row.place.height);
  }
  // Escape answers as the single button does, or as the second of two.
  cmdCustomUnload_.setCancel(true);
}

void frmMelding::Form_Load() {
  Image1_.Refresh();
  ClientSize client = clientOfOuterTwips(4920, 2280);
  // Centres the single OK. With a client 328 pixels wide, it stands at (328 - 83) / 2 = 122.
  form_.move(cmdCustomUnload_, (client.width - kCustomUnload.width) / 2, kCustomUnload.y);
  wvShadeForm1_.Refreshing();
  // The error icon is the default, so icon modes other than 1 to 4 show it without further work.
  loadIcon(kErrorIcon);
}

void frmMelding::loadIcon(const char* file) {
  // The path is recorded even when loading fails, and shown() reports it while the icon is
  // visible.
  iconFile_ = file;
  // A missing picture leaves the icon area empty; the message shows all the same.
  Image1_.IconFromPNG(programPath(file), 32);
}

void frmMelding::fill(const std::string& meldingstekst, const std::string& hodetekst,
                      const std::string& vindustittel, std::int32_t knappevalg,
                      std::int32_t ikonvalg) {
  set_title(vindustittel);
  lblOverskrift_.set_text(hodetekst);
  lblTekst_.set_text(meldingstekst);
  applyIconMode(ikonvalg);
  applyButtonMode(knappevalg);
  buttons_ = knappevalg;
  icon_ = ikonvalg;
}

void frmMelding::applyIconMode(std::int32_t mode) {
  if (mode == 3) {
    Image1_.hide();
    return;
  }
  if (const char* file = iconFileFor(mode)) loadIcon(file);
}

void frmMelding::applyButtonMode(std::int32_t mode) {
  // Any other mode leaves the centred OK in place, with Escape on it.
  if (mode != 1 && mode != 2) return;
  cmdCustomUnload_.hide();
  cmdCustomUnload_.setCancel(false);
  // Escape moves from the hidden OK to the second button, so Escape answers 2.
  wvButton2_.setCancel(true);
  form_.move(wvButton1_, kPairLeft, kPairTop);
  // The pair moves up from y 147 to y 85. The second button starts where the first ends: 73 + 83 =
  // 156.
  form_.move(wvButton2_, kPairLeft + form_.placeOf(wvButton1_).get_width(), kPairTop);
  if (mode == 2) {
    wvButton1_.setCaption("&OK");
    wvButton2_.setCaption("&Avbryt");
  }
}

void frmMelding::answer(std::int16_t result) {
  // The answer goes into shared state because VisMelding reads it only after runModal returns.
  felles().MeldingSvar = result;
  closeDialog();
}

MeldingShown::Button frmMelding::buttonShown(controls::wvCommand& button) {
  Gdk::Rectangle place = form_.placeOf(button);
  int w = 0, h = 0;
  form_.get_size_request(w, h);
  // The whole rectangle must lie within the form's size request. A button at its design y of 147,
  // 25 high, is out of view unless the height is at least 172.
  bool inside = place.get_x() >= 0 && place.get_y() >= 0 &&
                place.get_x() + place.get_width() <= w && place.get_y() + place.get_height() <= h;
  return {button.caption(),  place.get_x(),      place.get_y(),
          place.get_width(), place.get_height(), button.get_visible() && inside};
}

MeldingShown frmMelding::shown() {
  MeldingShown s;
  s.text = lblTekst_.get_text();
  s.heading = lblOverskrift_.get_text();
  s.title = get_title();
  s.buttons = buttons_;
  s.icon = icon_;
  s.ok = buttonShown(cmdCustomUnload_);
  s.first = buttonShown(wvButton1_);
  s.second = buttonShown(wvButton2_);
  s.firstCaption = s.first.caption;
  s.secondCaption = s.second.caption;
  s.singleOk = s.ok.inView;
  s.iconVisible = Image1_.get_visible();
  s.iconFile = s.iconVisible ? iconFile_ : "";
  return s;
}

void setMeldingResponderForTesting(std::function<std::int16_t(const MeldingShown&)> r) {
  responder() = std::move(r);
}

std::int16_t VisMelding(const std::string& meldingstekst, const std::string& hodetekst,
                        const std::string& vindustittel, std::int32_t knappevalg,
                        std::int32_t ikonvalg) {
  frmMelding dialog;
  dialog.fill(meldingstekst, hodetekst, vindustittel, knappevalg, ikonvalg);
  if (!responder()) {
    dialog.runModal(nullptr);
    return felles().MeldingSvar;
  }
  std::int16_t press = responder()(dialog.shown());
  controls::wvCommand* buttons[] = {&dialog.cmdCustomUnload(), &dialog.wvButton1(),
                                    &dialog.wvButton2()};
  // A press from 0 to 2 goes through the button's own Enter handling, which is meant to click it
  // and set MeldingSvar. Any other value is stored directly as the answer.
  if (press >= 0 && press <= 2) {
    buttons[press]->core().keyDown(13, 0);  // Enter on the button: its own click
  } else {
    felles().MeldingSvar = press;
  }
  return felles().MeldingSvar;
}

}  // namespace vindel
