// A gallery page drawn by the real widgets (needs a display): the browser's
// toolbar, status bar and progress bar as a window shows them.

#include <gdkmm/general.h>
#include <glibmm/main.h>
#include <gtkmm/main.h>
#include <gtkmm/offscreenwindow.h>

#include "controls/SkinForm.h"
#include "controls/wvProgress.h"
#include "controls/wvShadeBox.h"
#include "controls/wvShadeForm.h"
#include "tools/Gallery.h"

using namespace vindel;
using namespace vindel::controls;

namespace {

// Runs the GTK main loop, blocking on each iteration, until a one-shot timer of ms milliseconds
// sets the flag. This lets pending layout, drawing and timer work happen before a grab. Capturing
// done by reference holds because the loop does not return before the timer has fired.
void runFor(int ms) {
  bool done = false;
  Glib::signal_timeout().connect_once([&done] { done = true; }, ms);
  while (!done) Gtk::Main::iteration(true);
}

// Copies the window's current pixels into a skin::Image of the pixbuf's size by painting the
// pixbuf at the origin onto the image's cairo context.
skin::Image grab(Gtk::OffscreenWindow& window) {
  auto pixbuf = window.get_pixbuf();
  skin::Image image(pixbuf->get_width(), pixbuf->get_height());
  auto cr = image.context();
  Gdk::Cairo::set_source_pixbuf(cr, pixbuf, 0, 0);
  cr->paint();
  return image;
}

}  // namespace

// Without a display the page saves nothing. Each block owns its window and widgets, so they are
// destroyed before the next block builds its own.
GALLERY_PAGE(widgets) {
  if (!ctx.hasDisplay()) return;
  {
    Gtk::OffscreenWindow window;
    SkinForm form;
    form.set_size_request(760, 200);
    form.setBackColor(skin::RGB(255, 255, 255));
    wvShadeBox toolbar("wvToolbar"), status("wvStatus");
    wvProgress progress("pgrLoad");
    toolbar.ReadProperties(
        {{"Style", 1}, {"Shadow", true}, {"ColorA", 0xFEEAD9}, {"ColorB", 0xDFA176}});
    toolbar.setAlign(wvShadeBox::AlignTop);
    form.place(toolbar, 0, 0, 1, 43);
    status.setAlign(wvShadeBox::AlignBottom);
    status.ReadProperties(
        {{"Style", 1}, {"StatusBar", true}, {"ColorA", 0xDFA176}, {"ColorB", 0xFEEAD9}});
    form.place(status, 0, 0, 1, 19);
    progress.ReadProperties({{"Style", 6}, {"ColorB", 0xFF0000}});
    // The progress bar is placed inside the status box, so these coordinates are within that box,
    // not the form.
    status.place(progress, 475, 3, 173, 14);
    window.add(form);
    window.show_all();
    // The first run lets the window lay out and draw. The value is set only afterwards, and the
    // second run lets that change be drawn before the grab.
    runFor(100);
    progress.setValue(50);
    runFor(100);
    ctx.save("widgets_browser", grab(window));
  }
  {
    // A dialog: gradient background, button bar and shadowed icon panel.
    Gtk::OffscreenWindow window;
    SkinForm form;
    form.set_size_request(360, 220);
    wvShadeForm background(form);
    background.ReadProperties(
        {{"FadeType", 1}, {"ColorA", 0xCD887F}, {"ColorB", 0x6E4743}, {"FadeEnabled", true}});
    wvShadeBox icons("wvShadeBox2"), buttons("wvShadeBox1");
    icons.ReadProperties({{"FadeType", 0},
                          {"ColorA", 0xCD887F},
                          {"ColorB", 0x6F4844},
                          {"Border", false},
                          {"Shadow", true}});
    form.place(icons, 12, 12, 76, 150);
    buttons.ReadProperties({{"Style", 1}});
    buttons.setAlign(wvShadeBox::AlignBottom);
    form.place(buttons, 0, 0, 1, 40);
    window.add(form);
    window.show_all();
    // Both shade widgets are refreshed after show_all, and the loop then runs 150 ms so the result
    // is drawn before the grab.
    background.Refreshing();
    icons.Refreshing();
    runFor(150);
    ctx.save("widgets_dialog", grab(window));
  }
}
