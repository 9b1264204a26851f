#include "browser/frmBrowser.h"

#include <glibmm/main.h>
#include <gtkmm/accelgroup.h>
#include <gtkmm/accellabel.h>
#include <unistd.h>

#include <cstdio>

#include "browser/BrowserChrome.h"
#include "browser/frmSokPaSiden.h"
#include "browser/core/CommandLine.h"
#include "common/core/Twips.h"
#include "common/modFelles.h"
#include "favourites/FavorittSlettFil.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"

namespace vindel {
namespace {

constexpr const char* kCaption = "Vindel 2007";

// "&Fil" -> "_Fil": the access-key marks of a caption as GTK mnemonics.
std::string mnemonic(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    char c = caption[i];
    if (c == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      } else {
        out += '_';
      }
    } else if (c == '_') {
      out += "__";
    } else {
      out += c;
    }
  }
  return out;
}

// Whole pixels from a stored twips value, or nothing when it makes no window.
std::optional<int> storedPixels(std::optional<double> twips) {
  if (!twips) return std::nullopt;
  double pixels = *twips / kTwipsPerPixel;
  if (!(pixels >= 1 && pixels <= 32767)) return std::nullopt;
  return twipsToPixels(*twips);
}

}  // namespace

frmBrowser::frmBrowser(std::unique_ptr<WebViewPort> view, Settings settings)
    : settings_(std::move(settings)), view_(std::move(view)) {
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
  buildMenus();
  buildLayout();
  connectViewEvents();
}

frmBrowser::~frmBrowser() {
  gone_.emit();
  timTimer_.disconnect();
  tmrFavoritter_.disconnect();
  flash_.disconnect();
  tipAfterPage_.disconnect();
  tipCheck_.disconnect();
  tipLatest_.disconnect();
}

// ---------------------------------------------------------------- layout

void frmBrowser::buildLayout() {
  add(vbox_);
  vbox_.pack_start(menuBar_, Gtk::PACK_SHRINK);
  vbox_.pack_start(client_, Gtk::PACK_EXPAND_WIDGET);
  client_.setBackColor(0xC7847C);

  lblAddress_.set_text_with_mnemonic(mnemonic("&Adresse:"));
  lblAddress_.set_mnemonic_widget(cboAddress_);
  lblAddress_.set_xalign(0);
  lblAddress_.override_color(Gdk::RGBA("white"));
  for (auto* label : {&lblUrl_, &lblStatus_, &lblStatusPop_}) {
    label->set_xalign(0);
    label->override_color(Gdk::RGBA("white"));
    label->set_ellipsize(Pango::ELLIPSIZE_END);
  }
  lblUrl_.set_use_underline(false);
  lblUrl_.override_font(Pango::FontDescription("Sans 8"));
  lblAddress_.override_font(Pango::FontDescription("Sans 8"));
  auto bold = Pango::FontDescription("Sans Bold 8");
  lblStatus_.override_font(bold);
  lblStatusPop_.override_font(bold);
  lblStatusPop_.set_no_show_all(true);
  lblStatusPop_.hide();

  chrome_ = std::make_unique<BrowserChrome>(*this);
  chrome_->placeInto(client_);
  client_.place(lblAddress_, 5, 47, 205, 17);
  client_.place(cboAddress_, 53, 44, 253, 21);
  client_.place(view_->widget(), 0, 68, kDesignWidth - 1, 200);
  client_.setResizeRule([this](int w, int h) { applyResizeRule(w, h); });

  cboAddress_.get_entry()->signal_activate().connect([this] { onAddressActivate(); });
  addressBox_.signal_chosen().connect([this] { onAddressChanged(); });
  vbox_.show_all();
}

// Each line is guarded by itself: one failing placement leaves the others.
void frmBrowser::applyResizeRule(int width, int height) {
  client_.resize(cboAddress_, std::max(1, width - 100), 21);
  int webHeight = height - (0 + chrome_->toolbarHeight()) - 46;
  client_.resize(view_->widget(), std::max(1, width - 1), std::max(1, webHeight));
  chrome_->layoutFor(width, height);
}

// ---------------------------------------------------------------- menus

Gtk::MenuItem& frmBrowser::addMenuItem(Gtk::Menu& menu, const std::string& caption,
                                       const std::string& command, const std::string& accel) {
  auto item = std::make_unique<Gtk::MenuItem>(mnemonic(caption), true);
  if (!accel.empty()) {
    guint key = 0;
    Gdk::ModifierType mods{};
    Gtk::AccelGroup::parse(accel, key, mods);
    if (auto* label = dynamic_cast<Gtk::AccelLabel*>(item->get_child())) label->set_accel(key, mods);
  }
  if (!command.empty()) item->signal_activate().connect([this, command] { runCommand(command); });
  menu.append(*item);
  auto& ref = *item;
  ownedItems_.push_back(std::move(item));
  return ref;
}

