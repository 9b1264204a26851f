#include "dialogs/frmHjelp.h"

#include <gtkmm/windowgroup.h>

#include "dialogs/BrowserHost.h"
#include "web/WebKitView.h"

namespace vindel {

frmHjelp& frmHjelp::instance() {
  static frmHjelp* window = new frmHjelp();  // lives as long as the process
  return *window;
}

frmHjelp::frmHjelp() {
  set_title("Hjelp til Vindel Internett");
  set_default_size(640, 520);
  set_type_hint(Gdk::WINDOW_TYPE_HINT_NORMAL);
  // A modal window takes the input of every window in its group; in a group
  // of its own the help stays usable beside the modal window that opened it.
  Gtk::WindowGroup::create()->add_window(*this);
  // Sharing the browser's web process makes the help come up at once.
  if (auto* browser = BrowserHost::first())
    view_ = browser->webView().createRelatedView();
  else
    view_ = std::make_unique<WebKitView>();
  add(view_->widget());
  view_->widget().show();
  signal_delete_event().connect([this](GdkEventAny*) {
    hide();
    return true;
  });
}

void frmHjelp::showTopic(const std::string& uri, Gtk::Window* owner) {
  if (owner && owner != this) set_transient_for(*owner);
  view_->Navigate(uri);
  show();
  present();
}

}  // namespace vindel
