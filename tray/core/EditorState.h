#pragma once

namespace vindel::tray {

inline constexpr char kCloseClean[] = "Lukk";
inline constexpr char kCloseEdited[] = "Avbryt";
inline constexpr char kSaveCaption[] = "Lagre melding";
inline constexpr char kEditedNote[] =
    "Endringer er gjort. Klikk på Lagre melding for å lagre instillingene.";
inline constexpr char kSaveFailed[] = "Oppstartsmeldingen kunne ikke lagres.";

// The start-up message editor's clean and edited states. Filling the
// controls from the settings is not an edit; a change of a text or a click
// on the check box afterwards is, until the message is saved.
class EditorState {
 public:
  void beginLoad() { loading_ = true; }
  void endLoad() {
    loading_ = false;
    edited_ = false;
  }

  void textChanged() { markEdited(); }
  // The check box was clicked (or ticked while loading): its new state is
  // what saving writes.
  void checkClicked(bool value) {
    enabled_ = value;
    markEdited();
  }
  void saved() { edited_ = false; }

  bool enabled() const { return enabled_; }
  bool edited() const { return edited_; }
  const char* closeCaption() const { return edited_ ? kCloseEdited : kCloseClean; }
  bool noteVisible() const { return edited_; }

 private:
  void markEdited() {
    if (!loading_) edited_ = true;
  }

  bool loading_ = false;
  bool edited_ = false;
  bool enabled_ = false;
};

}  // namespace vindel::tray