void frmBrowser::addSeparator(Gtk::Menu& menu) {
  auto sep = std::make_unique<Gtk::SeparatorMenuItem>();
  menu.append(*sep);
  ownedItems_.push_back(std::move(sep));
}

void frmBrowser::buildMenus() {
  struct Item {
    const char* caption;  // nullptr: a separator
    const char* command;
    const char* accel;
  };
  struct Menu {
    const char* caption;
    std::vector<Item> items;
  };
  const std::vector<Menu> menus = {
      {"&Fil",
       {{"Nytt vindu", "mnuNyttVindu", ""},
        {"Åpne...", "mnuApne", "<Control>o"},
        {"Lagre side som...", "mnuLagreSom", ""},
        {nullptr, "", ""},
        {"&Forrige", "mnuForrige", ""},
        {"&Neste", "mnuNeste", ""},
        {"&Stopp", "mnuStopp", ""},
        {"&Oppdater", "mnuOppdater", ""},
        {"&Hjem", "mnuHjem", ""},
        {"S&øk på internett", "mnuSok", ""},
        {nullptr, "", ""},
        {"&Utskriftsinnstillinger...", "mnuUtskriftsinnstillinger", ""},
        {"Fo&rhåndsvisning...", "mnuForhandsvisning", ""},
        {"Skriv &Ut...", "mnuSkrivUt", ""},
        {nullptr, "", ""},
        {"&Avslutt Vindel", "mnuAvslutt", "<Control>F4"}}},
      {"&Endre",
       {{"&Kopier", "mnuKopier", ""},
        {"&Lim Inn", "mnuLimInn", ""},
        {nullptr, "", ""},
        {"&Merk alt", "mnuMerkAlt", ""},
        {nullptr, "", ""},
        {"Søk på siden", "mnuSokPaSiden", "<Control>f"},
        {nullptr, "", ""},
        {"Egenskaper for side", "mnuEgenskaper", ""}}},
      {"&Verktøy",
       {{"&Endre startside", "mnuEndreStartside", ""},
        {"E&ndre søkeside", "mnuEndreSokeside", ""},
        {"&Kalender og klokke", "mnuKalender", ""},
        {nullptr, "", ""},
        {"&Innstillinger", "mnuInnstillinger", ""}}},
      {"&Favoritter", {}},
      {"&Hjelp",
       {{"Hjelp til &Vindel", "mnuHjelp", "F1"},
        {"&Dagens tips...", "mnuDagensTips", ""},
        {"&Om...", "mnuOm", ""}}},
  };
  auto accelGroup = Gtk::AccelGroup::create();
  add_accel_group(accelGroup);
  for (const auto& m : menus) {
    auto top = std::make_unique<Gtk::MenuItem>(mnemonic(m.caption), true);
    auto sub = std::make_unique<Gtk::Menu>();
    sub->set_accel_group(accelGroup);
    for (const auto& item : m.items) {
      if (!item.caption) {
        addSeparator(*sub);
        continue;
      }
      auto& mi = addMenuItem(*sub, item.caption, item.command, item.accel);
      if (*item.accel) {
        guint key = 0;
        Gdk::ModifierType mods{};
        Gtk::AccelGroup::parse(item.accel, key, mods);
        mi.add_accelerator("activate", accelGroup, key, mods, Gtk::ACCEL_VISIBLE);
      }
    }
    if (std::string(m.caption) == "&Favoritter") {
      mnuFavoritter_ = new Gtk::Menu();
      ownedItems_.emplace_back(mnuFavoritter_);
      buildFavouritesMenu(*sub);
    }
    top->set_submenu(*sub);
    menuBar_.append(*top);
    menus_.push_back(std::move(sub));
    ownedItems_.push_back(std::move(top));
  }
  addMenuItem(mnuMouse_, "&Hva er dette?", "mnuHvaErDette");
  mnuMouse_.show_all();
}

// ---------------------------------------------------------------- opening

