#include "browser/AddressBox.h"

#include <gtkmm/entry.h>

namespace vindel {

AddressBox::AddressBox() : share_(recentFilePath()) {
  matchColumns_.add(matchText_);
  matches_ = Gtk::ListStore::create(matchColumns_);
  combo_.signal_changed().connect([this] { onComboChanged(); });
  // Connected before the completion hooks in, so that the completion looks
  // at the matches of the text just typed.
  combo_.get_entry()->signal_changed().connect([this] { onTyped(); });
  completion_ = Gtk::EntryCompletion::create();
  completion_->set_model(matches_);
  completion_->set_text_column(matchText_);
  completion_->set_minimum_key_length(1);
  completion_->set_inline_completion(false);
  completion_->set_popup_single_match(true);
  // The matches are chosen here, from the whole list.
  completion_->set_match_func(
      [](const Glib::ustring&, const Gtk::TreeModel::const_iterator&) { return true; });
  completion_->signal_match_selected().connect(
      sigc::mem_fun(*this, &AddressBox::onCompletionChosen), false);
  combo_.get_entry()->set_completion(completion_);
}

std::string AddressBox::text() const { return combo_.get_entry_text(); }

void AddressBox::setText(const std::string& text) {
  setting_ = true;
  matches_->clear();
  combo_.get_entry()->set_text(text);
  setting_ = false;
}

void AddressBox::showList() {
  setting_ = true;
  // Filled while the box shows an empty stand-in: its drop-down menu looks
  // through all its items for every row added to the list it shows.
  auto store = Glib::RefPtr<Gtk::ListStore>::cast_dynamic(combo_.get_model());
  GtkListStore* standIn = gtk_list_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
  gtk_combo_box_set_model(GTK_COMBO_BOX(combo_.gobj()), GTK_TREE_MODEL(standIn));
  g_object_unref(standIn);
  store->clear();
  shown_ = std::min(list_.size(), kDropDownItems);
  for (std::size_t i = 0; i < shown_; ++i) store->append()->set_value(0, Glib::ustring(list_[i]));
  combo_.set_model(store);
  setting_ = false;
}

RecentResult AddressBox::take() {
  RecentResult result = share_.take(list_);
  showList();
  return result;
}

RecentResult AddressBox::append() { return share_.append(list_); }

RecentResult AddressBox::giveBack() { return share_.giveBack(list_); }

RecentResult AddressBox::clear() {
  RecentResult result = share_.clear(list_);
  showList();
  matches_->clear();
  return result;
}

void AddressBox::add(const std::string& address) {
  const auto change = list_.SisteLeggTil(address);
  if (!change.changed) return;
  const std::string typed = text();
  setting_ = true;
  if (change.removed && *change.removed < shown_) {
    combo_.remove_text(static_cast<int>(*change.removed));
    --shown_;
  }
  combo_.prepend(list_[0]);
  if (++shown_ > kDropDownItems) combo_.remove_text(static_cast<int>(--shown_));
  combo_.get_entry()->set_text(typed);
  setting_ = false;
}

std::vector<std::string> AddressBox::completions() const {
  std::vector<std::string> texts;
  for (const auto& row : matches_->children()) texts.push_back(row.get_value(matchText_));
  return texts;
}

void AddressBox::onComboChanged() {
  // Typing fires "changed" too; only a choice from the list counts.
  if (setting_ || combo_.get_active_row_number() < 0) return;
  chosen_.emit();
}

void AddressBox::onTyped() {
  if (setting_) return;
  matches_->clear();
  const std::string typed = text();
  if (typed.empty()) return;
  for (std::size_t i : list_.find(typed, kCompletionItems))
    matches_->append()->set_value(matchText_, Glib::ustring(list_[i]));
}

bool AddressBox::onCompletionChosen(const Gtk::TreeModel::iterator& row) {
  // The matches stay as they are: the completion still uses them.
  setting_ = true;
  combo_.get_entry()->set_text(row->get_value(matchText_));
  setting_ = false;
  combo_.get_entry()->set_position(-1);
  chosen_.emit();
  return true;
}

}  // namespace vindel
