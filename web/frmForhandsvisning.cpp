/*
 * Builds a preview window that shows a PDF file in a web view it owns, and frees itself once
 * closed.
 */
#include "web/frmForhandsvisning.h"

#include <glibmm/main.h>

namespace vindel {

frmForhandsvisning::frmForhandsvisning(std::unique_ptr<WebViewPort> view,
                                       const std::string& pdfPath)
    : view_(std::move(view)) {
  set_title("Forhåndsvisning");
  set_default_size(700, 800);
  set_skip_taskbar_hint(true);
  add(view_->widget());
  view_->widget().show();
  view_->Navigate(pdfPath);
}

bool frmForhandsvisning::on_delete_event(GdkEventAny*) {
  hide();
  // Deleting on idle lets this handler return before the object is freed; returning true stops
  // GTK's own destroy.
  Glib::signal_idle().connect_once([this] { delete this; });
  return true;
}

}  // namespace vindel
