/*
 * Builds the About window from skinned controls. The constructor styles, fills and places them.
 * Form_Load sets the version, the maker line and the pictures and repaints the skin. showModal
 * runs a nested main loop that closeWindow ends. Two panels start hidden. The "Takk Til" link
 * moves the thanks panel into view, and a click on the program picture does the same for the logo
 * panel. "<< Tilbake" and a click on the logo panel hide them again. The mail link hands a mailto
 * URI to the desktop, and the buttons open help or the system information program.
 */
#include "dialogs/frmAbout.h"

#include <glibmm/main.h>

#include <gdkmm/pixbuf.h>
#include <unistd.h>

#include "common/core/Settings.h"
#include "controls/core/Picture.h"
#include "dialogs/HtmlHelp.h"
#include "dialogs/SkinDialog.h"
#include "dialogs/core/AboutTexts.h"
#include "dialogs/frmMelding.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SystemInfo.h"
#include "platform/core/ProgramFolder.h"

namespace vindel {
namespace {

constexpr char kTitle[] = "Vindel Internett";
constexpr char kDescription[] = "Vindel Internett - nettleseren på norsk";
constexpr char kCompany[] = "Ekvilo Software";
constexpr char kCredit1[] = "Utvikling og design: Ekvilo Software-teamet";
constexpr char kCredit2[] = "Nettsidene vises med WebKitGTK";
constexpr char kThanks[] =
    "Takk til:\n\n"
    "Ekvilo Software-teamet, som laget de skinnede kontrollene (bakgrunner, paneler, knapper, "
    "avkryssingsbokser og ballongtips) som gir Vindel utseendet sitt.\n\n"
    "Ikontegnerne som har tegnet flere av ikonene i programmet.\n\n"
    "WebKitGTK-prosjektet for motoren som viser nettsidene.";
// The engine the pages are shown with, named on the logo panel.
constexpr char kBasedOn[] = "Vindel Internett 2007 er delvis basert på";
constexpr char kEngineMaker[] = "WebKit";
constexpr char kEngine[] = "WebKitGTK";

constexpr char kProgramPicture[] = "\\Res\\program.png";
constexpr char kLogoIcon[] = "\\Res\\logo.png";
constexpr char kMakerLogo[] = "\\ekvilo.lgf";
constexpr char kLogoMissing[] = "VindelLogoen er ikke funnet på datamaskinen din!";
constexpr char kNoSystemInfo[] = "Systeminfo er ikke tilgjengelig.";

constexpr skin::Colour kBlue = 0xFF0000;
constexpr skin::Colour kWindowBackground = skin::kSysWindow;

// A child's place inside its container, in pixels. placeAll takes a list of these.
struct Place {
  Gtk::Widget* widget;
  int x, y, width, height;
};

// The font and colour are strings parsed by Pango and GDK. For example, "Arial Bold 18" is family,
// weight and size in points, and "#FFFFFF" is white.
struct TextLook {
  Gtk::Label* label;
  const char* text;
  const char* font;
  const char* colour;
};

// The links stand a little right of their design place (40), so that
// "E-Post:" fits before the address in this face.
constexpr int kLinkX = 43;

// Design places of the panels that move.
constexpr int kThanksX = 371, kThanksY = 85;
// The panels are moved to these places when shown. Their design places above start at x 371 and y
// 303 of the 376 x 285 client area, so they lie almost wholly outside it.
constexpr int kThanksShownX = 94, kThanksShownY = 86;
constexpr int kLogoX = 17, kLogoY = 303;
constexpr int kLogoShownX = 26, kLogoShownY = 3;

// Left and top alignment keep the text at the top-left corner of its place when the label is
// larger than its text.
void applyLook(const TextLook& look) {
  look.label->set_text(look.text);
  look.label->override_font(Pango::FontDescription(look.font));
  look.label->override_color(Gdk::RGBA(look.colour));
  look.label->set_xalign(0);
  look.label->set_yalign(0);
}

// The container's type decides which place method runs, and it is checked once per entry. A
// container that is neither a FormLayout nor a SkinWidget gets nothing placed.
void placeAll(Gtk::Widget& container, std::initializer_list<Place> places) {
  for (const auto& p : places) {
    if (auto* form = dynamic_cast<FormLayout*>(&container))
      form->place(*p.widget, p.x, p.y, p.width, p.height);
    else if (auto* skin = dynamic_cast<controls::SkinWidget*>(&container))
      skin->place(*p.widget, p.x, p.y, p.width, p.height);
  }
}

}  // namespace

// wvShadeForm1_ is given form_, which is declared before it and so is already constructed. The
// order of the setUp calls matters little, but placeControls must follow them and show_all must
// come last.
frmAbout::frmAbout() : wvShadeForm1_(form_) {
  set_title(std::string("Om ") + kTitle);
  set_position(Gtk::WIN_POS_CENTER);
  formkit::dialogFrame(*this, form_, {kClientWidth, kClientHeight});
  setUpSkin();
  setUpTexts();
  setUpThanks();
  setUpLogoPanel();
  placeControls();
  form_.show_all();
  // show_all shows every child, so the two on-demand panels can only be hidden after it.
  ShdBox1_.hide();
  PicLogo_.hide();
}

void frmAbout::setUpSkin() {
  form_.setBackColor(0xD8E9EC);
  formkit::paintWindowFade(wvShadeForm1_, formkit::kFormFade);

  for (auto* panel : {&wvShadeBox2_, &wvShadeBox3_, &ShdBox1_, &wvShadeBox1_}) panel->setText("");
  formkit::paintIconPanel(wvShadeBox2_);
  wvShadeBox3_.setColorB(0xE0E0E0);
  ShdBox1_.setColorB(0xFFFFFF);
  ShdBox1_.setBorder(false);
  wvShadeBox1_.setStyle(1);
  wvShadeBox1_.setBorder(false);

  ikonlogo_.setStyle(16);
  ikonlogo_.setCaption("");

  const std::pair<controls::wvCheckBox*, const char*> links[] = {
      {&wvCheckBox2_, kSupportAddress}, {&wvCheckBox3_, "Takk Til"}, {&wvCheckBox1_, "<< Tilbake"}};
  // The caption set here is the one the mail link reads back when clicked, so the support address
  // is what the mailto URI is built from.
  for (auto [link, caption] : links) {
    // The Arial face, as the labels beside them: the default sans face is
    // wider than the one the links were laid out for.
    link->setFont({"Arial", 8.25});
    link->setStyle(15);
    link->setMode(0);
    link->setForeColor(kBlue);
    link->setCaption(caption);
  }
  wvCheckBox2_.setAlign(0);
  wvCheckBox3_.setAlign(0);

  const std::pair<controls::wvCommand*, const char*> buttons[] = {
      {&cmdHvaErNytt_, "Hva er nytt"}, {&cmdSysInfo_, "System Info"}, {&cmdOK_, "Lukk"}};
  for (auto [button, caption] : buttons) {
    button->setStyle(10);
    button->setSoftStyle(true);
    button->setCaption(caption);
  }

  wvCheckBox2_.signal_click().connect(sigc::mem_fun(*this, &frmAbout::on_wvCheckBox2_click));
  wvCheckBox3_.signal_click().connect(sigc::mem_fun(*this, &frmAbout::on_wvCheckBox3_click));
  wvCheckBox1_.signal_click().connect(sigc::mem_fun(*this, &frmAbout::on_wvCheckBox1_click));
  cmdHvaErNytt_.signal_click().connect(sigc::mem_fun(*this, &frmAbout::on_cmdHvaErNytt_click));
  cmdSysInfo_.signal_click().connect(sigc::mem_fun(*this, &frmAbout::on_cmdSysInfo_click));
  // Lukk ends the window through closeWindow, the same path the close box takes through
  // on_delete_event.
  cmdOK_.signal_click().connect(sigc::mem_fun(*this, &frmAbout::closeWindow));
  cmdOK_.setCancel(true);
}

void frmAbout::setUpTexts() {
  // The version line and Label1 start empty; Form_Load fills them.
  const TextLook looks[] = {
      {&lblTitle_, kTitle, "Arial Bold 18", "#FFFFFF"},
      {&lblVersion_, "", "Arial Bold 8.25", "#FFFFFF"},
      {&lblDescription_, kDescription, "Arial Bold 8.25", "#FFFFFF"},
      {&Label1_, "", "Arial Bold 9.75", "#000000"},
      {&lblKreditt1_, kCredit1, "Arial 8.25", "#000000"},
      {&lblKreditt2_, kCredit2, "Arial 8.25", "#000000"},
      {&lblEPost_, "E-Post:", "Arial 8.25", "#000000"},
  };
  for (const auto& look : looks) applyLook(look);
  // Label1 alone wraps, so the maker line may break within its 205 x 38 place.
  Label1_.set_line_wrap(true);

  // A windowless event box lets the picture take clicks without painting its own background over
  // the fade.
  Image1_.set_visible_window(false);
  Image1_.add(picImage1_);
  // Only a release of the left button opens the logo panel. Returning true stops the release from
  // reaching anything beneath.
  Image1_.signal_button_release_event().connect([this](GdkEventButton* event) {
    if (event->button == 1) on_Image1_click();
    return true;
  });
}

void frmAbout::setUpThanks() {
  // The vertical bar is always shown and there is never a horizontal one, because the text wraps
  // by word to the view's width. With overlay scrolling off, the bar takes real space instead of
  // covering the text.
  scrTakk_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_ALWAYS);
  scrTakk_.set_shadow_type(Gtk::SHADOW_NONE);
  scrTakk_.set_overlay_scrolling(false);
  scrTakk_.add(txtTakk_);
  txtTakk_.set_editable(false);
  txtTakk_.set_cursor_visible(false);
  txtTakk_.set_wrap_mode(Gtk::WRAP_WORD);
  txtTakk_.override_font(Pango::FontDescription("Sans 9.75"));
  txtTakk_.override_color(Gdk::RGBA("#0000FF"));
  txtTakk_.override_background_color(Gdk::RGBA("#FFFFFF"));
  txtTakk_.get_buffer()->set_text(kThanks);
}

