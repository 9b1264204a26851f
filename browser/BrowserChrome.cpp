#include "browser/BrowserChrome.h"

#include <gtkmm/button.h>

#include "browser/frmBrowser.h"

namespace vindel {

// Interim parts until the skinned controls are in place.
struct BrowserChrome::Parts {
  FormLayout toolbar;
  FormLayout status;
  std::array<Gtk::Button, 7> buttons;
  Gtk::Button go{"Gå "};
  Gtk::ProgressBar progress;
};

namespace {
constexpr int kButtonLeft[7] = {6, 44, 88, 126, 172, 210, 248};
const char* const kCommands[7] = {"tool:0", "tool:1", "tool:2", "tool:3",
                                  "tool:4", "tool:5", "tool:6"};
}  // namespace

BrowserChrome::BrowserChrome(frmBrowser& window) : window_(window), parts_(new Parts) {
  auto& p = *parts_;
  p.toolbar.setBackground(58, 64, 78);
  p.status.setBackground(118, 161, 223);
  for (int i = 0; i < 7; ++i) {
    p.toolbar.place(p.buttons[i], kButtonLeft[i], 2, 37, 35);
    p.buttons[i].signal_clicked().connect([this, i] { window_.runCommand(kCommands[i]); });
  }
  p.go.signal_clicked().connect([this] { window_.runCommand("cmdgå"); });
  p.status.place(window_.lblUrl(), 2, 2, 395, 14);
  p.status.place(window_.lblStatus(), 406, 2, 61, 15);
  p.status.place(p.progress, 475, 3, 173, 14);
  p.status.place(window_.lblStatusPop(), 654, 3, 285, 15);
  p.progress.set_no_show_all(true);
}

BrowserChrome::~BrowserChrome() = default;

void BrowserChrome::placeInto(FormLayout& client) {
  auto& p = *parts_;
  client.place(p.toolbar, 0, 0, 798, 43);
  client.place(p.go, 445, 43, 43, 23);
  client.place(p.status, 0, 380, 798, 19);
}

void BrowserChrome::layoutFor(int width, int height) {
  auto& p = *parts_;
  auto& client = *static_cast<FormLayout*>(p.toolbar.get_parent());
  client.resize(p.toolbar, width, 43);
  client.move(p.go, width - 43 - 2, 43);
  client.place(p.status, 0, height - 19, width, 19);
}

void BrowserChrome::loadPictures(const std::string&) {}

void BrowserChrome::showProgress(bool visible) { parts_->progress.set_visible(visible); }

void BrowserChrome::setProgress(long value, long maximum) {
  parts_->progress.set_fraction(maximum > 0 ? std::clamp(double(value) / maximum, 0.0, 1.0) : 0.0);
}

bool BrowserChrome::progressVisible() const { return parts_->progress.get_visible(); }

}  // namespace vindel
