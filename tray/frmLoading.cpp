/*
 * Builds the splash window: an undecorated, fixed-size window whose background picture is painted
 * in on_draw, with a picture and the version line placed on a form layout. Timing and the start-up
 * message are left to SplashCore, which calls back through startupMessage, showStartupMessage and
 * closeSplash. closeSplash hides the window and emits the closed signal for its owner.
 */
#include "tray/frmLoading.h"

#include <gdkmm/general.h>

#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"
#include "tray/core/TrayMenu.h"

namespace vindel::tray {
namespace {

constexpr int kWidth = 423;
constexpr int kHeight = 226;

// A missing picture leaves its place plain; the splash still works.
Glib::RefPtr<Gdk::Pixbuf> loadPicture(const char* file) {
  try {
    return Gdk::Pixbuf::create_from_file(programPath(file));
  } catch (const Glib::Error&) {
    return {};
  }
}

}  // namespace

frmLoading::frmLoading(skin::Clock* clock) : core_(*this, clock) {
  set_decorated(false);
  set_resizable(false);
  set_skip_taskbar_hint(true);
  set_skip_pager_hint(true);
  set_type_hint(Gdk::WINDOW_TYPE_HINT_SPLASHSCREEN);
  set_position(Gtk::WIN_POS_CENTER);
  set_title(kAppTitle);
  set_default_size(kWidth, kHeight);
  // The size request as well as the default size holds the window at the background's size, since
  // the user cannot resize it.
  set_size_request(kWidth, kHeight);
  set_app_paintable(true);
  add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK);

  background_ = loadPicture("\\Res\\splash.png");
  if (auto picture = loadPicture("\\Res\\splash-bilde.png")) Image1_.set(picture);
  Label1_.set_xalign(0);
  Label1_.set_yalign(0);
  Label1_.override_font(Pango::FontDescription("Sans 8"));
  Label1_.override_color(Gdk::RGBA("#1b2a44"));
  Label1_.set_text(splashVersionText());

  add(form_);
  form_.place(Image1_, 13, 71, 130, 132);
  form_.place(Label1_, 10, 203, 147, 13);
  form_.show_all();
}

void frmLoading::Form_Load(bool about) {
  show();
  // The window is shown before the core starts its timer, so the interval is counted from when the
  // splash is on screen.
  if (about)
    core_.loadedAsAbout();
  else
    core_.loadedAtStartUp();
}

bool frmLoading::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  if (background_) {
    Gdk::Cairo::set_source_pixbuf(cr, background_, 0, 0);
  } else {
    cr->set_source_rgb(0.97, 0.98, 1.0);
  }
  cr->paint();
  // Because on_draw is overridden, the child layout is drawn by hand on top of the background;
  // returning true stops the default drawing.
  propagate_draw(form_, cr);
  return true;
}

bool frmLoading::on_button_release_event(GdkEventButton* event) {
  // Only the left button's release reaches the core, but every release is reported as handled.
  if (event->button == 1) core_.click();
  return true;
}

// Only a click or the timer closes the splash.
bool frmLoading::on_delete_event(GdkEventAny*) { return true; }

StartupMessage frmLoading::startupMessage() { return readStartupMessage(traySettings()); }

void frmLoading::showStartupMessage(const std::string& text) {
  MsgBox({text, kAppTitle, MsgButtons::Ok, MsgIcon::Information, MsgResult::Ok}, this);
}

void frmLoading::closeSplash() {
  hide();
  closed_.emit();
}

}  // namespace vindel::tray
