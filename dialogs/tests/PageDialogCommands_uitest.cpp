// The browser window's menu commands open the dialogs modally over it.
#include <glibmm/main.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "browser/frmBrowser.h"
#include "dialogs/frmSettings.h"
#include "dialogs/frmSokeside.h"
#include "dialogs/frmStartside.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "testing/FakeWebView.h"
#include "testing/GtkTestUtil.h"

namespace vindel {
namespace {

using testing::press;

// The button that closes a window of the expected kind, or nullptr.
using CloseButton = std::function<controls::ButtonWidget*(Gtk::Window*)>;

// Builds a CloseButton for one dialog type: each window is cast to Dialog, and on a match the
// button given by the member accessor is returned; any other window yields nullptr.
template <class Dialog>
CloseButton closedBy(controls::wvCommand& (Dialog::*button)()) {
  return [button](Gtk::Window* w) -> controls::ButtonWidget* {
    auto* dialog = dynamic_cast<Dialog*>(w);
    return dialog ? &(dialog->*button)() : nullptr;
  };
}

class MenuCommandTest : public testing::DialogTest {};

TEST_F(MenuCommandTest, ToolsMenuOpensEachDialogModallyOverTheWindow) {
  frmBrowser browser(std::make_unique<testing::FakeWebView>(), settings());
  browser.show();
  testing::drainEvents();
  // Each row names a menu command, the title its dialog must carry and how to find that dialog's
  // close button.
  const struct {
    const char* command;
    const char* title;
    CloseButton close;
  } rows[] = {
      {"mnuEndreStartside", "Endre startside", closedBy<frmStartside>(&frmStartside::CMDabort)},
      {"mnuEndreSokeside", "Endre søkeside", closedBy<frmSokeside>(&frmSokeside::CMDabort)},
      {"mnuInnstillinger", "Innstillinger", closedBy<frmSettings>(&frmSettings::cmdLukk)},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " " << rows[i].command);
    std::string title;
    bool modal = false, overBrowser = false, shown = false;
    // runCommand blocks until the dialog closes, so the checks run from a timer inside that loop:
    // every 20 ms it looks for a visible window of the expected kind, records its title, modality
    // and owner, presses its close button and stops by returning false.
    sigc::connection watch = Glib::signal_timeout().connect(
        [&] {
          for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
            controls::ButtonWidget* close = rows[i].close(w);
            if (!close || !w->get_visible()) continue;
            shown = true;
            title = w->get_title();
            modal = w->get_modal();
            overBrowser = w->get_transient_for() == &browser;
            press(*close);
            return false;
          }
          return true;
        },
        20);
    // An unknown command ends the test here, before anything is run.
    ASSERT_TRUE(browser.hasCommand(rows[i].command));
    browser.runCommand(rows[i].command);  // returns once the dialog has closed
    // If no matching dialog ever showed, the timer is still connected; it is removed here so it
    // cannot fire during the next row.
    watch.disconnect();
    EXPECT_TRUE(shown);
    EXPECT_EQ(title, rows[i].title);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(overBrowser);
  }
  browser.hide();
}

}  // namespace
}  // namespace vindel