void frmAbout::setUpLogoPanel() {
  PicLogo_.setBackColor(kWindowBackground);
  const TextLook looks[] = {
      {&lblBasert_, kBasedOn, "Arial Bold 12", "#000000"},
      {&lblMotorLaget_, kEngineMaker, "Arial Black Bold Italic 9", "#000000"},
      {&lblMotor_, kEngine, "Arial Black Bold 18", "#000000"},
  };
  for (const auto& look : looks) applyLook(look);
  PicLogo_.signal_button_release_event().connect([this](GdkEventButton* event) {
    if (event->button == 1) on_PicLogo_click();
    return true;
  });
  // The panel's picture is redrawn whenever the panel changes size.
  PicLogo_.signal_resized().connect([this](int, int) { paintLogoPanel(); });
}

void frmAbout::placeControls() {
  placeAll(form_, {
                      {&Image1_, 10, 11, 75, 62},
                      {&lblTitle_, 97, 18, 259, 28},
                      {&lblVersion_, 100, 47, 259, 15},
                      {&lblDescription_, 100, 62, 265, 20},
                      {&wvShadeBox2_, 12, 85, 77, 158},
                      {&wvShadeBox3_, 93, 85, 270, 154},
                      {&ShdBox1_, kThanksX, kThanksY, 269, 152},
                      {&wvShadeBox1_, 6, 244, 362, 35},
                      {&PicLogo_, kLogoX, kLogoY, 319, 277},
                  });
  placeAll(wvShadeBox2_, {{&ikonlogo_, 9, 12, 56, 47}});
  placeAll(wvShadeBox3_, {
                             {&Label1_, 7, 4, 205, 38},
                             {&lblEPost_, 7, 53, 36, 15},
                             {&wvCheckBox2_, kLinkX, 52, 150, 15},
                             {&wvCheckBox3_, kLinkX, 68, 46, 14},
                             {&lblKreditt1_, 7, 96, 256, 16},
                             {&lblKreditt2_, 7, 114, 256, 16},
                         });
  placeAll(ShdBox1_, {{&scrTakk_, 3, 2, 254, 129}, {&wvCheckBox1_, 190, 135, 69, 14}});
  placeAll(wvShadeBox1_, {
                             {&cmdHvaErNytt_, 6, 4, 92, 27},
                             {&cmdSysInfo_, 171, 4, 92, 27},
                             {&cmdOK_, 264, 4, 92, 27},
                         });
  placeAll(PicLogo_, {
                         {&lblBasert_, 5, 182, 310, 22},
                         {&lblMotorLaget_, 15, 212, 150, 18},
                         // Five pixels lower than designed: the heavy face of the
                         // design sets its capitals that much lower in the line
                         // than the bold face used here, and the small line
                         // above would run into them.
                         {&lblMotor_, 32, 217 + 5, 280, 36},
                     });
}

