#pragma once

#include <gtkmm/label.h>

#include <string>

namespace vindel {

class BrowserChrome;

// The texts of the browser window's status bar: the link under the pointer
// or the load state, the load percentage, and the pop-up note.
class StatusBar {
 public:
  StatusBar();

  Gtk::Label& lblUrl() { return lblUrl_; }
  Gtk::Label& lblStatus() { return lblStatus_; }
  Gtk::Label& lblStatusPop() { return lblStatusPop_; }

  void showText(const std::string& text);
  // The view's ProgressChange, shown on the label and the chrome's bar.
  void showProgress(long progress, long progressMax, BrowserChrome& chrome);
  // After a load the percentage gives way to the zoom level ("150 %"), which
  // shows while it is not 100 %.
  void clearPercentage() { lblStatus_.set_text(zoom_); }
  void showZoom(const std::string& text);
  // Link and load texts too long for their place are shortened in the middle;
  // the whole text is the label's tooltip.
  // The pop-up note; empty hides it.
  void showNote(const std::string& text);

 private:
  Gtk::Label lblUrl_;
  Gtk::Label lblStatus_;
  Gtk::Label lblStatusPop_;
  std::string zoom_;
};

}  // namespace vindel
