#include "tray/core/SplashCore.h"

namespace vindel::tray {

std::string splashVersionText() {
  return "Versjon " + std::to_string(VINDEL_VERSION_MAJOR) + "." +
         std::to_string(VINDEL_VERSION_MINOR) + "    " + "Norsk utgave";
}

void SplashCore::loadedAtStartUp() {
  messageDue_ = true;
  start();
}

void SplashCore::loadedAsAbout() {
  about_ = true;
  start();
}

void SplashCore::start() {
  timer_.start(kIntervalMs, true, [this] { tick(); });
}

void SplashCore::click() {
  if (!about_) return;
  about_ = false;
  timer_.stop();
  host_.closeSplash();
}

void SplashCore::tick() {
  // The message box runs its own loop; a tick must not arrive inside it.
  timer_.stop();
  if (messageDue_) {
    messageDue_ = false;
    const StartupMessage message = host_.startupMessage();
    if (message.enabled) host_.showStartupMessage(startupMessageText(message));
  }
  // The About window has nothing left to time: it waits for its click.
  if (!about_) host_.closeSplash();
}

}  // namespace vindel::tray
