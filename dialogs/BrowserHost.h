#pragma once

#include <gtkmm/window.h>
#include <sigc++/signal.h>

#include <functional>
#include <string>

namespace vindel {

class WebViewPort;

// What the dialogs and the favourites editor need from a browser window. The
// browser window implements it; nothing below the browser knows the window
// itself.
class BrowserHost {
 public:
  BrowserHost();
  virtual ~BrowserHost();
  BrowserHost(const BrowserHost&) = delete;
  BrowserHost& operator=(const BrowserHost&) = delete;

  // The first browser window of the process that is still open: the one the
  // dialogs act on, as they always have.
  static BrowserHost* first();

  virtual Gtk::Window& hostWindow() = 0;
  virtual WebViewPort& webView() = 0;
  // The text of the address box.
  virtual std::string currentAddress() const = 0;
  virtual void clearRecentAddresses() = 0;
  // The status bar's note that pop-up blocking is off.
  virtual void showPopUpBlocking(bool blocking) = 0;
  virtual void refreshFavouritesMenu() = 0;
  // Menu and start-up commands of other parts of the program, by name.
  virtual void addCommand(const std::string& name, std::function<void()> command) = 0;
  // Emitted when the window goes; windows it owns follow it.
  virtual sigc::signal<void()>& signal_gone() = 0;
};

}  // namespace vindel
