/*
 * Builds the check box as a ButtonWidget of the CheckBox kind, under its name.
 */
#include "controls/wvCheckBox.h"

namespace vindel::controls {

wvCheckBox::wvCheckBox(const std::string& name) : ButtonWidget(ButtonKind::CheckBox, name) {}

}  // namespace vindel::controls
