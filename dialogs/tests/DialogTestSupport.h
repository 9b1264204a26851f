#pragma once

// What the dialog tests share: pressing a skinned button as Enter does, and
// a test that records the program's messages and help topics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/modFelles.h"
#include "controls/ButtonWidget.h"
#include "dialogs/HtmlHelp.h"
#include "dialogs/frmMelding.h"
#include "platform/core/ProgramFolder.h"
#include "testing/TempDir.h"

namespace vindel::testing {

// Enter on a focused button runs its own click handling in every mode: a
// plain button clicks, a check box toggles, an option button is selected.
inline void press(controls::ButtonWidget& button) { button.core().keyDown(13, 0); }

inline std::vector<std::string>& helpTopics() {
  static std::vector<std::string> topics;
  return topics;
}

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    felles() = Felles{};
    helpTopics().clear();
    setHtmlHelpRecorderForTesting([](const std::string& path) { helpTopics().push_back(path); });
    setMeldingResponderForTesting([this](const MeldingShown& m) {
      meldinger.push_back(m);
      return answer;
    });
  }
  void TearDown() override {
    setMeldingResponderForTesting(nullptr);
    setHtmlHelpRecorderForTesting(nullptr);
    setProgramFolderForTesting("");
  }

  Settings settings() const { return Settings(SettingsStore(store.path())); }
  std::string stored(SettingKey key) const { return settings().text(key).value_or("<none>"); }
  std::string iniText() const { return readFile(settings().store().fileFor(apps::kBrowser)); }

  TempDir store;
  std::vector<MeldingShown> meldinger;
  std::int16_t answer = 1;
};

}  // namespace vindel::testing
