// The browser window's commands: menus, toolbar, address box and keys.
#include <gdk/gdkkeysyms.h>
#include <glibmm/main.h>
#include <gtkmm/entry.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/liststore.h>

#include "browser/BrowserChrome.h"
#include "browser/BrowserKeys.h"
#include "browser/core/FileFilters.h"
#include "browser/core/WindowRules.h"
#include "browser/core/Zoom.h"
#include "browser/frmBrowser.h"
#include "browser/frmSokPaSiden.h"
#include "common/core/Settings.h"
#include "common/modFelles.h"
#include "dialogs/DialogCommands.h"
#include "dialogs/HtmlHelp.h"
#include "dialogs/frmMelding.h"
#include "favourites/FavouritesCommands.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"

namespace vindel {

namespace {

// A message box appears only when the recent-address operation failed; success is silent.
void reportRecentFailure(const RecentResult& result) {
  if (!result.ok()) MsgBox({result.text(), kRecentTitle, MsgButtons::Ok, MsgIcon::None});
}

}  // namespace

void frmBrowser::registerCommands() {
  // Assigning replaces any entries already in commands_. A true argument makes the action start
  // the load watcher, as the toolbar and keys do; the menu items pass false.
  commands_ = {
      // Toolbar: every click first starts the load watcher.
      {"tool:0", [this] { goBack(true); }},
      {"tool:1", [this] { goForward(true); }},
      {"tool:2", [this] { stopFromToolbar(); }},
      {"tool:3", [this] { reload(true); }},
      {"tool:4", [this] { goHome(true); }},
      {"tool:5", [this] { goSearchPage(true); }},
      {"cmdgå", [this] { navigateFromAddressBox(true); }},
      {"tool:7", [this] { blockPopUpsAgain(); }},
      {"wvbTillatPopUp", [this] { allowPopUps(); }},
      {"wvbClosePopUp", [this] { popUps_.closeBar(); }},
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
         // The page takes focus first, so the print command acts on it and not on the address box.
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
         // The favourites button is a toolbar click too, so it starts the watcher like the others
         // even though it only opens a menu.
         loadWatcher_.start();
         menus_.popUpFavourites();
       }},
      // "&Endre"
      {"mnuKopier", [this] { pageCommand(PageCommand::Copy); }},
      {"mnuLimInn", [this] { pageCommand(PageCommand::Paste); }},
      {"mnuMerkAlt", [this] { pageCommand(PageCommand::SelectAll); }},
      // Keys without a menu item.
      {"key:oppdater", [this] { reload(true); }},
      {"key:tilbake", [this] { goBack(true); }},
      {"key:fremover", [this] { goForward(true); }},
      {"key:adresse", [this] { focusAddressBox(); }},
      {"key:fullskjerm", [this] { toggleFullScreen(); }},
      {"key:inspiser", [this] { pageCommand(PageCommand::Inspect); }},
      {"zoom:inn", [this] { zoomTo(zoomIn(view_->zoom())); }},
      {"zoom:ut", [this] { zoomTo(zoomOut(view_->zoom())); }},
      {"zoom:normal", [this] { zoomTo(1.0); }},
      {"sok:neste", [this] { findAgain(false); }},
      {"sok:forrige", [this] { findAgain(true); }},
  };
}

// Commands whose windows live in the favourites and dialogs folders.

void frmBrowser::registerOtherCommands() {
  registerFavouritesCommands(*this);
  registerPageDialogCommands(*this);
  registerInfoDialogCommands(*this);
}

// Names with no entry are ignored, so a control wired to a name never registered does nothing.
void frmBrowser::runCommand(const std::string& name) {
  auto it = commands_.find(name);
  if (it != commands_.end()) it->second();
}

// ---------------------------------------------------------------- load watcher

void frmBrowser::finishWatchedLoad() {
  // The progress bar is hidden and reset to 0 of 100, so the next load starts from empty.
  setAddressText(view_->LocationURL());
  chrome_->showProgress(false);
  chrome_->setProgress(0, 100);
}

// ---------------------------------------------------------------- navigation

void frmBrowser::goBack(bool watch) {
  if (watch) loadWatcher_.start();
  view_->GoBack();
}

void frmBrowser::goForward(bool watch) {
  if (watch) loadWatcher_.start();
  view_->GoForward();
}

void frmBrowser::stopFromToolbar() {
  // The watcher stops before the view so it does not go on after the load has been halted.
  loadWatcher_.stop();
  view_->Stop();
  setAddressText(view_->LocationURL());
  chrome_->showProgress(false);
  status_.clearPercentage();
}

void frmBrowser::stopFromMenu() {
  loadWatcher_.stop();
  view_->Stop();
  // Unlike the toolbar's stop, the menu's stop resets the title and leaves the progress bar as it
  // is.
  set_title("Vindel Nettleser - " + view_->LocationName());
  setAddressText(view_->LocationURL());
  status_.clearPercentage();
}

