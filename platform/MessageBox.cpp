/*
 * Runs a modal GTK dialog for a MsgBoxRequest and maps its response back to a MsgResult. The
 * dialog holds an optional themed icon, a wrapping label and the buttons the request names.
 * iconName, responseOf and resultOf translate between the request's enums and GTK icon names and
 * response ids. A test responder kept in a function-local static replaces the whole dialog when
 * set.
 */
#include "platform/MessageBox.h"

#include <gtkmm/box.h>
#include <gtkmm/dialog.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

namespace vindel {
namespace {

MsgBoxResponder& responder() {
  static MsgBoxResponder r;
  return r;
}

const char* iconName(MsgIcon icon) {
  // MsgIcon::None yields nullptr, and MsgBox then packs no image.
  switch (icon) {
    case MsgIcon::Information:
      return "dialog-information";
    case MsgIcon::Exclamation:
      return "dialog-warning";
    case MsgIcon::Question:
      return "dialog-question";
    case MsgIcon::Critical:
      return "dialog-error";
    case MsgIcon::None:
      break;
  }
  return nullptr;
}

// Response ids of our own so each button maps back to one result.
enum Response { kOk = 1, kYes, kNo, kCancel };

// Our own ids map straight back. Any other id, such as GTK's negative delete-event response when
// the window is closed, falls to the box's last button: YesNo gives No, OkCancel gives Cancel, Ok
// gives Ok.
MsgResult resultOf(int response, MsgButtons buttons) {
  switch (response) {
    case kOk:
      return MsgResult::Ok;
    case kYes:
      return MsgResult::Yes;
    case kNo:
      return MsgResult::No;
    case kCancel:
      return MsgResult::Cancel;
  }
  switch (buttons) {
    case MsgButtons::YesNo:
      return MsgResult::No;
    case MsgButtons::OkCancel:
      return MsgResult::Cancel;
    case MsgButtons::Ok:
      break;
  }
  return MsgResult::Ok;
}

// A default the box lacks, e.g. Yes on an Ok box, gives an id no button carries, so no button
// becomes default or takes focus.
int responseOf(MsgResult result) {
  switch (result) {
    case MsgResult::Ok:
      return kOk;
    case MsgResult::Yes:
      return kYes;
    case MsgResult::No:
      return kNo;
    case MsgResult::Cancel:
      return kCancel;
  }
  return kOk;
}

}  // namespace

void setMsgBoxResponderForTesting(MsgBoxResponder r) { responder() = std::move(r); }

MsgResult MsgBox(const MsgBoxRequest& request, Gtk::Window* parent) {
  // A set responder answers without building any window, and parent is not used.
  if (responder()) return responder()(request);

  // A dialog of our own rather than GTK's message dialog, whose text is bold
  // and which shows no icon any more.
  Gtk::Dialog dialog(request.title, true);
  if (parent) dialog.set_transient_for(*parent);
  // Centred over the parent when there is one, else on the screen.
  dialog.set_position(parent ? Gtk::WIN_POS_CENTER_ON_PARENT : Gtk::WIN_POS_CENTER);
  dialog.set_resizable(false);
  dialog.set_skip_taskbar_hint(true);
  // The row, image and label are locals packed by reference. They live until run() returns, which
  // is why the dialog runs to completion inside this function.
  Gtk::Box row(Gtk::ORIENTATION_HORIZONTAL, 14);
  row.set_border_width(14);
  Gtk::Image image;
  if (const char* name = iconName(request.icon)) {
    image.set_from_icon_name(name, Gtk::ICON_SIZE_DIALOG);
    image.set_valign(Gtk::ALIGN_START);
    row.pack_start(image, Gtk::PACK_SHRINK);
  }
  Gtk::Label text(request.text);
  text.set_xalign(0);
  text.set_line_wrap(true);
  text.set_max_width_chars(60);
  text.set_selectable(false);
  row.pack_start(text, Gtk::PACK_EXPAND_WIDGET);
  dialog.get_content_area()->pack_start(row, Gtk::PACK_EXPAND_WIDGET);
  // run() shows the dialog window but not widgets packed into its content area, so the row is
  // shown here.
  row.show_all();
  switch (request.buttons) {
    case MsgButtons::Ok:
      dialog.add_button("_OK", kOk);
      break;
    case MsgButtons::YesNo:
      dialog.add_button("_Ja", kYes);
      dialog.add_button("_Nei", kNo);
      break;
    case MsgButtons::OkCancel:
      dialog.add_button("_OK", kOk);
      dialog.add_button("_Avbryt", kCancel);
      break;
  }
  // Enter then activates the requested button.
  dialog.set_default_response(responseOf(request.defaultButton));
  if (auto* button = dialog.get_widget_for_response(responseOf(request.defaultButton)))
    button->grab_focus();
  // run() blocks in a nested main loop until a button or the window's close gives a response.
  return resultOf(dialog.run(), request.buttons);
}

}  // namespace vindel
