// The browser window's menus: the menu bar from its table, the toolbar's
// context menu, and the favourites menus.
#include "browser/BrowserMenus.h"

#include <gtkmm/accelgroup.h>
#include <gtkmm/accellabel.h>
#include <gtkmm/separatormenuitem.h>

namespace vindel {

// "&Fil" -> "_Fil": the access-key marks of a caption as GTK mnemonics.
std::string mnemonic(const std::string& caption) {
  // Example: "&&A_&b" becomes "&A___b". A lone "&" at the end becomes a trailing "_".
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    char c = caption[i];
    if (c == '&') {
      // A doubled "&" is a literal ampersand and marks nothing.
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      } else {
        out += '_';
      }
    } else if (c == '_') {
      // A doubled underscore is shown literally by GTK, so an underscore in the caption never
      // becomes a mnemonic.
      out += "__";
    } else {
      out += c;
    }
  }
  return out;
}

BrowserMenus::BrowserMenus(Gtk::Window& window, Actions actions)
    : window_(window), actions_(std::move(actions)) {
  // The menus exist as soon as the object does, so mnuFavoritter_ is set before any other member
  // function runs.
  buildMenuBar();
}

BrowserMenus::~BrowserMenus() = default;

void BrowserMenus::popUpFavourites() {
  // Does nothing before the favourites menu exists, or before the window has the GdkWindow that
  // the popup is placed on.
  if (!mnuFavoritter_ || !window_.get_realized()) return;
  // The point sits lower by the menu bar's height, so it follows the bar's actual height.
  Gdk::Rectangle at(246, 37 + menuBar_.get_allocated_height(), 1, 1);
  mnuFavoritter_->popup_at_rect(window_.get_window(), at, Gdk::GRAVITY_NORTH_WEST,
                                Gdk::GRAVITY_NORTH_WEST, nullptr);
}

void BrowserMenus::popUpMouseMenu(GdkEvent* event) { mnuMouse_.popup_at_pointer(event); }

Gtk::MenuItem& BrowserMenus::addMenuItem(Gtk::Menu& menu, const std::string& caption,
                                         const std::string& command, const std::string& accel) {
  auto item = std::make_unique<Gtk::MenuItem>(mnemonic(caption), true);
  if (!accel.empty()) {
    guint key = 0;
    Gdk::ModifierType mods{};
    Gtk::AccelGroup::parse(accel, key, mods);
    // This only shows the shortcut text beside the caption. buildMenuBar adds the working
    // accelerator.
    if (auto* label = dynamic_cast<Gtk::AccelLabel*>(item->get_child()))
      label->set_accel(key, mods);
  }
  // An empty command connects no handler, so callers such as the favourites menu connect their
  // own. The command is captured by value.
  if (!command.empty()) item->signal_activate().connect([this, command] { actions_.run(command); });
  menu.append(*item);
  auto& ref = *item;
  // ownedItems_ keeps the item alive, so the returned reference lasts as long as this object.
  ownedItems_.push_back(std::move(item));
  return ref;
}

void BrowserMenus::addSeparator(Gtk::Menu& menu) {
  auto sep = std::make_unique<Gtk::SeparatorMenuItem>();
  menu.append(*sep);
  ownedItems_.push_back(std::move(sep));
}

void BrowserMenus::buildMenuBar() {
  struct Item {
    const char* caption;  // nullptr: a separator
    const char* command;
    const char* accel;
  };
  struct Menu {
    const char* caption;
    std::vector<Item> items;
  };
  // A row with a null caption is a separator. "&Favoritter" has no rows here; its items come from
  // buildFavouritesMenu.
  const std::vector<Menu> menus = {
      {"&Fil",
       {{"Nytt vindu", "mnuNyttVindu", "<Control>n"},
        {"Åpne...", "mnuApne", "<Control>o"},
        {"Lagre side som...", "mnuLagreSom", "<Control>s"},
        {nullptr, "", ""},
        {"&Forrige", "mnuForrige", ""},
        {"&Neste", "mnuNeste", ""},
        {"&Stopp", "mnuStopp", ""},
        {"&Oppdater", "mnuOppdater", "<Control>r"},
        {"&Hjem", "mnuHjem", "<Alt>Home"},
        {"S&øk på internett", "mnuSok", ""},
        {nullptr, "", ""},
        {"&Utskriftsinnstillinger...", "mnuUtskriftsinnstillinger", ""},
        {"Fo&rhåndsvisning...", "mnuForhandsvisning", "<Control><Shift>p"},
        {"Skriv &Ut...", "mnuSkrivUt", "<Control>p"},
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
  // One group is attached to the window, so the shortcuts work while every menu is closed.
  window_.add_accel_group(accelGroup);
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
      // Only rows with a non-empty accelerator string get a working shortcut.
      if (*item.accel) {
        guint key = 0;
        Gdk::ModifierType mods{};
        Gtk::AccelGroup::parse(item.accel, key, mods);
        mi.add_accelerator("activate", accelGroup, key, mods, Gtk::ACCEL_VISIBLE);
      }
    }
    // mnuFavoritter_ must exist before buildFavouritesMenu, which hangs it as a submenu and adds
    // its edit item.
    if (std::string(m.caption) == "&Favoritter") {
      mnuFavoritter_ = new Gtk::Menu();
      // Ownership passes to ownedItems_, and the raw pointer is only a view of it.
      ownedItems_.emplace_back(mnuFavoritter_);
      buildFavouritesMenu(*sub);
    }
    top->set_submenu(*sub);
    menuBar_.append(*top);
    // Submenus are kept in menus_ and top items in ownedItems_, so both outlive the bar's use of
    // them.
    menus_.push_back(std::move(sub));
    ownedItems_.push_back(std::move(top));
  }
  // The context menu has this single item and no shortcut.
  addMenuItem(mnuMouse_, "&Hva er dette?", "mnuHvaErDette");
  mnuMouse_.show_all();
}

}  // namespace vindel
