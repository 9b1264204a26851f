#pragma once

#include <string>

#include "controls/core/Clock.h"
#include "tray/core/StartupMessage.h"

namespace vindel::tray {

// The version line of the splash: "Versjon 2.0", four blanks, a notice.
std::string splashVersionText();

// What the splash does over time and on a click, apart from its window.
//
// Opened at start-up, the splash closes on the first tick of its timer,
// after showing the start-up message when the user has switched it on.
// Opened as the About window, it stays until clicked. The start-up message
// belongs to the start of the tool: it is shown once, on the first tick of a
// splash opened at start-up, and never while the splash is just the About
// window.
class SplashCore {
 public:
  class Host {
   public:
    virtual ~Host() = default;
    virtual StartupMessage startupMessage() = 0;
    // Shows the message and returns when the user has closed it.
    virtual void showStartupMessage(const std::string& text) = 0;
    virtual void closeSplash() = 0;
  };

  static constexpr int kIntervalMs = 2000;

  explicit SplashCore(Host& host, skin::Clock* clock = nullptr) : host_(host), timer_(clock) {}

  // The window has loaded: the timer starts.
  void loadedAtStartUp();
  void loadedAsAbout();
  // About was chosen while the splash is open.
  void showAbout() { about_ = true; }
  // A click on the splash.
  void click();

  bool about() const { return about_; }
  bool timerRunning() const { return timer_.running(); }

 private:
  void start();
  void tick();

  Host& host_;
  skin::Timer timer_;
  bool about_ = false;
  bool messageDue_ = false;
};

}  // namespace vindel::tray
