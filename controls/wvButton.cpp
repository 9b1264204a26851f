/*
 * Copies a background for the multi-style button from a container's picture. containerBackground
 * sizes a scratch image to the control, chooses the source container from copyBGSource, and points
 * the result at the scratch only if the copy succeeded. formOf finds the outermost window-kind
 * container among the button's ancestors. copyFrom maps the button's origin into that container
 * and copies a block the size of the control.
 */
#include "controls/wvButton.h"

namespace vindel::controls {

namespace {

// The outermost skin container of the window: the form itself.
SkinContainer* formOf(Gtk::Widget& widget) {
  SkinContainer* form = nullptr;
  // The loop does not stop at the first match, so the outermost Window-kind ancestor wins.
  for (Gtk::Widget* w = widget.get_parent(); w; w = w->get_parent()) {
    if (auto* c = dynamic_cast<SkinContainer*>(w); c && c->containerKind() == ContainerKind::Window)
      form = c;
  }
  return form;
}

bool copyFrom(Gtk::Widget& widget, SkinContainer* container, skin::Image& out, int w, int h) {
  if (!container) return false;
  const skin::Image* picture = container->containerPicture();
  // No picture, or an empty one, means there is nothing to copy, and the caller leaves the
  // background unset.
  if (!picture || picture->empty()) return false;
  int x = 0, y = 0;
  // GTK reports false when the widgets share no ancestor or one of them is not realized.
  if (!widget.translate_coordinates(container->containerWidget(), 0, 0, x, y)) return false;
  out.copyFrom(*picture, x, y, w, h, 0, 0);
  return true;
}

}  // namespace

wvButton::wvButton(const std::string& name, Build build)
    : ButtonWidget(build == Build::Older ? ButtonKind::ButtonOld : ButtonKind::Button, name) {}

void wvButton::setCopyBGBoxName(SkinContainer* box) {
  box_ = box;
  // Redraws at once so the new box's pixels show.
  core().redrawResting();
}

ContainerBackground wvButton::containerBackground(skin::Image& scratch) {
  ContainerBackground bg;
  const int W = core().width(), H = core().height();
  // The scratch is resized to the control on every call, even when no copy follows.
  scratch = skin::Image(W, H);
  bool copied = false;
  switch (props().copyBGSource) {
    case 1:
      copied = copyFrom(*this, formOf(*this), scratch, W, H);
      break;
    // Places are kept in pixels here, so the box's twips-placed variant reads the same spot.
    case 2:
    case 3:
      copied = copyFrom(*this, box_, scratch, W, H);
      break;
    default:
      break;
  }
  // The picture points into the caller's scratch, so it is valid only while the caller keeps the
  // scratch unchanged.
  if (copied) bg.picture = &scratch;
  return bg;
}

}  // namespace vindel::controls