// This must follow the constructor. It fills the texts left empty there, loads the pictures, and
// only then repaints each skinned surface.
void frmAbout::Form_Load() {
  lblVersion_.set_text(programVersionLine());
  Label1_.set_text(std::string("Laget av ") + kCompany);
  try {
    // The picture is scaled to exactly 75 x 62, the size of Image1's place, without keeping its
    // proportions.
    picImage1_.set(Gdk::Pixbuf::create_from_file(programPath(kProgramPicture), 75, 62, false));
  } catch (const Glib::Error&) {
    // No picture: the place stays empty and still opens the logo panel.
  }
  wvShadeForm1_.Refreshing();
  ikonlogo_.IconFromPNG(programPath(kLogoIcon), 48);
  wvShadeBox2_.Refreshing();
  wvShadeBox3_.Refreshing();
  ShdBox1_.Refreshing();
  wvShadeBox1_.Refreshing();
}

void frmAbout::showModal() {
  set_modal(true);
  show();
  // A fresh loop is made for each call. run() blocks here while events are still dispatched, until
  // closeWindow quits it. reset then drops the loop, so a later closeWindow finds none running.
  modalLoop_ = Glib::MainLoop::create();
  modalLoop_->run();
  modalLoop_.reset();
}

void frmAbout::closeWindow() {
  hide();
  // When the window was shown without showModal there is no loop, and hiding is all that happens.
  if (modalLoop_ && modalLoop_->is_running()) modalLoop_->quit();
}

