#include "platform/MessageBox.h"

#include <gtkmm/messagedialog.h>
#include <gtkmm/window.h>

namespace vindel {
namespace {

MsgBoxResponder& responder() {
  static MsgBoxResponder r;
  return r;
}

Gtk::MessageType messageType(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return Gtk::MESSAGE_INFO;
    case MsgIcon::Exclamation: return Gtk::MESSAGE_WARNING;
    case MsgIcon::Question: return Gtk::MESSAGE_QUESTION;
    case MsgIcon::Critical: return Gtk::MESSAGE_ERROR;
    case MsgIcon::None: break;
  }
  return Gtk::MESSAGE_OTHER;
}

// Response ids of our own so each button maps back to one result.
enum Response { kOk = 1, kYes, kNo, kCancel };

MsgResult resultOf(int response, MsgButtons buttons) {
  switch (response) {
    case kOk: return MsgResult::Ok;
    case kYes: return MsgResult::Yes;
    case kNo: return MsgResult::No;
    case kCancel: return MsgResult::Cancel;
  }
  switch (buttons) {
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::OkCancel: return MsgResult::Cancel;
    case MsgButtons::Ok: break;
  }
  return MsgResult::Ok;
}

int responseOf(MsgResult result) {
  switch (result) {
    case MsgResult::Ok: return kOk;
    case MsgResult::Yes: return kYes;
    case MsgResult::No: return kNo;
    case MsgResult::Cancel: return kCancel;
  }
  return kOk;
}

}  // namespace

void setMsgBoxResponderForTesting(MsgBoxResponder r) { responder() = std::move(r); }

MsgResult MsgBox(const MsgBoxRequest& request, Gtk::Window* parent) {
  if (responder()) return responder()(request);

  Gtk::MessageDialog dialog(request.text, false, messageType(request.icon), Gtk::BUTTONS_NONE,
                            true);
  if (parent) dialog.set_transient_for(*parent);
  dialog.set_title(request.title);
  dialog.set_position(parent ? Gtk::WIN_POS_CENTER_ON_PARENT : Gtk::WIN_POS_CENTER);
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
  dialog.set_default_response(responseOf(request.defaultButton));
  if (auto* button = dialog.get_widget_for_response(responseOf(request.defaultButton)))
    button->grab_focus();
  return resultOf(dialog.run(), request.buttons);
}

}  // namespace vindel
