/*
 * Points GTK at the program folder's pictures. The folder's icons/ joins the icon theme's search
 * path, so a named window icon resolves even with nothing installed. A CSS provider draws
 * drop-down arrows from the folder's Res/ pictures.
 */
#include "platform/AppIcon.h"

#include <gdkmm/screen.h>
#include <glibmm/convert.h>
#include <glibmm/fileutils.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>
#include <gtkmm/window.h>

#include "platform/core/ProgramFolder.h"

namespace vindel {

void addProgramFolderIcons(const Glib::RefPtr<Gtk::IconTheme>& theme) {
  // Appending rather than prepending means an installed icon of the same name shadows the folder's
  // copy.
  theme->append_search_path(programPath("\\icons"));
}

void useApplicationIcon(const char* name) {
  addProgramFolderIcons(Gtk::IconTheme::get_default());
  Gtk::Window::set_default_icon_name(name);
}

namespace {

// A picture of the program folder's Res/ for CSS, at scale 1 and 2.
std::string scaledPicture(const std::string& name) {
  // For pil-ned.png this gives -gtk-scaled with the file URIs of Res/pil-ned.png and
  // Res/2x/pil-ned.png, so GTK picks by the screen's scale.
  return "-gtk-scaled(url(\"" + Glib::filename_to_uri(programPath("\\Res\\" + name)) +
         "\"), url(\"" + Glib::filename_to_uri(programPath("\\Res\\2x\\" + name)) + "\"))";
}

}  // namespace

void useOwnDropDownArrow() {
  // Only the plain 1x arrow is checked; without it no provider is added at all.
  if (!Glib::file_test(programPath("\\Res\\pil-ned.png"), Glib::FILE_TEST_IS_REGULAR))
    return;  // the theme's arrow
  auto css = Gtk::CssProvider::create();
  try {
    css->load_from_data("combobox arrow { -gtk-icon-source: " + scaledPicture("pil-ned.png") +
                        "; }\n"
                        "combobox arrow:backdrop, combobox arrow:disabled { -gtk-icon-source: " +
                        scaledPicture("pil-ned-blek.png") + "; }");
  } catch (const Glib::Error&) {
    // A stylesheet GTK rejects leaves the theme's arrow in place instead of stopping start-up.
    return;
  }
  // Application priority puts these rules above the theme's on the default screen.
  Gtk::StyleContext::add_provider_for_screen(Gdk::Screen::get_default(), css,
                                             GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

}  // namespace vindel
