// The browser window's commands: menus, toolbar, address box and keys.
#include <gdk/gdkkeysyms.h>
#include <glibmm/main.h>
#include <gtkmm/entry.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/liststore.h>

#include "browser/BrowserChrome.h"
#include "browser/core/FileFilters.h"
#include "common/core/Settings.h"
#include "browser/frmSokPaSiden.h"
#include "browser/frmBrowser.h"
#include "common/modFelles.h"
#include "dialogs/DialogCommands.h"
#include "dialogs/HtmlHelp.h"
#include "favourites/FavouritesCommands.h"
#include "dialogs/frmMelding.h"
#include "platform/MessageBox.h"
#include "platform/Launcher.h"
#include "platform/core/ProgramFolder.h"

namespace vindel {

void frmBrowser::registerCommands() {
  commands_ = {
      // Toolbar: every click first starts the load watcher.
      {"tool:0", [this] { goBack(true); }},
      {"tool:1", [this] { goForward(true); }},
      {"tool:2", [this] { stopFromToolbar(); }},
      {"tool:3", [this] { reload(true); }},
      {"tool:4", [this] { goHome(true); }},
      {"tool:5", [this] { goSearchPage(true); }},
      {"cmdgå", [this] { onGoClicked(); }},
      {"tool:7", [this] { blockPopUpsAgain(); }},
      {"wvbTillatPopUp", [this] { allowPopUps(); }},
      {"wvbClosePopUp", [this] { closeWarningBar(); }},
      // "&Fil"
      {"mnuNyttVindu", [this] { newWindow(); }},
      {"mnuForrige", [this] { goBack(false); }},
      {"mnuNeste", [this] { goForward(false); }},
      {"mnuStopp", [this] { stopFromMenu(); }},
      {"mnuOppdater", [this] { reload(false); }},
      {"mnuHjem", [this] { goHome(false); }},
      {"mnuSok", [this] { goSearchPage(false); }},
      {"mnuAvslutt", [this] { closeWindow(); }},
      {"mnuApne", [this] { openFile(); }},
      {"mnuLagreSom", [this] { saveAs(); }},
      {"mnuSkrivUt",
       [this] {
         view_->GrabFocus();
         pageCommand(PageCommand::Print);
       }},
      {"mnuForhandsvisning", [this] { printPreview(); }},
      {"mnuUtskriftsinnstillinger", [this] { pageCommand(PageCommand::PageSetup); }},
      {"mnuEgenskaper", [this] { pageCommand(PageCommand::Properties); }},
      {"mnuSokPaSiden", [this] { findOnPage(); }},
      {"mnuHjelp", [this] { HtmlHelp(this, help::kMain); }},
      {"mnuHvaErDette", [this] { HtmlHelp(this, help::kToolbar); }},
      {"tool:6",
       [this] {
         startLoadWatcher();
         popUpFavourites();
       }},
      // "&Endre"
      {"mnuKopier", [this] { pageCommand(PageCommand::Copy); }},
      {"mnuLimInn", [this] { pageCommand(PageCommand::Paste); }},
      {"mnuMerkAlt", [this] { pageCommand(PageCommand::SelectAll); }},
  };
}

// Commands whose windows live in the favourites and dialogs folders.

void frmBrowser::registerOtherCommands() {
  registerFavouritesCommands(*this);
  registerPageDialogCommands(*this);
  registerInfoDialogCommands(*this);
}

void frmBrowser::runCommand(const std::string& name) {
  auto it = commands_.find(name);
  if (it != commands_.end()) it->second();
}

// ---------------------------------------------------------------- load watcher

void frmBrowser::startLoadWatcher() {
  if (timTimer_.connected()) return;
  timTimer_ = Glib::signal_timeout().connect([this] { return onLoadWatcherTick(); }, 5);
}

bool frmBrowser::onLoadWatcherTick() {
  if (view_->Busy()) {
    chrome_->showProgress(true);
    return true;
  }
  setAddressText(view_->LocationURL());
  chrome_->showProgress(false);
  chrome_->setProgress(0, 100);
  return false;
}

// ---------------------------------------------------------------- navigation

void frmBrowser::goBack(bool watch) {
  if (watch) startLoadWatcher();
  view_->GoBack();
}

void frmBrowser::goForward(bool watch) {
  if (watch) startLoadWatcher();
  view_->GoForward();
}

void frmBrowser::stopFromToolbar() {
  startLoadWatcher();
  timTimer_.disconnect();
  view_->Stop();
  setAddressText(view_->LocationURL());
  chrome_->showProgress(false);
}

void frmBrowser::stopFromMenu() {
  timTimer_.disconnect();
  view_->Stop();
  set_title("Vindel Nettleser - " + view_->LocationName());
  setAddressText(view_->LocationURL());
}

void frmBrowser::reload(bool watch) {
  if (watch) startLoadWatcher();
  view_->Refresh();
}

void frmBrowser::goHome(bool watch) {
  if (watch) startLoadWatcher();
  view_->Navigate(settings_.startPage());
}

void frmBrowser::goSearchPage(bool watch) {
  if (watch) startLoadWatcher();
  view_->Navigate(settings_.searchPage());
}

void frmBrowser::newWindow() {
  saveWindowSize();
  if (!minimised_) saveWindowState();
  SisteSkriv();
  saveAddress();
  startProgram({programFolder() + "/vindel", "/s"});
}

void frmBrowser::pageCommand(PageCommand command) {
  if (!view_->ExecWB(command)) showUnexpectedError();
}

void frmBrowser::saveAs() {
  if (view_->LocationURL().empty()) {
    VisMelding("Du må være tilkoblet en netttside for å kunne lagre den.", "Feil", apps::kBrowser,
               0, 0);
    return;
  }
  pageCommand(PageCommand::SaveAs);
}

void frmBrowser::printPreview() {
  if (!view_->ExecWB(PageCommand::PrintPreview))
    VisMelding(view_->lastError(), "Ukjent Feil", apps::kBrowser, 0, 0);
}

void frmBrowser::findOnPage() {
  view_->GrabFocus();
  if (!find_) find_ = std::make_unique<frmSokPaSiden>(*this, *view_);
  find_->show();
  find_->present();
  find_->entry().grab_focus();
}

void frmBrowser::openFile() {
  Gtk::FileChooserDialog chooser(kOpenFileTitle, Gtk::FILE_CHOOSER_ACTION_OPEN);
  chooser.set_transient_for(*this);
  chooser.add_button("_Avbryt", Gtk::RESPONSE_CANCEL);
  chooser.add_button("_Åpne", Gtk::RESPONSE_ACCEPT);
  int index = 0;
  for (const auto& f : parseFileFilters(kOpenFileFilters)) {
    auto filter = Gtk::FileFilter::create();
    filter->set_name(f.name);
    for (const auto& pattern : f.patterns) {
      filter->add_pattern(pattern);
      filter->add_pattern(Glib::ustring(pattern).lowercase());
      filter->add_pattern(Glib::ustring(pattern).uppercase());
    }
    chooser.add_filter(filter);
    if (++index == kOpenFileFilterIndex) chooser.set_filter(filter);
  }
  if (chooser.run() != Gtk::RESPONSE_ACCEPT) return;
  const std::string path = chooser.get_filename();
  chooser.hide();
  view_->Navigate(path);
  SisteLeggTil(path);
}

void frmBrowser::popUpFavourites() {
  if (!mnuFavoritter_ || !get_realized()) return;
  Gdk::Rectangle at(246, 37 + menuBar_.get_allocated_height(), 1, 1);
  mnuFavoritter_->popup_at_rect(get_window(), at, Gdk::GRAVITY_NORTH_WEST, Gdk::GRAVITY_NORTH_WEST,
                                nullptr);
}

void frmBrowser::popUpMouseMenu(GdkEvent* event) { mnuMouse_.popup_at_pointer(event); }

// ---------------------------------------------------------------- messages

void frmBrowser::showUnexpectedError() {
  VisMelding("Det oppstod en uventet feil i programmet.", "Feil", apps::kBrowser, 0, 0);
}

void frmBrowser::askCloseFromPage() {
  // A page may ask again while the question is open: one question at a time.
  if (askingClose_ || closed_) return;
  askingClose_ = true;
  const bool close = VisMelding("Nettsiden du bruker vil stenge vinduet. Vil du fortsette?",
                                "Steng vindu", apps::kBrowser, 2, 2) == 1;
  askingClose_ = false;
  if (close) closeWindow();
}

void frmBrowser::showNavigateError(const std::string& detail) {
  VisMelding(detail.empty() ? "Vindel klarte ikke å laste inn nettsiden! Sjekk at du er tilkoblet "
                              "internett og prøv igjen."
                            : detail,
             "Feil ved lasting av siden", apps::kBrowser, 0, 2);
}

// ---------------------------------------------------------------- recent addresses

namespace {
void reportRecentFailure(const RecentResult& result) {
  if (!result.ok()) MsgBox({result.message, kRecentTitle, MsgButtons::Ok, MsgIcon::None});
}
}  // namespace

void frmBrowser::fillAddressList() {
  settingAddress_ = true;
  // Filled while the box shows an empty stand-in: its drop-down menu looks
  // through all its items for every row added to the list it shows, which
  // made a long list take seconds.
  auto store = Glib::RefPtr<Gtk::ListStore>::cast_dynamic(cboAddress_.get_model());
  GtkListStore* standIn = gtk_list_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
  gtk_combo_box_set_model(GTK_COMBO_BOX(cboAddress_.gobj()), GTK_TREE_MODEL(standIn));
  g_object_unref(standIn);
  store->clear();
  for (const auto& item : recent_.items()) store->append()->set_value(0, Glib::ustring(item));
  cboAddress_.set_model(store);
  settingAddress_ = false;
}

void frmBrowser::SisteLes() {
  auto result = vindel::SisteLes(recentFilePath(), recent_);
  fillAddressList();
  reportRecentFailure(result);
}

void frmBrowser::SisteTomFil() {
  auto result = vindel::SisteTomFil(recentFilePath());
  reportRecentFailure(result);
  setAddressText(view_->LocationURL());
}

void frmBrowser::SisteSkriv() { reportRecentFailure(vindel::SisteSkriv(recentFilePath(), recent_)); }

void frmBrowser::SisteLeggTil(const std::string& address) {
  auto change = recent_.SisteLeggTil(address);
  if (!change.changed) return;
  const std::string text = addressText();
  settingAddress_ = true;
  if (change.removed) cboAddress_.remove_text(static_cast<int>(*change.removed));
  cboAddress_.prepend(recent_[0]);
  cboAddress_.get_entry()->set_text(text);
  settingAddress_ = false;
}

void frmBrowser::SisteSlett() {
  auto result = vindel::SisteSlett(recentFilePath(), recent_);
  fillAddressList();
  reportRecentFailure(result);
  setAddressText(view_->LocationURL());
}

// ---------------------------------------------------------------- address box

std::string frmBrowser::addressText() const { return cboAddress_.get_entry_text(); }

void frmBrowser::setAddressText(const std::string& text) {
  settingAddress_ = true;
  cboAddress_.get_entry()->set_text(text);
  settingAddress_ = false;
}

void frmBrowser::navigateFromAddressBox() {
  startLoadWatcher();
  view_->Navigate(addressText());
  view_->GrabFocus();
}

void frmBrowser::onAddressActivate() {
  navigateFromAddressBox();
  SisteLeggTil(addressText());
  view_->GrabFocus();
}

void frmBrowser::onAddressChanged() {
  // Typing fires "changed" too; only a choice from the list navigates.
  if (settingAddress_ || cboAddress_.get_active_row_number() < 0) return;
  navigateFromAddressBox();
}

void frmBrowser::onGoClicked() {
  startLoadWatcher();
  view_->Navigate(addressText());
  SisteLeggTil(addressText());
  view_->GrabFocus();
}

// ---------------------------------------------------------------- keys

bool frmBrowser::on_key_press_event(GdkEventKey* event) {
  const auto mods = event->state & gtk_accelerator_get_default_mod_mask();
  const bool alt = mods == GDK_MOD1_MASK;
  const bool ctrl = mods == GDK_CONTROL_MASK;
  switch (event->keyval) {
    case GDK_KEY_F5:
      if (!mods) return reload(true), true;
      break;
    case GDK_KEY_F12:
      if (!mods) return pageCommand(PageCommand::Inspect), true;
      break;
    case GDK_KEY_Left:
      if (alt) return goBack(true), true;
      break;
    case GDK_KEY_Right:
      if (alt) return goForward(true), true;
      break;
    case GDK_KEY_Escape:
      if (!mods && view_->Busy()) return stopFromToolbar(), true;
      break;
    case GDK_KEY_l:
    case GDK_KEY_L:
    case GDK_KEY_d:
    case GDK_KEY_D: {
      bool wanted = (event->keyval == GDK_KEY_l || event->keyval == GDK_KEY_L) ? ctrl : alt;
      if (!wanted) break;
      cboAddress_.get_entry()->grab_focus();
      cboAddress_.get_entry()->select_region(0, -1);
      return true;
    }
    default:
      break;
  }
  return Gtk::Window::on_key_press_event(event);
}

}  // namespace vindel
