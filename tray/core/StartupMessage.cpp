/*
 * Reads and writes the start-up message in the tray settings as one truth value and three text
 * lines. The two readers differ only in the defaults they give missing lines. startupMessageText
 * joins the lines for the message box.
 */
#include "tray/core/StartupMessage.h"

namespace vindel::tray {
namespace {

constexpr std::array<SettingKey, 3> kLineKeys{keys::kMeldingLinje1, keys::kMeldingLinje2,
                                              keys::kMeldingLinje3};

StartupMessage readWith(const Settings& settings, const std::array<const char*, 3>& defaults) {
  StartupMessage message;
  message.enabled = settings.truth(keys::kMeldingAktivert, false);
  for (size_t i = 0; i < kLineKeys.size(); ++i)
    message.lines[i] = settings.text(kLineKeys[i], defaults[i]);
  return message;
}

}  // namespace

Settings traySettings() { return Settings(SettingsStore::user(), apps::kTray); }

StartupMessage readStartupMessage(const Settings& settings) {
  return readWith(settings, {"", "", ""});
}

StartupMessage readEditorMessage(const Settings& settings) {
  return readWith(settings, kEditorLineDefaults);
}

bool writeStartupMessage(const Settings& settings, const StartupMessage& message) {
  bool ok = settings.writeTruth(keys::kMeldingAktivert, message.enabled);
  for (size_t i = 0; i < kLineKeys.size(); ++i)
    ok = settings.write(kLineKeys[i], message.lines[i]) && ok;
  return ok;
}

std::string startupMessageText(const StartupMessage& message) {
  return message.lines[0] + "\n" + message.lines[1] + "\n" + message.lines[2];
}

}  // namespace vindel::tray
