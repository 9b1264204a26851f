#pragma once

#include <gtkmm/window.h>

#include <memory>

#include "web/WebViewPort.h"

namespace vindel {

// The help window: help topics shown in a web view of their own. One window
// serves every help call of the process and is reused.
class frmHjelp : public Gtk::Window {
 public:
  static frmHjelp& instance();
  void showTopic(const std::string& uri, Gtk::Window* owner);
  WebViewPort& view() { return *view_; }

 private:
  frmHjelp();
  std::unique_ptr<WebViewPort> view_;
};

}  // namespace vindel
