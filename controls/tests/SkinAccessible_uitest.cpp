// The skinned controls as assistive technologies and the keyboard find
// them: ATK roles, names, states and the "click" action read in process,
// Tab, Space, arrows, access keys and Escape as GTK delivers them, the first
// arrival of the pointer, and a control's picture at a screen scale of 2.

#include <gtest/gtest.h>
#include <gtkmm/entry.h>
#include <gtkmm/window.h>

#include "controls/AccessibleCalendar.h"
#include "controls/CTooltip.h"
#include "controls/FormLayout.h"
#include "controls/core/ButtonStyles.h"
#include "controls/tests/AccessTestUtil.h"
#include "controls/wvButton.h"
#include "controls/wvCheckBox.h"
#include "controls/wvCommand.h"
#include "controls/wvProgress.h"
#include "controls/wvShadeBox.h"
#include "controls/wvTButton.h"

namespace vindel::controls {
namespace {

using testing::AccessibleNode;
using testing::pressKey;
using testing::readAccessible;

// A window of controls at pixel places, on a test clock.
struct Form {
  Gtk::Window window;
  FormLayout layout;
  skin::ManualClock clock;
  Form() {
    // Clears the state buttonPressState() returns, so every form starts from an empty value and
    // not from a press left over by an earlier test.
    buttonPressState() = {};
    layout.set_size_request(500, 300);
    window.add(layout);
  }
  void add(Gtk::Widget& widget, int x, int y, int w, int h) {
    // Only ButtonWidget controls are put on the test clock. Entries, progress bars and shade boxes
    // are placed without it.
    if (auto* b = dynamic_cast<ButtonWidget*>(&widget)) b->setButtonClock(&clock);
    layout.place(widget, x, y, w, h);
  }
  void show() {
    window.show_all();
    // Waits until the window is mapped, then handles pending events, so focus, pictures and
    // accessible states are read from a settled window.
    testing::runUntil([this] { return window.get_mapped(); });
    testing::drainEvents();
  }
};

// Builds a fresh snapshot on each call, so a change made after an earlier read, such as a new
// caption, shows in the next read.
AccessibleNode read(Gtk::Widget& widget) { return readAccessible(widget.get_accessible()->gobj()); }

TEST(SkinAccessible, RolesNamesDescriptionsAndStates) {
  Form f;
  wvTButton back("wvButton2(0)"), tab("kTab(0)"), logo("ikonlogo"), close("wvbClosePopUp");
  back.setStyle(15);
  back.setCaption("");
  back.setToolTipHeader("Tilbake");
  back.setToolTip("Går til forrige internettside");
  tab.setStyle(11);
  tab.setMode(2);
  tab.setGruppeID("tab");
  tab.setCaption("&Generelt");
  tab.setValue(true);
  logo.setStyle(16);
  logo.setCaption("");
  close.setStyle(15);
  close.setCaption("x");
  close.setAccessibleName("Lukk");
  wvCommand ok("cmdOK"), toggle("cmdVeksle");
  ok.setCaption("&OK");
  toggle.setCaption("Veksle");
  toggle.setMode(1);
  wvCheckBox check("chkSkjul"), option("optAlle"), link("wvCheckBox2"), off("chkAv");
  check.setMode(1);
  check.setCaption("Skjul dagens tips");
  check.setValue(true);
  option.setMode(2);
  option.setStyle(5);
  option.setCaption("Tillat alle");
  link.setStyle(15);
  link.setCaption("post@ekvilo.no");
  off.setMode(1);
  off.setCaption("Av");
  off.setEnabled(false);
  wvButton tray("wvButton1", wvButton::Build::Older);
  tray.setCaption("Start Vindel");
  wvProgress progress("pgrLoad");
  progress.setMaxValue(200);
  progress.setValue(50);
  wvShadeBox bar("wvShadeBox1"), status("wvStatus");
  bar.setText("");
  status.setText("");
  status.setAlign(wvShadeBox::AlignBottom);
  status.setStatusBar(true);
  // Stacks the controls 21 pixels apart, each 20 tall. The fourteenth starts at 13 × 21 = 273 and
  // ends at 293, inside the layout's 300-pixel height.
  int y = 0;
  for (Gtk::Widget* w :
       std::initializer_list<Gtk::Widget*>{&back, &tab, &logo, &close, &ok, &toggle, &check,
                                           &option, &link, &off, &tray, &progress, &bar, &status}) {
    f.add(*w, 0, y, 120, 20);
    y += 21;
  }
  f.show();

  struct Case {
    Gtk::Widget* widget;
    const char* role;
    const char* name;
    const char* description;
    bool focusable, clickable;
    std::vector<AtkStateType> states;
  };
  // One row per control. An ampersand in a caption is not part of the name ("&Generelt" reads
  // "Generelt"). The back button takes its name from the tooltip header and its description from
  // the tooltip text. The close button's accessible name replaces its caption "x".
  const Case cases[] = {
      {&back, "push button", "Tilbake", "Går til forrige internettside", true, true, {}},
      {&tab, "page tab", "Generelt", "", true, true, {ATK_STATE_SELECTABLE, ATK_STATE_SELECTED}},
      {&logo, "image", "", "", false, false, {}},
      {&close, "push button", "Lukk", "", true, true, {}},
      {&ok, "push button", "OK", "", true, true, {}},
      {&toggle, "toggle button", "Veksle", "", true, true, {ATK_STATE_CHECKABLE}},
      {&check,
       "check box",
       "Skjul dagens tips",
       "",
       true,
       true,
       {ATK_STATE_CHECKABLE, ATK_STATE_CHECKED}},
      {&option, "radio button", "Tillat alle", "", true, true, {ATK_STATE_CHECKABLE}},
      {&link, "link", "post@ekvilo.no", "", true, true, {}},
      {&off, "check box", "Av", "", true, true, {ATK_STATE_CHECKABLE}},
      {&tray, "push button", "Start Vindel", "", true, true, {}},
      {&progress, "progress bar", "", "", false, false, {}},
      {&bar, "panel", "", "", false, false, {}},
      {&status, "statusbar", "", "", false, false, {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << c.name);
    AccessibleNode n = read(*c.widget);
    EXPECT_EQ(n.role, c.role);
    EXPECT_EQ(n.name, c.name);
    EXPECT_EQ(n.description, c.description);
    // In every row, focusable and having the single "click" action go together. The disabled check
    // box keeps both.
    EXPECT_EQ(n.has(ATK_STATE_FOCUSABLE), c.focusable);
    EXPECT_EQ(n.actions,
              c.clickable ? std::vector<std::string>{"click"} : std::vector<std::string>{});
    for (AtkStateType s : c.states) EXPECT_TRUE(n.has(s)) << atk_state_type_get_name(s);
    EXPECT_TRUE(n.has(ATK_STATE_VISIBLE));
    // Only the disabled box lacks ATK_STATE_ENABLED, and only the ticked check box is checked. The
    // selected tab is selected but not checked.
    EXPECT_EQ(n.has(ATK_STATE_ENABLED), c.widget != &off);
    EXPECT_EQ(n.has(ATK_STATE_CHECKED), c.widget == &check);
  }

  // The progress bar's value, and a caption that changes is read anew.
  AtkValue* value = ATK_VALUE(progress.get_accessible()->gobj());
  // The GValues start zeroed for atk_value to fill in, and are unset afterwards to release them.
  GValue current = G_VALUE_INIT, maximum = G_VALUE_INIT;
  atk_value_get_current_value(value, &current);
  atk_value_get_maximum_value(value, &maximum);
  // The raw value and maximum are reported, 50 and 200, not a percentage.
  EXPECT_EQ(g_value_get_double(&current), 50);
  EXPECT_EQ(g_value_get_double(&maximum), 200);
  g_value_unset(&current);
  g_value_unset(&maximum);
  // Setting a new caption renames the node, and the access-key ampersand is again dropped.
  ok.setCaption("&Avbryt");
  EXPECT_EQ(read(ok).name, "Avbryt");
}

TEST(SkinAccessible, BalloonTipReadsAsATip) {
  Form f;
  wvTButton back("wvButton2(0)");
  f.add(back, 10, 10, 37, 35);
  f.show();
  CTooltip tip(&f.clock);
  tip.setTTTitle("Tilbake");
  tip.setTTTipText("Går til forrige internettside");
  tip.TTCreate(back);
  ASSERT_TRUE(tip.window());
  AccessibleNode n = read(*tip.window());
  EXPECT_EQ(n.role, "tool tip");
  // The title and the text are joined with ": ". With an empty title only the text is left, as the
  // next check shows.
  EXPECT_EQ(n.name, "Tilbake: Går til forrige internettside");
  tip.setTTTitle("");
  EXPECT_EQ(read(*tip.window()).name, "Går til forrige internettside");
}

TEST(SkinAccessible, ClickActionDoesWhatAClickDoes) {
  Form f;
  wvCommand ok("cmdOK");
  wvCheckBox check("chkSkjul");
  wvTButton general("kTab(0)"), other("kTab(1)");
  ok.setCaption("OK");
  check.setMode(1);
  for (wvTButton* t : {&general, &other}) {
    t->setStyle(11);
    t->setMode(2);
    t->setGruppeID("tab");
  }
  general.setValue(true);
  f.add(ok, 10, 10, 83, 25);
  f.add(check, 10, 40, 150, 14);
  f.add(general, 10, 70, 66, 21);
  f.add(other, 80, 70, 66, 21);
  f.show();
  int clicks = 0;
  ok.signal_click().connect([&clicks] { ++clicks; });

  auto click = [](Gtk::Widget& w) {
    // Action 0 is the control's only action, "click". Draining events lets any deferred work
    // finish before the result is checked.
    EXPECT_TRUE(atk_action_do_action(ATK_ACTION(w.get_accessible()->gobj()), 0));
    testing::drainEvents();
  };
  click(ok);
  EXPECT_EQ(clicks, 1);
  click(check);
  EXPECT_TRUE(check.value());
  EXPECT_TRUE(read(check).has(ATK_STATE_CHECKED));
  // The two tabs share the group "tab", so clicking the other one moves both the value and
  // ATK_STATE_SELECTED away from "general".
  click(other);
  EXPECT_TRUE(other.value());
  EXPECT_FALSE(general.value());
  EXPECT_TRUE(read(other).has(ATK_STATE_SELECTED));
  EXPECT_FALSE(read(general).has(ATK_STATE_SELECTED));

  // A disabled control refuses the action.
  ok.setEnabled(false);
  // A disabled control returns FALSE from the action, and the click count stays at 1.
  EXPECT_FALSE(atk_action_do_action(ATK_ACTION(ok.get_accessible()->gobj()), 0));
  testing::drainEvents();
  EXPECT_EQ(clicks, 1);
}

TEST(SkinAccessible, KeyboardReachesAndWorksEveryButton) {
  Form f;
  Gtk::Entry address;
  wvTButton back("wvButton2(0)"), forward("wvButton2(1)");
  wvCommand ok("cmdOK"), cancel("cmdAvbryt");
  wvCheckBox check("chkSkjul"), a("optA"), b("optB"), c("optC");
  back.setStyle(15);
  back.setCaption("");
  back.setToolTipHeader("Tilbake");
  forward.setStyle(15);
  forward.setCaption("");
  forward.setToolTipHeader("Fremover");
  ok.setCaption("OK");
  cancel.setCaption("&Avbryt");
  cancel.setCancel(true);
  check.setMode(1);
  check.setCaption("&Skjul");
  for (wvCheckBox* o : {&a, &b, &c}) {
    o->setMode(2);
    o->setStyle(5);
    o->setGruppeID("valg");
  }
  a.setCaption("Alle");
  b.setCaption("Ingen");
  c.setCaption("Noen");
  a.setValue(true);
  f.add(address, 10, 5, 200, 24);
  f.add(back, 10, 35, 37, 35);
  f.add(forward, 50, 35, 37, 35);
  f.add(check, 10, 80, 120, 14);
  f.add(a, 10, 100, 80, 14);
  f.add(b, 10, 120, 80, 14);
  f.add(c, 10, 140, 80, 14);
  f.add(ok, 10, 170, 83, 25);
  f.add(cancel, 100, 170, 83, 25);
  f.show();
  std::vector<std::string> clicked;
  for (ButtonWidget* w : std::initializer_list<ButtonWidget*>{&back, &forward, &ok, &cancel})
    w->signal_click().connect([&clicked, w] { clicked.push_back(w->name()); });

  // Tab goes through them in reading order, and back again.
  address.grab_focus();
  // Starting from the entry, seven Tabs visit each button in order. The option group takes only
  // one stop, at its selected option "Alle". The walk ends back at the entry, read as "text". The
  // check box is named "Skjul" without its ampersand.
  EXPECT_EQ(
      testing::tabWalk(f.window, 7),
      (std::vector<std::string>{"Tilbake", "Fremover", "Skjul", "Alle", "OK", "Avbryt", "text"}));
  // The forward walk left the focus on the entry, so two Shift-Tabs go to the cancel button and
  // then OK.
  EXPECT_EQ(testing::tabWalk(f.window, 2, true), (std::vector<std::string>{"Avbryt", "OK"}));

  // Space and Enter press buttons; Space toggles the check box.
  back.grab_focus();
  pressKey(f.window, GDK_KEY_space);
  forward.grab_focus();
  pressKey(f.window, GDK_KEY_Return);
  ok.grab_focus();
  pressKey(f.window, GDK_KEY_space);
  // Space and Return both fire signal_click. Each button records its own name in order.
  EXPECT_EQ(clicked, (std::vector<std::string>{"wvButton2(0)", "wvButton2(1)", "cmdOK"}));
  check.grab_focus();
  pressKey(f.window, GDK_KEY_space);
  EXPECT_TRUE(check.value());

  // Arrows move through the options of one group, selecting as they go.
  a.grab_focus();
  // Down moves the focus and the selection together from "Alle" to "Ingen". Two more Downs go past
  // "Noen" and wrap around to "Alle". Up from "Alle" wraps back to "Noen".
  pressKey(f.window, GDK_KEY_Down);
  EXPECT_TRUE(b.has_focus());
  EXPECT_TRUE(b.value());
  EXPECT_FALSE(a.value());
  pressKey(f.window, GDK_KEY_Down);
  pressKey(f.window, GDK_KEY_Down);
  EXPECT_TRUE(a.has_focus());
  EXPECT_TRUE(a.value());
  pressKey(f.window, GDK_KEY_Up);
  EXPECT_TRUE(c.value());

  // An access key clicks a button, and brings the focus to a check box
  // (which it does not tick); Escape presses the cancel button.
  clicked.clear();
  address.grab_focus();
  // Alt+S matches "&Skjul" and only moves the focus. The box still reads true from the earlier
  // Space.
  pressKey(f.window, GDK_KEY_s, GDK_MOD1_MASK);
  EXPECT_TRUE(check.has_focus());
  EXPECT_TRUE(check.value());
  // Alt+A matches "&Avbryt" and clicks it. Escape clicks it a second time because setCancel(true)
  // made it the cancel button, which gives two entries in the log.
  pressKey(f.window, GDK_KEY_a, GDK_MOD1_MASK);
  pressKey(f.window, GDK_KEY_Escape);
  EXPECT_EQ(clicked, (std::vector<std::string>{"cmdAvbryt", "cmdAvbryt"}));
}

TEST(SkinAccessible, FocusMarksAndTheFirstArrivalOfThePointer) {
  Form f;
  wvTButton back("wvButton2(0)");
  wvCommand ok("cmdOK");
  back.setStyle(15);
  back.setCaption("");
  ok.setCaption("OK");
  ok.setStyle(10);
  f.add(back, 10, 10, 37, 35);
  f.add(ok, 10, 60, 83, 25);
  f.show();
  testing::focusWindow(f.window);
  ok.grab_focus();
  testing::drainEvents();
  // This reference picture of the back button is taken while OK holds the focus, so it has no
  // focus mark.
  const skin::Image resting = back.picture().clone();

  // The toolbar button has no focus mark of its own: it shows wvButton's
  // dotted one while it holds the keyboard focus, and not after.
  back.grab_focus();
  testing::drainEvents();
  ButtonPaint p;
  p.width = 37;
  p.height = 35;
  // The mark's rectangle for a TButton of 37 × 35 in style 15. Its top-left pixel is compared
  // against the reference picture.
  const auto mark = KeyboardFocusRect(ButtonKind::TButton, p, 15);
  ASSERT_TRUE(mark);
  EXPECT_NE(back.picture().pixel(mark->left, mark->top), resting.pixel(mark->left, mark->top));
  ok.grab_focus();
  testing::drainEvents();
  EXPECT_EQ(back.picture().pixel(mark->left, mark->top), resting.pixel(mark->left, mark->top));
  // A click leaves the keyboard focus where it was.
  f.clock.setPointer({-10000, -10000});
  testing::clickAt(back, 18, 17);
  EXPECT_TRUE(ok.has_focus());

  // The pointer's arrival alone shows the hover look.
  buttonPressState() = {};
  // Clears the press state and lets 2000 ms pass, so the hover look is known to be off before the
  // enter event.
  f.clock.advance(2000);
  ASSERT_FALSE(ok.core().hoverDrawn());
  // A single enter-notify, with no motion after it, is enough to draw the hover look.
  testing::pointerAt(ok, GDK_ENTER_NOTIFY, 40, 12);
  EXPECT_TRUE(ok.core().hoverDrawn());
}

TEST(SkinAccessible, StatesFollowFocusPressAndEnabling) {
  Form f;
  wvCommand ok("cmdOK"), cancel("cmdAvbryt");
  ok.setCaption("OK");
  cancel.setCaption("Avbryt");
  f.add(ok, 10, 10, 83, 25);
  f.add(cancel, 100, 10, 83, 25);
  f.show();
  testing::focusWindow(f.window);
  ok.grab_focus();
  testing::drainEvents();
  EXPECT_TRUE(read(ok).has(ATK_STATE_FOCUSED));
  EXPECT_FALSE(read(cancel).has(ATK_STATE_FOCUSED));
  cancel.grab_focus();
  testing::drainEvents();
  EXPECT_FALSE(read(ok).has(ATK_STATE_FOCUSED));
  EXPECT_TRUE(read(cancel).has(ATK_STATE_FOCUSED));

  // Pressed while the left button holds it down.
  f.clock.setPointer({-10000, -10000});
  // The pressed state holds while the left button is down. After the release and 1000 ms on the
  // clock it is gone.
  testing::pointerAt(ok, GDK_BUTTON_PRESS, 40, 12);
  EXPECT_TRUE(read(ok).has(ATK_STATE_PRESSED));
  testing::pointerAt(ok, GDK_BUTTON_RELEASE, 40, 12);
  f.clock.advance(1000);
  EXPECT_FALSE(read(ok).has(ATK_STATE_PRESSED));

  // Disabling clears both ENABLED and SENSITIVE but keeps VISIBLE. Enabling again brings ENABLED
  // back.
  ok.setEnabled(false);
  AccessibleNode disabled = read(ok);
  EXPECT_FALSE(disabled.has(ATK_STATE_ENABLED));
  EXPECT_FALSE(disabled.has(ATK_STATE_SENSITIVE));
  EXPECT_TRUE(disabled.has(ATK_STATE_VISIBLE));
  ok.setEnabled(true);
  EXPECT_TRUE(read(ok).has(ATK_STATE_ENABLED));
}

TEST(SkinAccessible, PicturesAtScaleTwoAreSharp) {
  Form f;
  wvCommand ok("cmdOK");
  ok.setStyle(10);
  ok.setCaption("");
  f.add(ok, 10, 10, 83, 25);
  f.show();
  const skin::Image single = ok.renderLook(0, false, 1);
  const skin::Image doubled = ok.renderLook(0, false, 2);
  // The control's 83 × 25 pixels become 166 × 50 device pixels at scale 2.
  ASSERT_EQ(doubled.deviceWidth(), 166);
  // The frame is two device pixels of the frame colour, and the whole
  // picture is the scale-1 one with every pixel doubled.
  EXPECT_EQ(doubled.devicePixel(82, 0), skin::RGB(49, 86, 147));
  EXPECT_EQ(doubled.devicePixel(82, 1), skin::RGB(49, 86, 147));
  // Every device pixel (x, y) must match scale-1 pixel (x/2, y/2). For example, (165, 49) maps to
  // (82, 24). ASSERT stops at the first mismatch.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 166; ++x)
      ASSERT_EQ(doubled.devicePixel(x, y), single.pixel(x / 2, y / 2)) << x << ", " << y;
  // At the screen's own scale (1 here) the control shows the scale-1 picture.
  EXPECT_EQ(ok.picture().scale(), 1);
}

TEST(AccessibleCalendar, WeeksAsTheCalendarShowsThem) {
  struct Case {
    int year, month, firstWeekday;
    size_t rows;
    const char* firstRow;
  };
  // With firstWeekday 1 a row runs Monday to Sunday, and with 0 Sunday to Saturday. March 2024
  // begins on a Friday, so its first row is only three days long. February 2026's first row holds
  // a single Sunday.
  const Case cases[] = {
      {2024, 4, 1, 5, "Uke 14: mandag 1. til søndag 7."},
      {2024, 3, 1, 5, "Uke 9: fredag 1. til søndag 3."},
      {2024, 4, 0, 5, "Uke 14: mandag 1. til lørdag 6."},
      {2024, 9, 0, 5, "Uke 36: søndag 1. til lørdag 7."},
      {2026, 2, 1, 5, "Uke 5: søndag 1."},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(::testing::Message() << "row " << i);
    const auto weeks = MonthWeeks(c.year, c.month, c.firstWeekday);
    EXPECT_EQ(weeks.size(), c.rows);
    EXPECT_EQ(WeekName(weeks.front()), c.firstRow);
  }
  // Day names read as weekday, day with a dot, month and year.
  EXPECT_EQ(DayName(2024, 2, 29), "torsdag 29. februar 2024");
}

TEST(AccessibleCalendar, ReadsRowByRow) {
  Form f;
  AccessibleCalendar calendar;
  // select_month counts months from 0, so 3 is April. MonthWeeks takes 4 for the same month.
  calendar.select_month(3, 2024);
  calendar.select_day(17);
  f.add(calendar, 0, 0, 200, 160);
  f.show();
  AtkObject* object = calendar.get_accessible()->gobj();
  AccessibleNode n = readAccessible(object);
  EXPECT_EQ(n.role, "calendar");
  EXPECT_EQ(n.name, "april 2024");
  // A row per week as the locale starts its weeks, a cell per day.
  const auto weeks = MonthWeeks(2024, 4, LocaleFirstWeekday());
  ASSERT_EQ(atk_object_get_n_accessible_children(object), static_cast<int>(weeks.size()));
  int days = 0, selected = 0;
  for (int r = 0; r < static_cast<int>(weeks.size()); ++r) {
    // Each child returned by atk_object_ref_accessible_child carries a reference that is released
    // at the end of its loop.
    AtkObject* week = atk_object_ref_accessible_child(object, r);
    AccessibleNode row = readAccessible(week);
    EXPECT_EQ(row.role, "table row");
    EXPECT_EQ(row.name, WeekName(weeks[static_cast<size_t>(r)]));
    for (int d = 0; d < atk_object_get_n_accessible_children(week); ++d) {
      AtkObject* day = atk_object_ref_accessible_child(week, d);
      AccessibleNode cell = readAccessible(day);
      EXPECT_EQ(cell.role, "table cell");
      EXPECT_EQ(atk_object_get_parent(day), week);
      if (cell.has(ATK_STATE_SELECTED)) {
        ++selected;
        EXPECT_EQ(cell.name, "onsdag 17. april 2024");
      }
      ++days;
      g_object_unref(day);
    }
    g_object_unref(week);
  }
  // April's 30 days are spread across the rows with none repeated, and exactly one cell, the 17th,
  // is selected.
  EXPECT_EQ(days, 30);
  EXPECT_EQ(selected, 1);

  // Changing the month renames the calendar and rebuilds its rows to match February's weeks.
  calendar.select_month(1, 2024);
  EXPECT_EQ(readAccessible(object).name, "februar 2024");
  EXPECT_EQ(atk_object_get_n_accessible_children(object),
            static_cast<int>(MonthWeeks(2024, 2, LocaleFirstWeekday()).size()));
}

}  // namespace
}  // namespace vindel::controls
