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
  FormLayout warningBar;
  Gtk::Label warningText;
  Gtk::Button allow{"Tillat"};
  Gtk::Button closeBar{"×"};
  Gtk::Button blockAgain{"Hindre PopUp"};
  Gtk::DrawingArea line3;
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

  p.warningBar.setBackground(255, 255, 192);
  p.warningText.set_text("Vindel blokkerte et PopUp-vindu. Klikk på \"Tillat\" for å tillate popupvinduer.");
  p.warningText.set_line_wrap(true);
  p.warningText.override_font(Pango::FontDescription("Liberation Sans 6.75"));
  p.warningBar.place(p.warningText, 35, 4, 164, 24);
  p.warningBar.place(p.allow, 203, 4, 60, 23);
  p.warningBar.place(p.closeBar, 264, 5, 20, 20);
  p.toolbar.place(p.warningBar, 446, 4, 287, 31);
  p.toolbar.place(p.blockAgain, 293, 2, 113, 35);
  p.toolbar.place(p.line3, 288, 2, 1, 36);
  for (Gtk::Widget* w : std::initializer_list<Gtk::Widget*>{&p.warningBar, &p.blockAgain, &p.line3}) {
    w->set_no_show_all(true);
    w->hide();
  }
  p.warningBar.show_all_children();
  p.allow.signal_clicked().connect([this] { window_.runCommand("wvbTillatPopUp"); });
  p.closeBar.signal_clicked().connect([this] { window_.runCommand("wvbClosePopUp"); });
  p.blockAgain.signal_clicked().connect([this] { window_.runCommand("tool:7"); });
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
  // The bar keeps its distance from the window's right edge.
  int outerWidth = 0, outerHeight = 0;
  window_.get_size(outerWidth, outerHeight);
  p.toolbar.move(p.warningBar, outerWidth - 287 - 20, 4);
  client.place(p.status, 0, height - 19, width, 19);
}

void BrowserChrome::loadPictures(const std::string&) {}

void BrowserChrome::showProgress(bool visible) { parts_->progress.set_visible(visible); }

void BrowserChrome::setProgress(long value, long maximum) {
  parts_->progress.set_fraction(maximum > 0 ? std::clamp(double(value) / maximum, 0.0, 1.0) : 0.0);
}

bool BrowserChrome::progressVisible() const { return parts_->progress.get_visible(); }

}  // namespace vindel

namespace vindel {

void BrowserChrome::showWarningBar(bool visible) { parts_->warningBar.set_visible(visible); }
bool BrowserChrome::warningBarVisible() const { return parts_->warningBar.get_visible(); }

void BrowserChrome::showBlockAgain(bool visible) {
  parts_->blockAgain.set_visible(visible);
  parts_->line3.set_visible(visible);
}

bool BrowserChrome::blockAgainVisible() const { return parts_->blockAgain.get_visible(); }

}  // namespace vindel
