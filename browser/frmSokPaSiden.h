#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <memory>

#include "web/WebViewPort.h"

namespace vindel {

// "Søk på siden": finds text in the page of one browser window, forwards
// and backwards, with or without regard to letter case.
class frmSokPaSiden : public Gtk::Window {
 public:
  frmSokPaSiden(Gtk::Window& owner, WebViewPort& view);
  ~frmSokPaSiden() override;

  void findNext();
  void findPrevious();
  std::string statusText() const { return status_.get_text(); }
  // "3 av 12" once the page has counted the matches.
  std::string matchText() const { return matches_.get_text(); }
  Gtk::Entry& entry() { return text_; }
  Gtk::CheckButton& matchCase() { return matchCase_; }

 protected:
  bool on_key_press_event(GdkEventKey* event) override;

 private:
  void find(bool backwards);
  void onResult(bool found);
  void onMatches(unsigned count);
  void moveClearOfMatch();

  WebViewPort& view_;
  Gtk::Box box_{Gtk::ORIENTATION_VERTICAL, 6};
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL, 6};
  Gtk::Box buttons_{Gtk::ORIENTATION_HORIZONTAL, 6};
  Gtk::Label prompt_;
  Gtk::Entry text_;
  Gtk::CheckButton matchCase_;
  Gtk::Button next_{"_Neste", true};
  Gtk::Button previous_{"_Forrige", true};
  Gtk::Button close_{"_Lukk", true};
  Gtk::Label status_;
  Gtk::Label matches_;
  sigc::connection result_;
  sigc::connection counted_;
  std::string searched_;
  bool searchedCase_ = false;
  unsigned current_ = 0;
  unsigned count_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vindel
