#pragma once

// The browser window's address box: a combo box with an entry, the window's
// recent-address list and its share of the recent-address file.
//
// The list has no length limit, but a drop-down of tens of thousands of rows
// would take GTK seconds to build (its menu grows in quadratic time). The
// drop-down therefore shows only the most recent kDropDownItems; every item
// is still found by typing, in a completion list under the entry.

#include <gtkmm/comboboxtext.h>
#include <gtkmm/entrycompletion.h>
#include <gtkmm/liststore.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/core/RecentList.h"

namespace vindel {

class AddressBox {
 public:
  static constexpr std::size_t kDropDownItems = 500;
  static constexpr std::size_t kCompletionItems = 200;

  AddressBox();

  Gtk::ComboBoxText& combo() { return combo_; }
  const RecentList& list() const { return list_; }

  std::string text() const;
  // Sets the entry's text without it counting as the user's choice.
  void setText(const std::string& text);

  // The user chose a row, in the drop-down list or in the completion list:
  // the entry holds its address.
  sigc::signal<void()>& signal_chosen() { return chosen_; }

  // The list operations; each keeps the drop-down in step with the list.
  // SisteLes of an opening window: takes the recent-address file's records.
  RecentResult take();
  // SisteSkriv of "Nytt vindu": appends the first 25 items.
  RecentResult append();
  // SisteSkriv of a closing window: gives the first 25 items back.
  RecentResult giveBack();
  // SisteSlett: empties the list and the file.
  RecentResult clear();
  // SisteLeggTil: puts the address at the top.
  void add(const std::string& address);

  // The completion list's addresses for what is typed now.
  std::vector<std::string> completions() const;
  // The file this window took its records from, empty when none.
  const std::string& takenFile() const { return share_.takenFile(); }

 private:
  void showList();
  void onComboChanged();
  void onTyped();
  bool onCompletionChosen(const Gtk::TreeModel::iterator& row);

  Gtk::ComboBoxText combo_{true};
  Glib::RefPtr<Gtk::EntryCompletion> completion_;
  Glib::RefPtr<Gtk::ListStore> matches_;
  Gtk::TreeModelColumnRecord matchColumns_;
  Gtk::TreeModelColumn<Glib::ustring> matchText_;
  RecentList list_;
  RecentShare share_;
  std::size_t shown_ = 0;  // rows in the drop-down: the first items of the list
  bool setting_ = false;
  sigc::signal<void()> chosen_;
};

}  // namespace vindel
