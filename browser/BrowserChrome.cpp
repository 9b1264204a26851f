/*
 * Builds the skinned chrome of the browser window and keeps it in step with the window. All
 * widgets live in Parts, owned through a pointer. The constructor styles each one, nests it in its
 * bar and wires every click to window_.runCommand by a name that frmBrowser looks up. placeInto
 * puts the bars and "Gå" into the client form. layoutFor then moves "Gå" and the warning bar as
 * the window's width changes, and does nothing until the toolbar's parent is a FormLayout. The
 * show and visible methods toggle the widgets that start hidden.
 */
#include "browser/BrowserChrome.h"

#include <atkmm/object.h>
#include <gtkmm/drawingarea.h>

#include <array>

#include "browser/frmBrowser.h"
#include "controls/SkinForm.h"
#include "controls/wvCommand.h"
#include "controls/wvProgress.h"
#include "controls/wvShadeBox.h"
#include "controls/wvTButton.h"

namespace vindel {

using controls::wvCommand;
using controls::wvProgress;
using controls::wvShadeBox;
using controls::wvTButton;
using skin::RGB;

namespace {

// A thin separator line of the toolbar or the status bar.
class Line : public Gtk::DrawingArea {
 public:
  // The separator role lets assistive tools announce the line as a rule rather than as an unnamed
  // drawing area.
  explicit Line(skin::Colour colour) : colour_(colour) {
    get_accessible()->set_role(Atk::ROLE_SEPARATOR);
  }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
    // Cairo takes channels from 0.0 to 1.0, so each 0–255 channel of the skin colour is divided by
    // 255; a channel of 199 becomes about 0.78.
    cr->set_source_rgb(skin::GetRed(colour_) / 255.0, skin::GetGreen(colour_) / 255.0,
                       skin::GetBlue(colour_) / 255.0);
    // paint fills the whole allocation, so the line is as thick as the size it is placed at, 1
    // pixel wide in every place call here.
    cr->paint();
    return true;
  }

 private:
  skin::Colour colour_;
};

// One toolbar button: its x position in the toolbar, the picture file loadPictures joins to the
// picture folder, and the balloon tooltip's header and text.
struct ToolButton {
  int left;
  const char* picture;
  const char* header;
  const char* text;
};

// The entry's index is also the button's command number: entry 2 ("Stop.png") clicks as "tool:2",
// which frmBrowser maps to stopFromToolbar. Buttons are 37 wide, so a step of 38 leaves one pixel
// between them. The wider steps after 44 and 126 leave room for the lines at 84 and 167.
constexpr ToolButton kToolButtons[7] = {
    {6, "Back.png", "Tilbake", "Går til forrige internettside"},
    {44, "Forward.png", "Fremover", "Går til neste internettside"},
    {88, "Stop.png", "Stopp", "Stopper lasting av side"},
    {126, "Reload.png", "Oppdater", "Laster inn siden på nytt"},
    {172, "Home.png", "Startside", "Viser startsiden din"},
    {210, "Search.png", "Søkeside", "Viser søkesiden din"},
    {248, "Bookmarks.png", "Favorittmeny", "Viser en meny med alle favorittene dine"},
};

constexpr skin::Colour kToolbarLine = RGB(124, 132, 199);
constexpr skin::Colour kStatusLine = RGB(61, 102, 171);
constexpr skin::Colour kPaleYellow = RGB(255, 255, 192);
constexpr skin::Colour kWhite = RGB(255, 255, 255);

// Every button given a balloon here gets the same tooltip icon and style values, so they all look
// alike.
void balloon(controls::ButtonWidget& b, const char* header, const char* text) {
  b.setToolTipHeader(header);
  b.setToolTip(text);
  b.setToolTipIcon(1);
  b.setToolTipStyle(1);
}

}  // namespace

// Members are built in declaration order from the names passed to their constructors; the toolbar
// and status bar exist before anything is placed into them.
struct BrowserChrome::Parts {
  wvShadeBox wvToolbar{"wvToolbar"};
  wvShadeBox wvStatus{"wvStatus"};
  // Eight buttons: 0 to 6 are the tools in kToolButtons, and 7 is "Hindre PopUp". They are made in
  // a loop so that each gets a name with its index.
  std::array<std::unique_ptr<wvTButton>, 8> wvButton2;
  wvTButton cmdGa{"cmdgå"};
  Line Line4{kToolbarLine}, Line5{kToolbarLine}, Line3{kToolbarLine};
  Line Line2{kStatusLine}, Line1{kStatusLine}, Line6{kStatusLine};
  wvProgress pgrLoad{"pgrLoad"};
  wvShadeBox wvShadeBox1{"wvShadeBox1"};
  wvTButton wvwarningimage{"wvwarningimage"};
  Gtk::Label Label1;
  wvCommand wvbTillatPopUp{"wvbTillatPopUp"};
  wvTButton wvbClosePopUp{"wvbClosePopUp"};
};

