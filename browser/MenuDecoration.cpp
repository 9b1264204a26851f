// The browser window's own touches on its menus: small pictures beside
// chosen items, and a tiled picture behind every drop-down menu.
#include <gdk/gdk.h>
#include <gtkmm/accellabel.h>
#include <gtkmm/box.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/image.h>
#include <gtkmm/stylecontext.h>

#include <algorithm>
#include <memory>

#include "browser/BrowserMenus.h"
#include "controls/core/Picture.h"
#include "platform/core/ProgramFolder.h"

namespace vindel {
namespace {

struct MenuPicture {
  int menu;  // position in the menu bar
  int item;  // position in its drop-down menu, separators counted
  const char* key;
};

// Applied in this order; positions as the menus are laid out.
constexpr MenuPicture kMenuPictures[] = {
    {4, 0, "Hjelp"},     {3, 0, "Favoritt"},  {3, 2, "Favoritt"},       {3, 4, "Favoritt"},
    {3, 5, "Favoritt"},  {3, 9, "Favoritt"},  {3, 7, "Favoritt"},       {3, 8, "Favoritt"},
    {3, 10, "Favoritt"}, {3, 11, "Favoritt"}, {3, 13, "Favorittmappe"}, {2, 0, "Hjem"},
    {2, 1, "Sook"},      {0, 4, "Tilbake"},   {0, 5, "Frem"},           {0, 6, "Stop"},
    {0, 7, "Oppdater"},  {0, 8, "Hjem"},      {0, 9, "Sook"},           {2, 2, "Kalender"},
    {0, 0, "New"},       {0, 1, "opne"},      {4, 1, "Tips"},           {1, 0, "Kopi"},
    {1, 1, "LimInn"},    {1, 5, "sidesøk"},   {0, 2, "Lagre"},          {0, 13, "SkrivUt"},
    {0, 12, "Forhand"},
};

constexpr const char* kMenuStyleClass = "vindel-meny";

std::string menuPicturePath(const std::string& key) {
  return programPath("\\Res\\menu\\" + key + ".png");
}

}  // namespace

void BrowserMenus::MenyBilde(int menuPosition, int itemPosition, const std::string& pictureFile) {
  auto tops = menuBar_.get_children();
  if (menuPosition < 0 || menuPosition >= static_cast<int>(tops.size())) return;
  auto* top = dynamic_cast<Gtk::MenuItem*>(tops[menuPosition]);
  auto* menu = top ? top->get_submenu() : nullptr;
  if (!menu) return;
  auto items = menu->get_children();
  if (itemPosition < 0 || itemPosition >= static_cast<int>(items.size())) return;
  auto* item = dynamic_cast<Gtk::MenuItem*>(items[itemPosition]);
  if (!item) return;

  // At the screen's scale, from the twice as large picture where there is one.
  const int scale = std::max(1, item->get_scale_factor());
  Glib::RefPtr<Gdk::Pixbuf> pixels;
  try {
    pixels = Gdk::Pixbuf::create_from_file(skin::PicturePathForScale(pictureFile, scale),
                                           13 * scale, 13 * scale, true);
  } catch (const Glib::Error&) {
    return;  // a missing picture leaves the item as it was
  }
  auto picture = Cairo::RefPtr<Cairo::Surface>(new Cairo::Surface(
      gdk_cairo_surface_create_from_pixbuf(pixels->gobj(), scale, nullptr), true));
  // The item's label moves into a box beside the picture, keeping its
  // mnemonic and its accelerator text.
  if (auto* box = dynamic_cast<Gtk::Box*>(item->get_child())) {
    if (auto* image = dynamic_cast<Gtk::Image*>(box->get_children().front())) image->set(picture);
    return;
  }
  auto* label = dynamic_cast<Gtk::AccelLabel*>(item->get_child());
  if (!label) return;
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* image = Gtk::make_managed<Gtk::Image>(picture);
  item->remove();
  box->pack_start(*image, Gtk::PACK_SHRINK);
  box->pack_start(*Gtk::manage(label), Gtk::PACK_EXPAND_WIDGET);
  label->set_xalign(0);
  label->set_accel_widget(*item);
  item->add(*box);
  box->show_all();
}

void BrowserMenus::menuPictures() {
  // Each drop-down menu takes its pictures as it first opens: nobody sees
  // them before, and reading them all would hold up the window's start.
  auto tops = menuBar_.get_children();
  for (int position = 0; position < static_cast<int>(tops.size()); ++position) {
    auto* top = dynamic_cast<Gtk::MenuItem*>(tops[position]);
    auto* menu = top ? top->get_submenu() : nullptr;
    if (!menu) continue;
    auto first = std::make_shared<sigc::connection>();
    *first = menu->signal_show().connect([this, position, first] {
      first->disconnect();
      for (const auto& p : kMenuPictures)
        if (p.menu == position) MenyBilde(p.menu, p.item, menuPicturePath(p.key));
    });
  }
}

void BrowserMenus::MenyBakgrunn() {
  static Glib::RefPtr<Gtk::CssProvider> provider;
  if (!provider) {
    provider = Gtk::CssProvider::create();
    const std::string tile = menuPicturePath("bakgrunn");
    gchar* uri = g_filename_to_uri(tile.c_str(), nullptr, nullptr);
    const std::string css = std::string("menu.") + kMenuStyleClass + " { background-image: url(\"" +
                            (uri ? uri : "") +
                            "\"); background-repeat: repeat; background-color: #f4f6fb; }\n"
                            "menu." +
                            kMenuStyleClass +
                            " menuitem:hover { background-color: rgba(49, 86, 147, 0.85); }\n"
                            "menu." +
                            kMenuStyleClass + " menuitem:hover > label, menu." + kMenuStyleClass +
                            " menuitem:hover > box > label { color: white; }\n"
                            "menu." +
                            kMenuStyleClass +
                            " separator { min-height: 1px; margin: 3px 4px;"
                            " background-color: rgba(61, 102, 171, 0.45); }\n";
    g_free(uri);
    try {
      provider->load_from_data(css);
    } catch (const Glib::Error&) {
      return;
    }
    Gtk::StyleContext::add_provider_for_screen(Gdk::Screen::get_default(), provider,
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
  // Every drop-down menu of the bar, and "Mine favoritter" with them; the
  // toolbar's context menu keeps the plain look.
  for (auto* child : menuBar_.get_children()) {
    auto* top = dynamic_cast<Gtk::MenuItem*>(child);
    if (auto* menu = top ? top->get_submenu() : nullptr)
      menu->get_style_context()->add_class(kMenuStyleClass);
  }
  if (mnuFavoritter_) mnuFavoritter_->get_style_context()->add_class(kMenuStyleClass);
}

}  // namespace vindel
