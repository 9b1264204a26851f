#pragma once

// The splash, shown at start-up for two seconds and, from the tray menu, as
// the tool's About window until it is clicked.

#include <gdkmm/pixbuf.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include "controls/FormLayout.h"
#include "tray/core/SplashCore.h"

namespace vindel::tray {

class frmLoading : public Gtk::Window, private SplashCore::Host {
 public:
  explicit frmLoading(skin::Clock* clock = nullptr);

  // Shows the splash and starts its timer.
  void Form_Load(bool about);
  // "Om Lynkar Tools" while the splash is open.
  void showAbout() { core_.showAbout(); }

  bool about() const { return core_.about(); }
  std::string versionLabel() const { return Label1_.get_text(); }

  // The splash has closed; its owner may delete it once the handler that
  // closed it has returned.
  sigc::signal<void>& signal_closed() { return closed_; }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
  bool on_button_release_event(GdkEventButton* event) override;
  bool on_delete_event(GdkEventAny* event) override;

 private:
  StartupMessage startupMessage() override;
  void showStartupMessage(const std::string& text) override;
  void closeSplash() override;

  Glib::RefPtr<Gdk::Pixbuf> background_;
  FormLayout form_;
  Gtk::Image Image1_;
  Gtk::Label Label1_;
  SplashCore core_;
  sigc::signal<void> closed_;
};

}  // namespace vindel::tray
