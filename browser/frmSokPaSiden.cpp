#include "browser/frmSokPaSiden.h"

#include <gdk/gdkkeysyms.h>

namespace vindel {

frmSokPaSiden::frmSokPaSiden(Gtk::Window& owner, WebViewPort& view) : view_(view) {
  set_title("Søk på siden");
  set_transient_for(owner);
  set_resizable(false);
  set_skip_taskbar_hint(true);
  set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  set_border_width(10);
  prompt_.set_text_with_mnemonic("Søk _etter:");
  prompt_.set_mnemonic_widget(text_);
  text_.set_width_chars(28);
  text_.set_activates_default(true);
  matchCase_.set_label("Skill mellom _store og små bokstaver");
  matchCase_.set_use_underline(true);
  status_.set_xalign(0);
  row_.pack_start(prompt_, Gtk::PACK_SHRINK);
  row_.pack_start(text_);
  buttons_.pack_end(close_, Gtk::PACK_SHRINK);
  buttons_.pack_end(next_, Gtk::PACK_SHRINK);
  buttons_.pack_end(previous_, Gtk::PACK_SHRINK);
  box_.pack_start(row_, Gtk::PACK_SHRINK);
  box_.pack_start(matchCase_, Gtk::PACK_SHRINK);
  box_.pack_start(status_, Gtk::PACK_SHRINK);
  box_.pack_start(buttons_, Gtk::PACK_SHRINK);
  add(box_);
  next_.set_can_default(true);
  set_default(next_);
  next_.signal_clicked().connect([this] { findNext(); });
  previous_.signal_clicked().connect([this] { findPrevious(); });
  close_.signal_clicked().connect([this] { hide(); });
  matchCase_.signal_toggled().connect([this] { searched_.clear(); });
  result_ = view_.FindResult.connect(sigc::mem_fun(*this, &frmSokPaSiden::onResult));
  signal_hide().connect([this] { view_.FindFinish(); });
  show_all_children();
}

frmSokPaSiden::~frmSokPaSiden() { result_.disconnect(); }

void frmSokPaSiden::findNext() {
  searched_ = text_.get_text();
  status_.set_text("");
  view_.Find(searched_, matchCase_.get_active(), false);
}

void frmSokPaSiden::findPrevious() {
  searched_ = text_.get_text();
  status_.set_text("");
  view_.Find(searched_, matchCase_.get_active(), true);
}

void frmSokPaSiden::onResult(bool found) {
  status_.set_text(found ? "" : "Fant ikke «" + searched_ + "» på siden.");
}

bool frmSokPaSiden::on_key_press_event(GdkEventKey* event) {
  if (event->keyval == GDK_KEY_Escape) {
    hide();
    return true;
  }
  if (event->keyval == GDK_KEY_F3) {
    (event->state & GDK_SHIFT_MASK) ? findPrevious() : findNext();
    return true;
  }
  return Gtk::Window::on_key_press_event(event);
}

}  // namespace vindel
