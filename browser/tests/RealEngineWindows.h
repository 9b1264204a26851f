#pragma once

// Browser windows over the real engine, on pages a test writes: the program
// folder, sounds, message answers and the end of the program belong to the
// test.

#include <gtest/gtest.h>
#include <gtkmm/window.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/frmBrowser.h"
#include "common/modFelles.h"
#include "dialogs/frmMelding.h"
#include "platform/Sound.h"
#include "platform/core/ProgramFolder.h"
#include "testing/GtkTestUtil.h"
#include "testing/TempDir.h"
#include "web/WebKitView.h"

namespace vindel::testing {

inline std::vector<frmBrowser*> browserWindows() {
  std::vector<frmBrowser*> found;
  for (auto* w : Gtk::Window::list_toplevels())
    if (auto* b = dynamic_cast<frmBrowser*>(w)) found.push_back(b);
  return found;
}

class RealEngineWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    felles() = Felles{};
    setProgramFolderForTesting(folder.path());
    setEndProgramHookForTesting([this](int) { ++ended; });
    setSoundRecorderForTesting([this](const std::string&) { ++sounds; });
    setMeldingResponderForTesting([this](const MeldingShown& m) { return answer(m); });
  }
  void TearDown() override {
    for (auto* w : browserWindows()) delete w;
    drainEvents();
    setEndProgramHookForTesting(nullptr);
    setSoundRecorderForTesting(nullptr);
    setMeldingResponderForTesting(nullptr);
    setProgramFolderForTesting("");
  }

  // The answer to a message the window shows; the first button by default.
  virtual std::int16_t answer(const MeldingShown&) { return 0; }

  std::string page(const std::string& name, const std::string& body) {
    const std::string path = folder.file(name);
    writeFile(path, "<!doctype html><html><head><meta charset=utf-8>" + body + "</html>");
    return path;
  }

  // A first window on `start`, without the tip of the day.
  frmBrowser& open(const std::string& start, bool blocking = true) {
    Settings settings(SettingsStore(store.path()));
    settings.write(keys::kStartside, start);
    settings.write(keys::kTipsDeaktivert, "True");
    settings.write(keys::kPopUpBlokkering, blocking ? "True" : "False");
    auto* w = new frmBrowser(std::make_unique<WebKitView>(), settings);
    w->Form_Load();
    w->show();
    return *w;
  }

  bool titled(frmBrowser& w, const std::string& title) {
    return runUntil([&] { return w.get_title() == "Vindel 2007 - " + title; }, 20000);
  }

  // Gives the engine time to act on anything the page might still try.
  void settle(int ms = 700) {
    runUntil([] { return false; }, ms);
  }

  // Everything the page and the engine were doing has reached the window:
  // a script run after it sets a title, and the window shows that title.
  bool caughtUp(frmBrowser& w) {
    const std::string marker = "ferdig " + std::to_string(++roundTrips_);
    dynamic_cast<WebKitView&>(w.brwWebBrowser()).runScript("document.title = '" + marker + "'");
    return titled(w, marker);
  }
  int roundTrips_ = 0;

  TempDir folder, store;
  int ended = 0;
  int sounds = 0;
};

}  // namespace vindel::testing
