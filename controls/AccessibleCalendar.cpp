/*
 * Gives a GTK calendar an ATK tree that a screen reader can walk. The calendar's accessible is
 * named by month and year and holds one row object per week, and each row holds one cell object
 * per day of the month. MonthWeeks lays the month out in rows starting from the locale's first
 * weekday, and MonthName, WeekName and DayName give the Norwegian names. The widget makes its
 * accessible only when first asked for it. It then rebuilds the rows on every month change or day
 * selection, emitting a children-changed signal for each row it removes and adds. Each pointer
 * array owns one reference per child, and each child holds its parent.
 */
#include "controls/AccessibleCalendar.h"

#include <atkmm/object.h>
#include <glib.h>
#include <gtk/gtk-a11y.h>

#include <langinfo.h>

#include <array>

// The ATK objects are GObject types made with GLib's C macros, the only way
// ATK objects can be made.

namespace {

// A week row or a day cell: a name, a role, its place and what lies in it.
struct VindelCalendarPart {
  AtkObject parent;
  int index;
  gboolean selected;
  GPtrArray* children;
};

struct VindelCalendarPartClass {
  AtkObjectClass parent_class;
};

// The calendar itself: GTK's widget object with the weeks as its children.
struct VindelCalendarAccessible {
  GtkWidgetAccessible parent;
  GPtrArray* weeks;
};

struct VindelCalendarAccessibleClass {
  GtkWidgetAccessibleClass parent_class;
};

GType vindel_calendar_part_get_type();
GType vindel_calendar_accessible_get_type();

// Each macro defines the get_type function and the parent_class pointer that the finalizers chain
// to, and each needs the matching class_init and init functions below.
G_DEFINE_TYPE(VindelCalendarPart, vindel_calendar_part, ATK_TYPE_OBJECT)
G_DEFINE_TYPE(VindelCalendarAccessible, vindel_calendar_accessible, GTK_TYPE_WIDGET_ACCESSIBLE)

VindelCalendarPart* partOf(gpointer object) {
  return reinterpret_cast<VindelCalendarPart*>(object);
}

gint partChildren(AtkObject* object) { return static_cast<gint>(partOf(object)->children->len); }

// A new reference to the i-th object of the array, none past its end.
AtkObject* refAt(GPtrArray* objects, gint i) {
  // Whoever calls ATK's ref_child owns the result, so a child in range gets an extra reference. A
  // negative or too-large index gives null.
  if (i < 0 || static_cast<guint>(i) >= objects->len) return nullptr;
  return ATK_OBJECT(g_object_ref(g_ptr_array_index(objects, i)));
}

AtkObject* partChild(AtkObject* object, gint i) { return refAt(partOf(object)->children, i); }

gint partIndex(AtkObject* object) { return partOf(object)->index; }

// Every part reports itself visible, showing and enabled. Only day cells are selectable, and only
// the cell that rebuild marked adds the selected state.
AtkStateSet* partStates(AtkObject* object) {
  AtkStateSet* states = atk_state_set_new();
  for (AtkStateType s : {ATK_STATE_VISIBLE, ATK_STATE_SHOWING, ATK_STATE_ENABLED})
    atk_state_set_add_state(states, s);
  if (atk_object_get_role(object) == ATK_ROLE_TABLE_CELL) {
    atk_state_set_add_state(states, ATK_STATE_SELECTABLE);
    if (partOf(object)->selected) atk_state_set_add_state(states, ATK_STATE_SELECTED);
  }
  return states;
}

void partFinalize(GObject* object) {
  // Dropping the array unrefs every child it still holds before the parent class finalizes.
  g_ptr_array_unref(partOf(object)->children);
  G_OBJECT_CLASS(vindel_calendar_part_parent_class)->finalize(object);
}

void vindel_calendar_part_class_init(VindelCalendarPartClass* klass) {
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_n_children = partChildren;
  atk->ref_child = partChild;
  atk->get_index_in_parent = partIndex;
  atk->ref_state_set = partStates;
  G_OBJECT_CLASS(klass)->finalize = partFinalize;
}

void vindel_calendar_part_init(VindelCalendarPart* self) {
  self->index = 0;
  self->selected = FALSE;
  // The array owns one reference per child. Adding a freshly made part hands the array that part's
  // initial reference, and shrinking or freeing the array releases the references.
  self->children = g_ptr_array_new_with_free_func(g_object_unref);
}

// Makes a row or cell with the given place, role and name. atk_object_set_parent makes the new
// part hold its parent, and the caller must store the returned reference in the parent's array.
AtkObject* newPart(AtkObject* parent, int index, AtkRole role, const std::string& name) {
  auto* part =
      static_cast<VindelCalendarPart*>(g_object_new(vindel_calendar_part_get_type(), nullptr));
  AtkObject* object = ATK_OBJECT(part);
  part->index = index;
  atk_object_set_role(object, role);
  atk_object_set_name(object, name.c_str());
  atk_object_set_parent(object, parent);
  return object;
}

// Days and weeks hold what they lie in as their parent: a week lets its
// days go before it goes itself, and the calendar its weeks.
void releaseWeeks(GPtrArray* weeks) {
  for (guint i = 0; i < weeks->len; ++i)
    g_ptr_array_set_size(partOf(g_ptr_array_index(weeks, i))->children, 0);
  g_ptr_array_set_size(weeks, 0);
}

VindelCalendarAccessible* calendarOf(gpointer object) {
  return reinterpret_cast<VindelCalendarAccessible*>(object);
}

gint weekCount(AtkObject* object) { return static_cast<gint>(calendarOf(object)->weeks->len); }

AtkObject* week(AtkObject* object, gint i) { return refAt(calendarOf(object)->weeks, i); }

void calendarFinalize(GObject* object) {
  g_ptr_array_unref(calendarOf(object)->weeks);
  G_OBJECT_CLASS(vindel_calendar_accessible_parent_class)->finalize(object);
}

void vindel_calendar_accessible_class_init(VindelCalendarAccessibleClass* klass) {
  // The calendar's children are its week rows, and all other ATK behaviour comes from GTK's widget
  // accessible.
  ATK_OBJECT_CLASS(klass)->get_n_children = weekCount;
  ATK_OBJECT_CLASS(klass)->ref_child = week;
  G_OBJECT_CLASS(klass)->finalize = calendarFinalize;
}

void vindel_calendar_accessible_init(VindelCalendarAccessible* self) {
  self->weeks = g_ptr_array_new_with_free_func(g_object_unref);
}

constexpr std::array<const char*, 12> kMonths = {"januar",    "februar", "mars",     "april",
                                                 "mai",       "juni",    "juli",     "august",
                                                 "september", "oktober", "november", "desember"};
constexpr std::array<const char*, 7> kWeekdays = {"mandag", "tirsdag", "onsdag", "torsdag",
                                                  "fredag", "lørdag",  "søndag"};

}  // namespace