void frmBrowser::reload(bool watch) {
  if (watch) loadWatcher_.start();
  view_->Refresh();
}

void frmBrowser::goHome(bool watch) {
  if (watch) loadWatcher_.start();
  view_->Navigate(settings_.startPage());
}

void frmBrowser::goSearchPage(bool watch) {
  if (watch) loadWatcher_.start();
  view_->Navigate(settings_.searchPage());
}

void frmBrowser::newWindow() {
  int width = 0, height = 0;
  get_size(width, height);
  // Size and minimised or maximised state are stored first, then the recent list and current
  // address. The new program is started with "/s" whether or not any of these succeeded.
  const StoreResult placement = savePlacement(settings_, {width, height, minimised_, maximised_});
  reportRecentFailure(addressBox_.append());
  // Only the first failed result is shown; reportStoreFailure returns after one message.
  reportStoreFailure({placement, settings_.write(keys::kNyttVinduAdresse, view_->LocationURL())});
  startProgram({programFolder() + "/vindel", "/s"});
}

void frmBrowser::pageCommand(PageCommand command) {
  // ExecWB returning false is shown only as the general error, without its detail.
  if (!view_->ExecWB(command)) showUnexpectedError();
}

void frmBrowser::saveAs() {
  // With no page loaded there is nothing to save, so the user is told instead of running SaveAs.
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

// F3 and Ctrl+G: the next match of the last search, or the find window when
// nothing has been searched for yet.
void frmBrowser::findAgain(bool backwards) {
  // The find window is made lazily; with no window yet or an empty search text, the key opens it
  // instead of searching.
  if (!find_ || find_->entry().get_text().empty()) {
    findOnPage();
    return;
  }
  backwards ? find_->findPrevious() : find_->findNext();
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
      // Each pattern is added as given, in lower case and in upper case, so a pattern such as
      // "*.Htm" also matches ".htm" and ".HTM" files.
      filter->add_pattern(Glib::ustring(pattern).lowercase());
      filter->add_pattern(Glib::ustring(pattern).uppercase());
    }
    chooser.add_filter(filter);
    // index is raised before the comparison, so the count starts at 1: a kOpenFileFilterIndex of 1
    // selects the first filter.
    if (++index == kOpenFileFilterIndex) chooser.set_filter(filter);
  }
  if (chooser.run() != Gtk::RESPONSE_ACCEPT) return;
  const std::string path = chooser.get_filename();
  // The dialog is hidden before the page loads, so it does not stay on screen during navigation.
  chooser.hide();
  view_->Navigate(path);
  // A file that was opened goes to the top of the recent list like a typed address.
  SisteLeggTil(path);
}

// ---------------------------------------------------------------- messages

void frmBrowser::reportStoreFailure(std::initializer_list<StoreResult> results) {
  for (const StoreResult& result : results) {
    if (result.ok()) continue;
    VisMelding(result.message(), "Feil", apps::kBrowser, 0, 0);
    return;
  }
}

void frmBrowser::showUnexpectedError() {
  VisMelding("Det oppstod en uventet feil i programmet.", "Feil", apps::kBrowser, 0, 0);
}

void frmBrowser::askCloseFromPage() {
  // A page may ask again while the question is open: one question at a time.
  // Once the user has said no, the page's further requests are refused
  // without asking until another page is shown; a page asking in a loop
  // would otherwise never let the user go on.
  if (askingClose_ || closed_ || closeRefusedFor_) return;
  // The flag is set only for the time the modal question is open, which is what makes
  // askCloseFromPage return early while a page repeats the request.
  askingClose_ = true;
  const bool close = VisMelding("Nettsiden du bruker vil stenge vinduet. Vil du fortsette?",
                                "Steng vindu", apps::kBrowser, 2, 2) == 1;
  askingClose_ = false;
  if (close)
    closeWindow();
  else
    closeRefusedFor_ = pageWithoutFragment(view_->LocationURL());
}

void frmBrowser::askStopPageDialogs(bool& stop) {
  // The answer goes back through the reference; a result of 1 means the page's dialogs are
  // stopped.
  stop = VisMelding(
             "Denne nettsiden viser den ene dialogboksen etter den andre. Vil du hindre "
             "siden i å vise flere dialogbokser?",
             "Dialogbokser fra nettsiden", apps::kBrowser, 1, 1) == 1;
}

void frmBrowser::showNavigateError(const std::string& detail) {
  // An empty detail from the view is replaced by a general message asking the user to check the
  // connection.
  VisMelding(detail.empty() ? "Vindel klarte ikke å laste inn nettsiden! Sjekk at du er tilkoblet "
                              "internett og prøv igjen."
                            : detail,
             "Feil ved lasting av siden", apps::kBrowser, 0, 2);
}

// ---------------------------------------------------------------- recent addresses

void frmBrowser::SisteLes() {
  reportRecentFailure(addressBox_.take());
  // The entry is set back to the page's address after the recent list has been taken and the
  // drop-down refilled.
  setAddressText(view_->LocationURL());
}

