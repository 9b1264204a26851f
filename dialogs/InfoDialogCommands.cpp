// The browser window's commands that open the calendar, the tip of the day
// and the About window.
#include <glibmm/main.h>

#include "dialogs/DialogCommands.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmCal.h"
#include "dialogs/frmTips.h"
#include "web/WebViewPort.h"

namespace vindel {
namespace {

// A modeless window lives until it is closed, then goes from the main loop.
// It is never deleted at exit: the process ends with it on the screen.
template <class Window>
class Modeless {
 public:
  Window* get() const { return window_; }

  Window& keep(Window* window) {
    window_ = window;
    window->signal_hide().connect([this, window] {
      Glib::signal_idle().connect_once([this, window] {
        if (window_ == window) window_ = nullptr;
        delete window;
      });
    });
    return *window;
  }

 private:
  Window* window_ = nullptr;
};

Modeless<frmTips>& tipsWindow() {
  static Modeless<frmTips> holder;
  return holder;
}

Modeless<frmCal>& calendarWindow() {
  static Modeless<frmCal> holder;
  return holder;
}

void openCalendarModal() {
  frmCal calendar;
  calendar.Form_Load();
  calendar.showModal();
}

// The calendar alone over the hidden browser window.
void openCalendarAlone(BrowserHost& owner) {
  if (auto* open = calendarWindow().get(); open && open->get_visible()) {
    open->present();
    return;
  }
  auto& calendar = calendarWindow().keep(new frmCal());
  calendar.Form_Load();
  calendar.showModeless(owner.hostWindow());
}

void openTips(BrowserHost& owner) {
  if (auto* open = tipsWindow().get(); open && open->get_visible()) {
    open->reopen();
    return;
  }
  // The tip page shares the first browser window's web process.
  BrowserHost* first = BrowserHost::first() ? BrowserHost::first() : &owner;
  auto& tips = tipsWindow().keep(new frmTips(&first->webView()));
  tips.Form_Load();
  tips.showModeless(owner.hostWindow());
  // An owned window goes with its owner (and its view with the first window's).
  owner.signal_gone().connect(sigc::mem_fun(tips, &Gtk::Widget::hide));
  if (first != &owner) first->signal_gone().connect(sigc::mem_fun(tips, &Gtk::Widget::hide));
}

void openAbout() {
  frmAbout about;
  about.Form_Load();
  about.showModal();
}

}  // namespace

void registerInfoDialogCommands(BrowserHost& window) {
  window.addCommand("mnuKalender", [] { openCalendarModal(); });
  window.addCommand("start:kalender", [&window] { openCalendarAlone(window); });
  window.addCommand("mnuDagensTips", [&window] {
    // Tips come back at start-up once asked for again.
    Settings().write(keys::kTipsDeaktivert, "false");
    openTips(window);
  });
  window.addCommand("start:dagenstips", [&window] { openTips(window); });
  window.addCommand("mnuOm", [] { openAbout(); });
}

}  // namespace vindel
