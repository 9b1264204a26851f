#pragma once

// What assistive technologies (screen readers and the like, which reach the
// program through GTK's accessibility layer, ATK, and the desktop's
// accessibility bus) learn of a skinned control. The controls draw
// themselves, so GTK cannot tell their role, their caption, whether they are
// checked or what a click does: each control says so through
// AccessibleControl, and its ATK object (GTK's own container object with
// these facts added, an action "click" and, for a value, AtkValue) passes it
// on. Focus, enabled and visible states come from GTK as for any widget.

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <optional>
#include <string>

namespace vindel::controls {

struct AccessibleRange {
  double value = 0;
  double minimum = 0;
  double maximum = 0;
};

class AccessibleControl {
 public:
  virtual ~AccessibleControl() = default;
  virtual AtkRole accessibleRole() const = 0;
  virtual std::string accessibleName() const = 0;
  virtual std::string accessibleDescription() const { return {}; }
  // States beyond those GTK keeps for every widget (pressed, checked ...).
  virtual void addAccessibleStates(AtkStateSet* /*states*/) const {}
  // Placed where its window never shows it (as forms put away a control
  // they do not use): not showing, whatever GTK says.
  virtual bool accessibleOutOfSight() const { return false; }
  // The "click" action: none when the control has nothing to click.
  virtual bool accessibleClickable() const { return false; }
  virtual void accessibleClick() {}
  // A control that shows a value (the progress bar).
  virtual std::optional<AccessibleRange> accessibleValue() const { return std::nullopt; }
};

// The ATK object of a control, made the way GTK makes a widget's own: it
// reads the control's facts until DetachSkinAccessible.
AtkObject* CreateSkinAccessible(GtkWidget* widget, AccessibleControl& control, bool withValue);
// The control is going away: its object stays for whoever holds it, empty.
void DetachSkinAccessible(AtkObject* accessible);

// A line (separator) or a patch of colour (filler) drawn only for the look:
// screen readers pass it by instead of meeting an unnamed drawing area.
void MarkDecorative(GtkWidget* widget, AtkRole role = ATK_ROLE_SEPARATOR);

}  // namespace vindel::controls
