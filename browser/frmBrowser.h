#pragma once

#include <gtkmm/box.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "browser/AddressBox.h"
#include "browser/BrowserMenus.h"
#include "browser/PermissionBar.h"
#include "browser/StatusBar.h"
#include "browser/core/LoadWatcher.h"
#include "browser/core/PopUpBar.h"
#include "common/core/RecentList.h"
#include "common/core/Settings.h"
#include "controls/SkinForm.h"
#include "dialogs/BrowserHost.h"
#include "web/WebViewPort.h"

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

  // How the window's first page comes: the start page, which it asks for
  // itself; already asked for (the program starts the engine on it before it
  // builds the window, so that the engine's processes start meanwhile); the
  // command line's page already asked for in its place, in the same way; or
  // loaded by the engine itself, for a window a page's pop-up opened.
  enum class FirstPage { StartPage, StartPageRequested, CommandLinePageRequested, PopUp };

  // The opening sequence.
  void Form_Load(FirstPage first = FirstPage::StartPage);
  void Form_Load(bool servedPopUp) {
    Form_Load(servedPopUp ? FirstPage::PopUp : FirstPage::StartPage);
  }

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
  Gtk::Label& lblStatusPop() { return status_.lblStatusPop(); }
  Gtk::Label& lblStatus() { return status_.lblStatus(); }
  Gtk::Label& lblUrl() { return status_.lblUrl(); }
  std::string addressText() const;
  void setAddressText(const std::string& text);

  bool PopUpTillatt() const { return popUps_.allowed(); }
  bool warningBarVisible() const;
  bool blockAgainVisible() const;
  bool isMinimised() const { return minimised_; }
  bool isMaximised() const { return maximised_; }
  bool isPageFullScreen() const { return pageFullScreen_; }
  PermissionBar& permissionBar() { return permissionBar_; }
  bool loadWatcherRunning() const { return loadWatcher_.running(); }
  frmSokPaSiden* findWindow() { return find_.get(); }
  // The toolbar's context menu, opened where the right button was released.
  void popUpMouseMenu(GdkEvent* event) { menus_.popUpMouseMenu(event); }

  // The favourites menu's user part, rebuilt from the favourites file.
  void FyllFavorittMeny() { menus_.FyllFavorittMeny(); }
  Gtk::Menu& mineFavoritter() { return menus_.mineFavoritter(); }

  // The recent-address list of the address box.
  const RecentList& recentList() const { return addressBox_.list(); }
  AddressBox& addressBox() { return addressBox_; }
  void SisteLeggTil(const std::string& address);
  void SisteSlett();

 protected:
  bool on_delete_event(GdkEventAny* event) override;
  bool on_window_state_event(GdkEventWindowState* event) override;
  bool on_key_press_event(GdkEventKey* event) override;
  bool on_button_press_event(GdkEventButton* event) override;

 private:
  // The pop-up blocker's face: the chrome's bar, the status note, the chime.
  class PopUpDisplay : public PopUpBar::Display {
   public:
    explicit PopUpDisplay(frmBrowser& window) : window_(window) {}
    void showWarningBar(bool visible) override;
    void showBlockAgain(bool visible) override;
    void showNote(const std::string& text) override;
    void chime() override;

   private:
    frmBrowser& window_;
  };

  // Construction.
  void buildLayout();
  void registerCommands();
  void registerOtherCommands();
  void connectViewEvents();
  void applyResizeRule(int width, int height);

  // Opening and closing.
  void restoreWindowPlacement();
  void interpretCommandLine(bool pageAskedFor);
  // Size, state and address for the next window; a failure is said once.
  void savePlacementAndAddress();
  void showCommandLineHelp();
  void removeFavouritesFile();

  // Recent addresses.
  void SisteLes();
  void SisteSkriv();

  // Messages.
  void reportStoreFailure(std::initializer_list<StoreResult> results);
  void showUnexpectedError();
  void askCloseFromPage();
  void askStopPageDialogs(bool& stop);
  // The load-error message, or `detail` in its place when the view has more to say.
  void showNavigateError(const std::string& detail);

  // Commands.
  bool runKey(const std::string& command);
  void focusAddressBox();
  void toggleFullScreen();
  void onFullScreenRequest(bool enter);
  void zoomTo(double level);
  void applySiteZoom(const std::string& uri);
  bool onScroll(GdkEventScroll* event);
  void onPermissionRequested(PermissionRequest& request);
  void onLocationChange(const std::string& uri);
  void findAgain(bool backwards);
  void finishWatchedLoad();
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
  void pageCommand(PageCommand command);
  void navigateFromAddressBox(bool remember);

  // Pop-up blocker.
  void onNewWindow2(NewWindowRequest& request);
  void servePopUp(NewWindowRequest& request);
  void allowPopUps();
  void blockPopUpsAgain();

  // Web view events.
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
  BrowserMenus menus_;
  controls::SkinForm client_;
  std::unique_ptr<BrowserChrome> chrome_;
  Gtk::Label lblAddress_;
  AddressBox addressBox_;
  Gtk::ComboBoxText& cboAddress_ = addressBox_.combo();
  StatusBar status_;

  sigc::signal<void()> gone_;
  std::map<std::string, std::function<void()>> commands_;
  std::unique_ptr<frmSokPaSiden> find_;
  LoadWatcher loadWatcher_;
  PopUpDisplay popUpDisplay_{*this};
  PopUpBar popUps_{popUpDisplay_};
  PermissionBar permissionBar_;
  PermissionAsker permissions_{permissionBar_, SitePermissions(settings_)};
  std::string currentPage_;  // without its fragment: moving within it is no new page
  TipSchedule tip_;
  int askedWidth_ = 0;  // a page's width not yet taken by the window

  bool popUpBlocking_ = true;
  std::string nyttVinduAdresse_;
  bool minimised_ = false;
  bool maximised_ = false;
  bool closed_ = false;
  bool askingClose_ = false;
  // The page whose request to close the window the user refused.
  std::optional<std::string> closeRefusedFor_;
  bool windowFullScreen_ = false;
  bool pageFullScreen_ = false;
};

}  // namespace vindel
