#pragma once

#include <gtkmm/box.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/label.h>
#include <gtkmm/menu.h>
#include <gtkmm/menubar.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/separatormenuitem.h>
#include <gtkmm/window.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "web/WebViewPort.h"
#include "common/core/RecentList.h"
#include "common/core/Settings.h"
#include "favourites/core/FavouritesMenu.h"
#include "controls/SkinForm.h"
#include "dialogs/BrowserHost.h"

namespace vindel {

class BrowserChrome;
class frmSokPaSiden;

// The browser window: toolbar, address box, web view, status bar and menus.
// Creating one and calling Form_Load runs the opening sequence; closing it by
// any means runs the closing sequence.
class frmBrowser : public Gtk::Window, public BrowserHost {
 public:
  // Design size: 11970 x 5985 twips.
  static constexpr int kDesignWidth = 798;
  static constexpr int kDesignHeight = 399;

  explicit frmBrowser(std::unique_ptr<WebViewPort> view, Settings settings = Settings());
  ~frmBrowser() override;

  // The opening sequence. `servedPopUp` is true for a window that a page's
  // pop-up request opened: its engine loads the pop-up by itself, so the
  // window navigates nowhere.
  void Form_Load(bool servedPopUp = false);

  // Closes this window: the closing sequence, then the window goes.
  void closeWindow();

  // Runs a menu or toolbar command by its name ("mnuNyttVindu", "tool:0", ...).
  void runCommand(const std::string& name);
  bool hasCommand(const std::string& name) const { return commands_.count(name) > 0; }
  // Windows of other parts of the program hook their menu commands in here.
  void addCommand(const std::string& name, std::function<void()> command) override {
    commands_[name] = std::move(command);
  }

  WebViewPort& brwWebBrowser() { return *view_; }
  // Emitted when the window goes (closed or destroyed); owned windows follow.
  sigc::signal<void()>& signal_gone() override { return gone_; }

  // What the dialogs ask of the window.
  Gtk::Window& hostWindow() override { return *this; }
  WebViewPort& webView() override { return *view_; }
  std::string currentAddress() const override { return addressText(); }
  void clearRecentAddresses() override { SisteSlett(); }
  void showPopUpBlocking(bool blocking) override;
  void refreshFavouritesMenu() override { FyllFavorittMeny(); }
  // The settings store this window reads and writes.
  const Settings& settings() const { return settings_; }
  Gtk::ComboBoxText& cboAddress() { return cboAddress_; }
  Gtk::Label& lblStatusPop() { return lblStatusPop_; }
  Gtk::Label& lblStatus() { return lblStatus_; }
  Gtk::Label& lblUrl() { return lblUrl_; }
  std::string addressText() const;
  void setAddressText(const std::string& text);

  bool PopUpTillatt() const { return popUpTillatt_; }
  bool warningBarVisible() const;
  bool blockAgainVisible() const;
  bool isMinimised() const { return minimised_; }
  bool isMaximised() const { return maximised_; }
  bool loadWatcherRunning() const { return timTimer_.connected(); }
  frmSokPaSiden* findWindow() { return find_.get(); }
  // The toolbar's context menu, opened where the right button was released.
  void popUpMouseMenu(GdkEvent* event);

  // The favourites menu's user part, rebuilt from the favourites file.
  void FyllFavorittMeny();
  Gtk::Menu& mineFavoritter() { return *mnuFavoritter_; }

  // The recent-address list of the address box.
  const RecentList& recentList() const { return recent_; }
  void SisteLeggTil(const std::string& address);
  void SisteSlett();

 protected:
  bool on_delete_event(GdkEventAny* event) override;
  bool on_window_state_event(GdkEventWindowState* event) override;
  bool on_key_press_event(GdkEventKey* event) override;

 private:
  friend class BrowserChrome;

