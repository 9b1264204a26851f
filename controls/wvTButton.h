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
  using ButtonWidget::setGrayWhenDisabled;
  using ButtonWidget::setStyle;
  using ButtonWidget::setTabBorderColor;
  using ButtonWidget::setTabSelectedColor;
  using ButtonWidget::setTransparentBG;
  using ButtonWidget::style;

  using ButtonWidget::IconFromDLL;
  using ButtonWidget::IconFromFile;
  using ButtonWidget::IconFromICO;
  using ButtonWidget::IconFromPNG;
};

}  // namespace vindel::controls
