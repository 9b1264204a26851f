/*
 * Runs the never-shown owner window of the tray tool. It builds the menu from the TrayMenu table,
 * puts a Gtk::StatusIcon in the notification area, and turns menu items into commands that start
 * the browser, open the editor or splash, or ask to exit. The splash and the editor are held in
 * unique_ptrs while open. Their closed signals move them to a list that an idle handler clears, so
 * no window is deleted inside its own handler.
 */
#include "tray/frmTrayMenu.h"

#include <glibmm/main.h>
#include <glibmm/markup.h>
#include <gtkmm/icontheme.h>
#include <gtkmm/label.h>
#include <gtkmm/separatormenuitem.h>

#include <iostream>

#include "favourites/core/FavouritesMenu.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"
#include "tray/frmLoading.h"
#include "tray/frmStartUpMSG.h"
#include "tray/modSystemTray.h"

namespace vindel::tray {
namespace {

// How long a notification area may take to take the icon in.
constexpr int kTrayHostWaitMs = 3000;

Glib::RefPtr<Gdk::Pixbuf> trayPicture() {
  try {
    return Gdk::Pixbuf::create_from_file(programPath("\\Res\\lynkar.png"));
  } catch (const Glib::Error&) {
    return {};
  }
}

}  // namespace

frmTrayMenu::frmTrayMenu(skin::Clock* clock) : clock_(clock), trayCheck_(clock) {
  set_title("Usynlig form");
  set_resizable(false);
  set_deletable(false);
  set_skip_taskbar_hint(true);
  set_skip_pager_hint(true);
  set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  set_default_size(160, 26);
  if (auto picture = trayPicture()) set_icon(picture);
  buildMenu();
}

frmTrayMenu::~frmTrayMenu() {
  // The idle reaper is disconnected first, since its lambda captures this and must not run once
  // the object is gone.
  reaper_.disconnect();
  Form_Unload();
}

void frmTrayMenu::retire(std::unique_ptr<Gtk::Window> window) {
  closed_.push_back(std::move(window));
  // One idle handler clears every window retired before it runs; returning false removes it, so
  // the next retire connects a new one.
  if (!reaper_.connected())
    reaper_ = Glib::signal_idle().connect([this] {
      closed_.clear();
      return false;
    });
}

void frmTrayMenu::buildMenu() {
  for (const TrayMenuItem& item : trayMenu()) {
    if (item.command == TrayCommand::None) {
      mnuFil_.append(*Gtk::make_managed<Gtk::SeparatorMenuItem>());
      continue;
    }
    const std::string label = mnemonicEtikett(item.caption);
    auto* menuItem = Gtk::make_managed<Gtk::MenuItem>(label, true);
    if (item.isDefault) {
      // The default item's label is redrawn in bold markup with its mnemonic kept, and escaping
      // stops the caption itself being read as markup.
      if (auto* text = dynamic_cast<Gtk::Label*>(menuItem->get_child()))
        text->set_markup_with_mnemonic("<b>" + Glib::Markup::escape_text(label) + "</b>");
    }
    const TrayCommand command = item.command;
    menuItem->signal_activate().connect([this, command] { runCommand(command); });
    mnuFil_.append(*menuItem);
    items_[item.name] = menuItem;
  }
  mnuFil_.show_all();
}

void frmTrayMenu::Form_Load() {
  // The icon by name from the program folder's icons, which the notification
  // area draws at its own size and scale; the picture where they are missing.
  auto theme = Gtk::IconTheme::get_default();
  // A function-local static adds the icon folder to the default theme only once, however often
  // Form_Load runs.
  static const bool searched = (theme->append_search_path(programPath("\\icons")), true);
  (void)searched;
  // The named icon is used when the theme has it, or when there is no window icon to fall back on.
  if (theme->has_icon("lynkar") || !get_icon())
    trayIcon_ = Gtk::StatusIcon::create("lynkar");
  else
    trayIcon_ = Gtk::StatusIcon::create(get_icon());
  trayIcon_->set_title(kAppTitle);
  trayIcon_->set_tooltip_text(kTrayTip);
  trayIcon_->signal_button_release_event().connect(
      sigc::mem_fun(*this, &frmTrayMenu::on_trayIcon_button_release));
  // When the wait is over, an icon that is still not embedded is reported on standard error, and
  // the tool keeps running without it.
  trayCheck_.start(kTrayHostWaitMs, false, [this] { checkTrayHost(); });
  showSplash(false);
}

void frmTrayMenu::Form_Unload() {
  trayCheck_.stop();
  mnuFil_.popdown();
  if (trayIcon_) {
    trayIcon_->set_visible(false);
    trayIcon_.reset();
  }
  if (frmLoading_) frmLoading_->hide();
  if (frmStartUpMSG_) frmStartUpMSG_->hide();
}

void frmTrayMenu::checkTrayHost() {
  if (trayIcon_ && !trayIcon_->is_embedded()) std::cerr << kNoTrayHost << std::endl;
}

bool frmTrayMenu::on_trayIcon_button_release(GdkEventButton* event) {
  // Other buttons return false so the event goes on to other handlers.
  if (event->button != 1 && event->button != 3) return false;
  openMenu(event);
  return true;
}

void frmTrayMenu::openMenu(GdkEventButton* event) {
  // Without a notification area the menu opens where the pointer is.
  if (trayIcon_ && trayIcon_->is_embedded())
    trayIcon_->popup_menu_at_position(mnuFil_, event->button, event->time);
  else
    mnuFil_.popup_at_pointer(reinterpret_cast<GdkEvent*>(event));
}

Gtk::MenuItem* frmTrayMenu::menuItem(const std::string& item) {
  auto it = items_.find(item);
  return it == items_.end() ? nullptr : it->second;
}

void frmTrayMenu::choose(const std::string& item) {
  // Activation runs the same handler as a click, so choose and the menu share one path; an unknown
  // name does nothing.
  if (auto* menuItem = this->menuItem(item)) menuItem->activate();
}

void frmTrayMenu::runCommand(TrayCommand command) {
  switch (command) {
    case TrayCommand::StartBrowser:
    case TrayCommand::StartLastPage:
    case TrayCommand::EditFavourites:
    case TrayCommand::Calendar:
    case TrayCommand::VisitMaker:
      StartVindel(command);
      break;
    case TrayCommand::EditStartupMessage:
      showEditor();
      break;
    case TrayCommand::About:
      showSplash(true);
      break;
    case TrayCommand::Exit:
      askExit();
      break;
    case TrayCommand::CloseMenu:
    case TrayCommand::None:
      break;
  }
}

void frmTrayMenu::showSplash(bool about) {
  if (frmLoading_) {
    // Already up: About keeps it until it is clicked.
    if (about) frmLoading_->showAbout();
    frmLoading_->present();
    return;
  }
  frmLoading_ = std::make_unique<frmLoading>(clock_);
  // The handler moves the splash out of frmLoading_ into retire, so the next request builds a new
  // splash while the old window lives until the idle handler runs.
  frmLoading_->signal_closed().connect([this] { retire(std::move(frmLoading_)); });
  frmLoading_->Form_Load(about);
}

void frmTrayMenu::showEditor() {
  if (frmStartUpMSG_) {
    frmStartUpMSG_->present();
    return;
  }
  // The editor reads the settings afresh each time it is opened, so it shows what was last saved.
  frmStartUpMSG_ = std::make_unique<frmStartUpMSG>(traySettings(), clock_);
  frmStartUpMSG_->signal_closed().connect([this] { retire(std::move(frmStartUpMSG_)); });
  frmStartUpMSG_->Form_Load();
}

void frmTrayMenu::askExit() {
  const MsgResult answer =
      MsgBox({kExitQuestion, kAppTitle, MsgButtons::YesNo, MsgIcon::Question, MsgResult::No});
  // Any answer other than Yes leaves the tool running.
  if (answer != MsgResult::Yes) return;
  // The icon and windows are taken away before the program ends; the destructor calls Form_Unload
  // again, which only stops and hides what is already gone.
  Form_Unload();
  EndProgram();
}

}  // namespace vindel::tray