BrowserChrome::BrowserChrome(frmBrowser& window) : window_(window), parts_(new Parts) {
  auto& p = *parts_;

  p.wvToolbar.setStyle(1);
  p.wvToolbar.setColorA(0xFEEAD9);
  p.wvToolbar.setColorB(0xDFA176);
  p.wvToolbar.setText("");
  p.wvToolbar.setAlign(wvShadeBox::AlignTop);
  p.wvToolbar.setShadow(true);
  p.wvToolbar.setControlSize(798, kToolbarHeight);
  p.wvToolbar.setAccessibleRole(ATK_ROLE_TOOL_BAR);
  p.wvToolbar.setAccessibleName("Verktøylinje");
  // Releasing the right button over the toolbar opens its context menu.
  p.wvToolbar.signal_button_release_event().connect(
      [this](GdkEventButton* e) {
        // Button 3 is the right mouse button; returning false leaves the event to any later
        // handlers, and the false passed to connect runs this before the default handler.
        if (e->button == 3) window_.popUpMouseMenu(reinterpret_cast<GdkEvent*>(e));
        return false;
      },
      false);

  // kToolButtons has only seven entries, so button 7 gets no balloon or position in the loop and
  // is set up on its own below.
  for (int i = 0; i < 8; ++i) {
    auto& b = p.wvButton2[i] = std::make_unique<wvTButton>("wvButton2(" + std::to_string(i) + ")");
    b->setStyle(15);
    b->setSoftStyle(true);
    b->setCaption("");
    if (i < 7) {
      balloon(*b, kToolButtons[i].header, kToolButtons[i].text);
      p.wvToolbar.place(*b, kToolButtons[i].left, 2, 37, 35);
    }
    // i is captured by value so each button sends its own number; button 7 sends "tool:7", the
    // command that blocks pop-ups again.
    b->signal_click().connect([this, i] { window_.runCommand("tool:" + std::to_string(i)); });
  }
  auto& hindre = *p.wvButton2[7];
  hindre.setCaption("Hindre PopUp");
  hindre.setForeColor(kWhite);
  balloon(hindre, "PopUp-blokkerer", "Klikk her for å hindre at PopUp-vinduer kommer opp");
  // At x 293 it sits just right of Line3 at 288, and showBlockAgain shows or hides the two
  // together.
  p.wvToolbar.place(hindre, 293, 2, 113, 35);
  p.wvToolbar.place(p.Line4, 84, 2, 1, 36);
  p.wvToolbar.place(p.Line5, 167, 2, 1, 36);
  p.wvToolbar.place(p.Line3, 288, 2, 1, 36);

  // The pop-up warning bar, in the toolbar.
  p.wvShadeBox1.setStyle(3);
  p.wvShadeBox1.setColorB(kPaleYellow);
  p.wvShadeBox1.setBorderColor(kPaleYellow);
  p.wvShadeBox1.setFadeDoublePoint(80);
  p.wvShadeBox1.setText("");
  // The x of 446 only holds until layoutFor places the bar by the window's width.
  p.wvToolbar.place(p.wvShadeBox1, 446, 4, 287, 31);
  p.wvwarningimage.setStyle(16);
  p.wvwarningimage.setCaption("");
  // Positions from here on are inside the warning bar, not the toolbar.
  p.wvShadeBox1.place(p.wvwarningimage, 1, 1, 32, 29);
  p.Label1.set_text(
      "Vindel blokkerte et PopUp-vindu. Klikk på \"Tillat\" for å tillate popupvinduer.");
  p.Label1.set_line_wrap(true);
  p.Label1.set_xalign(0);
  p.Label1.override_font(Pango::FontDescription("Liberation Sans 6.75"));
  p.wvShadeBox1.place(p.Label1, 35, 4, 164, 24);
  p.wvbTillatPopUp.setStyle(10);
  p.wvbTillatPopUp.setSoftStyle(true);
  p.wvbTillatPopUp.setCaption("Tillat");
  p.wvbTillatPopUp.setToolTipHeader("Tillat PopUp-vinduer");
  p.wvbTillatPopUp.setToolTip("Klikk på denne knappen for å tillate PopUp-vinduer");
  p.wvShadeBox1.place(p.wvbTillatPopUp, 203, 4, 60, 23);
  p.wvbClosePopUp.setStyle(15);
  p.wvbClosePopUp.setSoftStyle(true);
  p.wvbClosePopUp.setCaption("x");
  p.wvbClosePopUp.setToolTip("Klikk her for å lukke denne meldingen.");
  p.wvbClosePopUp.setAccessibleName("Lukk");
  p.wvShadeBox1.place(p.wvbClosePopUp, 264, 5, 20, 20);
  // The names must match keys in frmBrowser's command map; runCommand does nothing for a name it
  // does not find.
  p.wvbTillatPopUp.signal_click().connect([this] { window_.runCommand("wvbTillatPopUp"); });
  p.wvbClosePopUp.signal_click().connect([this] { window_.runCommand("wvbClosePopUp"); });

  p.cmdGa.setStyle(15);
  p.cmdGa.setSoftStyle(true);
  p.cmdGa.setCaption("Gå ");
  p.cmdGa.signal_click().connect([this] { window_.runCommand("cmdgå"); });

  // The status bar.
  p.wvStatus.setStyle(1);
  p.wvStatus.setColorA(0xDFA176);
  p.wvStatus.setColorB(0xFEEAD9);
  p.wvStatus.setText("");
  p.wvStatus.setAlign(wvShadeBox::AlignBottom);
  p.wvStatus.setStatusBar(true);
  p.wvStatus.setControlSize(798, kStatusHeight);
  // The three labels belong to the window; only their places in the status bar are set here.
  p.wvStatus.place(window_.lblUrl(), 2, 2, 395, 14);
  p.wvStatus.place(window_.lblStatus(), 406, 2, 61, 15);
  p.pgrLoad.setStyle(6);
  p.pgrLoad.setAccessibleName("Lasting av siden");
  p.pgrLoad.setColorB(0xFF0000);
  p.wvStatus.place(p.pgrLoad, 475, 3, 173, 14);
  p.wvStatus.place(window_.lblStatusPop(), 654, 3, 285, 15);
  p.wvStatus.place(p.Line2, 401, 2, 1, 14);
  p.wvStatus.place(p.Line1, 472, 2, 1, 14);
  p.wvStatus.place(p.Line6, 651, 2, 1, 14);

  // Hidden at start.
  for (Gtk::Widget* w : std::initializer_list<Gtk::Widget*>{&p.wvShadeBox1, p.wvButton2[7].get(),
                                                            &p.Line3, &p.pgrLoad}) {
    // set_no_show_all keeps a later show_all on the window from revealing these; only the show
    // methods below make them visible.
    w->set_no_show_all(true);
    w->hide();
  }
  // The bar itself is skipped by show_all, so its children are shown now; when showWarningBar
  // shows the bar, its contents appear with it.
  p.wvShadeBox1.show_all_children();
}

