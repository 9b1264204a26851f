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

  void showText(const std::string& text) { lblUrl_.set_text(text); }
  // The view's ProgressChange, shown on the label and the chrome's bar.
  void showProgress(long progress, long progressMax, BrowserChrome& chrome);
  void clearPercentage() { lblStatus_.set_text(""); }
  // The pop-up note; empty hides it.
  void showNote(const std::string& text);

 private:
  Gtk::Label lblUrl_;
  Gtk::Label lblStatus_;
  Gtk::Label lblStatusPop_;
};

}  // namespace vindel
