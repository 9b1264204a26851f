/*
 * Runs the calendar and clock window. The constructor builds and places the skinned controls.
 * Form_Load selects today in the month view and starts Timer1_. Each tick rewrites both clock
 * labels and re-arms the timer for just past the next second. The window runs either modally in
 * its own main loop or modelessly over an owner. closeWindow stops the timer, stops the first
 * browser's web view, ends any modal loop, and ends the program when Startmodus is "k".
 */
#include "dialogs/frmCal.h"

#include <glibmm/datetime.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>

#include "common/modFelles.h"
#include "controls/GlibClock.h"
#include "dialogs/BrowserHost.h"
#include "dialogs/HtmlHelp.h"
#include "dialogs/SkinDialog.h"
#include "platform/core/ProgramFolder.h"
#include "web/WebViewPort.h"

namespace vindel {
namespace {

constexpr char kCaption[] = "Kalender og klokke";
constexpr char kLogo[] = "\\Res\\date.png";
constexpr int kLogoSize = 48;
constexpr char kClockFont[] = "Arial Bold 14.25";
// The month must fit its 165 x 158 pixels, day names included.
constexpr char kCalendarCss[] = "calendar { font-size: 8pt; padding: 1px; }";

struct Place {
  Gtk::Widget* widget;
  int x, y, width, height;
};

// This is the default time source. Microseconds are cut to whole milliseconds for
// msUntilNextSecond: 123999 µs gives 123 ms.
ClockReading localTime() {
  auto now = Glib::DateTime::create_now_local();
  ClockReading reading;
  reading.time = {now.get_hour(), now.get_minute(), now.get_second()};
  reading.millisecond = now.get_microsecond() / 1000;
  return reading;
}

}  // namespace

frmCal::frmCal(skin::Clock* clock, TimeSource now)
    : wvShadeForm1_(form_, clock), Timer1_(clock), now_(now ? std::move(now) : localTime) {
  controls::InstallSkinPlatform();
  set_title(kCaption);
  set_position(Gtk::WIN_POS_NONE);
  formkit::dialogFrame(*this, form_, {kClientWidth, kClientHeight});
  setUpSkin();
  setUpLabels();
  placeControls();
  MonthView1_.set_display_options(Gtk::CALENDAR_SHOW_HEADING | Gtk::CALENDAR_SHOW_DAY_NAMES);
  auto css = Gtk::CssProvider::create();
  css->load_from_data(kCalendarCss);
  // Application priority puts the smaller font and padding above the theme's calendar style.
  MonthView1_.get_style_context()->add_provider(css, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  cmdHlp_.signal_click().connect(sigc::mem_fun(*this, &frmCal::on_cmdHlp_click));
  wvButton1_.signal_click().connect(sigc::mem_fun(*this, &frmCal::closeWindow));
  wvButton1_.setCancel(true);
  form_.show_all();
}

// Ticks capture this, so the timer is stopped before the window goes away.
frmCal::~frmCal() { Timer1_.stop(); }

void frmCal::setUpSkin() {
  formkit::paintWindowFade(wvShadeForm1_, formkit::kPanelFade, true);

  formkit::paintIconPanel(wvShadeBox2_);

  wvShadeBox1_.setText("");
  wvShadeBox1_.setStyle(1);
  wvShadeBox1_.setColorA(formkit::kBarFade.a);
  wvShadeBox1_.setColorB(formkit::kBarFade.b);
  wvShadeBox1_.setFadeDouble(true);
  wvShadeBox1_.setBorderColor(0xFFFFFF);

  vindusLogo_.setStyle(16);
  vindusLogo_.setCaption("");
  for (auto [button, caption] : {std::pair{&cmdHlp_, "Hjelp"}, {&wvButton1_, "Lukk"}}) {
    button->setStyle(10);
    button->setSoftStyle(true);
    button->setCaption(caption);
  }
}

void frmCal::setUpLabels() {
  const Pango::FontDescription font(kClockFont);
  for (auto [label, colour] : {std::pair{&Label1_, "#FFFFFF"}, {&LblKlokke_, "#C0C0C0"}}) {
    label->override_font(font);
    label->override_color(Gdk::RGBA(colour));
    label->set_xalign(0);
    label->set_yalign(0);
    label->set_text(kClockDesignText);
  }
}

void frmCal::placeControls() {
  // The shadow label goes in first, so the white one is drawn over it.
  const Place onForm[] = {
      {&wvShadeBox2_, 8, 15, 68, 162},  {&MonthView1_, 81, 17, 165, 158},
      {&LblKlokke_, 12, 180, 229, 23},  {&Label1_, 11, 179, 229, 23},
      {&wvShadeBox1_, 4, 210, 249, 32},
  };
  for (const auto& p : onForm) form_.place(*p.widget, p.x, p.y, p.width, p.height);
  wvShadeBox2_.place(vindusLogo_, 7, 14, 46, 45);
  const Place onBar[] = {{&cmdHlp_, 6, 3, 69, 26}, {&wvButton1_, 175, 3, 69, 26}};
  for (const auto& p : onBar) wvShadeBox1_.place(*p.widget, p.x, p.y, p.width, p.height);
}

void frmCal::Form_Load() {
  vindusLogo_.IconFromPNG(programPath(kLogo), kLogoSize);
  const Glib::Date today = [] {
    Glib::Date d;
    d.set_time_current();
    return d;
  }();
  // Glib::Date counts months from 1 and Gtk::Calendar from 0: March is 3 here and 2 there.
  MonthView1_.select_month(static_cast<int>(today.get_month()) - 1, today.get_year());
  MonthView1_.select_day(today.get_day());
  // The first tick comes after 1 ms, and each tick then sets its own next delay.
  Timer1_.start(1, false, [this] { on_Timer1_tick(); });
  wvShadeForm1_.Refreshing();
  wvShadeBox2_.Refreshing();
  wvShadeBox1_.Refreshing();
  vindusLogo_.Refresh();
}

void frmCal::showModal() {
  set_modal(true);
  show();
  modalLoop_ = Glib::MainLoop::create();
  modalLoop_->run();
  modalLoop_.reset();
}

void frmCal::showModeless(Gtk::Window& owner) {
  set_modal(false);
  set_transient_for(owner);
  show();
}

void frmCal::on_Timer1_tick() {
  const ClockReading reading = now_();
  const std::string text = clockText(reading.time);
  // The labels are rewritten only when the text changes, for instance when two ticks fall in the
  // same second.
  if (Label1_.get_text() != text) {
    Label1_.set_text(text);
    LblKlokke_.set_text(text);
  }
  // Read again just after the next second begins, so each second shows as it
  // starts without the timer waking a thousand times for it.
  Timer1_.start(msUntilNextSecond(reading.millisecond), false, [this] { on_Timer1_tick(); });
}

void frmCal::on_cmdHlp_click() { HtmlHelp(this, help::kCalendar); }

void frmCal::closeWindow() {
  // closed_ makes every close after the first do nothing, whether it comes from the button or the
  // close box.
  if (closed_) return;
  closed_ = true;
  Timer1_.stop();
  if (auto* browser = BrowserHost::first()) browser->webView().Stop();
  hide();
  if (modalLoop_ && modalLoop_->is_running()) modalLoop_->quit();
  // When the program was started in Startmodus "k", closing the calendar ends the program with
  // status 0.
  if (felles().Startmodus == "k") endProgram(0);
}

// Returning true keeps GTK from destroying the window; closeWindow hides it instead.
bool frmCal::on_delete_event(GdkEventAny*) {
  closeWindow();
  return true;
}

}  // namespace vindel
