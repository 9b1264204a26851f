/*
 * Lays out the add/edit dialog at fixed pixel places on a SkinForm and fills it when Form_Load
 * runs. A new favourite starts from the first browser's current address and the shared SideTittel;
 * an edit starts from the editor's current row, which is remembered in rad_. OK passes the typed
 * text to LagreFavoritt and acts on the single outcome it returns: a message and refocused field
 * keep the dialog open, while LeggTil and Endre hand the entry to the editor, which stores and
 * saves it, and the dialog hides. Closing only hides the window, because the editor owns the
 * dialog through endre_.
 */
#include "favourites/frmEndre.h"

#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>

#include "common/modFelles.h"
#include "controls/SkinAccessible.h"
#include "dialogs/BrowserHost.h"
#include "dialogs/HtmlHelp.h"
#include "dialogs/SkinDialog.h"
#include "favourites/core/FavouritesEditor.h"
#include "favourites/frmFavoritter.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"

namespace vindel {
namespace {

// Position and size in pixels, on the form or on the panel or bar a control is placed in.
struct Rect {
  int x, y, width, height;
};

// The white heading band, 56 pixels tall, with the 5-pixel coloured strip of kLabel3 directly
// below it at y 56.
constexpr Rect kLabel2{0, 0, frmEndre::kClientWidth, 56};
constexpr Rect kLabel3{0, 56, frmEndre::kClientWidth, 5};
constexpr Rect kToppTekst{24, 4, 450, 47};
constexpr Rect kPanel{4, 68, 70, 128};
constexpr Rect kPicture{9, 12, 48, 48};
// Indexed together with kLabel1Text and Label1_: entry 0 labels the address field and entry 1 the
// name field, each set a little below the top of its text box.
constexpr std::array<Rect, 2> kLabel1{{{73, 78, 65, 22}, {73, 116, 65, 22}}};
constexpr std::array<const char*, 2> kLabel1Text{"Adresse:", "Navn:"};
constexpr Rect kTxtURL{145, 76, 322, 19};
constexpr Rect kTxtKommentar{145, 113, 322, 19};
constexpr Rect kButtonBar{79, 155, 394, 38};

// Handed to programPath; if the file fails to load, the panel has no picture.
constexpr char kPictureFile[] = "\\Res\\Bookmarklarge.png";

// The forms' small face: metrics close to the faces the layout was made for,
// so the captions fit their buttons.
const controls::ButtonFont kFormFont{"Liberation Sans", 8.25};
constexpr char kFormFace[] = "Liberation Sans 8.25";

// One button's caption and its left edge on the bar; placeButtons pairs these by index with its
// buttons array.
struct KnappPlass {
  const char* tekst;
  int left;
};
constexpr int kButtonTop = 5, kButtonWidth = 59, kButtonHeight = 28;
// Hjelp, Tøm felt, OK, Avbryt.
constexpr std::array<KnappPlass, 4> kKnapper{
    {{"Hjelp", 8}, {"Tøm felt", 205}, {"OK", 268}, {"Avbryt", 327}}};

// Text boxes of the old height: 19 pixels with a thin frame.
constexpr char kEntryCss[] =
    "entry { min-height: 0; padding: 0 3px; border-radius: 0; font: 8.25pt 'Liberation Sans'; }";

// Fills a drawing area with one solid colour, components from 0 to 1; returning true from the draw
// handler stops later handlers from drawing over it.
void paintSolid(Gtk::DrawingArea& area, double red, double green, double blue) {
  area.signal_draw().connect([red, green, blue](const Cairo::RefPtr<Cairo::Context>& cr) {
    cr->set_source_rgb(red, green, blue);
    cr->paint();
    return true;
  });
}

}  // namespace

// wvShadeForm1_ is built on form_, so form_ must stay declared before it in the class, since
// members are constructed in declaration order. The controls are shown here, but the window itself
// appears only when Form_Load calls show.
frmEndre::frmEndre(frmFavoritter& editor) : editor_(editor), wvShadeForm1_(form_) {
  formkit::dialogFrame(*this, form_, {kClientWidth, kClientHeight});
  formkit::paintWindowFade(wvShadeForm1_, formkit::kFormFade);

  placeControls();
  form_.show_all();
}

frmEndre::~frmEndre() = default;

void frmEndre::placeControls() {
  placeHeading();

  formkit::paintIconPanel(wvShadeBox2_);
  form_.place(wvShadeBox2_, kPanel.x, kPanel.y, kPanel.width, kPanel.height);
  try {
    // Scaled to fit 48 by 48 with its aspect ratio kept; a missing or unreadable file throws an
    // error derived from Glib::Error.
    Image1_.set(Gdk::Pixbuf::create_from_file(programPath(kPictureFile), 48, 48, true));
  } catch (const Glib::Error&) {
    // Without its picture the panel stays plain.
  }
  wvShadeBox2_.place(Image1_, kPicture.x, kPicture.y, kPicture.width, kPicture.height);

  placeFields();
  placeButtons();
}

void frmEndre::placeHeading() {
  paintSolid(Label2_, 1, 1, 1);            // the window colour
  paintSolid(Label3_, 0, 0, 192.0 / 255);  // &H00C00000&
  controls::MarkDecorative(GTK_WIDGET(Label2_.gobj()), ATK_ROLE_FILLER);
  controls::MarkDecorative(GTK_WIDGET(Label3_.gobj()), ATK_ROLE_FILLER);
  form_.place(Label2_, kLabel2.x, kLabel2.y, kLabel2.width, kLabel2.height);
  form_.place(Label3_, kLabel3.x, kLabel3.y, kLabel3.width, kLabel3.height);
  lblToppTekst_.set_justify(Gtk::JUSTIFY_CENTER);
  lblToppTekst_.set_xalign(0.5);
  lblToppTekst_.set_yalign(0);
  lblToppTekst_.override_font(Pango::FontDescription("Arial 26.25"));
  lblToppTekst_.override_color(Gdk::RGBA("black"));
  form_.place(lblToppTekst_, kToppTekst.x, kToppTekst.y, kToppTekst.width, kToppTekst.height);
}

void frmEndre::placeFields() {
  for (std::size_t i = 0; i < Label1_.size(); ++i) {
    Gtk::Label& label = Label1_[i];
    label.set_text(kLabel1Text[i]);
    // Right-aligned, so each caption ends just left of its text box.
    label.set_xalign(1);
    label.set_yalign(0);
    label.override_font(Pango::FontDescription(kFormFace));
    label.override_color(Gdk::RGBA("white"));
    form_.place(label, kLabel1[i].x, kLabel1[i].y, kLabel1[i].width, kLabel1[i].height);
  }
  // One provider serves both entries; application priority ranks its rules above the theme's.
  auto css = Gtk::CssProvider::create();
  css->load_from_data(kEntryCss);
  for (auto [entry, place] : {std::pair{&txtURL_, kTxtURL}, {&txtKommentar_, kTxtKommentar}}) {
    entry->get_style_context()->add_provider(css, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    form_.place(*entry, place.x, place.y, place.width, place.height);
  }
}

void frmEndre::placeButtons() {
  wvShadeBox1_.setStyle(1);
  wvShadeBox1_.setColorA(formkit::kBarFade.a);
  wvShadeBox1_.setColorB(formkit::kBarFade.b);
  wvShadeBox1_.setText("");
  form_.place(wvShadeBox1_, kButtonBar.x, kButtonBar.y, kButtonBar.width, kButtonBar.height);

  // Index i pairs each button with kKnapper[i], so the two lists must keep the same order.
  const std::array<std::pair<controls::wvCommand*, void (frmEndre::*)()>, 4> buttons{{
      {&wvButton1_, &frmEndre::on_wvButton1_click},
      {&wvButton2_, &frmEndre::on_wvButton2_click},
      {&CmdOk_, &frmEndre::on_CmdOk_click},
      {&cmdAvbryt_, &frmEndre::on_cmdAvbryt_click},
  }};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto& [button, handler] = buttons[i];
    button->setStyle(10);
    button->setSoftStyle(true);
    button->setFont(kFormFont);
    button->setCaption(kKnapper[i].tekst);
    button->signal_click().connect(sigc::mem_fun(*this, handler));
    wvShadeBox1_.place(*button, kKnapper[i].left, kButtonTop, kButtonWidth, kButtonHeight);
    // Escape is "Avbryt".
    if (button == &cmdAvbryt_) button->setCancel(true);
  }
  // Enter in a field saves.
  CmdOk_.setDefault(true);
}

void frmEndre::Form_Load() {
  // The mode is a shared flag that the editor sets just before building the dialog; without a
  // browser the address field stays empty.
  if (felles().NyFavoritt) {
    set_title(kNyTittel);
    lblToppTekst_.set_text(kNyOverskrift);
    if (BrowserHost* browser = BrowserHost::first()) txtURL_.set_text(browser->currentAddress());
    txtKommentar_.set_text(felles().SideTittel);
  } else {
    set_title(kEndreTittel);
    lblToppTekst_.set_text(kEndreOverskrift);
    // The row is taken once, when the dialog opens. With an empty list it stays unset, the fields
    // stay blank, and a later Endre outcome only closes the dialog.
    rad_ = editor_.currentRow();
    if (rad_) {
      txtURL_.set_text(editor_.modell()[*rad_].adresse);
      txtKommentar_.set_text(editor_.modell()[*rad_].navn);
    }
  }
  wvShadeForm1_.Refreshing();
  wvShadeBox2_.Refreshing();
  wvShadeBox1_.Refreshing();
  // Made transient, centred and modal over the editor before it is shown, so it first appears in
  // place and the editor takes no input while it is open.
  set_transient_for(editor_);
  set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
  set_modal(true);
  show();
  caretToEnd(txtURL_);
}

void frmEndre::caretToEnd(Gtk::Entry& entry) {
  entry.grab_focus();
  // Taking the focus selects the whole text; the caret goes to the end once
  // that has happened.
  entry.select_region(-1, -1);
  entry.set_position(-1);
}

// LagreFavoritt
void frmEndre::on_CmdOk_click() {
  // LagreFavoritt judges the typed address and name against the mode and the current row count,
  // and returns one outcome along with an optional message, an address, a field to focus and the
  // entry to store.
  const LagreBeslutning b = LagreFavoritt(txtURL_.get_text().raw(), txtKommentar_.get_text().raw(),
                                          felles().NyFavoritt, editor_.modell().size());
  // Whenever the decision carries a title, its message is shown first; the outcome then decides
  // whether the dialog stays open.
  if (b.tittel) {
    MsgBox({b.tekst, b.tittel, MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok}, this);
  }
  switch (b.utfall) {
    case LagreUtfall::Lukk:
      lukk();
      return;
    case LagreUtfall::UgyldigAdresse:
      // The field takes the decision's address and the caret moves to its end, so the user can
      // correct it.
      txtURL_.set_text(b.adresse);
      caretToEnd(txtURL_);
      return;
    case LagreUtfall::TomtNavn:
    case LagreUtfall::UlovligeTegn:
      caretToEnd(b.fokus == Felt::Navn ? txtKommentar_ : txtURL_);
      return;
    case LagreUtfall::ForMange:
      // The dialog stays open with its text unchanged; only the message shown above explains why.
      return;
    case LagreUtfall::LeggTil:
      // The editor adds the entry and saves it, reporting a failed write over this dialog; the
      // dialog then hides.
      editor_.leggTil({b.adresse, b.navn}, *this);
      lukk();
      return;
    case LagreUtfall::Endre:
      // Without a remembered row nothing changes, but the dialog still closes.
      if (rad_) editor_.endre(*rad_, {b.adresse, b.navn}, *this);
      lukk();
      return;
  }
}

void frmEndre::on_cmdAvbryt_click() { lukk(); }

bool frmEndre::on_delete_event(GdkEventAny*) {
  // Returning true keeps GTK from destroying the window; it is only hidden, and the editor still
  // owns it.
  lukk();
  return true;
}

void frmEndre::on_wvButton2_click() {
  // Both fields are emptied and the caret goes to the address field; the mode and rad_ stay as
  // they were.
  txtURL_.set_text("");
  txtKommentar_.set_text("");
  txtURL_.grab_focus();
}

void frmEndre::on_wvButton1_click() { HtmlHelp(this, help::kAddFavourite); }

// Hiding keeps the object alive for any click handler still running; the editor drops it when it
// opens the next dialog.
void frmEndre::lukk() { hide(); }

}  // namespace vindel
