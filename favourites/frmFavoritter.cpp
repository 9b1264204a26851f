/*
 * Builds the favourites editor window and keeps two copies of the list in step. modell_ holds the
 * entries and the base that later saves compare against, and store_ mirrors them row for row for
 * the tree view. Form_Load reads the favourites file into both. Every change (adding, editing,
 * removing, bringing in many) alters modell_ first, then patches or rebuilds store_, then lagre
 * writes the file through FavorittLagre; if that merge brought in another writer's changes, the
 * store is rebuilt. The add/edit dialog lives in endre_ and calls back into leggTil and endre.
 * Buttons, the right-click menu, double-click and Delete all share the same handlers.
 */
#include "favourites/frmFavoritter.h"

#include <gdk/gdkkeysyms.h>
#include <glibmm/markup.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "common/modFelles.h"
#include "controls/SkinAccessible.h"
#include "dialogs/BrowserHost.h"
#include "dialogs/HtmlHelp.h"
#include "dialogs/SkinDialog.h"
#include "dialogs/frmMelding.h"
#include "favourites/BookmarkTransfer.h"
#include "favourites/core/FavouritesMenu.h"
#include "favourites/core/FavouritesMerge.h"
#include "favourites/frmEndre.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"
#include "web/WebViewPort.h"

namespace vindel {
namespace {

constexpr char kCaption[] = "Lag/endre egne favoritter";
constexpr char kHeading[] = "Favoritter";
// Handed to programPath when Form_Load loads the logo.
constexpr char kLogo[] = "\\Res\\Bookmarklarge.png";

struct Rect {
  int x, y, width, height;
};

// Heading band 59 pixels tall; kLine1 covers its last four pixels.
constexpr Rect kLabel1{0, 0, frmFavoritter::kClientWidth, 59};
// A line 5 pixels wide drawn along y 57.
constexpr Rect kLine1{0, 55, frmFavoritter::kClientWidth, 5};
constexpr Rect kPanel{9, 76, 77, 263};
constexpr Rect kLogoButton{9, 12, 56, 47};
constexpr Rect kList{94, 77, 477, 260};
constexpr Rect kButtonBar{3, 341, 575, 39};

// Starting column widths, 438 pixels together in a 477-pixel list; the user can resize both.
constexpr int kUrlWidth = 200;
constexpr int kNavnWidth = 238;

// The forms' small face: metrics close to the faces the layout was made for,
// so the captions fit their buttons.
const controls::ButtonFont kFormFont{"Liberation Sans", 8.25};
constexpr char kFormFace[] = "Liberation Sans 8.25";

// The button bar, left to right: caption and place on the bar.
struct KnappPlass {
  const char* tekst;
  Rect plass;
};
constexpr int kButtonTop = 4, kButtonHeight = 31;
// Index i pairs with the i-th entry of the buttons array in placeButtons. The gap after Fjern,
// which ends at 271, puts Rediger and Ok at the right.
constexpr std::array<KnappPlass, 6> kKnapper{{
    {"Hjelp", {9, kButtonTop, 61, kButtonHeight}},
    {"Legg til...", {88, kButtonTop, 61, kButtonHeight}},
    {"Endre...", {149, kButtonTop, 61, kButtonHeight}},
    {"Fjern...", {210, kButtonTop, 61, kButtonHeight}},
    {"Rediger i Notisblokk", {393, kButtonTop, 108, kButtonHeight}},
    {"Ok", {503, kButtonTop, 61, kButtonHeight}},
}};

// The & marks the mnemonic; each caption goes through mnemonicEtikett before a menu item shows it.
constexpr char kMnuNy[] = "&Ny Favoritt";
constexpr char kMnuEndre[] = "&Endre Favoritt";
constexpr char kMnuFjern[] = "&Fjern Favoritt";

// A context-menu caption, in bold for the menu's default item.
void setMenuCaption(Gtk::MenuItem& item, const char* caption, bool bold) {
  // A menu item whose child is not a label keeps its caption.
  auto* label = dynamic_cast<Gtk::Label*>(item.get_child());
  if (!label) return;
  // Escaped before the bold tags are added, so any markup characters in the caption show as plain
  // text.
  const std::string text = Glib::Markup::escape_text(mnemonicEtikett(caption));
  label->set_markup_with_mnemonic(bold ? "<b>" + text + "</b>" : text);
}

// The rows of `after` as positions in `before` plus one new entry at the
// end: where each row came from. Equal entries keep their order, as the
// stable sort does, and the new entry is last among its equals.
std::vector<int> opprinnelse(const FavorittListe& before, const FavorittListe& after) {
  // Each address and name pair, mapped to its indexes in before, in ascending order; operator[]
  // below gives a pair that before lacks an empty list, which maps to added.
  std::map<std::pair<std::string, std::string>, std::vector<int>> places;
  for (std::size_t i = 0; i < before.size(); ++i)
    places[{before[i].adresse, before[i].navn}].push_back(static_cast<int>(i));
  std::map<std::pair<std::string, std::string>, std::size_t> used;
  std::vector<int> order;
  order.reserve(after.size());
  const int added = static_cast<int>(before.size());
  for (const auto& entry : after) {
    const auto key = std::make_pair(entry.adresse, entry.navn);
    const auto& from = places[key];
    std::size_t& n = used[key];
    // Example: for before [A, B, C] and after [A, X, B, C], A, B and C take 0, 1 and 2 and the
    // unknown X takes 3, before's size, giving [0, 3, 1, 2]. A third A where before had two also
    // takes the new position. Only one entry of after may be new, because every new entry maps to
    // that same position.
    order.push_back(n < from.size() ? from[n] : added);
    ++n;
  }
  return order;
}

Gtk::TreeModel::Path rowPath(std::size_t row) {
  Gtk::TreeModel::Path path;
  // A top-level path holding the one index, since the list store is flat.
  path.push_back(static_cast<int>(row));
  return path;
}

}  // namespace

// wvShadeForm1_ is built on form_ and relies on form_ being declared, and so constructed, before
// it. The controls are shown at the end, while the window waits for Show.
frmFavoritter::frmFavoritter() : wvShadeForm1_(form_) {
  set_title(kCaption);
  formkit::dialogFrame(*this, form_, {kClientWidth, kClientHeight});
  formkit::paintWindowFade(wvShadeForm1_, formkit::kFormFade);

  placeControls();
  buildMenu();
  form_.show_all();
}

frmFavoritter::~frmFavoritter() = default;

void frmFavoritter::placeControls() {
  placeHeading();

  formkit::paintIconPanel(wvShadeBox2_);
  form_.place(wvShadeBox2_, kPanel.x, kPanel.y, kPanel.width, kPanel.height);
  // Empty caption and transparent background: the button shows only the logo that Form_Load loads
  // into it.
  ikonlogo_.setStyle(16);
  ikonlogo_.setCaption("");
  ikonlogo_.setTransparentBG(true);
  wvShadeBox2_.place(ikonlogo_, kLogoButton.x, kLogoButton.y, kLogoButton.width,
                     kLogoButton.height);

  placeList();
  placeButtons();
}

void frmFavoritter::placeHeading() {
  Label1_.set_text(kHeading);
  Label1_.set_justify(Gtk::JUSTIFY_CENTER);
  Label1_.set_xalign(0.5);
  Label1_.set_yalign(0);
  Label1_.override_font(Pango::FontDescription("Arial 36"));
  Label1_.override_color(Gdk::RGBA("black"));
  Label1_.override_background_color(Gdk::RGBA("white"));
  form_.place(Label1_, kLabel1.x, kLabel1.y, kLabel1.width, kLabel1.height);

  // Drawn over the lower edge of Label1_; returning true stops later draw handlers from painting
  // over it.
  Line1_.signal_draw().connect([](const Cairo::RefPtr<Cairo::Context>& cr) {
    cr->set_source_rgb(0, 0, 192.0 / 255);  // &H00C00000&
    cr->paint();
    return true;
  });
  controls::MarkDecorative(GTK_WIDGET(Line1_.gobj()));
  form_.place(Line1_, kLine1.x, kLine1.y, kLine1.width, kLine1.height);
}

void frmFavoritter::placeList() {
  // The store's columns come from kolonner_, which is declared, and so built, before store_.
  store_ = Gtk::ListStore::create(kolonner_);
  auto column = [this](const char* heading, Gtk::TreeModelColumn<Glib::ustring>& data, int width) {
    auto* c = Gtk::manage(new Gtk::TreeViewColumn());
    auto* title = Gtk::manage(new Gtk::Label(heading));
    title->override_font(Pango::FontDescription(kFormFace));
    title->show();
    // The header is a label widget so that it can take the form's font.
    c->set_widget(*title);
    auto* cell = Gtk::manage(new Gtk::CellRendererText());
    cell->property_ellipsize() = Pango::ELLIPSIZE_END;
    c->pack_start(*cell, true);
    c->add_attribute(cell->property_text(), data);
    // Fixed sizes let the view lay out tens of thousands of rows without
    // measuring each one.
    c->set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
    c->set_fixed_width(width);
    c->set_resizable(true);
    lvw1_.append_column(*c);
  };
  column("URL adresse", kolonner_.url, kUrlWidth);
  column("Navn", kolonner_.navn, kNavnWidth);
  lvw1_.override_font(Pango::FontDescription(kFormFace));
  // Fixed-height mode requires every column to use fixed sizing, which both columns above do.
  lvw1_.set_fixed_height_mode(true);
  lvw1_.set_enable_search(false);
  // Several rows can be selected at once, and Fjern removes all of them.
  lvw1_.get_selection()->set_mode(Gtk::SELECTION_MULTIPLE);
  lvw1_.set_model(store_);
  // Connected with after set to false, so these handlers run before the view's own, and an event
  // they handle by returning true never reaches the view.
  lvw1_.signal_button_press_event().connect(
      sigc::mem_fun(*this, &frmFavoritter::on_lvw1_button_press), false);
  lvw1_.signal_button_release_event().connect(
      sigc::mem_fun(*this, &frmFavoritter::on_lvw1_button_release), false);
  lvw1_.signal_key_press_event().connect(sigc::mem_fun(*this, &frmFavoritter::on_lvw1_key_press),
                                         false);
  lvw1Frame_.set_shadow_type(Gtk::SHADOW_IN);
  lvw1Frame_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
  lvw1Frame_.add(lvw1_);
  form_.place(lvw1Frame_, kList.x, kList.y, kList.width, kList.height);
}

void frmFavoritter::placeButtons() {
  wvShadeBox1_.setStyle(1);
  wvShadeBox1_.setColorA(formkit::kBarFade.a);
  wvShadeBox1_.setColorB(formkit::kBarFade.b);
  wvShadeBox1_.setText("");
  form_.place(wvShadeBox1_, kButtonBar.x, kButtonBar.y, kButtonBar.width, kButtonBar.height);

  const std::array<std::pair<controls::wvCommand*, void (frmFavoritter::*)()>, 6> buttons{{
      {&wvButton1_, &frmFavoritter::on_wvButton1_click},
      {&wvbNy_, &frmFavoritter::on_wvbNy_click},
      {&wvbEndre_, &frmFavoritter::on_wvbEndre_click},
      {&wvbFjern_, &frmFavoritter::on_wvbFjern_click},
      {&wvbRediger_, &frmFavoritter::on_wvbRediger_click},
      {&wvbOK_, &frmFavoritter::on_wvbOK_click},
  }};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto& [button, handler] = buttons[i];
    const KnappPlass& k = kKnapper[i];
    button->setStyle(10);
    button->setSoftStyle(true);
    button->setFont(kFormFont);
    button->setCaption(k.tekst);
    button->signal_click().connect(sigc::mem_fun(*this, handler));
    wvShadeBox1_.place(*button, k.plass.x, k.plass.y, k.plass.width, k.plass.height);
  }
  // Escape closes the editor as "Ok" does: every change is saved already.
  wvbOK_.setCancel(true);
  // Endre and Fjern start disabled; a left click in the list enables them.
  setEndreFjern(false);
}

