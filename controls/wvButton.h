#pragma once

// The multi-style button: sixteen looks, with a background copied from the
// window or from a picture box under it. The tray tool runs the older build
// of it (fifteen looks, always centred, its own blue glass).

#include "controls/ButtonWidget.h"

namespace vindel::controls {

class wvButton : public ButtonWidget {
 public:
  enum class Build { Current, Older };
  explicit wvButton(const std::string& name = "wvButton", Build build = Build::Current);

  bool olderBuild() const { return core().kind() == ButtonKind::ButtonOld; }

  // wvButtonStyle 0..15 (0..14 in the older build). Style 10 makes the
  // control a check button, 13 an option button; both are 13 pixels high.
  using ButtonWidget::setStyle;
  using ButtonWidget::setTabBorderColor;
  using ButtonWidget::setTabSelectedColor;
  using ButtonWidget::style;

  // Where the flat, link, check and option styles take their background:
  // 0 none, 1 the window, 2 the picture box given to setCopyBGBoxName, 3 the
  // same picture box placed in twips.
  void setCopyBGSource(int source) { core().setCopyBGSource(source); }
  void setCopyBGBoxName(SkinContainer* box);
  // The surface's background picture (a file).
  void setPicture(const std::string& file) { core().setPicture(file); }

 protected:
  ContainerBackground containerBackground(skin::Image& scratch) override;

 private:
  SkinContainer* box_ = nullptr;
};

}  // namespace vindel::controls
