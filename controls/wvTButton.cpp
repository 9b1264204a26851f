/*
 * Builds the shared button widget as the TButton kind, under the given name.
 */
#include "controls/wvTButton.h"

namespace vindel::controls {

wvTButton::wvTButton(const std::string& name) : ButtonWidget(ButtonKind::TButton, name) {}

}  // namespace vindel::controls
