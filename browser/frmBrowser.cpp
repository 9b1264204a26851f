#include "browser/frmBrowser.h"

#include <glibmm/main.h>
#include <unistd.h>

#include "browser/BrowserChrome.h"
#include "browser/BrowserKeys.h"
#include "browser/core/CommandLine.h"
#include "browser/core/WindowRules.h"
#include "browser/frmSokPaSiden.h"
#include "common/modFelles.h"
#include "favourites/FavorittSlettFil.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"

namespace vindel {
namespace {

constexpr const char* kCaption = "Vindel 2007";

}  // namespace

frmBrowser::frmBrowser(std::unique_ptr<WebViewPort> view, Settings settings)
    : settings_(std::move(settings)),
      view_(std::move(view)),
      menus_(*this, {[this](const std::string& command) { runCommand(command); },
                     // The address box is left alone until the view reports the page.
                     [this](const std::string& address) { view_->Navigate(address); },
                     [this](const std::string& address) {
                       setAddressText(address);
                       navigateFromAddressBox(false);
                     }}),
      loadWatcher_({[this] { return view_->Busy(); }, [this] { chrome_->showProgress(true); },
                    [this] { finishWatchedLoad(); }}),
      tip_(
          [this] { return view_->Busy(); }, [this] { runCommand("start:dagenstips"); },
          [](std::function<void()> check) { Glib::signal_idle().connect_once(std::move(check)); }) {
  set_title(kCaption);
  set_default_size(kDesignWidth, kDesignHeight);
  set_position(Gtk::WIN_POS_NONE);
  set_wmclass("vindel", "Vindel");
  std::string icon = programPath("\\icons\\hicolor\\48x48\\apps\\vindel.png");
  if (access(icon.c_str(), R_OK) == 0) {
    try {
      set_icon_from_file(icon);
    } catch (const Glib::Error&) {
    }
  }
  registerCommands();
  registerOtherCommands();
  buildLayout();
  connectViewEvents();
}

frmBrowser::~frmBrowser() { gone_.emit(); }

// ---------------------------------------------------------------- layout

void frmBrowser::buildLayout() {
  add(vbox_);
  vbox_.pack_start(menus_.menuBar(), Gtk::PACK_SHRINK);
  vbox_.pack_start(client_, Gtk::PACK_EXPAND_WIDGET);
  client_.setBackColor(0xC7847C);

  lblAddress_.set_text_with_mnemonic(mnemonic("&Adresse:"));
  lblAddress_.set_mnemonic_widget(cboAddress_);
  // The entry takes the focus, so screen readers read its name.
  cboAddress_.get_accessible()->set_name("Adresse");
  if (auto* entry = cboAddress_.get_entry()) entry->get_accessible()->set_name("Adresse");
  lblAddress_.set_xalign(0);
  lblAddress_.override_color(Gdk::RGBA("white"));
  lblAddress_.override_font(Pango::FontDescription("Sans 8"));

  chrome_ = std::make_unique<BrowserChrome>(*this);
  chrome_->placeInto(client_);
  client_.place(lblAddress_, 5, 47, 205, 17);
  client_.place(cboAddress_, 53, 44, 253, 21);
  client_.place(view_->widget(), 0, 68, kDesignWidth - 1, 200);
  client_.place(permissionBar_.widget(), 0, 68, kDesignWidth - 1, PermissionBar::kHeight);
  permissionBar_.cmdTillat().signal_click().connect([this] { permissions_.decide(true); });
  permissionBar_.cmdAvsla().signal_click().connect([this] { permissions_.decide(false); });
  permissionBar_.signal_changed().connect(
      [this] { applyResizeRule(client_.get_allocated_width(), client_.get_allocated_height()); });
  client_.setResizeRule([this](int w, int h) { applyResizeRule(w, h); });

  cboAddress_.get_entry()->signal_activate().connect([this] { navigateFromAddressBox(true); });
  // A row chosen from the drop-down or the completion list is already on the list.
  addressBox_.signal_chosen().connect([this] { navigateFromAddressBox(false); });
  // Before the engine sees them: Ctrl+wheel zooms, buttons 8 and 9 go back
  // and forward.
  view_->widget().signal_scroll_event().connect(sigc::mem_fun(*this, &frmBrowser::onScroll), false);
  view_->widget().signal_button_press_event().connect(
      [this](GdkEventButton* event) {
        if (auto command = commandForButton(event->button)) {
          runCommand(*command);
          return true;
        }
        return false;
      },
      false);
  vbox_.show_all();
}

void frmBrowser::applyResizeRule(int width, int height) {
  if (pageFullScreen_) {
    client_.move(view_->widget(), 0, 0);
    client_.resize(view_->widget(), std::max(1, width), std::max(1, height));
    return;
  }
  const ClientLayout layout = layoutFor(width, height, chrome_->toolbarHeight());
  client_.resize(cboAddress_, layout.addressWidth, 21);
  // A question of a page's takes the top of the page's room while it is asked.
  const int bar = permissionBar_.widget().get_visible() ? PermissionBar::kHeight : 0;
  client_.resize(permissionBar_.widget(), layout.pageWidth, PermissionBar::kHeight);
  client_.move(view_->widget(), 0, 68 + bar);
  client_.resize(view_->widget(), layout.pageWidth, std::max(1, layout.pageHeight - bar));
  chrome_->layoutFor(width, height);
}

// ---------------------------------------------------------------- opening

void frmBrowser::Form_Load(FirstPage first) {
  const bool servedPopUp = first == FirstPage::PopUp;
  // Values the later steps use.
  popUpBlocking_ = settings_.popUpBlocking();
  nyttVinduAdresse_ = settings_.newWindowAddress();
  // The start page first, so the engine works while the window is set up.
  if (first == FirstPage::StartPage) view_->Navigate(settings_.startPage());
  // Size and state from the last closed window.
  restoreWindowPlacement();
  menus_.menuPictures();
  FyllFavorittMeny();
  // The recent-address list, taken from its file only by a window that is
  // going to be shown: the other starts would leave it empty for good.
  const auto kind = vindel::interpretCommandLine(felles().commandLine).kind;
  const bool noWindow = kind == StartKind::CalendarOnly || kind == StartKind::FavouritesOnly ||
                        kind == StartKind::CommandLineHelp || kind == StartKind::RemoveFavourites;
  if (!noWindow) SisteLes();
  // The command line; "k" and "f" end the sequence here, "?" and "r" the program.
  interpretCommandLine(servedPopUp || first == FirstPage::CommandLinePageRequested);
  if (noWindow) return;
  menus_.MenyBakgrunn();
  // This window starts with pop-ups blocked and the bar down.
  popUps_.reset(popUpBlocking_);
  felles().ResMappe = programPath("\\Res") + "/";
  chrome_->loadPictures(felles().ResMappe);
  permissionBar_.loadPicture(felles().ResMappe);
  // The tip of the day, unless it has been switched off.
  if (!settings_.tipsDisabled()) tip_.start();
}

void frmBrowser::showPopUpBlocking(bool blocking) {
  status_.showNote(blocking ? "" : PopUpBar::kBlockingOffNote);
}

void frmBrowser::restoreWindowPlacement() {
  const WindowPlacement placement = readPlacement(settings_);
  if (placement.width) {
    int currentWidth = 0, currentHeight = 0;
    get_size(currentWidth, currentHeight);
    resize(*placement.width, placement.height.value_or(currentHeight));
  }
  if (placement.maximised) maximize();
}

void frmBrowser::interpretCommandLine(bool pageAskedFor) {
  const StartCommand command = vindel::interpretCommandLine(felles().commandLine);
  if (!command.startmodus.empty()) felles().Startmodus = command.startmodus;
  switch (command.kind) {
    case StartKind::Normal:
      break;
    case StartKind::Address:
      if (!pageAskedFor) view_->Navigate(command.address);
      break;
    case StartKind::LastPage:
      if (!pageAskedFor) view_->Navigate(nyttVinduAdresse_);
      break;
    case StartKind::CalendarOnly:
      runCommand("start:kalender");
      break;
    case StartKind::FavouritesOnly:
      runCommand("start:favoritter");
      break;
    case StartKind::CommandLineHelp:
      showCommandLineHelp();
      break;
    case StartKind::RemoveFavourites:
      removeFavouritesFile();
      break;
  }
}

void frmBrowser::showCommandLineHelp() {
  hide();
  MsgBox({commandLineHelpText(), kCommandLineHelpTitle, MsgButtons::Ok, MsgIcon::Information});
  view_->Stop();
  endProgram(0);
}

void frmBrowser::removeFavouritesFile() {
  hide();
  FavorittSlettFil();
  endProgram(0);
}

// ---------------------------------------------------------------- closing

bool frmBrowser::on_delete_event(GdkEventAny*) {
  closeWindow();
  return true;
}

void frmBrowser::closeWindow() {
  if (closed_) return;
  closed_ = true;
  loadWatcher_.stop();
  tip_.cancel();
  popUps_.closeBar();
  view_->Stop();
  savePlacementAndAddress();
  SisteSkriv();
  hide();
  gone_.emit();
  // The last window ends the process; otherwise this window goes once the
  // handlers that led here have returned.
  VinduLukket();
  Glib::signal_idle().connect_once([this] { delete this; });
}

// What the next window, or "Nytt vindu", opens with.
void frmBrowser::savePlacementAndAddress() {
  int width = 0, height = 0;
  get_size(width, height);
  const StoreResult placement = savePlacement(settings_, {width, height, minimised_, maximised_});
  reportStoreFailure({placement, settings_.write(keys::kNyttVinduAdresse, view_->LocationURL())});
}

bool frmBrowser::on_window_state_event(GdkEventWindowState* event) {
  minimised_ = (event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
  maximised_ = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
  windowFullScreen_ = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  return Gtk::Window::on_window_state_event(event);
}

}  // namespace vindel
