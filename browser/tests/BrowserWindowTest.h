/*
 * Each test gets a browser window over a FakeWebView, built afresh by open(), with the program
 * folder and settings store in their own temporary folders. SetUp installs hooks that record what
 * the window does instead of acting on it, and answers each message box, melding and launch from a
 * fixture field that a test can set beforehand. TearDown deletes the windows still listed and
 * removes every hook. close() takes a window off the list before closing it, so TearDown never
 * deletes it a second time.
 */
#pragma once

// A browser window over the scripted web view, with its own program folder
// and settings store; message boxes, launched programs and the end of the
// program are recorded.
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "browser/frmBrowser.h"
#include "common/core/SettingsStore.h"
#include "common/modFelles.h"
#include "dialogs/frmMelding.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"
#include "testing/FakeWebView.h"
#include "testing/GtkTestUtil.h"
#include "testing/TempDir.h"

namespace vindel {

using testing::FakeWebView;

class BrowserWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shared state behind felles() is reset so that values from an earlier test, such as
    // commandLine, do not carry over.
    felles() = Felles{};
    setProgramFolderForTesting(folder.path());
    setEndProgramHookForTesting([this](int) { ++ended; });
    setMsgBoxResponderForTesting([this](const MsgBoxRequest& r) {
      boxes.push_back(r);
      // The answer is read when the box is shown, so a test can change boxAnswer just before the
      // action that shows it.
      return boxAnswer;
    });
    setMeldingResponderForTesting([this](const MeldingShown& m) {
      meldinger.push_back(m);
      return meldingAnswer;
    });
    setLauncherForTesting([this](const LaunchRecord& r) {
      launched.push_back(r);
      // Every launch is reported as started.
      return LaunchResult::Started;
    });
  }
  void TearDown() override {
    // Only windows still in the list are deleted; close() removes a window before the idle loop
    // deletes it.
    for (auto* w : windows) delete w;
    // The hooks capture this, so they are cleared before the fixture goes away.
    setEndProgramHookForTesting(nullptr);
    setMsgBoxResponderForTesting(nullptr);
    setMeldingResponderForTesting(nullptr);
    setLauncherForTesting(nullptr);
    setProgramFolderForTesting("");
  }

  frmBrowser& open(const std::string& commandLine = "",
                   frmBrowser::FirstPage first = frmBrowser::FirstPage::StartPage) {
    felles().commandLine = commandLine;
    auto view = std::make_unique<FakeWebView>();
    // The window owns the view, so fake points at the most recently opened window's view only
    // while that window lives.
    fake = view.get();
    fake->location = "file:///start";
    auto* w = new frmBrowser(std::move(view), settings());
    windows.push_back(w);
    w->Form_Load(first);
    // Runs the work queued by Form_Load before the test looks at the window.
    testing::drainEvents();
    return *w;
  }

  // Closing hands the window to the idle loop for deletion.
  void close(frmBrowser& w) {
    windows.erase(std::remove(windows.begin(), windows.end(), &w), windows.end());
    w.closeWindow();
    testing::drainEvents();
  }

  // Each call opens a new Settings over the same store folder, so stored() sees what the windows
  // have written.
  Settings settings() const { return Settings(SettingsStore(store.path())); }
  std::string stored(SettingKey key) const { return settings().text(key).value_or("<none>"); }

  testing::TempDir folder, store;
  std::vector<frmBrowser*> windows;
  FakeWebView* fake = nullptr;
  int ended = 0;
  std::vector<MsgBoxRequest> boxes;
  MsgResult boxAnswer = MsgResult::No;
  std::vector<MeldingShown> meldinger;
  std::int16_t meldingAnswer = 0;
  std::vector<LaunchRecord> launched;
};

using testing::pressKey;

}  // namespace vindel
