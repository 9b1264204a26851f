#pragma once

#include <gtkmm/window.h>

#include <memory>
#include <string>

#include "web/WebViewPort.h"

namespace vindel {

// Shows the print-out of a page (a PDF file) before it is printed.
class frmForhandsvisning : public Gtk::Window {
 public:
  frmForhandsvisning(std::unique_ptr<WebViewPort> view, const std::string& pdfPath);

 protected:
  bool on_delete_event(GdkEventAny*) override;

 private:
  std::unique_ptr<WebViewPort> view_;
};

}  // namespace vindel