void frmFavoritter::buildMenu() {
  mnuNy_.set_label(mnemonicEtikett(kMnuNy));
  mnuNy_.set_use_underline(true);
  mnuEndre_.set_label(mnemonicEtikett(kMnuEndre));
  mnuEndre_.set_use_underline(true);
  mnuFjern_.set_label(mnemonicEtikett(kMnuFjern));
  mnuFjern_.set_use_underline(true);
  // The cast gives the initializer list a single element type; the separator sits between Ny and
  // the other two items.
  for (Gtk::MenuItem* item :
       {&mnuNy_, static_cast<Gtk::MenuItem*>(&mnuStrek1_), &mnuEndre_, &mnuFjern_})
    mnuHoyre_.append(*item);
  mnuNy_.signal_activate().connect(sigc::mem_fun(*this, &frmFavoritter::on_wvbNy_click));
  mnuEndre_.signal_activate().connect(sigc::mem_fun(*this, &frmFavoritter::on_wvbEndre_click));
  mnuFjern_.signal_activate().connect(sigc::mem_fun(*this, &frmFavoritter::on_wvbFjern_click));
  bokmerker_ = std::make_unique<BookmarkTransfer>(*this);
  mnuHoyre_.attach_to_widget(lvw1_);
  mnuHoyre_.show_all();
}

