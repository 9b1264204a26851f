#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/progressbar.h>
#include <gtkmm/window.h>

#include <functional>
#include <string>

namespace vindel {

// Shows one download: its file, its progress, and how it ended.
class frmDownload : public Gtk::Window {
 public:
  explicit frmDownload(const std::string& fileName);

  void setProgress(double fraction, unsigned long long bytes);
  void setFinished(const std::string& path);
  void setFailed(const std::string& reason);
  // Closes the window (it goes by itself once closed).
  void dismiss() { finish(); }
  // Runs when the user stops a running download.
  void onCancel(std::function<void()> cancel) { cancel_ = std::move(cancel); }

 protected:
  bool on_delete_event(GdkEventAny*) override;

 private:
  void finish();

  Gtk::Box box_{Gtk::ORIENTATION_VERTICAL, 8};
  Gtk::Label name_;
  Gtk::ProgressBar bar_;
  Gtk::Label status_;
  Gtk::Button button_{"_Avbryt", true};
  std::function<void()> cancel_;
  bool running_ = true;
};

}  // namespace vindel
