/*
 * Supplies the common frame of the skinned dialogs: fixed-size dialog windows holding a SkinForm,
 * with the fade painted on it and shared fonts, colours and label looks. SkinDialog runs modally
 * in a nested main loop. runModal starts that loop, and closeDialog or the destructor ends it. The
 * window manager's close is refused. F1 and showHelp open the dialog's help topic when one is set.
 */
#include "dialogs/SkinDialog.h"

#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>

#include <cstdio>

#include "common/core/Twips.h"
#include "common/modFelles.h"
#include "dialogs/BrowserHost.h"
#include "dialogs/HtmlHelp.h"

namespace vindel {
namespace {

// Outer frame thickness and caption height in pixels, taken off the outer size to get the client
// area.
constexpr int kFrame = 3;
constexpr int kCaption = 25;

}  // namespace

namespace formkit {

// If the outer size converts to 400 by 300 pixels, the client size is 394 by 269 (400 - 6, and 300
// - 6 - 25).
ClientSize clientOfOuterTwips(int widthTwips, int heightTwips) {
  return {twipsToPixels(widthTwips) - 2 * kFrame,
          twipsToPixels(heightTwips) - 2 * kFrame - kCaption};
}

// The window cannot be resized and stays off the taskbar, and the form asks for exactly the client
// size.
void dialogFrame(Gtk::Window& window, controls::SkinForm& form, ClientSize client) {
  window.set_resizable(false);
  window.set_skip_taskbar_hint(true);
  window.set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  window.set_default_size(client.width, client.height);
  form.set_size_request(client.width, client.height);
  window.add(form);
}

// setFadeEnabled is called after the colours and doubling are set, so the fade it turns on already
// has them.
void paintWindowFade(controls::wvShadeForm& shade, Gradient fade, bool doubled) {
  shade.setFadeType(1);
  shade.setColorA(fade.a);
  shade.setColorB(fade.b);
  if (doubled) shade.setFadeDouble(true);
  shade.setFadeEnabled(true);
}

void paintIconPanel(controls::wvShadeBox& panel) {
  panel.setText("");
  panel.setFadeType(0);
  panel.setColorA(kPanelFade.a);
  panel.setColorB(kPanelFade.b);
  panel.setBorder(false);
  panel.setShadow(true);
}

}  // namespace formkit

// wvShadeForm1_ is bound to form_ as the window it paints.
SkinDialog::SkinDialog(const std::string& caption, formkit::ClientSize client)
    : wvShadeForm1_(form_) {
  set_title(caption);
  // There is no close button, and on_delete_event refuses the window manager's close, so
  // closeDialog is the way out.
  set_deletable(false);
  set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
  formkit::dialogFrame(*this, form_, client);
}

// Quits a still-running nested loop so that runModal does not go on waiting for a dialog that is
// gone.
SkinDialog::~SkinDialog() {
  if (loop_ && loop_->is_running()) loop_->quit();
}

// Picks an owner: the first visible toplevel that is active, else the last visible modal one, else
// the first browser window if it is showing, else none. Popup-type windows are skipped.
Gtk::Window* SkinDialog::activeWindow() {
  Gtk::Window* modal = nullptr;
  for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
    if (!window->get_visible() || window->get_window_type() != Gtk::WINDOW_TOPLEVEL) continue;
    if (window->property_is_active()) return window;
    if (window->get_modal()) modal = window;
  }
  if (modal) return modal;
  BrowserHost* first = BrowserHost::first();
  return first && first->hostWindow().get_visible() ? &first->hostWindow() : nullptr;
}

// closed_ is reset before show, so a close from a handler run during show is seen and no loop is
// started. Otherwise this blocks until the loop is quit.
void SkinDialog::runModal(Gtk::Window* owner) {
  if (!owner) owner = activeWindow();
  // A dialog is never made transient for itself.
  if (owner && owner != this) set_transient_for(*owner);
  set_modal(true);
  closed_ = false;
  show();
  if (closed_) return;  // a handler run while showing closed it already
  loop_ = Glib::MainLoop::create();
  loop_->run();
  loop_.reset();
}

void SkinDialog::closeDialog() {
  closed_ = true;
  hide();
  // Quitting here lets runModal return; before the loop exists, only closed_ records the close.
  if (loop_ && loop_->is_running()) loop_->quit();
}

void SkinDialog::showHelp() {
  if (!helpPath_) return;
  HtmlHelp(this, helpPath_);
}

bool SkinDialog::on_delete_event(GdkEventAny*) { return true; }

bool SkinDialog::on_key_press_event(GdkEventKey* event) {
  if (event->keyval == GDK_KEY_F1 && helpPath_) {
    showHelp();
    return true;
  }
  return Gtk::Window::on_key_press_event(event);
}

namespace formkit {

Pango::FontDescription arialFont(double points, bool bold) {
  Pango::FontDescription font;
  font.set_family("Liberation Sans");
  // The size is points times PANGO_SCALE, truncated: 20.25 pt gives 20736 and 14.25 pt gives
  // 14592.
  font.set_size(static_cast<int>(points * PANGO_SCALE));
  font.set_weight(bold ? Pango::WEIGHT_BOLD : Pango::WEIGHT_NORMAL);
  return font;
}

Pango::FontDescription formFont() {
  Pango::FontDescription font;
  font.set_family(kFormFace);
  font.set_size(static_cast<int>(kFormPoints * PANGO_SCALE));
  return font;
}

void useFormFont(controls::ButtonWidget& button) {
  controls::ButtonFont font;
  font.name = kFormFace;
  font.size = kFormPoints;
  button.setFont(font);
}

// Colours are 0xBBGGRR with red in the low byte. For example, 0xFF0000 gives red 0, green 0 and
// blue 255, each scaled by 257 to 16 bits (255 * 257 = 65535).
Gdk::RGBA rgbaOf(skin::Colour colour) {
  Gdk::RGBA rgba;
  rgba.set_rgba_u((colour & 0xFF) * 257, ((colour >> 8) & 0xFF) * 257,
                  ((colour >> 16) & 0xFF) * 257);
  return rgba;
}

void styleLabel(Gtk::Label& label, const std::string& text, const LabelLook& look) {
  label.set_text(text);
  label.override_font(look.font);
  label.override_color(rgbaOf(look.colour));
  label.set_xalign(look.xalign);
  label.set_yalign(0);
  label.set_line_wrap(look.wrap);
  if (look.wrap) label.set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
}

// Each call adds another CSS provider. Dividing by 257 turns the 16-bit channels back into bytes,
// and frame adds a 1-pixel grey border.
void setLabelBox(Gtk::Label& label, skin::Colour background, bool frame) {
  char css[160];
  Gdk::RGBA bg = rgbaOf(background);
  std::snprintf(css, sizeof css, "label { background-color: rgb(%d,%d,%d); %s padding: 1px 2px; }",
                bg.get_red_u() / 257, bg.get_green_u() / 257, bg.get_blue_u() / 257,
                frame ? "border: 1px solid rgb(128,128,128);" : "");
  auto provider = Gtk::CssProvider::create();
  provider->load_from_data(css);
  label.get_style_context()->add_provider(provider, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// Clips to the allocation, so text larger than the placed size is cut off instead of drawing over
// its neighbours.
bool ClippedLabel::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  cr->rectangle(0, 0, get_allocated_width(), get_allocated_height());
  cr->clip();
  return Gtk::Label::on_draw(cr);
}

}  // namespace formkit
}  // namespace vindel
