#include "dialogs/frmMelding.h"

#include <glibmm/main.h>
#include <gtkmm/button.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include "browser/frmBrowser.h"
#include "browser/modFelles.h"
#include "controls/FormLayout.h"
#include "platform/core/ProgramFolder.h"

namespace vindel {
namespace {

std::function<std::int16_t(const MeldingShown&)>& responder() {
  static std::function<std::int16_t(const MeldingShown&)> r;
  return r;
}

std::string iconFileFor(std::int32_t mode) {
  switch (mode) {
    case 1: return "\\Res\\Question.png";
    case 2: return "\\Res\\Warning.png";
    case 3: return "";
    case 4: return "\\Res\\Info.png";
    default: return "\\Res\\Error.png";
  }
}

// One instance per call: every call starts from the design state.
class frmMelding : public Gtk::Window {
 public:
  frmMelding() {
    set_title("Melding");
    set_modal(true);
    set_resizable(false);
    set_deletable(false);
    set_skip_taskbar_hint(true);
    set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
    set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
    set_default_size(328, 152);
    set_size_request(328, 152);
    add(form_);
    form_.setBackground(124, 132, 199);
    lblOverskrift_.set_xalign(0);
    lblOverskrift_.set_yalign(0);
    lblOverskrift_.override_color(Gdk::RGBA("white"));
    lblOverskrift_.override_font(Pango::FontDescription("Liberation Sans Bold 12"));
    lblTekst_.set_xalign(0);
    lblTekst_.set_yalign(0);
    lblTekst_.set_line_wrap(true);
    lblTekst_.set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
    lblTekst_.set_lines(3);
    lblTekst_.set_ellipsize(Pango::ELLIPSIZE_END);
    lblTekst_.override_color(Gdk::RGBA("white"));
    lblTekst_.override_font(Pango::FontDescription("Liberation Sans 9.75"));
    form_.place(Image1_, 10, 13, 32, 32);
    form_.place(lblOverskrift_, 49, 13, 261, 25);
    form_.place(lblTekst_, 49, 32, 262, 53);
    form_.place(cmdCustomUnload_, 328 / 2 - 83 / 2, 85, 83, 25);
    form_.place(wvButton1_, 75, 147, 83, 25);
    form_.place(wvButton2_, 159, 147, 83, 25);
    wvButton1_.set_use_underline(true);
    wvButton2_.set_use_underline(true);
    cmdCustomUnload_.signal_clicked().connect([this] { answer(0); });
    wvButton1_.signal_clicked().connect([this] { answer(1); });
    wvButton2_.signal_clicked().connect([this] { answer(2); });
    loadIcon("\\Res\\Error.png");
    form_.show_all();
  }

  std::int16_t show(const std::string& text, const std::string& heading, const std::string& title,
                    std::int32_t buttons, std::int32_t icon) {
    set_title(title);
    lblOverskrift_.set_text(heading);
    lblTekst_.set_text(text);
    shown_ = MeldingShown{};
    shown_.text = text;
    shown_.heading = heading;
    shown_.title = title;
    shown_.buttons = buttons;
    shown_.icon = icon;
    if (icon == 1 || icon == 2 || icon == 4) loadIcon(iconFileFor(icon));
    if (icon == 3) {
      Image1_.hide();
      iconFile_.clear();
    }
    shown_.iconFile = iconFile_;
    if (buttons == 1 || buttons == 2) {
      cmdCustomUnload_.hide();
      form_.move(wvButton1_, 73, 85);
      form_.move(wvButton2_, 73 + 83, 85);
      if (buttons == 2) {
        wvButton1_.set_label("_OK");
        wvButton2_.set_label("_Avbryt");
      }
    }
    shown_.singleOk = cmdCustomUnload_.get_visible();
    shown_.firstCaption = buttons == 2 ? "&OK" : "&Ja";
    shown_.secondCaption = buttons == 2 ? "&Avbryt" : "&Nei";
    if (responder()) {
      felles().MeldingSvar = responder()(shown_);
      return felles().MeldingSvar;
    }
    if (auto* owner = felles().firstWindow; owner && owner->get_visible()) set_transient_for(*owner);
    show_all_children();
    Gtk::Window::show();
    loop_ = Glib::MainLoop::create();
    loop_->run();
    hide();
    return felles().MeldingSvar;
  }

 protected:
  bool on_delete_event(GdkEventAny*) override { return true; }  // only the buttons close it

 private:
  void loadIcon(const std::string& file) {
    iconFile_ = file;
    Image1_.show();
    try {
      auto pixbuf = Gdk::Pixbuf::create_from_file(programPath(file), 32, 32, true);
      Image1_.set(pixbuf);
    } catch (const Glib::Error&) {
      Image1_.clear();  // a missing picture leaves the icon area empty
    }
  }

  void answer(std::int16_t result) {
    felles().MeldingSvar = result;
    if (loop_) loop_->quit();
  }

  FormLayout form_;
  Gtk::Image Image1_;
  Gtk::Label lblOverskrift_;
  Gtk::Label lblTekst_;
  Gtk::Button cmdCustomUnload_{"OK"};
  Gtk::Button wvButton1_{"_Ja", true};
  Gtk::Button wvButton2_{"_Nei", true};
  Glib::RefPtr<Glib::MainLoop> loop_;
  MeldingShown shown_;
  std::string iconFile_;
};

}  // namespace

void setMeldingResponderForTesting(std::function<std::int16_t(const MeldingShown&)> r) {
  responder() = std::move(r);
}

std::int16_t VisMelding(const std::string& meldingstekst, const std::string& hodetekst,
                        const std::string& vindustittel, std::int32_t knappevalg,
                        std::int32_t ikonvalg) {
  frmMelding dialog;
  return dialog.show(meldingstekst, hodetekst, vindustittel, knappevalg, ikonvalg);
}

}  // namespace vindel
