/*
 * Runs a find-in-page window over one web view. `find` sends the typed text and the letter-case
 * choice to `view_.Find`, and the view answers through two signals: `FindMatches` with the number
 * of matches and `FindResult` with whether one was shown. The remembered search (`searched_`,
 * `searchedCase_`) and the position and count (`current_`, `count_`) decide whether the next find
 * starts a new count or steps to the next match. A found match makes the window move out of its
 * way, and hiding the window ends the view's search.
 */
#include "browser/frmSokPaSiden.h"

#include <gdk/gdkkeysyms.h>
#include <gdkmm/display.h>
#include <gdkmm/monitor.h>

#include "browser/core/FindPlacement.h"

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
  matches_.set_xalign(1);
  row_.pack_start(prompt_, Gtk::PACK_SHRINK);
  row_.pack_start(text_);
  row_.pack_start(matches_, Gtk::PACK_SHRINK);
  buttons_.pack_end(close_, Gtk::PACK_SHRINK);
  buttons_.pack_end(next_, Gtk::PACK_SHRINK);
  buttons_.pack_end(previous_, Gtk::PACK_SHRINK);
  box_.pack_start(row_, Gtk::PACK_SHRINK);
  box_.pack_start(matchCase_, Gtk::PACK_SHRINK);
  box_.pack_start(status_, Gtk::PACK_SHRINK);
  box_.pack_start(buttons_, Gtk::PACK_SHRINK);
  add(box_);
  // Next must be allowed to be the default before it is made the default; with
  // `set_activates_default` on the entry, Enter in the text box then runs `findNext`.
  next_.set_can_default(true);
  set_default(next_);
  next_.signal_clicked().connect([this] { findNext(); });
  previous_.signal_clicked().connect([this] { findPrevious(); });
  close_.signal_clicked().connect([this] { hide(); });
  // Forgetting the searched text makes the next find a new search, so it counts again from the
  // first match.
  matchCase_.signal_toggled().connect([this] { searched_.clear(); });
  // Both connections are kept so the destructor can cut them, and the view's answers no longer
  // reach a window that is gone.
  result_ = view_.FindResult.connect(sigc::mem_fun(*this, &frmSokPaSiden::onResult));
  counted_ = view_.FindMatches.connect(sigc::mem_fun(*this, &frmSokPaSiden::onMatches));
  // Every way of hiding the window ends the view's search: Escape, Lukk, or the window manager's
  // close.
  signal_hide().connect([this] { view_.FindFinish(); });
  show_all_children();
}

frmSokPaSiden::~frmSokPaSiden() {
  result_.disconnect();
  counted_.disconnect();
}

void frmSokPaSiden::findNext() { find(false); }

void frmSokPaSiden::findPrevious() { find(true); }

// A new text or letter-case choice starts a new count at the first match;
// the same search steps through the matches it counted.
void frmSokPaSiden::find(bool backwards) {
  const std::string text = text_.get_text();
  const bool matchCase = matchCase_.get_active();
  if (text != searched_ || matchCase != searchedCase_) {
    // Zero means no count yet; `onMatches` turns it into 1 when the view reports matches.
    current_ = 0;
    count_ = 0;
  } else {
    // The view's own count drives the stepping; pressing Shift+F3 twice from "2 av 12" ends at "12
    // av 12", wrapping past the first match.
    current_ = stepMatch(current_, count_, backwards);
  }
  searched_ = text;
  searchedCase_ = matchCase;
  status_.set_text("");
  matches_.set_text(vindel::matchText(current_, count_));
  // The answer comes later, through `onMatches` and `onResult`.
  view_.Find(searched_, matchCase, backwards);
}

void frmSokPaSiden::onMatches(unsigned count) {
  count_ = count;
  // After a new search, for example with 12 matches, position 0 becomes 1, so the label reads "1
  // av 12".
  if (current_ == 0 && count > 0) current_ = 1;
  matches_.set_text(vindel::matchText(current_, count_));
}

void frmSokPaSiden::onResult(bool found) {
  status_.set_text(found ? "" : "Fant ikke «" + searched_ + "» på siden.");
  if (!found) {
    // A search that finds nothing leaves no count or position to step from.
    current_ = count_ = 0;
    matches_.set_text("");
    return;
  }
  moveClearOfMatch();
}

// The window must not hide the match it has just shown.
void frmSokPaSiden::moveClearOfMatch() {
  // The bounds come back in a callback. The weak pointer expires when `alive_` dies with the
  // window, so a late answer never touches a destroyed window.
  view_.selectionBounds(
      [this, alive = std::weak_ptr<bool>(alive_)](bool found, int x, int y, int width, int height) {
        if (alive.expired() || !found || !get_visible()) return;
        Gtk::Widget& page = view_.widget();
        Gtk::Widget* top = page.get_toplevel();
        auto viewWindow = page.get_window();
        if (!top || !top->get_window() || !viewWindow) return;
        int inTopX = 0, inTopY = 0, originX = 0, originY = 0;
        // The match's screen position is the view's offset in its toplevel, plus the toplevel's
        // screen origin, plus the selection's offset. For example, origin (100, 50), view at (0,
        // 80) and selection at (20, 30) give (120, 160).
        page.translate_coordinates(*top, 0, 0, inTopX, inTopY);
        top->get_window()->get_origin(originX, originY);
        const Box match{originX + inTopX + x, originY + inTopY + y, width, height};
        Box window;
        get_position(window.x, window.y);
        get_size(window.width, window.height);
        Gdk::Rectangle area;
        // This is the work area of the monitor that shows the page, so the window is not placed
        // under panels.
        get_display()->get_monitor_at_window(viewWindow)->get_workarea(area);
        const Box screen{area.get_x(), area.get_y(), area.get_width(), area.get_height()};
        // The window moves only when `placeClearOf` gives a new position.
        if (auto moved = placeClearOf(window, match, screen)) move(moved->x, moved->y);
      });
}

// Escape hides the window. F3 finds forwards and Shift+F3 backwards. All other keys go on to the
// default handler, so typing and mnemonics still work.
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
