/*
 * Builds and runs the start-up message editor: a modal dialog with a shaded background, three
 * entries, a check button, and save and close buttons. Form_Load fills the controls between the
 * state's beginLoad and endLoad, so the change signals fired while filling arrive inside that
 * bracket. Each later edit or click is passed to the EditorState, and showState then updates the
 * close caption and the edited note from it. Closing hides the window and emits the closed signal.
 */
#include "tray/frmStartUpMSG.h"

#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>

#include "controls/SkinAccessible.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"
#include "tray/core/TrayMenu.h"

namespace vindel::tray {
namespace {

constexpr int kWidth = 331;
constexpr int kHeight = 207;

// The introduction keeps the form's own wording, doubled word included.
constexpr char kHeading[] = "Oppstartsmelding";
constexpr char kIntro[] =
    "Her kan du lage en oppstartsmelding som kommer opp hver gang du du starter maskinen. ";
constexpr char kCheckCaption[] = "Aktiver oppstartsmelding";

// Text boxes of the old height: 20 pixels with a thin frame.
constexpr char kEntryCss[] =
    "entry { min-height: 0; padding: 0 3px; border-radius: 0; font: 8pt Sans; }";

struct TextPlace {
  const char* designText;
  int top;
};
constexpr std::array<TextPlace, 3> kTextPlaces{
    {{"Linje 1", 72}, {"Linje 2", 95}, {"Linje 3", 117}}};

void useFont(Gtk::Label& label, const char* font) {
  label.override_font(Pango::FontDescription(font));
  label.set_xalign(0);
  label.set_yalign(0);
}

}  // namespace

// The shade form is built over form_, which works only because form_ is declared before
// wvShadeForm1_ in the class.
frmStartUpMSG::frmStartUpMSG(Settings settings, skin::Clock* clock)
    : settings_(std::move(settings)),
      wvShadeForm1_(form_, clock),
      wvButton3_("wvButton3", controls::wvButton::Build::Older),
      wvButton1_("wvButton1", controls::wvButton::Build::Older),
      wvButton2_("wvButton2", controls::wvButton::Build::Older) {
  set_title("Oppstartsmelding");
  set_modal(true);
  set_resizable(false);
  set_deletable(false);
  set_skip_taskbar_hint(true);
  set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  set_position(Gtk::WIN_POS_CENTER);
  set_default_size(kWidth, kHeight);
  set_size_request(kWidth, kHeight);
  try {
    set_icon_from_file(programPath("\\Res\\lynkar.png"));
  } catch (const Glib::Error&) {
    // No icon: the desktop shows its own.
  }

  wvShadeForm1_.setFadeType(1);
  wvShadeForm1_.setColorA(0xFEEAD9);
  wvShadeForm1_.setColorB(0xDFA176);
  wvShadeForm1_.setFadeEnabled(true);

  // One clock times all three buttons as well as the shading, so a single clock drives every timed
  // part of the editor.
  for (auto* button : {&wvButton3_, &wvButton1_, &wvButton2_}) button->setButtonClock(clock);
  placeControls();
  add(form_);
  form_.show_all();
  // Label3_ is hidden after show_all, which would otherwise have shown it; showState shows it when
  // the state asks for it.
  Label3_.hide();
}

void frmStartUpMSG::placeControls() {
  Shape1_.signal_draw().connect([](const Cairo::RefPtr<Cairo::Context>& cr) {
    cr->set_source_rgb(1, 1, 1);
    cr->paint();
    return true;
  });
  // The white panel behind the heading gets the filler role, as it carries no content of its own.
  controls::MarkDecorative(GTK_WIDGET(Shape1_.gobj()), ATK_ROLE_FILLER);
  form_.place(Shape1_, 7, 8, 316, 49);

  useFont(Label1_, "Sans Bold 8");
  Label1_.set_text(kHeading);
  form_.place(Label1_, 11, 11, 101, 14);
  useFont(Label2_, "Sans 8");
  Label2_.set_line_wrap(true);
  Label2_.set_text(kIntro);
  form_.place(Label2_, 11, 24, 301, 26);

  // All three entries share one provider; application priority lets it win over the theme's entry
  // height and padding.
  auto css = Gtk::CssProvider::create();
  css->load_from_data(kEntryCss);
  for (size_t i = 0; i < texts_.size(); ++i) {
    Gtk::Entry& entry = *texts_[i];
    entry.get_style_context()->add_provider(css, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // These design texts are replaced in Form_Load by the stored or sample lines.
    entry.set_text(kTextPlaces[i].designText);
    // The signal is connected after the design text is set, so setting that text never reaches
    // on_Text_changed.
    entry.signal_changed().connect(sigc::mem_fun(*this, &frmStartUpMSG::on_Text_changed));
    form_.place(entry, 24, kTextPlaces[i].top, 284, 20);
  }

  wvButton3_.setStyle(10);
  wvButton3_.setCopyBGSource(1);
  wvButton3_.setCaption(kCheckCaption);
  wvButton3_.signal_click().connect(sigc::mem_fun(*this, &frmStartUpMSG::on_wvButton3_click));
  form_.place(wvButton3_, 24, 143, 286, 13);

  for (auto* button : {&wvButton1_, &wvButton2_}) button->setStyle(9);
  wvButton1_.setCaption(kSaveCaption);
  wvButton1_.signal_click().connect(sigc::mem_fun(*this, &frmStartUpMSG::on_wvButton1_click));
  form_.place(wvButton1_, 70, 164, 87, 28);
  wvButton2_.setCaption(kCloseClean);
  wvButton2_.signal_click().connect(sigc::mem_fun(*this, &frmStartUpMSG::on_wvButton2_click));
  form_.place(wvButton2_, 161, 164, 87, 28);

  // A point smaller, so the whole note fits across the window.
  useFont(Label3_, "Sans 7");
  Label3_.set_text(kEditedNote);
  form_.place(Label3_, 8, 192, kWidth - 8, 13);
}

void frmStartUpMSG::Form_Load() {
  wvShadeForm1_.Refreshing();
  wvButton3_.Refresh();

  state_.beginLoad();
  const StartupMessage message = readEditorMessage(settings_);
  wvButton3_.setValue(message.enabled);
  for (size_t i = 0; i < texts_.size(); ++i) texts_[i]->set_text(message.lines[i]);
  state_.endLoad();
  // showState runs before show, so the window first appears with the caption and note that match
  // the loaded state.
  showState();
  show();
}

void frmStartUpMSG::on_Text_changed() {
  state_.textChanged();
  showState();
}

void frmStartUpMSG::on_wvButton3_click() {
  state_.checkClicked(wvButton3_.value());
  showState();
}

void frmStartUpMSG::on_wvButton1_click() {
  StartupMessage message;
  // The enabled flag is taken from the state rather than read from the check button.
  message.enabled = state_.enabled();
  for (size_t i = 0; i < texts_.size(); ++i) message.lines[i] = texts_[i]->get_text();
  if (writeStartupMessage(settings_, message)) {
    state_.saved();
  } else {
    // Still unsaved: the editor keeps saying so.
    MsgBox({kSaveFailed, kAppTitle, MsgButtons::Ok, MsgIcon::Critical, MsgResult::Ok}, this);
  }
  showState();
}

void frmStartUpMSG::on_wvButton2_click() { closeForm(); }

bool frmStartUpMSG::on_delete_event(GdkEventAny*) {
  // Returning true keeps GTK from destroying the window; the close request goes through closeForm
  // like the close button does.
  closeForm();
  return true;
}

void frmStartUpMSG::showState() {
  // The caption is compared first, so an unchanged state leaves the button untouched.
  if (wvButton2_.caption() != state_.closeCaption()) wvButton2_.setCaption(state_.closeCaption());
  Label3_.set_visible(state_.noteVisible());
}

void frmStartUpMSG::closeForm() {
  hide();
  closed_.emit();
}

}  // namespace vindel::tray
