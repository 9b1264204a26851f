#pragma once

#include <glibmm/main.h>
#include <gtkmm/calendar.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <functional>

#include "controls/AccessibleCalendar.h"
#include "controls/SkinForm.h"
#include "controls/core/Clock.h"
#include "controls/wvCommand.h"
#include "controls/wvShadeBox.h"
#include "controls/wvShadeForm.h"
#include "controls/wvTButton.h"
#include "dialogs/core/CalendarClock.h"

namespace vindel {

// "Kalender og klokke": a month calendar on today and a running clock. It is
// for looking only; a picked date does nothing.
class frmCal : public Gtk::Window {
 public:
  static constexpr int kClientWidth = 256;
  static constexpr int kClientHeight = 245;

  using TimeSource = std::function<ClockReading()>;

  // The clock's timer runs on `clock` and reads the time from `now` (tests
  // give a manual clock and a time of their own; by default the main loop and
  // the local time).
  explicit frmCal(skin::Clock* clock = nullptr, TimeSource now = {});
  ~frmCal() override;

  // The opening sequence: logo, today's date, the clock running, the skin
  // painted.
  void Form_Load();
  // Modal, without an owner, from the browser's menu; returns once closed.
  void showModal();
  // Modeless, owned by `owner` (the hidden browser window of the "k" switch).
  void showModeless(Gtk::Window& owner);

  // "Lukk" and the close box: the clock stops, the first browser window's
  // page stops loading and, when the program was started for the calendar
  // alone, the program ends.
  void closeWindow();

  Gtk::Calendar& MonthView1() { return MonthView1_; }
  Gtk::Label& Label1() { return Label1_; }
  Gtk::Label& LblKlokke() { return LblKlokke_; }
  controls::wvTButton& vindusLogo() { return vindusLogo_; }
  controls::wvCommand& cmdHlp() { return cmdHlp_; }
  controls::wvCommand& wvButton1() { return wvButton1_; }
  controls::wvShadeBox& wvShadeBox1() { return wvShadeBox1_; }
  controls::wvShadeBox& wvShadeBox2() { return wvShadeBox2_; }
  controls::SkinForm& form() { return form_; }
  bool clockRunning() const { return Timer1_.running(); }

 protected:
  bool on_delete_event(GdkEventAny* event) override;

 private:
  void setUpSkin();
  void placeControls();
  void setUpLabels();
  void on_Timer1_tick();
  void on_cmdHlp_click();

  controls::SkinForm form_;
  controls::wvShadeForm wvShadeForm1_;
  controls::wvShadeBox wvShadeBox2_{"wvShadeBox2"};
  controls::wvTButton vindusLogo_{"vindusLogo"};
  controls::AccessibleCalendar MonthView1_;
  Gtk::Label LblKlokke_;
  Gtk::Label Label1_;
  controls::wvShadeBox wvShadeBox1_{"wvShadeBox1"};
  controls::wvCommand cmdHlp_{"cmdHlp"};
  controls::wvCommand wvButton1_{"wvButton1"};

  skin::Timer Timer1_;
  TimeSource now_;
  Glib::RefPtr<Glib::MainLoop> modalLoop_;
  bool closed_ = false;
};

}  // namespace vindel
