// The "&Favoritter" menu of the browser window: the fixed sites, and the
// user's own favourites under "Mine favoritter", rebuilt from the file.
#include <glibmm/main.h>
#include <gtkmm/separatormenuitem.h>

#include "browser/BrowserMenus.h"
#include "favourites/core/FavouritesFile.h"
#include "favourites/core/FavouritesMenu.h"

namespace vindel {

void BrowserMenus::buildFavouritesMenu(Gtk::Menu& menu) {
  for (const auto& punkt : fasteMenypunkter()) {
    switch (punkt.slag) {
      case FastMenypunkt::Slag::Skillelinje:
        addSeparator(menu);
        break;
      case FastMenypunkt::Slag::Side: {
        auto& item = addMenuItem(menu, punkt.tekst, "");
        const std::string address = fastAdresse(punkt);
        // The address box is left alone until the view reports the new page.
        item.signal_activate().connect([this, address] { actions_.openSite(address); });
        break;
      }
      case FastMenypunkt::Slag::Undermeny: {
        auto& item = addMenuItem(menu, punkt.tekst, "");
        item.set_submenu(*mnuFavoritter_);
        break;
      }
    }
  }
  mnuFavoritterEdit_ = &addMenuItem(*mnuFavoritter_, kLagEndreFavoritter, "");
  mnuFavoritterEdit_->signal_activate().connect([this] {
    // The editor opens once the menu has closed.
    tmrFavoritter_.start(1, false, [this] { actions_.run("mnuFavoritterEdit"); });
  });
  addSeparator(*mnuFavoritter_);
  mnuFavoritter_->show_all();
}

namespace {

// A menu longer than this is no use on a screen (and slow to open): longer
// lists are split into sub-menus of this many items, built when first shown.
constexpr std::size_t kItemsPerMenu = 500;

}  // namespace

std::unique_ptr<Gtk::MenuItem> BrowserMenus::favouriteItem(const BrukerMenypunkt& punkt) {
  std::unique_ptr<Gtk::MenuItem> item;
  if (punkt.skillelinje) {
    item = std::make_unique<Gtk::SeparatorMenuItem>();
  } else {
    item = std::make_unique<Gtk::MenuItem>(punkt.etikett, true);
    const std::string address = punkt.adresse;
    item->signal_activate().connect([this, address] { actions_.openFavourite(address); });
  }
  item->show();
  return item;
}

void BrowserMenus::FyllFavorittMeny() {
  for (auto& item : userFavouriteItems_) mnuFavoritter_->remove(*item);
  userFavouriteItems_.clear();
  favouriteGroups_.clear();
  auto plan = planleggFavorittMeny(FavorittLes(favorittFilePath()));
  if (plan.size() <= kItemsPerMenu) {
    for (const auto& punkt : plan) {
      auto item = favouriteItem(punkt);
      mnuFavoritter_->append(*item);
      userFavouriteItems_.push_back(std::move(item));
    }
    return;
  }
  for (std::size_t first = 0; first < plan.size(); first += kItemsPerMenu) {
    const std::size_t last = std::min(plan.size(), first + kItemsPerMenu);
    auto group = std::make_shared<FavouriteGroup>();
    group->entries.assign(plan.begin() + first, plan.begin() + last);
    auto item = std::make_unique<Gtk::MenuItem>(
        bokstaveligEtikett("Favoritter " + std::to_string(first + 1) + "–" + std::to_string(last)));
    group->menu = Gtk::manage(new Gtk::Menu());
    group->menu->get_style_context()->add_class("vindel-meny");
    item->set_submenu(*group->menu);
    // Built the first time the pointer or the keyboard reaches the group.
    item->signal_select().connect([this, group] {
      if (group->built) return;
      group->built = true;
      for (const auto& punkt : group->entries)
        group->menu->append(*Gtk::manage(favouriteItem(punkt).release()));
    });
    item->show();
    mnuFavoritter_->append(*item);
    userFavouriteItems_.push_back(std::move(item));
    favouriteGroups_.push_back(std::move(group));
  }
}

}  // namespace vindel
