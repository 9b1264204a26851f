#pragma once

// The frame every dialog of the browser shares: a fixed-size window whose
// client area is a SkinForm painted by a wvShadeForm gradient, no close box,
// not in the task bar, shown modally and centred over its owner. Only the
// dialog's own buttons close it; F1 opens its help topic.

#include <glibmm/main.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <string>

#include "controls/ButtonWidget.h"
#include "controls/SkinForm.h"
#include "controls/wvShadeBox.h"
#include "controls/wvShadeForm.h"

namespace vindel {

// Layout helpers of the dialogs, kept apart so that windows including this
// header keep their own short names.
namespace formkit {

struct ClientSize {
  int width;
  int height;
};

// A control's place in its container, in pixels.
struct FormPlace {
  int x, y, width, height;
};

// The client area of a dialog whose design size is an outer size in twips:
// that size counted a fixed dialog frame of 3 pixels each side and a
// 25-pixel caption. Here the desktop draws its own frame around the client
// area, so only the client area is sized.
ClientSize clientOfOuterTwips(int widthTwips, int heightTwips);

// Labels as the dialogs draw them: text over the gradient, no background
// unless given one.
Pango::FontDescription arialFont(double points, bool bold);  // Liberation Sans
Pango::FontDescription formFont();                           // the forms' small sans face
Gdk::RGBA rgbaOf(skin::Colour colour);

struct LabelLook {
  Pango::FontDescription font;
  skin::Colour colour;
  bool wrap = false;
  float xalign = 0;
};
void styleLabel(Gtk::Label& label, const std::string& text, const LabelLook& look);
// A label on a solid background, optionally with a thin frame (a boxed value).
void setLabelBox(Gtk::Label& label, skin::Colour background, bool frame);

// The small face of the dialogs' labels and buttons. It keeps the widths
// the layouts were made for, which the wider default sans face overruns.
inline constexpr const char* kFormFace = "Liberation Sans";
inline constexpr double kFormPoints = 8.25;
void useFormFont(controls::ButtonWidget& button);

// A two-colour fade (0x00BBGGRR) from `a` at the top or left to `b`.
struct Gradient {
  skin::Colour a, b;
};
// The fades the dialogs are painted with: most windows; the icon panels
// (and windows that match them); the button bars; the message and tip
// windows.
inline constexpr Gradient kFormFade{0xCD887F, 0x6E4743};
inline constexpr Gradient kPanelFade{0xCD887F, 0x6F4844};
inline constexpr Gradient kBarFade{0xD98C59, 0xFEEAD9};
inline constexpr Gradient kNoteFade{0xC7847C, 0x6E4743};

// The frame the skinned windows share: a fixed client size, out of the task
// bar, a dialog to the desktop; `form` becomes its client area.
void dialogFrame(Gtk::Window& window, controls::SkinForm& form, ClientSize client);
// FadeType 1 (top to bottom), as the windows paint themselves; a doubled
// fade turns back halfway down.
void paintWindowFade(controls::wvShadeForm& shade, Gradient fade, bool doubled = false);
// The panel behind a window's heading picture: a left-to-right fade with a
// shadow and no border or text.
void paintIconPanel(controls::wvShadeBox& panel);

// A label whose text is cut at the edges of its place instead of running
// over whatever lies below it.
class ClippedLabel : public Gtk::Label {
 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
};

}  // namespace formkit

class SkinDialog : public Gtk::Window {
 public:
  SkinDialog(const std::string& caption, formkit::ClientSize client);
  ~SkinDialog() override;

  // Shows the dialog modally over the owner (none: the program's active
  // window) and returns once a button has closed it.
  void runModal(Gtk::Window* owner);
  // Closes the dialog; runModal returns.
  void closeDialog();
  bool isClosed() const { return closed_; }

  controls::SkinForm& form() { return form_; }
  controls::wvShadeForm& shadeForm() { return wvShadeForm1_; }

  // The window that a dialog without an explicit owner is centred over.
  static Gtk::Window* activeWindow();

 protected:
  // The quick-help topic of the dialog (F1 and the help button).
  void setHelpTopic(const char* helpPath) { helpPath_ = helpPath; }
  void showHelp();

  bool on_delete_event(GdkEventAny* event) override;
  bool on_key_press_event(GdkEventKey* event) override;

  controls::SkinForm form_;
  controls::wvShadeForm wvShadeForm1_;

 private:
  Glib::RefPtr<Glib::MainLoop> loop_;
  bool closed_ = false;
  const char* helpPath_ = nullptr;
};

}  // namespace vindel
