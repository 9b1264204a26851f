#pragma once

// The tool's owner window: never shown, it holds the icon in the
// notification area and the menu "Hurtig" that the icon opens. Where a
// StatusNotifierWatcher runs on the session bus the icon is a
// StatusNotifierItem with the same menu; elsewhere it is a Gtk::StatusIcon.

#include <gtkmm/menu.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/statusicon.h>
#include <gtkmm/window.h>

#include <map>
#include <memory>

#include "controls/core/Clock.h"
#include "tray/StatusNotifier.h"
#include "tray/core/TrayMenu.h"

namespace vindel::tray {

class frmLoading;
class frmStartUpMSG;

class frmTrayMenu : public Gtk::Window {
 public:
  // The clock times the splash and the look for a notification area.
  explicit frmTrayMenu(skin::Clock* clock = nullptr);
  ~frmTrayMenu() override;

  // Puts the icon in the notification area and shows the splash.
  void Form_Load();
  // Takes the icon away and closes the tool's windows.
  void Form_Unload();

  // Chooses a menu item by its name (mnuSt, mnuOm ...), as a click on it does.
  void choose(const std::string& item);
  Gtk::MenuItem* menuItem(const std::string& item);

  Gtk::Menu& mnuFil() { return mnuFil_; }
  // The icon of the XEmbed notification area; empty while the item stands
  // in for it.
  const Glib::RefPtr<Gtk::StatusIcon>& trayIcon() const { return trayIcon_; }
  frmLoading* splash() { return frmLoading_.get(); }
  frmStartUpMSG* editor() { return frmStartUpMSG_.get(); }

  // The icon was clicked: the left and the right button open the menu when
  // released.
  bool on_trayIcon_button_release(GdkEventButton* event);

 private:
  void buildMenu();
  void runCommand(TrayCommand command);
  void openMenu(GdkEventButton* event);
  void openMenuAt(int x, int y);
  void showStatusIcon();
  void hideStatusIcon();
  void on_notifier_shown(bool shown);
  void showSplash(bool about);
  void showEditor();
  void askExit();
  void checkTrayHost();
  void retire(std::unique_ptr<Gtk::Window> window);

  skin::Clock* clock_;
  skin::Timer trayCheck_;
  Glib::RefPtr<Gtk::StatusIcon> trayIcon_;
  std::unique_ptr<StatusNotifier> notifier_;
  Gtk::Menu mnuFil_;
  std::map<std::string, Gtk::MenuItem*> items_;
  // The same menu as the StatusNotifierItem hands it to the desktop.
  std::vector<StatusNotifier::MenuEntry> busMenu_;
  std::unique_ptr<frmLoading> frmLoading_;
  std::unique_ptr<frmStartUpMSG> frmStartUpMSG_;
  // Closed windows wait here until the handler that closed them is over.
  std::vector<std::unique_ptr<Gtk::Window>> closed_;
  sigc::connection reaper_;
};

}  // namespace vindel::tray
