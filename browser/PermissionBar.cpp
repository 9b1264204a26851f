/*
 * Builds a pale yellow bar holding a warning picture, the question and the "Tillat" and "Avslå"
 * buttons, placed at fixed positions. ask sets the question text and shows the bar; done hides it.
 * signal_changed fires only when visibility actually changes, so listeners can resize the page.
 */
#include "browser/PermissionBar.h"

#include "controls/core/Colour.h"

namespace vindel {
namespace {

constexpr skin::Colour kPaleYellow = skin::RGB(255, 255, 192);

// Gives both buttons the same look and sets their caption and tooltip.
void barButton(controls::wvCommand& button, const char* caption, const char* header,
               const char* tip) {
  button.setStyle(10);
  button.setSoftStyle(true);
  button.setCaption(caption);
  button.setToolTipHeader(header);
  button.setToolTip(tip);
}

}  // namespace

PermissionBar::PermissionBar() {
  bar_.setStyle(3);
  bar_.setColorB(kPaleYellow);
  bar_.setBorderColor(kPaleYellow);
  bar_.setFadeDoublePoint(80);
  bar_.setText("");
  picture_.setStyle(16);
  picture_.setCaption("");
  bar_.place(picture_, 1, 1, 32, 29);
  question_.set_xalign(0);
  question_.set_ellipsize(Pango::ELLIPSIZE_END);
  question_.override_font(Pango::FontDescription("Liberation Sans 8"));
  bar_.place(question_, 38, 8, 500, 16);
  barButton(tillat_, "&Tillat", "Tillat", "Gi nettstedet det det ber om, nå og senere");
  barButton(avsla_, "&Avslå", "Avslå", "Nettstedet får ikke det det ber om, nå og senere");
  bar_.place(tillat_, 545, 4, 60, 23);
  bar_.place(avsla_, 610, 4, 60, 23);
  bar_.show_all_children();
  // Keeps a show_all on an ancestor from revealing the bar while it is meant to be hidden.
  bar_.set_no_show_all(true);
  bar_.hide();
}

void PermissionBar::loadPicture(const std::string& resFolder) {
  picture_.IconFromPNG(resFolder + "Warning.png", 27);
}

void PermissionBar::ask(const std::string& question) {
  question_.set_text(question);
  question_.set_tooltip_text(question);
  // A second question while the bar is already shown only replaces the text and emits nothing.
  if (bar_.get_visible()) return;
  bar_.show();
  changed_.emit();
}

void PermissionBar::done() {
  // Calling done when nothing is asked is a no-op.
  if (!bar_.get_visible()) return;
  bar_.hide();
  changed_.emit();
}

}  // namespace vindel
