/*
 * A progress window for one download that deletes itself when closed. The owner calls setProgress,
 * then setFinished or setFailed. The single button cancels while the download runs and closes the
 * window afterwards. Each way of closing ends in finish, which hides the window and deletes it on
 * the next idle pass.
 */
#include "web/frmDownload.h"

#include <glibmm/main.h>

#include "web/frmEgenskaper.h"

namespace vindel {

frmDownload::frmDownload(const std::string& fileName) {
  set_title("Nedlasting");
  set_default_size(380, -1);
  set_resizable(false);
  set_border_width(12);
  name_.set_text(fileName);
  name_.set_xalign(0);
  name_.set_ellipsize(Pango::ELLIPSIZE_MIDDLE);
  status_.set_xalign(0);
  status_.set_text("Laster ned...");
  box_.pack_start(name_, Gtk::PACK_SHRINK);
  box_.pack_start(bar_, Gtk::PACK_SHRINK);
  box_.pack_start(status_, Gtk::PACK_SHRINK);
  box_.pack_end(button_, Gtk::PACK_SHRINK);
  add(box_);
  button_.signal_clicked().connect([this] {
    // While running with a cancel handler, the button only cancels. The window stays open for
    // setFinished or setFailed to report the outcome.
    if (running_ && cancel_)
      cancel_();
    else
      finish();
  });
  show_all();
}

void frmDownload::setProgress(double fraction, unsigned long long bytes) {
  bar_.set_fraction(std::clamp(fraction, 0.0, 1.0));
  status_.set_text("Laster ned... " + frmEgenskaper::sizeText(static_cast<long long>(bytes)));
}

void frmDownload::setFinished(const std::string& path) {
  running_ = false;
  bar_.set_fraction(1.0);
  status_.set_text("Ferdig: " + path);
  // From here on running_ is false, so the button closes instead of cancelling.
  button_.set_label("_Lukk");
}

void frmDownload::setFailed(const std::string& reason) {
  running_ = false;
  status_.set_text("Nedlastingen mislyktes: " + reason);
  button_.set_label("_Lukk");
}

bool frmDownload::on_delete_event(GdkEventAny*) {
  if (running_ && cancel_) cancel_();
  finish();
  // Returning true stops GTK's default handling; finish disposes of the object instead.
  return true;
}

void frmDownload::finish() {
  hide();
  // Deleting from an idle callback lets the current handler return before the window and its
  // widgets go. No pointer to the window may be used after finish.
  Glib::signal_idle().connect_once([this] { delete this; });
}

}  // namespace vindel
