#pragma once

// The push button of every dialog (OK, Avbryt, Hjelp, Tillat ...): five
// drawing styles, 10 (blue glass) being the one the windows use.

#include "controls/ButtonWidget.h"

namespace vindel::controls {

class wvCommand : public ButtonWidget {
 public:
  explicit wvCommand(const std::string& name = "wvCommand");

  // wvCommandStyle: 0, 6, 7, 9 or 10; other values draw no button.
  void setStyle(long style) { core().setStyle(style); }
  long style() const { return props().style; }
  // Draw the default-button marking when the window makes this its default button.
  void setDefaultView(bool on) { core().setDefaultView(on); }

  void IconFromICO(const std::string& path, int size) { iconFromICO(path, size); }
  void IconFromPNG(const std::string& path, int size) { iconFromPNG(path, size); }
  void IconFromFile(const std::string& path, int size) { iconFromFile(path, size); }
  void IconFromDLL(const std::string& path, int number, int size) {
    iconFromDLL(path, number, size);
  }
};

}  // namespace vindel::controls
