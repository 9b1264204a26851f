#pragma once

// A month view that assistive technologies can read. GTK's own calendar
// tells them only that it is a calendar; this one is named by its month and
// year and has a row for each week of the month, named by its days, with a
// cell for each day (the chosen day selected), so that a screen reader can
// go through it row by row.

#include <atk/atk.h>
#include <gtkmm/calendar.h>

#include <string>
#include <vector>

namespace vindel::controls {

// One week of a month as the calendar shows it in a row: its number and
// the days of the month in it from the row's first weekday (0 Sunday,
// 1 Monday), 0 where the day belongs to the month before or after.
struct CalendarWeek {
  int number = 0;
  int firstWeekday = 1;
  std::vector<int> days;
};
std::vector<CalendarWeek> MonthWeeks(int year, int month, int firstWeekday);  // month 1..12

// The weekday the user's locale starts its weeks with, as GTK's calendar
// reads it: 0 Sunday, 1 Monday.
int LocaleFirstWeekday();

// What the calendar reads as (Norwegian): "april 2024", "Uke 14: mandag 1.
// til søndag 7.", "mandag 1. april 2024".
std::string MonthName(int year, int month);
std::string WeekName(const CalendarWeek& week);
std::string DayName(int year, int month, int day);

class AccessibleCalendar : public Gtk::Calendar {
 public:
  AccessibleCalendar();
  ~AccessibleCalendar() override;

 protected:
  Glib::RefPtr<Atk::Object> get_accessible_vfunc() override;

 private:
  void rebuild();

  Glib::RefPtr<Atk::Object> accessible_;
};

}  // namespace vindel::controls
