#pragma once

// The toolbar button, tab, picture holder, check box, option box and link:
// eighteen drawing styles. The browser's toolbar uses style 15, the options
// dialog's tabs style 11 and the dialogs' logos style 16.

#include "controls/ButtonWidget.h"

namespace vindel::controls {

class wvTButton : public ButtonWidget {
 public:
  explicit wvTButton(const std::string& name = "wvTButton");

  // wvButtonStyle 0..17. Style 10 makes the control a check button, 13 an
  // option button; both are 13 pixels high.
  void setStyle(long style) { core().setStyle(style); }
  long style() const { return props().style; }
  // Show what lies under the control instead of a BackColor fill.
  void setTransparentBG(bool on) { core().setTransparentBG(on); }
  // A disabled caption flat in the grey-text colour instead of embossed.
  void setGrayWhenDisabled(bool on) { core().setGrayWhenDisabled(on); }
  void setTabBorderColor(ButtonColour colour) { core().setTabBorderColor(colour); }
  void setTabSelectedColor(ButtonColour colour) { core().setTabSelectedColor(colour); }

  void IconFromICO(const std::string& path, int size) { iconFromICO(path, size); }
  void IconFromPNG(const std::string& path, int size) { iconFromPNG(path, size); }
  void IconFromFile(const std::string& path, int size) { iconFromFile(path, size); }
  void IconFromDLL(const std::string& path, int number, int size) {
    iconFromDLL(path, number, size);
  }
};

}  // namespace vindel::controls