BrowserChrome::~BrowserChrome() = default;

void BrowserChrome::placeInto(controls::SkinForm& client) {
  auto& p = *parts_;
  client.place(p.wvToolbar, 0, 0, 798, kToolbarHeight);
  client.place(p.cmdGa, 445, 43, 43, 23);
  // The status bar's y of 380 is only a starting place inside the client form.
  client.place(p.wvStatus, 0, 380, 798, kStatusHeight);
  // Tab goes from the address box to "Gå", the toolbar and the page.
  client.set_focus_chain(
      {&window_.cboAddress(), &p.cmdGa, &p.wvToolbar, &window_.brwWebBrowser().widget()});
}

void BrowserChrome::layoutFor(int width, int) {
  auto& p = *parts_;
  auto* client = dynamic_cast<FormLayout*>(p.wvToolbar.get_parent());
  if (!client) return;
  // "Gå" keeps a 2-pixel gap from the client's right edge: at a width of 800 it moves to x 755.
  client->move(p.cmdGa, width - 43 - 2, 43);
  // The bar keeps its distance from the window's right edge.
  int outerWidth = 0, outerHeight = 0;
  window_.get_size(outerWidth, outerHeight);
  // This uses the outer window width, not the client width: an outer width of 1000 puts the bar at
  // x 693, with its right edge 20 pixels in from the window's edge.
  p.wvToolbar.place(p.wvShadeBox1, outerWidth - 287 - 20, 4, 287, 31);
}

void BrowserChrome::loadPictures(const std::string& res) {
  auto& p = *parts_;
  // The folder is joined straight to the file name, so res has to end with a path separator.
  for (int i = 0; i < 7; ++i) p.wvButton2[i]->IconFromPNG(res + kToolButtons[i].picture, 24);
  p.cmdGa.IconFromPNG(res + "Go.png", 16);
  p.wvwarningimage.IconFromPNG(res + "Warning.png", 27);
}

void BrowserChrome::showBars(bool visible) {
  auto& p = *parts_;
  for (Gtk::Widget* bar : std::initializer_list<Gtk::Widget*>{&p.wvToolbar, &p.cmdGa, &p.wvStatus})
    bar->set_visible(visible);
}

void BrowserChrome::showProgress(bool visible) { parts_->pgrLoad.set_visible(visible); }

void BrowserChrome::setProgress(long value, long maximum) {
  // The maximum is set before the value, so the value is given against the new range.
  parts_->pgrLoad.setMaxValue(maximum);
  parts_->pgrLoad.setValue(value);
}

bool BrowserChrome::progressVisible() const { return parts_->pgrLoad.get_visible(); }

void BrowserChrome::showWarningBar(bool visible) { parts_->wvShadeBox1.set_visible(visible); }

bool BrowserChrome::warningBarVisible() const { return parts_->wvShadeBox1.get_visible(); }

void BrowserChrome::showBlockAgain(bool visible) {
  // Line3 separates the button from the tools, so the two are shown and hidden together.
  parts_->wvButton2[7]->set_visible(visible);
  parts_->Line3.set_visible(visible);
}

bool BrowserChrome::blockAgainVisible() const { return parts_->wvButton2[7]->get_visible(); }

}  // namespace vindel