void frmFavoritter::Show(bool modal, Gtk::Window* owner) {
  if (owner) set_transient_for(*owner);
  // Centred on the owner only when the owner is visible; otherwise centred on the screen.
  set_position(owner && owner->get_visible() ? Gtk::WIN_POS_CENTER_ON_PARENT : Gtk::WIN_POS_CENTER);
  set_modal(modal);
  // The file is read before show, so the window appears with its current list; each Show reads the
  // file again.
  Form_Load();
  show();
}

void frmFavoritter::Form_Load() {
  wvShadeForm1_.Refreshing();
  fyllListe(FavorittLes(favorittFilePath()));
  wvShadeBox2_.Refreshing();
  ikonlogo_.IconFromPNG(programPath(kLogo), 48);
  ikonlogo_.Refresh();
}

void frmFavoritter::fyllListe(FavorittListe entries) {
  // The model is replaced wholesale and the view rebuilt from it. Store row i always shows
  // modell_[i], which currentRow, selectedRows and the removal code rely on.
  modell_ = FavorittModell(std::move(entries));
  visListe();
}

void frmFavoritter::visListe() {
  // Filled while detached, so the view does not follow every row.
  lvw1_.unset_model();
  // Clearing the store also drops the selection and the cursor.
  store_->clear();
  for (const auto& entry : modell_.rader()) visRad(store_->append(), entry);
  lvw1_.set_model(store_);
}

