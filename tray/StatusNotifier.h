#pragma once

// The tray icon on desktops that show StatusNotifierItems instead of an
// XEmbed notification area (KDE Plasma; GNOME with its AppIndicator
// extension): the item and its menu on the session bus. The desktop draws
// the menu itself from the entries given here and hands a chosen entry back
// by its name.

#include <giomm/cancellable.h>
#include <giomm/dbusconnection.h>
#include <giomm/dbusinterfacevtable.h>
#include <sigc++/trackable.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vindel::tray {

class StatusNotifier : public sigc::trackable {
 public:
  struct MenuEntry {
    std::string name;   // mnuSt ...
    std::string label;  // "_" before the access key; empty for a separator
  };
  struct Handlers {
    // An entry of the desktop's menu was chosen. Called from the bus
    // handler after its reply: a command that waits must not run in it.
    std::function<void(const std::string& name)> choose;
    // A click the desktop does not answer with the menu itself: opening the
    // tool's own menu at this point of the screen is up to the owner.
    std::function<void(int x, int y)> openMenu;
    // A watcher shows the item (true), or none does any more (false).
    std::function<void(bool shown)> shownChanged;
  };

  // Connects to the bus at the address and offers the item to every
  // watcher that appears there. Without a bus or a watcher it reports
  // shownChanged(false).
  StatusNotifier(const std::string& busAddress, std::vector<MenuEntry> menu, Handlers handlers);
  // Leaves the bus, and with it the watcher's list.
  ~StatusNotifier();
  StatusNotifier(const StatusNotifier&) = delete;
  StatusNotifier& operator=(const StatusNotifier&) = delete;

  bool shown() const { return shown_; }

 private:
  using Properties = std::map<std::string, Glib::VariantBase>;

  void on_connected(const Glib::RefPtr<Gio::AsyncResult>& result);
  void on_watcher_appeared(const Glib::RefPtr<Gio::DBus::Connection>& connection,
                           const Glib::ustring& name, const Glib::ustring& owner);
  void on_watcher_vanished(const Glib::RefPtr<Gio::DBus::Connection>& connection,
                           const Glib::ustring& name);
  void on_registered(const Glib::RefPtr<Gio::AsyncResult>& result);
  void setShown(bool shown);

  void exportObjects();
  void on_item_call(const Glib::ustring& method, const Glib::VariantContainerBase& parameters,
                    const Glib::RefPtr<Gio::DBus::MethodInvocation>& invocation);
  void on_menu_call(const Glib::ustring& method, const Glib::VariantContainerBase& parameters,
                    const Glib::RefPtr<Gio::DBus::MethodInvocation>& invocation);

  // The menu over the bus: entry ids are 1, 2 ... in order, 0 is the root.
  bool knownId(int id) const { return id >= 0 && id <= static_cast<int>(menu_.size()); }
  GVariant* layout(int id, int depth, const std::vector<std::string>& names) const;
  GVariant* entryProperties(int id, const std::vector<std::string>& names) const;
  // A click on an entry chooses it; the desktop's other events change nothing.
  void event(int id, const std::string& type);

  std::vector<MenuEntry> menu_;
  Handlers handlers_;
  Properties itemProperties_;
  Properties menuProperties_;
  Glib::RefPtr<Gio::Cancellable> cancel_;
  Glib::RefPtr<Gio::DBus::Connection> connection_;
  std::vector<std::unique_ptr<Gio::DBus::InterfaceVTable>> vtables_;
  std::vector<guint> registrations_;
  guint watch_ = 0;
  bool shown_ = false;
};

}  // namespace vindel::tray
