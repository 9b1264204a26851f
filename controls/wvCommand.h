#pragma once

// The push button of every dialog (OK, Avbryt, Hjelp, Tillat ...): five
// drawing styles, 10 (blue glass) being the one the windows use.

#include "controls/ButtonWidget.h"

namespace vindel::controls {

class wvCommand : public ButtonWidget {
 public:
  explicit wvCommand(const std::string& name = "wvCommand");

  // wvCommandStyle: 0, 6, 7, 9 or 10; other values draw no button.
  using ButtonWidget::setStyle;
  using ButtonWidget::style;
  // Draw the default-button marking when the window makes this its default button.
  void setDefaultView(bool on) { core().setDefaultView(on); }

  using ButtonWidget::IconFromDLL;
  using ButtonWidget::IconFromFile;
  using ButtonWidget::IconFromICO;
  using ButtonWidget::IconFromPNG;
};

}  // namespace vindel::controls