void frmFavoritter::visRad(const Gtk::TreeModel::iterator& row, const Favoritt& entry) {
  (*row)[kolonner_.url] = entry.adresse;
  (*row)[kolonner_.navn] = entry.navn;
}

std::optional<std::size_t> frmFavoritter::currentRow() const {
  Gtk::TreeModel::Path path;
  Gtk::TreeViewColumn* column = nullptr;
  // get_cursor is not const in gtkmm, hence the cast; the call only reads.
  const_cast<Gtk::TreeView&>(lvw1_).get_cursor(path, column);
  // A cursor path past the model's end counts as no cursor. With 5 rows, a cursor on row 3 gives
  // 3, no cursor gives 0, and an empty list gives nothing.
  if (!path.empty() && static_cast<std::size_t>(path[0]) < modell_.size())
    return static_cast<std::size_t>(path[0]);
  if (!modell_.empty()) return 0;
  return std::nullopt;
}

std::vector<std::size_t> frmFavoritter::selectedRows() const {
  std::vector<std::size_t> rows;
  for (const auto& path : lvw1_.get_selection()->get_selected_rows())
    if (!path.empty()) rows.push_back(static_cast<std::size_t>(path[0]));
  return rows;
}

void frmFavoritter::setEndreFjern(bool enabled) {
  wvbEndre_.setEnabled(enabled);
  wvbFjern_.setEnabled(enabled);
}

