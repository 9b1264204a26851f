#pragma once

#include <gtkmm/menu.h>
#include <gtkmm/menubar.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/window.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/core/Clock.h"
#include "favourites/core/FavouritesMenu.h"

namespace vindel {

// "&Fil" -> "_Fil": the access-key marks of a caption as GTK mnemonics.
std::string mnemonic(const std::string& caption);

// The browser window's menu bar, its favourites menu and the toolbar's
// context menu, with their pictures and background.
class BrowserMenus {
 public:
  struct Actions {
    std::function<void(const std::string& command)> run;
    // A fixed site of the favourites menu: straight to the page.
    std::function<void(const std::string& address)> openSite;
    // One of the user's favourites: through the address box.
    std::function<void(const std::string& address)> openFavourite;
  };

  BrowserMenus(Gtk::Window& window, Actions actions);
  ~BrowserMenus();

  Gtk::MenuBar& menuBar() { return menuBar_; }
  Gtk::Menu& mineFavoritter() { return *mnuFavoritter_; }

  // The favourites menu's user part, rebuilt from the favourites file.
  void FyllFavorittMeny();
  void menuPictures();
  void MenyBakgrunn();
  // "Mine favoritter" under the toolbar's favourites button.
  void popUpFavourites();
  // The toolbar's context menu, opened where the right button was released.
  void popUpMouseMenu(GdkEvent* event);

 private:
  Gtk::MenuItem& addMenuItem(Gtk::Menu& menu, const std::string& caption,
                             const std::string& command, const std::string& accel = "");
  void addSeparator(Gtk::Menu& menu);
  void buildMenuBar();
  void buildFavouritesMenu(Gtk::Menu& menu);
  std::unique_ptr<Gtk::MenuItem> favouriteItem(const BrukerMenypunkt& punkt);
  void MenyBilde(int menuPosition, int itemPosition, const std::string& pictureFile);

  Gtk::Window& window_;
  Actions actions_;
  Gtk::MenuBar menuBar_;
  std::vector<std::unique_ptr<Gtk::Menu>> menus_;
  std::vector<std::unique_ptr<Gtk::Widget>> ownedItems_;
  Gtk::Menu mnuMouse_;
  Gtk::Menu* mnuFavoritter_ = nullptr;  // "Mine favoritter"
  Gtk::MenuItem* mnuFavoritterEdit_ = nullptr;
  std::vector<std::unique_ptr<Gtk::Widget>> userFavouriteItems_;
  // A sub-menu of a long favourites list; its menu and items belong to GTK.
  struct FavouriteGroup {
    std::vector<BrukerMenypunkt> entries;
    Gtk::Menu* menu = nullptr;
    bool built = false;
  };
  std::vector<std::shared_ptr<FavouriteGroup>> favouriteGroups_;
  skin::Timer tmrFavoritter_;
};

}  // namespace vindel