void frmBrowser::SisteSkriv() { reportRecentFailure(addressBox_.giveBack()); }

void frmBrowser::SisteLeggTil(const std::string& address) { addressBox_.add(address); }

void frmBrowser::SisteSlett() {
  reportRecentFailure(addressBox_.clear());
  setAddressText(view_->LocationURL());
}

// ---------------------------------------------------------------- address box

std::string frmBrowser::addressText() const { return addressBox_.text(); }

void frmBrowser::setAddressText(const std::string& text) { addressBox_.setText(text); }

// Enter in the address box and "Gå" go the same way; a choice from the list
// or a favourite is already on the list.
void frmBrowser::navigateFromAddressBox(bool remember) {
  // The watcher starts before navigation so the progress of this load is followed from its start.
  loadWatcher_.start();
  const std::string address = addressText();
  view_->Navigate(address);
  if (remember) SisteLeggTil(address);
  // Focus moves to the page, so keys typed next go to it and not into the address.
  view_->GrabFocus();
}

// ---------------------------------------------------------------- keys

bool frmBrowser::on_key_press_event(GdkEventKey* event) {
  // Key presses with no command, or that runKey declines, go to GTK's default handling, which
  // includes the focused widget.
  if (auto command = commandForKey(*event); command && runKey(*command)) return true;
  return Gtk::Window::on_key_press_event(event);
}

// Escape is only taken when it has something to do.
bool frmBrowser::runKey(const std::string& command) {
  if (command == "key:escape") {
    // Leaving a page's full screen comes first; only then may Escape stop a load.
    if (pageFullScreen_) {
      view_->leaveFullScreen();
      return true;
    }
    // Escape is passed on when no page is loading, so other widgets still receive it.
    if (!view_->Busy()) return false;
    stopFromToolbar();
    return true;
  }
  runCommand(command);
  return true;
}

bool frmBrowser::on_button_press_event(GdkEventButton* event) {
  // A mouse button mapped to a command is used up here; other buttons go to the default handler.
  if (auto command = commandForButton(event->button)) {
    runCommand(*command);
    return true;
  }
  return Gtk::Window::on_button_press_event(event);
}

void frmBrowser::focusAddressBox() {
  cboAddress_.get_entry()->grab_focus();
  // Selecting the whole text means the next keys typed replace the address.
  cboAddress_.get_entry()->select_region(0, -1);
}

// ---------------------------------------------------------------- zoom and full screen

void frmBrowser::zoomTo(double level) {
  // The kTextZoom setting, false when unset, is passed as the second argument; the level is then
  // remembered for this address, so applySiteZoom brings it back.
  view_->setZoom(level, settings_.truth(keys::kTextZoom, false));
  status_.showZoom(zoomText(level));
  ZoomMemory(settings_).remember(view_->LocationURL(), level);
}

// Each site comes back at the zoom it was last shown at.
void frmBrowser::applySiteZoom(const std::string& uri) {
  const double level = ZoomMemory(settings_).levelFor(uri);
  view_->setZoom(level, settings_.truth(keys::kTextZoom, false));
  status_.showZoom(zoomText(level));
}

bool frmBrowser::onScroll(GdkEventScroll* event) {
  // The modifiers are masked to the default accelerator set and must be exactly Ctrl; Ctrl+Shift
  // or a plain scroll returns false and scrolls the page.
  if ((event->state & gtk_accelerator_get_default_mod_mask()) != GDK_CONTROL_MASK) return false;
  double dx = 0, dy = 0;
  if (event->direction == GDK_SCROLL_UP)
    dy = -1;
  else if (event->direction == GDK_SCROLL_DOWN)
    dy = 1;
  else if (event->direction == GDK_SCROLL_SMOOTH)
    gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(event), &dx, &dy);
  // A negative dy, scrolling up, zooms in. A smooth scroll that is only horizontal leaves dy at 0,
  // zooms nothing and is still used up by the return of true.
  if (dy < 0)
    zoomTo(zoomIn(view_->zoom()));
  else if (dy > 0)
    zoomTo(zoomOut(view_->zoom()));
  return true;
}

void frmBrowser::toggleFullScreen() {
  // windowFullScreen_ decides the direction, so the key switches the window's own full screen on
  // or off.
  if (windowFullScreen_)
    unfullscreen();
  else
    fullscreen();
}

// A page filling the screen (a video, a game) has the whole window: menu,
// toolbar, address row and status bar go until it leaves.
void frmBrowser::onFullScreenRequest(bool enter) {
  pageFullScreen_ = enter;
  menus_.menuBar().set_visible(!enter);
  chrome_->showBars(!enter);
  lblAddress_.set_visible(!enter);
  cboAddress_.set_visible(!enter);
  if (enter)
    fullscreen();
  else
    unfullscreen();
  // The layout rule is run again with the client's current size, because the bars shown or hidden
  // above change the room the page has.
  applyResizeRule(client_.get_allocated_width(), client_.get_allocated_height());
}

}  // namespace vindel
