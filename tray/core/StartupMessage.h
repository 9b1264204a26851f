#pragma once

#include <array>
#include <string>

#include "common/core/Settings.h"

namespace vindel::tray {

// The start-up message the user writes in the editor, kept in the tray
// tool's settings ("VLK", section "Melding").
struct StartupMessage {
  bool enabled = false;
  std::array<std::string, 3> lines;
  bool operator==(const StartupMessage&) const = default;
};

// The tray tool's settings in the user's store.
Settings traySettings();

// As the tool reads it at start: missing lines are empty.
StartupMessage readStartupMessage(const Settings& settings);
// As the editor shows it: missing lines get the editor's sample lines.
StartupMessage readEditorMessage(const Settings& settings);
// False when any of the four values could not be stored.
bool writeStartupMessage(const Settings& settings, const StartupMessage& message);

// The text of the message box: the three lines joined by single line feeds.
std::string startupMessageText(const StartupMessage& message);

inline constexpr std::array<const char*, 3> kEditorLineDefaults{"Første linje", "Andre linje",
                                                                "Tredje linje"};

}  // namespace vindel::tray
