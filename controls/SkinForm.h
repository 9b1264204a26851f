#pragma once

// Paint destinations of the form background component: a window's client
// area (SkinForm) and a picture box on it (PictureBox). Both keep a
// persistent picture of their size that they show under their children,
// and both are skin containers, so the controls on them can copy what lies
// under them.

#include <optional>

#include "controls/FormLayout.h"
#include "controls/SkinWidget.h"
#include "controls/core/Image.h"

namespace vindel::controls {

class PaintDestination {
 public:
  virtual ~PaintDestination() = default;
  // The destination's picture at its present size.
  virtual skin::Image& destinationPicture() = 0;
  // The colour it shows when cleared.
  virtual skin::Colour plainColour() const = 0;
  // Shows the picture again after drawing on it.
  virtual void refreshDestination() = 0;
  // The window region (picture boxes only; a window ignores it).
  virtual void setDestinationRegion(std::optional<skin::Region> region) = 0;
  // Emitted when the destination's size changed.
  sigc::signal<void>& signal_destination_resized() { return destinationResized_; }

 protected:
  sigc::signal<void> destinationResized_;
};

// A window's client area: controls at pixel places (FormLayout) over the
// window's persistent picture. Panels aligned to the top or bottom are
// stretched across its width.
class SkinForm : public FormLayout, public SkinContainer, public PaintDestination {
 public:
  SkinForm();

  // The window's plain background colour (a system colour is translated).
  void setBackColor(skin::Colour colour);
  skin::Colour backColor() const { return backColor_; }

  skin::Image& picture() { return picture_; }

  // SkinContainer
  ContainerKind containerKind() const override { return ContainerKind::Window; }
  const skin::Image* containerPicture() const override { return &picture_; }
  skin::Colour containerBackColour() const override { return backColor_; }
  Gtk::Widget& containerWidget() override { return *this; }

  // PaintDestination
  skin::Image& destinationPicture() override { return picture_; }
  skin::Colour plainColour() const override { return backColor_; }
  void refreshDestination() override;
  void setDestinationRegion(std::optional<skin::Region>) override {}

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  skin::Image picture_;
  skin::Colour backColor_ = skin::kSysButtonFace;
};

// A picture holder with a surface of its own, which may carry a gradient,
// a frame and a rounded region from the form background component.
class PictureBox : public SkinWidget, public SkinContainer, public PaintDestination {
 public:
  explicit PictureBox(const std::string& name = "Picture1");
  const std::string& name() const { return name_; }

  void setBackColor(skin::Colour colour);
  skin::Colour backColor() const { return backColor_; }

  // SkinContainer
  ContainerKind containerKind() const override { return ContainerKind::PictureBox; }
  const skin::Image* containerPicture() const override { return &picture(); }
  skin::Colour containerBackColour() const override { return backColor_; }
  Gtk::Widget& containerWidget() override { return *this; }

  // PaintDestination
  skin::Image& destinationPicture() override { return picture(); }
  skin::Colour plainColour() const override { return backColor_; }
  void refreshDestination() override;
  void setDestinationRegion(std::optional<skin::Region> region) override {
    setRegion(std::move(region));
  }

 protected:
  void onPaintSizeChanged(int width, int height) override;
  void onScaleChanged() override;

 private:
  std::string name_;
  skin::Colour backColor_ = skin::kSysButtonFace;
};

}  // namespace vindel::controls
