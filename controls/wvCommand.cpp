/*
 * Builds the push button as a ButtonWidget of the Command kind, under its name.
 */
#include "controls/wvCommand.h"

namespace vindel::controls {

wvCommand::wvCommand(const std::string& name) : ButtonWidget(ButtonKind::Command, name) {}

}  // namespace vindel::controls