// Returning true keeps GTK from destroying the window. closeWindow only hides it, so it can be
// shown again.
bool frmAbout::on_delete_event(GdkEventAny*) {
  closeWindow();
  return true;
}

void frmAbout::on_wvCheckBox2_click() {
  // The address comes from the link's caption, and the subject and body are fixed. mailtoUri
  // escapes each part on its own.
  openWithDesktop(mailtoUri(wvCheckBox2_.caption(), kSupportSubject, kSupportBody));
}

void frmAbout::on_wvCheckBox3_click() {
  // The panel is moved into view before it is shown, because its design place lies almost wholly
  // off the form.
  form_.move(ShdBox1_, kThanksShownX, kThanksShownY);
  ShdBox1_.show();
}

void frmAbout::on_wvCheckBox1_click() { ShdBox1_.hide(); }

void frmAbout::on_cmdHvaErNytt_click() { HtmlHelp(this, help::kWhatsNew); }

void frmAbout::on_cmdSysInfo_click() {
  // A message appears only when the system information program could not be started.
  if (!startSystemInfo()) VisMelding(kNoSystemInfo, "Feil!", kTitle, 0, 0);
}

void frmAbout::on_Image1_click() {
  form_.move(PicLogo_, kLogoShownX, kLogoShownY);
  const std::string file = programPath(kMakerLogo);
  // Any earlier logo is dropped first. A missing or unreadable file therefore leaves logoShown
  // false, and the panel filled with its background only.
  logo_.reset();
  // access only tests that the file exists. A missing file gets a critical message box, while a
  // file that exists but will not load is caught below.
  if (access(file.c_str(), F_OK) != 0) {
    MsgBox({kLogoMissing, kTitle, MsgButtons::Ok, MsgIcon::Critical, MsgResult::Ok}, this);
  } else {
    try {
      logo_ = skin::LoadPicture(file);
    } catch (const skin::PictureError&) {
      // A file that is there but no picture leaves the panel empty, as a
      // missing one does after its message.
    }
  }
  paintLogoPanel();
  PicLogo_.show();
  // The panel's window is raised, when it has one, so the logo panel lies over the controls it
  // covers.
  if (auto window = PicLogo_.get_window()) window->raise();
}

void frmAbout::on_PicLogo_click() { PicLogo_.hide(); }

void frmAbout::paintLogoPanel() {
  skin::Image& picture = PicLogo_.picture();
  // Nothing is drawn while the panel's picture is empty. Otherwise each paint first covers the
  // whole picture with the background colour and then draws any logo at its top-left corner.
  if (picture.empty()) return;
  picture.fill(skin::TranslateColor(PicLogo_.backColor()));
  if (logo_) {
    int width = -1, height = -1;
    skin::DrawPicture(picture, *logo_, 0, 0, width, height, true, false);
  }
  PicLogo_.showPicture();
}

}  // namespace vindel