  // Construction.
  void buildLayout();
  void buildMenus();
  void registerCommands();
  void registerOtherCommands();
  void connectViewEvents();
  void applyResizeRule(int width, int height);
  // A menu item whose activation runs the named command (none when empty).
  Gtk::MenuItem& addMenuItem(Gtk::Menu& menu, const std::string& caption,
                             const std::string& command, const std::string& accel = "");
  void addSeparator(Gtk::Menu& menu);
  void buildFavouritesMenu(Gtk::Menu& menu);
  std::unique_ptr<Gtk::MenuItem> favouriteItem(const BrukerMenypunkt& punkt);

  // Menu decoration.
  void MenyBilde(int menuPosition, int itemPosition, const std::string& pictureFile);
  void menuPictures();
  void MenyBakgrunn();
  void showTipWhenPageIsUp();

  // Opening and closing.
  void restoreWindowSize();
  void restoreWindowState();
  void interpretCommandLine(bool servedPopUp);
  void saveWindowSize();
  void saveWindowState();
  void saveAddress();
  void showCommandLineHelp();
  void removeFavouritesFile();

  // Recent addresses.
  void SisteLes();
  void SisteTomFil();
  void SisteSkriv();
  void fillAddressList();

  // Messages.
  void showUnexpectedError();
  void askCloseFromPage();
  // The load-error message, or `detail` in its place when the view has more to say.
  void showNavigateError(const std::string& detail);

  // Commands.
  void startLoadWatcher();
  bool onLoadWatcherTick();
  void goBack(bool watch);
  void goForward(bool watch);
  void stopFromToolbar();
  void stopFromMenu();
  void reload(bool watch);
  void goHome(bool watch);
  void goSearchPage(bool watch);
  void newWindow();
  void openFile();
  void saveAs();
  void printPreview();
  void findOnPage();
  void popUpFavourites();
  void pageCommand(PageCommand command);
  void navigateFromAddressBox();
  void onAddressActivate();
  void onAddressChanged();
  void onGoClicked();

  // Pop-up blocker.
  void onNewWindow2(NewWindowRequest& request);
  void refusePopUp();
  void servePopUp(NewWindowRequest& request);
  void flashWarningBar();
  void allowPopUps();
  void blockPopUpsAgain();
  void closeWarningBar();

  // Web view events.
  void onStatusTextChange(const std::string& text);
  void onProgressChange(long progress, long progressMax);
  void onDownloadComplete();
  void onTitleChange(const std::string& title);
  void onWindowSetWidth(int width);
  void onWindowSetHeight(int height);
  void onWindowClosing(bool isChild, bool& cancel);
  void onNavigateError(const std::string& url, int status);
  void onCrashed();

  Settings settings_;
  std::unique_ptr<WebViewPort> view_;

  Gtk::Box vbox_{Gtk::ORIENTATION_VERTICAL};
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

  controls::SkinForm client_;
  std::unique_ptr<BrowserChrome> chrome_;
  Gtk::Label lblAddress_;
  Gtk::ComboBoxText cboAddress_{true};
  Gtk::Label lblUrl_;
  Gtk::Label lblStatus_;
  Gtk::Label lblStatusPop_;

  sigc::signal<void()> gone_;
  RecentList recent_;
  std::map<std::string, std::function<void()>> commands_;
  std::unique_ptr<frmSokPaSiden> find_;
  sigc::connection timTimer_;
  sigc::connection tmrFavoritter_;
  sigc::connection flash_;
  sigc::connection tipAfterPage_;
  sigc::connection tipCheck_;
  sigc::connection tipLatest_;
  int flashStep_ = 0;
  int askedWidth_ = 0;  // a page's width not yet taken by the window

  bool popUpBlocking_ = true;
  bool popUpTillatt_ = false;
  std::string nyttVinduAdresse_;
  bool minimised_ = false;
  bool maximised_ = false;
  bool closed_ = false;
  bool settingAddress_ = false;
  bool askingClose_ = false;
};

}  // namespace vindel