namespace vindel::controls {

std::vector<CalendarWeek> MonthWeeks(int year, int month, int firstWeekday) {
  std::vector<CalendarWeek> weeks;
  const auto m = static_cast<GDateMonth>(month);
  const int days = g_date_get_days_in_month(m, static_cast<GDateYear>(year));
  for (int day = 1; day <= days; ++day) {
    GDate date;
    g_date_clear(&date, 1);
    g_date_set_dmy(&date, static_cast<GDateDay>(day), m, static_cast<GDateYear>(year));
    // GLib numbers weekdays Monday 1 to Sunday 7, so % 7 turns Sunday into 0 to match
    // firstWeekday. With firstWeekday 1, 1 April 2024 (a Monday, weekday 1) lands in column (1 - 1
    // + 7) % 7 = 0.
    const int weekday = g_date_get_weekday(&date) % 7;  // Sunday 0
    const int column = (weekday - firstWeekday + 7) % 7;
    // A new row starts on the first day and on every day that falls in column 0. The leading
    // columns of the first row and the trailing columns of the last row stay 0.
    if (weeks.empty() || column == 0) weeks.push_back({0, firstWeekday, std::vector<int>(7, 0)});
    weeks.back().days[static_cast<size_t>(column)] = day;
    // Numbered as the week its Monday (or its first day) belongs to.
    if (weekday == 1 || weeks.back().number == 0)
      weeks.back().number = static_cast<int>(g_date_get_iso8601_week_of_year(&date));
  }
  return weeks;
}

int LocaleFirstWeekday() {
#ifdef _NL_TIME_FIRST_WEEKDAY
  // glibc keeps the first weekday relative to a week origin of 30 November
  // 1997 (a Sunday) or 1 December 1997 (a Monday), as GTK reads it.
  const char* first = nl_langinfo(_NL_TIME_FIRST_WEEKDAY);
  union {
    unsigned int word;
    char* string;
  } origin;
  // glibc returns the week origin as a number packed into the pointer-sized result, so the code
  // reads it through the union's word and not as a string.
  origin.string = nl_langinfo(_NL_TIME_WEEK_1STDAY);
  const int originDay = origin.word == 19971201 ? 1 : 0;
  // first[0] counts from 1 at the origin day. With a Sunday origin (originDay 0) and first[0]
  // equal to 2, the result is (0 + 2 - 1) % 7 = 1, Monday. A missing or zero value falls back to
  // Monday.
  return first && first[0] >= 1 ? (originDay + first[0] - 1) % 7 : 1;
#else
  // Without glibc's locale field, weeks start on Monday.
  return 1;
#endif
}

std::string MonthName(int year, int month) {
  // at() throws std::out_of_range for a month outside 1..12.
  return std::string(kMonths.at(static_cast<size_t>(month - 1))) + " " + std::to_string(year);
}

namespace {

// The name of the weekday in a week row's column.
const char* weekdayName(const CalendarWeek& week, int column) {
  // kWeekdays starts on Monday, so adding 6 shifts the numbering that starts at 0 for Sunday. For
  // the first column, a Monday-first row gives (1 + 0 + 6) % 7 = 0, mandag, and a Sunday-first row
  // gives 6, søndag.
  return kWeekdays[static_cast<size_t>((week.firstWeekday + column + 6) % 7)];
}

}  // namespace

std::string WeekName(const CalendarWeek& week) {
  // first and last are the first and last columns that hold a day. A row with no days is named by
  // its number alone.
  int first = -1, last = -1;
  for (int i = 0; i < 7; ++i) {
    if (!week.days[static_cast<size_t>(i)]) continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first < 0) return "Uke " + std::to_string(week.number);
  auto day = [&](int i) {
    return std::string(weekdayName(week, i)) + " " +
           std::to_string(week.days[static_cast<size_t>(i)]) + ".";
  };
  // A row with one day names only that day; otherwise the name gives the span, such as "mandag 1.
  // til søndag 7."
  const std::string days = first == last ? day(first) : day(first) + " til " + day(last);
  return "Uke " + std::to_string(week.number) + ": " + days;
}

std::string DayName(int year, int month, int day) {
  GDate date;
  g_date_clear(&date, 1);
  g_date_set_dmy(&date, static_cast<GDateDay>(day), static_cast<GDateMonth>(month),
                 static_cast<GDateYear>(year));
  // GLib's weekday (Monday 1 to Sunday 7) minus 1 indexes kWeekdays directly.
  return std::string(kWeekdays.at(static_cast<size_t>(g_date_get_weekday(&date) - 1))) + " " +
         std::to_string(day) + ". " + MonthName(year, month);
}

AccessibleCalendar::AccessibleCalendar() {
  // Both signals rebuild the rows. Until something asks for the accessible, rebuild returns at
  // once.
  signal_month_changed().connect(sigc::mem_fun(*this, &AccessibleCalendar::rebuild));
  signal_day_selected().connect(sigc::mem_fun(*this, &AccessibleCalendar::rebuild));
}

AccessibleCalendar::~AccessibleCalendar() {
  // First empties the arrays between weeks and days, then detaches the accessible from the widget
  // being destroyed. After that, accessible_ drops the widget's own reference.
  if (!accessible_) return;
  releaseWeeks(calendarOf(accessible_->gobj())->weeks);
  gtk_accessible_set_widget(GTK_ACCESSIBLE(accessible_->gobj()), nullptr);
}

Glib::RefPtr<Atk::Object> AccessibleCalendar::get_accessible_vfunc() {
  // Made once, on the first request. Glib::wrap takes over the reference from g_object_new.
  // rebuild runs only after accessible_ is set, because it returns early while accessible_ is
  // empty.
  if (!accessible_) {
    auto* object = static_cast<AtkObject*>(
        g_object_new(vindel_calendar_accessible_get_type(), "widget", gobj(), nullptr));
    atk_object_initialize(object, gobj());
    atk_object_set_role(object, ATK_ROLE_CALENDAR);
    accessible_ = Glib::wrap(object);
    rebuild();
  }
  return accessible_;
}

// The weeks are made again whenever the month or the chosen day changes;
// whoever reads the calendar is told that its rows were replaced.
void AccessibleCalendar::rebuild() {
  if (!accessible_) return;
  AtkObject* object = accessible_->gobj();
  GPtrArray* weeks = calendarOf(object)->weeks;
  // Rows are removed from the last one, so each removal's index is still that row's index. The
  // extra reference keeps the removed row alive for the signal, because removing it from the array
  // releases the array's reference. Its days are let go first, as in releaseWeeks.
  while (weeks->len > 0) {
    const guint last = weeks->len - 1;
    gpointer gone = g_object_ref(g_ptr_array_index(weeks, last));
    g_ptr_array_set_size(partOf(gone)->children, 0);
    g_ptr_array_remove_index(weeks, last);
    g_signal_emit_by_name(object, "children-changed::remove", last, gone);
    g_object_unref(gone);
  }
  guint year = 0, month = 0, selected = 0;
  get_date(year, month, selected);
  // GTK's calendar gives a zero-based month, and the helpers take 1..12.
  const int y = static_cast<int>(year), m = static_cast<int>(month) + 1;
  atk_object_set_name(object, MonthName(y, m).c_str());
  int row = 0;
  for (const CalendarWeek& w : MonthWeeks(y, m, LocaleFirstWeekday())) {
    AtkObject* weekObject = newPart(object, row, ATK_ROLE_TABLE_ROW, WeekName(w));
    // cell counts only the days present, so a row's first cell is 0 even when the month starts
    // midweek. It is the cell's index within its row, not its column.
    int cell = 0;
    for (int day : w.days) {
      if (!day) continue;
      AtkObject* dayObject = newPart(weekObject, cell++, ATK_ROLE_TABLE_CELL, DayName(y, m, day));
      // Only the cell whose day equals the calendar's selected day is marked selected.
      partOf(dayObject)->selected = static_cast<guint>(day) == selected;
      g_ptr_array_add(partOf(weekObject)->children, dayObject);
    }
    g_ptr_array_add(weeks, weekObject);
    // row is used before it is incremented, so each add signal carries the index the row got in
    // weeks.
    g_signal_emit_by_name(object, "children-changed::add", row++, weekObject);
  }
}

}  // namespace vindel::controls
