#pragma once

// The check box, option box, tab and link label: styles 0, 1, 5, 6, 10 and
// 15. The options and tips windows use style 1 check boxes, the About window
// style 15 links.

#include "controls/ButtonWidget.h"

namespace vindel::controls {

class wvCheckBox : public ButtonWidget {
 public:
  explicit wvCheckBox(const std::string& name = "wvCheckBox");

  // Style 0, 1, 5, 6, 10 or 15; styles 0, 1, 5 and 6 are 14 pixels high.
  using ButtonWidget::setGrayWhenDisabled;
  using ButtonWidget::setStyle;
  using ButtonWidget::setTabBorderColor;
  using ButtonWidget::setTabSelectedColor;
  using ButtonWidget::setTransparentBG;
  using ButtonWidget::style;

  using ButtonWidget::IconFromPNG;
};

}  // namespace vindel::controls
