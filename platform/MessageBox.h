#pragma once

#include <functional>
#include <string>

namespace Gtk {
class Window;
}

namespace vindel {

// The desktop's standard message box, for the few places that use it rather
// than the program's own message dialog.
enum class MsgButtons { Ok, YesNo, OkCancel };
enum class MsgIcon { None, Information, Exclamation, Question, Critical };
enum class MsgResult { Ok, Yes, No, Cancel };

struct MsgBoxRequest {
  std::string text;
  std::string title;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
  MsgResult defaultButton = MsgResult::Ok;
};

// Shows the box modally and returns the button that closed it. Closing the
// box another way counts as its last button (No, Cancel or Ok).
MsgResult MsgBox(const MsgBoxRequest& request, Gtk::Window* parent = nullptr);

// Tests answer message boxes without a person: the responder sees each
// request and returns the button to press. An empty function restores the
// real dialog.
using MsgBoxResponder = std::function<MsgResult(const MsgBoxRequest&)>;
void setMsgBoxResponderForTesting(MsgBoxResponder responder);

}  // namespace vindel
