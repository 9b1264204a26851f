/*
 * Maps key presses and the extra mouse buttons to the names of window commands. commandForKey
 * reduces the event's modifiers to the Ctrl, Shift and Alt bits and lowercases the key. It then
 * returns the command of the first kKeys row with the same key and exactly the same bits.
 * commandForButton needs no table: only buttons 8 and 9 give a command.
 */
#include "browser/BrowserKeys.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

namespace vindel {
namespace {

// Bits that combine, so Ctrl+Shift is 3 and is a different set from Ctrl alone.
enum Mods : unsigned { kNone = 0, kCtrl = 1, kShift = 2, kAlt = 4 };

struct Key {
  guint keyval;
  unsigned mods;
  const char* command;
};

// A command may appear on several rows, one for each key that runs it.
constexpr Key kKeys[] = {
    {GDK_KEY_F5, kNone, "key:oppdater"},
    {GDK_KEY_Left, kAlt, "key:tilbake"},
    {GDK_KEY_Right, kAlt, "key:fremover"},
    {GDK_KEY_Escape, kNone, "key:escape"},
    {GDK_KEY_l, kCtrl, "key:adresse"},
    {GDK_KEY_d, kAlt, "key:adresse"},
    {GDK_KEY_F11, kNone, "key:fullskjerm"},
    {GDK_KEY_F12, kNone, "key:inspiser"},
    {GDK_KEY_w, kCtrl, "mnuAvslutt"},
    {GDK_KEY_d, kCtrl, "favoritt:leggtil"},
    {GDK_KEY_plus, kCtrl, "zoom:inn"},
    {GDK_KEY_equal, kCtrl, "zoom:inn"},
    {GDK_KEY_KP_Add, kCtrl, "zoom:inn"},
    {GDK_KEY_minus, kCtrl, "zoom:ut"},
    {GDK_KEY_KP_Subtract, kCtrl, "zoom:ut"},
    {GDK_KEY_0, kCtrl, "zoom:normal"},
    {GDK_KEY_KP_0, kCtrl, "zoom:normal"},
    {GDK_KEY_F3, kNone, "sok:neste"},
    {GDK_KEY_g, kCtrl, "sok:neste"},
    {GDK_KEY_F3, kShift, "sok:forrige"},
    {GDK_KEY_g, kCtrl | kShift, "sok:forrige"},
};

}  // namespace

std::optional<std::string> commandForKey(const GdkEventKey& event) {
  // The default accelerator mask leaves out lock keys such as Caps Lock and Num Lock, so they
  // never block a match.
  const guint state = event.state & gtk_accelerator_get_default_mod_mask();
  unsigned mods = kNone;
  if (state & GDK_CONTROL_MASK) mods |= kCtrl;
  if (state & GDK_SHIFT_MASK) mods |= kShift;
  if (state & GDK_MOD1_MASK) mods |= kAlt;
  // Any other modifier still held, such as Super, means the key is not one of these.
  if (state & ~(GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK)) return std::nullopt;
  guint keyval = gdk_keyval_to_lower(event.keyval);
  // Ctrl+plus is Shift+= or Shift+plus on many layouts, and Ctrl+Shift+G
  // arrives as "G": the shift that makes the character is not a modifier.
  for (const Key& key : kKeys) {
    if (key.keyval != keyval) continue;
    // Rows are tried in order. Shift+F3 skips the plain F3 row and finds "sok:forrige".
    if (key.mods == mods) return key.command;
    // Ctrl+Shift on "+" or "=" also takes the Ctrl-only zoom row.
    if ((keyval == GDK_KEY_plus || keyval == GDK_KEY_equal) && mods == (kCtrl | kShift) &&
        key.mods == kCtrl)
      return key.command;
  }
  return std::nullopt;
}

std::optional<std::string> commandForButton(guint button) {
  if (button == 8) return "key:tilbake";
  if (button == 9) return "key:fremover";
  return std::nullopt;
}

}  // namespace vindel
