// The "&Favoritter" menu of the browser window: the fixed sites, and the
// user's own favourites under "Mine favoritter", rebuilt from the file.
#include <glibmm/main.h>
#include <gtkmm/separatormenuitem.h>

#include "browser/frmBrowser.h"
#include "favourites/core/FavouritesFile.h"
#include "favourites/core/FavouritesMenu.h"

namespace vindel {

void frmBrowser::buildFavouritesMenu(Gtk::Menu& menu) {
  for (const auto& punkt : fasteMenypunkter()) {
    switch (punkt.slag) {
      case FastMenypunkt::Slag::Skillelinje:
        addSeparator(menu);
        break;
      case FastMenypunkt::Slag::Side: {
        auto& item = addMenuItem(menu, punkt.tekst, "");
        const std::string address = fastAdresse(punkt);
        // The address box is left alone until the view reports the new page.
        item.signal_activate().connect([this, address] { view_->Navigate(address); });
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
    tmrFavoritter_.disconnect();
    tmrFavoritter_ = Glib::signal_timeout().connect(
        [this] {
          runCommand("mnuFavoritterEdit");
          return false;
        },
        1);
  });
  addSeparator(*mnuFavoritter_);
  mnuFavoritter_->show_all();
}

void frmBrowser::FyllFavorittMeny() {
  for (auto& item : userFavouriteItems_) mnuFavoritter_->remove(*item);
  userFavouriteItems_.clear();
  for (const auto& punkt : planleggFavorittMeny(FavorittLes(favorittFilePath()))) {
    std::unique_ptr<Gtk::MenuItem> item;
    if (punkt.skillelinje) {
      item = std::make_unique<Gtk::SeparatorMenuItem>();
    } else {
      item = std::make_unique<Gtk::MenuItem>(punkt.etikett, true);
      const std::string address = punkt.adresse;
      item->signal_activate().connect([this, address] {
        setAddressText(address);
        navigateFromAddressBox();
      });
    }
    item->show();
    mnuFavoritter_->append(*item);
    userFavouriteItems_.push_back(std::move(item));
  }
}

}  // namespace vindel
