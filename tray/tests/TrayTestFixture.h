#pragma once

// The tray tool under test, shared by the tests of its window and of its
// icon on the bus.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls/core/Clock.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"
#include "testing/GtkTestUtil.h"
#include "testing/TempDir.h"
#include "tray/core/SplashCore.h"
#include "tray/frmTrayMenu.h"
#include "tray/modSystemTray.h"

namespace vindel::tray {

// The tray tool over a program folder of its own: what it would start,
// the message boxes it shows and the end of the program are recorded; its
// timers run on a manual clock.
class TrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setProgramFolderForTesting(folder.path());
    setLauncherForTesting([this](const LaunchRecord& r) {
      launched.push_back(r);
      return launchResult;
    });
    setMsgBoxResponderForTesting([this](const MsgBoxRequest& r) {
      boxes.push_back(r);
      return boxAnswer;
    });
    setEndProgramHookForTesting([this] { ++ended; });
    // No session bus unless a test brings its own: the plain tray icon.
    setSessionBusForTesting("");
  }
  void TearDown() override {
    tray.reset();
    vindel::testing::drainEvents();
    setSessionBusForTesting(std::nullopt);
    setEndProgramHookForTesting(nullptr);
    setMsgBoxResponderForTesting(nullptr);
    setLauncherForTesting(nullptr);
    setProgramFolderForTesting("");
  }

  frmTrayMenu& load() {
    tray = std::make_unique<frmTrayMenu>(&clock);
    tray->Form_Load();
    vindel::testing::drainEvents();
    return *tray;
  }

  // Lets the start-up splash go, so a test starts with nothing open.
  frmTrayMenu& loadQuietly() {
    load();
    clock.advance(SplashCore::kIntervalMs);
    vindel::testing::drainEvents();
    boxes.clear();
    return *tray;
  }

  vindel::testing::TempDir folder;
  skin::ManualClock clock;
  std::unique_ptr<frmTrayMenu> tray;
  std::vector<LaunchRecord> launched;
  LaunchResult launchResult = LaunchResult::Started;
  std::vector<MsgBoxRequest> boxes;
  MsgResult boxAnswer = MsgResult::No;
  int ended = 0;
};

}  // namespace vindel::tray