void frmFavoritter::leggTil(Favoritt entry, Gtk::Window& asker) {
  // The rows as they were before the addition, kept to work out where each store row must move.
  const FavorittListe before = modell_.rader();
  // rad is the new entry's place in the model's order.
  const std::size_t rad = modell_.leggTil(std::move(entry));
  // The new row goes in last, then the rows move to their sorted places;
  // selected rows stay selected wherever they land.
  visRad(store_->append(), modell_[rad]);
  store_->reorder(opprinnelse(before, modell_.rader()));
  // rad is an index after the reorder, so the view scrolls to where the new row landed.
  lvw1_.scroll_to_row(rowPath(rad));
  lagre(asker);
}

void frmFavoritter::endre(std::size_t rad, Favoritt entry, Gtk::Window& asker) {
  // An index past the model's end changes nothing and saves nothing.
  if (rad >= modell_.size()) return;
  modell_.endre(rad, std::move(entry));
  // Only the one store row at the same index is rewritten from the model.
  visRad(store_->get_iter(rowPath(rad)), modell_[rad]);
  lagre(asker);
}

// Added as the add dialog adds them, so that a save that meets another
// editor's changes knows them for this editor's own.
void frmFavoritter::leggTilFlere(FavorittListe entries, Gtk::Window& asker) {
  for (auto& entry : entries) modell_.leggTil(std::move(entry));
  // Many rows may move, so the store is rebuilt rather than patched; the rebuild clears the
  // selection, which is why the buttons are disabled.
  visListe();
  setEndreFjern(false);
  lagre(asker);
}

void frmFavoritter::lagre(Gtk::Window& asker) {
  const LagreResultat result =
      FavorittLagre(favorittFilePath(), modell_, [](const FavorittKonflikt& konflikt) {
        return VisMelding(konfliktTekst(konflikt), kKonfliktOverskrift, kFavorittTittel, 1, 1) == 1;
      });
  // Another editor's changes came in: the list shows what was saved.
  if (result.flettet) visListe();
  // The error appears over asker, so a save started from the add/edit dialog reports over that
  // dialog.
  if (!result.skriv.ok())
    MsgBox(
        {result.skriv.tekst(), kFavorittTittel, MsgButtons::Ok, MsgIcon::Critical, MsgResult::Ok},
        &asker);
}

// ---------------------------------------------------------------- the list

bool frmFavoritter::on_lvw1_button_press(GdkEventButton* event) {
  // Only a left double-click in the rows' area (the bin window, not the headers), and only while
  // Endre is enabled; returning true keeps the view from handling it as well.
  if (event->type == GDK_2BUTTON_PRESS && event->button == 1 &&
      event->window == lvw1_.get_bin_window()->gobj() && wvbEndre_.props().enabled) {
    on_wvbEndre_click();
    return true;
  }
  return false;
}

