/*
 * Implements the two paint destinations. Each keeps a picture of its size. A window area
 * (SkinForm) paints its picture under its children. A picture box (PictureBox) hands its picture
 * to showPicture. When the size or scale changes, the picture is remade in the plain colour with
 * the old contents copied over, and destinationResized_ is emitted so the background component can
 * repaint. refreshDestination shows the picture and announces it changed, so the controls that
 * copy what lies beneath them can follow.
 */
#include "controls/SkinForm.h"

#include <algorithm>

#include "controls/wvShadeBox.h"

namespace vindel::controls {
namespace {

// A picture of a new size that keeps what it can of the old one.
void resizePicture(skin::Image& picture, int width, int height, int scale, skin::Colour plain) {
  // Same size and scale leaves the picture untouched.
  if (picture.width() == width && picture.height() == height && picture.scale() == scale) return;
  skin::Image resized(width, height, scale);
  // Filled before the copy, so anything the old picture does not cover shows the plain colour.
  resized.fill(skin::TranslateColor(plain));
  resized.copyFrom(picture);
  picture = std::move(resized);
}

}  // namespace

SkinForm::SkinForm() {
  picture_.fill(skin::TranslateColor(backColor_));
  // A new scale makes the picture again: the background component repaints.
  property_scale_factor().signal_changed().connect([this] {
    // The size stays the same and only the scale changes.
    resizePicture(picture_, picture_.width(), picture_.height(), get_scale_factor(), backColor_);
    destinationResized_.emit();
  });
}

void SkinForm::setBackColor(skin::Colour colour) {
  // Only redraws: the picture keeps its pixels, and the new colour fills only the area that a
  // later resize uncovers.
  backColor_ = colour;
  queue_draw();
}

void SkinForm::refreshDestination() {
  queue_draw();
  // Tells the controls on the form that what lies under them changed.
  signal_picture_changed().emit();
}

void SkinForm::on_size_allocate(Gtk::Allocation& allocation) {
  // The base allocates every child at its place first; the loop below then allocates aligned
  // panels again over that.
  FormLayout::on_size_allocate(allocation);
  // Panels aligned to an edge span the whole width there.
  for (Gtk::Widget* child : get_children()) {
    auto* panel = dynamic_cast<wvShadeBox*>(child);
    if (!panel || panel->align() == wvShadeBox::AlignNone || !panel->get_visible()) continue;
    int h = std::max(placeOf(*panel).get_height(), 1);
    // For a 400×300 area, a bottom panel placed 40 high goes to y 260, 400 wide.
    int y = panel->align() == wvShadeBox::AlignTop ? 0 : allocation.get_height() - h;
    int minW = 0, natW = 0, minH = 0, natH = 0;
    panel->get_preferred_width(minW, natW);
    panel->get_preferred_height(minH, natH);
    Gtk::Allocation a(allocation.get_x(), allocation.get_y() + y, allocation.get_width(), h);
    panel->size_allocate(a);
  }
  int w = allocation.get_width(), h = allocation.get_height();
  if (w != picture_.width() || h != picture_.height() || get_scale_factor() != picture_.scale()) {
    // A scale below 1 is raised to 1.
    resizePicture(picture_, w, h, std::max(1, get_scale_factor()), backColor_);
    destinationResized_.emit();
  }
}

bool SkinForm::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  // Pending drawing on the image is flushed before its surface is read.
  picture_.flush();
  cr->set_source(picture_.surface(), 0, 0);
  cr->paint();
  // Fixed's draw, not FormLayout's, so the picture rather than any FormLayout background lies
  // under the children.
  return Gtk::Fixed::on_draw(cr);
}

PictureBox::PictureBox(const std::string& name) : name_(name) {
  picture().fill(skin::TranslateColor(backColor_));
}

// Stores only; the colour is used when the picture is next resized.
void PictureBox::setBackColor(skin::Colour colour) { backColor_ = colour; }

void PictureBox::refreshDestination() {
  showPicture();
  signal_picture_changed().emit();
}

void PictureBox::onPaintSizeChanged(int width, int height) {
  resizePicture(picture(), width, height, pictureScale(), backColor_);
  destinationResized_.emit();
}

// Same size, new scale.
void PictureBox::onScaleChanged() { onPaintSizeChanged(picture().width(), picture().height()); }

}  // namespace vindel::controls
