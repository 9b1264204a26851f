/*
 * Shows, at most once per process, a non-modal warning that pages run without the sandbox,
 * deferred to an idle callback. A test responder, when set, replaces the dialog. Either path
 * stores the opt-out setting when the user ticks it, and the told flag blocks repeats until a test
 * resets it.
 */
#include "web/SandboxNotice.h"

#include <glibmm/main.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/messagedialog.h>

namespace vindel {

const char* const kSandboxNoticeText =
    "Vindel kan ikke starte sandkassen som skiller nettsidene fra resten av maskinen "
    "(programmet bubblewrap mangler, eller systemet tillater det ikke). Sidene vises likevel, "
    "men en ondsinnet side som finner en feil i nettlesermotoren, får mer tilgang til filene "
    "dine enn den ellers ville fått.";

namespace {

SandboxNoticeResponder& responder() {
  // Empty by default; show checks it to choose between the responder and the real dialog.
  static SandboxNoticeResponder r;
  return r;
}

bool& told() {
  static bool value = false;
  return value;
}

// The program's first window, if it has one yet.
Gtk::Window* firstWindow() {
  // Visible, an ordinary toplevel and not transient for another window, so a dialog is never
  // chosen as the parent.
  for (auto* window : Gtk::Window::list_toplevels())
    if (window->get_visible() && window->get_window_type() == Gtk::WINDOW_TOPLEVEL &&
        !window->get_transient_for())
      return window;
  return nullptr;
}

void show(const Settings& settings) {
  if (responder()) {
    if (responder()(kSandboxNoticeText)) settings.writeTruth(keys::kSandkassevarselAv, true);
    return;
  }
  // Not modal: the browser goes on starting while the notice is up.
  auto* dialog = new Gtk::MessageDialog("Nettsider kjøres uten sandkasse", false,
                                        Gtk::MESSAGE_WARNING, Gtk::BUTTONS_OK, false);
  dialog->set_title("Vindel Internett");
  dialog->set_secondary_text(kSandboxNoticeText);
  if (auto* parent = firstWindow()) dialog->set_transient_for(*parent);
  auto* again = Gtk::manage(new Gtk::CheckButton("_Ikke vis denne meldingen igjen", true));
  dialog->get_message_area()->pack_end(*again, Gtk::PACK_SHRINK);
  again->show();
  // The settings are captured by value so the handler can still write them after this function
  // returns.
  dialog->signal_response().connect([dialog, again, settings](int) {
    if (again->get_active()) settings.writeTruth(keys::kSandkassevarselAv, true);
    dialog->hide();
    // Deleted on idle rather than inside its own response handler.
    Glib::signal_idle().connect_once([dialog] { delete dialog; });
  });
  dialog->show();
}

}  // namespace

void tellPagesRunWithoutSandbox(Settings settings) {
  if (told() || settings.truth(keys::kSandkassevarselAv, false)) return;
  // Set before the idle callback runs, so calls in between queue nothing more.
  told() = true;
  Glib::signal_idle().connect_once([settings] { show(settings); });
}

void setSandboxNoticeResponderForTesting(SandboxNoticeResponder r) { responder() = std::move(r); }

void resetSandboxNoticeForTesting() { told() = false; }

}  // namespace vindel