bool frmFavoritter::on_lvw1_button_release(GdkEventButton* event) {
  if (event->window != lvw1_.get_bin_window()->gobj()) return false;
  if (event->button == 1) {
    // Any left release in the rows' area, even below the last row, enables Endre and Fjern as long
    // as the list has rows.
    if (!modell_.empty()) setEndreFjern(true);
  } else if (event->button == 3) {
    // Whether Endre is enabled shapes the menu: when it is, Endre is bold; otherwise Ny is bold
    // and Endre and Fjern are greyed out.
    const bool rows = wvbEndre_.props().enabled;
    mnuEndre_.set_sensitive(rows);
    mnuFjern_.set_sensitive(rows);
    setMenuCaption(mnuNy_, kMnuNy, !rows);
    setMenuCaption(mnuEndre_, kMnuEndre, rows);
    setMenuCaption(mnuFjern_, kMnuFjern, false);
    mnuHoyre_.popup_at_pointer(reinterpret_cast<GdkEvent*>(event));
  }
  // Returning false lets the view handle the release as well.
  return false;
}

bool frmFavoritter::on_lvw1_key_press(GdkEventKey* event) {
  if (event->keyval != GDK_KEY_Delete && event->keyval != GDK_KEY_KP_Delete) return false;
  if (wvbFjern_.props().enabled) on_wvbFjern_click();
  // Delete is consumed even while Fjern is disabled, so the view never handles it.
  return true;
}

// ---------------------------------------------------------------- commands

void frmFavoritter::on_wvButton1_click() { HtmlHelp(this, help::kFavourites); }

void frmFavoritter::on_wvbNy_click() { visEndre(true); }

void frmFavoritter::on_wvbEndre_click() { visEndre(false); }

void frmFavoritter::visEndre(bool nyFavoritt) {
  // The shared flag that frmEndre::Form_Load reads to choose between adding and editing.
  felles().NyFavoritt = nyFavoritt;
  // A closed dialog stays until the next one opens: its own click handlers
  // may still be running when it hides.
  endre_.reset();
  endre_ = std::make_unique<frmEndre>(*this);
  endre_->Form_Load();
}

void frmFavoritter::on_wvbFjern_click() {
  // An answer of 2 leaves the list and the file untouched.
  if (VisMelding(kFjernSporsmal, kFjernOverskrift, kFavorittTittel, 1, 1) == 2) return;
  std::vector<std::size_t> merkede = selectedRows();
  // The model removes the selected rows first, using the unsorted indexes from the view.
  modell_.fjernMerkede(merkede);
  std::sort(merkede.begin(), merkede.end());
  // Store rows are erased from the highest index down, so each erase leaves the lower indexes
  // naming the same rows. With rows 1 and 4 selected, erasing 1 first would move the old row 4 to
  // index 3.
  for (auto it = merkede.rbegin(); it != merkede.rend(); ++it)
    store_->erase(store_->get_iter(rowPath(*it)));
  // The view would select a neighbour of the removed rows; nothing is
  // selected until the next click, as the disabled buttons say.
  lvw1_.get_selection()->unselect_all();
  setEndreFjern(false);
  // Written like any other change, with errors shown over the editor.
  lagre(*this);
}

void frmFavoritter::on_wvbRediger_click() {
  // The editor does not wait: what the user saves there reaches the menu
  // when this window closes, and the next change here overwrites it.
  openInTextEditor(favorittFilePath());
}

void frmFavoritter::on_wvbOK_click() { Form_Unload(); }

bool frmFavoritter::on_delete_event(GdkEventAny*) {
  // Returning true keeps GTK from destroying the window; Form_Unload hides it instead.
  Form_Unload();
  return true;
}

void frmFavoritter::Form_Unload() {
  // OK, Escape and the window's close button all end here; the flag makes every later call do
  // nothing.
  if (lukket_) return;
  lukket_ = true;
  hide();
  // When a browser is open, its favourites menu is rebuilt and its web view is stopped.
  if (BrowserHost* browser = BrowserHost::first()) {
    browser->refreshFavouritesMenu();
    browser->webView().Stop();
  }
  // A handler of closed_ may delete the editor, so after this only shared state and endProgram are
  // used, never a member.
  closed_.emit();
  // When the program was started in mode "f", closing the editor ends the program through
  // endProgram.
  if (felles().Startmodus == "f") endProgram(0);
}

}  // namespace vindel