void frmBrowser::Form_Load(bool servedPopUp) {
  // 1-2: values kept for later steps.
  popUpBlocking_ = settings_.popUpBlocking();
  nyttVinduAdresse_ = settings_.newWindowAddress();
  // 3: the menu background picture lives with the menu decoration.
  // 4: the start page (a pop-up window's engine loads the pop-up instead).
  if (!servedPopUp) view_->Navigate(settings_.startPage());
  // 5-6: size and state from the last closed window.
  restoreWindowSize();
  restoreWindowState();
  // 7-8: menu pictures, the favourites menu.
  menuPictures();
  FyllFavorittMeny();
  // 9: "MouseMenu" is never on the menu bar; it is the toolbar's context menu.
  // 10: the recent-address list, taken from its file only by a window that
  // is going to be shown: the other starts would leave it empty for good.
  const auto kind = vindel::interpretCommandLine(felles().commandLine).kind;
  const bool noWindow = kind == StartKind::CalendarOnly || kind == StartKind::FavouritesOnly ||
                        kind == StartKind::CommandLineHelp || kind == StartKind::RemoveFavourites;
  if (!noWindow) SisteLes();
  // 11: the command line; "k" and "f" end the sequence here, "?" and "r" the program.
  interpretCommandLine(servedPopUp);
  if (noWindow) return;
  // 12: menu backgrounds.
  MenyBakgrunn();
  // 13: pop-up state of this window.
  chrome_->showWarningBar(false);
  popUpTillatt_ = false;
  if (!popUpBlocking_) showPopUpBlocking(false);
  // 14: toolbar pictures.
  felles().ResMappe = programPath("\\Res") + "/";
  chrome_->loadPictures(felles().ResMappe);
  // 15: tip of the day, unless it has been switched off.
  if (!settings_.tipsDisabled()) showTipWhenPageIsUp();
}

void frmBrowser::showPopUpBlocking(bool blocking) {
  if (blocking) {
    lblStatusPop_.hide();
    return;
  }
  lblStatusPop_.set_text("PopUp-blokkering er slått av!");
  lblStatusPop_.show();
}

// The tip comes up over the loaded start page. Its own page shares the start
// page's engine process, so opening it at once would slow the start page
// down; a page that takes long to load does not hold the tip back for good.
void frmBrowser::showTipWhenPageIsUp() {
  constexpr unsigned kLatestMs = 2000;
  auto open = [this] {
    tipAfterPage_.disconnect();
    tipCheck_.disconnect();
    tipLatest_.disconnect();
    runCommand("start:dagenstips");
  };
  // Looked at after the window's own handling of the finished load. A load
  // that ended because the command line's address replaced it leaves the
  // view busy: the tip waits for that page too.
  tipAfterPage_ = view_->DownloadComplete.connect([this, open] {
    tipCheck_.disconnect();
    tipCheck_ = Glib::signal_idle().connect([this, open] {
      if (!view_->Busy()) open();
      return false;
    });
  });
  tipLatest_ = Glib::signal_timeout().connect(sigc::bind_return(open, false), kLatestMs);
}

void frmBrowser::restoreWindowSize() {
  auto width = storedPixels(settings_.number(keys::kWidth));
  if (!width) return;
  auto height = storedPixels(settings_.number(keys::kHeight));
  int currentWidth = 0, currentHeight = 0;
  get_size(currentWidth, currentHeight);
  resize(*width, height.value_or(currentHeight));
}

void frmBrowser::restoreWindowState() {
  if (settings_.windowState() == 2) maximize();
}

void frmBrowser::interpretCommandLine(bool servedPopUp) {
  const StartCommand command = vindel::interpretCommandLine(felles().commandLine);
  if (!command.startmodus.empty()) felles().Startmodus = command.startmodus;
  switch (command.kind) {
    case StartKind::Normal:
      break;
    case StartKind::Address:
      if (!servedPopUp) view_->Navigate(command.address);
      break;
    case StartKind::LastPage:
      if (!servedPopUp) view_->Navigate(nyttVinduAdresse_);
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
  timTimer_.disconnect();
  flash_.disconnect();
  view_->Stop();
  const StoreResult size = saveWindowSize();
  const StoreResult address = saveAddress();
  reportStoreFailure({size, address, minimised_ ? StoreResult{} : saveWindowState()});
  SisteSkriv();
  hide();
  gone_.emit();
  // The last window ends the process; otherwise this window goes once the
  // handlers that led here have returned.
  VinduLukket();
  Glib::signal_idle().connect_once([this] { delete this; });
}

StoreResult frmBrowser::saveWindowSize() {
  int width = 0, height = 0;
  get_size(width, height);
  const StoreResult stored = settings_.write(keys::kWidth, singleText(pixelsToTwips(width)));
  const StoreResult storedHeight =
      settings_.write(keys::kHeight, singleText(pixelsToTwips(height)));
  return stored ? storedHeight : stored;
}

StoreResult frmBrowser::saveWindowState() {
  return settings_.write(keys::kMaximized, maximised_ ? "2" : "0");
}

StoreResult frmBrowser::saveAddress() {
  return settings_.write(keys::kNyttVinduAdresse, view_->LocationURL());
}

bool frmBrowser::on_window_state_event(GdkEventWindowState* event) {
  minimised_ = (event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
  maximised_ = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
  return Gtk::Window::on_window_state_event(event);
}

}  // namespace vindel
