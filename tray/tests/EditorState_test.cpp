/*
 * Checks the editor's edited state. Events between beginLoad and endLoad fill the form from the
 * settings and do not count as an edit. A later text change or check box click does count, until
 * it is saved, and the close caption and the note follow that state.
 */
#include "tray/core/EditorState.h"

#include <gtest/gtest.h>

namespace vindel::tray {
namespace {

// The editor as it stands after opening: the box ticked from the settings.
EditorState opened(bool enabled) {
  EditorState state;
  // Events inside this bracket stand for the form being filled from the stored settings.
  state.beginLoad();
  state.checkClicked(enabled);
  state.textChanged();
  state.endLoad();
  return state;
}

TEST(EditorState, OpeningIsNotAnEdit) {
  for (bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    const EditorState state = opened(enabled);
    EXPECT_FALSE(state.edited());
    EXPECT_STREQ(state.closeCaption(), "Lukk");
    EXPECT_FALSE(state.noteVisible());
    EXPECT_EQ(state.enabled(), enabled);
  }
}

TEST(EditorState, TextChangeOrCheckBoxClickMakesItEditedUntilSaved) {
  const struct {
    const char* what;
    void (*edit)(EditorState&);
  } edits[] = {
      {"text", [](EditorState& s) { s.textChanged(); }},
      {"check box", [](EditorState& s) { s.checkClicked(true); }},
  };
  for (size_t i = 0; i < std::size(edits); ++i) {
    SCOPED_TRACE(edits[i].what);
    EditorState state = opened(false);
    edits[i].edit(state);
    EXPECT_TRUE(state.edited());
    EXPECT_STREQ(state.closeCaption(), "Avbryt");
    EXPECT_TRUE(state.noteVisible());

    // After saving, the next change counts as an edit again, as the caption check below shows.
    state.saved();
    EXPECT_STREQ(state.closeCaption(), "Lukk");
    EXPECT_FALSE(state.noteVisible());
    state.textChanged();
    EXPECT_STREQ(state.closeCaption(), "Avbryt");
  }
}

TEST(EditorState, CheckBoxClicksAreKeptForSaving) {
  EditorState state = opened(true);
  state.checkClicked(false);
  EXPECT_FALSE(state.enabled());
  state.checkClicked(true);
  EXPECT_TRUE(state.enabled());
}

}  // namespace
}  // namespace vindel::tray
