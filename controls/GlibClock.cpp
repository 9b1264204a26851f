/*
 * Runs the controls' timers as GLib timeout sources and keeps each one by id in connections_ so
 * that it can be stopped. It also reads the pointer's screen position and a monotonic time in
 * milliseconds. InstallSkinPlatform makes one instance the controls' default clock and sets a file
 * icon loader that uses the icon theme.
 */
#include "controls/GlibClock.h"

#include <gdkmm/device.h>
#include <gdkmm/display.h>
#include <gdkmm/general.h>
#include <gdkmm/seat.h>
#include <giomm/file.h>
#include <giomm/fileinfo.h>
#include <glibmm/main.h>
#include <gtkmm/icontheme.h>

#include "controls/core/Icon.h"

namespace vindel::controls {

GlibClock::~GlibClock() {
  // A source still pending would call a handler that holds this pointer, so all are disconnected.
  for (auto& [id, connection] : connections_) connection.disconnect();
}

skin::Clock::TimerId GlibClock::startTimer(int intervalMs, bool repeat,
                                           std::function<void()> tick) {
  TimerId id = next_++;
  auto handler = [this, id, repeat, tick = std::move(tick)]() {
    // A one-shot timer forgets its id before the tick runs, so a stopTimer from inside the tick
    // finds nothing to disconnect.
    if (!repeat) connections_.erase(id);
    // A copy: the tick may stop this timer and so free the handler.
    auto run = tick;
    run();
    // Returning false removes the source. A one-shot timer always ends here, and a repeating one
    // ends if its tick stopped it.
    return repeat && connections_.count(id) > 0;
  };
  connections_[id] =
      Glib::signal_timeout().connect(handler, static_cast<unsigned>(std::max(intervalMs, 1)));
  return id;
}

void GlibClock::stopTimer(TimerId id) {
  auto it = connections_.find(id);
  if (it == connections_.end()) return;
  it->second.disconnect();
  connections_.erase(it);
}

skin::Point GlibClock::pointerPosition() const {
  auto display = Gdk::Display::get_default();
  // With no display or no pointer, a far-off position is reported instead.
  if (!display) return {-10000, -10000};
  auto seat = display->get_default_seat();
  auto pointer = seat ? seat->get_pointer() : Glib::RefPtr<Gdk::Device>();
  if (!pointer) return {-10000, -10000};
  int x = 0, y = 0;
  pointer->get_position(x, y);
  return {x, y};
}

// Microseconds become milliseconds: 2,500,000 gives 2500.
std::int64_t GlibClock::nowMs() const { return g_get_monotonic_time() / 1000; }

namespace {

// The desktop's icon for a file, from the icon theme.
std::optional<skin::Image> themeIconForFile(const std::string& path, int size) {
  try {
    // A path that cannot be queried throws Glib::Error, which is caught below as no icon.
    auto info = Gio::File::create_for_path(path)->query_info("standard::icon");
    auto icon = info ? info->get_icon() : Glib::RefPtr<Gio::Icon>();
    if (!icon) return std::nullopt;
    auto theme = Gtk::IconTheme::get_default();
    // FORCE_SIZE scales the icon to the requested size, so it fills the size×size image drawn at
    // 0,0.
    auto found = theme->lookup_icon(icon, size, Gtk::ICON_LOOKUP_FORCE_SIZE);
    if (!found) return std::nullopt;
    auto pixbuf = found.load_icon();
    if (!pixbuf) return std::nullopt;
    skin::Image image(size, size);
    image.clear();
    auto cr = image.context();
    Gdk::Cairo::set_source_pixbuf(cr, pixbuf, 0, 0);
    cr->paint();
    return image;
  } catch (const Glib::Error&) {
    return std::nullopt;
  }
}

}  // namespace

void InstallSkinPlatform() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // The clock is a function-local static, so it lives until the program exits.
  static GlibClock clock;
  skin::SetDefaultClock(&clock);
  skin::SetFileIconLoader(themeIconForFile);
}

}  // namespace vindel::controls
