// The start page and search page dialogs: one window, two sets of keys.
#include "dialogs/frmStartside.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "browser/frmBrowser.h"
#include "dialogs/frmSokeside.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "testing/FakeWebView.h"
#include "testing/GtkTestUtil.h"

namespace vindel {
namespace {

using testing::helpTopics;
using testing::press;

// One row per dialog: the factory that opens it, the address and date keys it writes, the other
// dialog's keys it must leave alone, and the texts it is expected to show. dateFirst is true when
// the date key is expected before the address key in the ini text.
struct Twin {
  const char* caption;
  std::function<std::unique_ptr<PageSettingDialog>(Settings)> open;
  SettingKey address, date;
  SettingKey otherAddress, otherDate;
  const char* noAddress;
  const char* question;
  const char* heading;
  const char* help;
  bool dateFirst;
};

// The start page comes first and the search page second. Each row's other keys are the other row's
// own keys, so the section tests cover both directions. Only the search page is expected to write
// its date first.
const Twin kTwins[] = {
    {"Endre startside", [](Settings s) { return std::make_unique<frmStartside>(std::move(s)); },
     keys::kStartside, keys::kStartsideDato, keys::kSokeside, keys::kSokesideDato,
     "Ingen startside fra før", "Er du sikker på at du vil endre startside?", "Startside",
     help::kStartPage, false},
    {"Endre søkeside", [](Settings s) { return std::make_unique<frmSokeside>(std::move(s)); },
     keys::kSokeside, keys::kSokesideDato, keys::kStartside, keys::kStartsideDato,
     "Ingen søkeside fra før", "Er du sikker på at du vil endre søkeside?", "Søkeside",
     help::kSearchPage, true},
};

class PageDialogTest : public testing::DialogTest {};

TEST_F(PageDialogTest, NothingStoredShowsTheDefaultsAndFocusSelectsTheField) {
  for (size_t row = 0; row < std::size(kTwins); ++row) {
    const Twin& twin = kTwins[row];
    SCOPED_TRACE(::testing::Message() << "row " << row << " " << twin.caption);
    auto dialog = twin.open(settings());
    EXPECT_EQ(dialog->get_title(), twin.caption);
    EXPECT_EQ(dialog->Label1().get_text(), twin.caption);
    EXPECT_EQ(dialog->lbldate().get_text(), "Ingen dato");
    EXPECT_EQ(dialog->lblOld().get_text(), twin.noAddress);
    EXPECT_EQ(dialog->TXTNEW().get_text(), twin.noAddress);

    dialog->show();
    testing::drainEvents();
    // Focus goes to CMDok and the selection is emptied first, so that focusing TXTNEW is a real
    // focus change. The test then expects the whole text selected, for example from 0 to the
    // length of "Ingen startside fra før".
    dialog->CMDok().grab_focus();
    dialog->TXTNEW().select_region(0, 0);
    dialog->TXTNEW().grab_focus();
    testing::drainEvents();
    int start = -1, end = -1;
    EXPECT_TRUE(dialog->TXTNEW().get_selection_bounds(start, end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, dialog->TXTNEW().get_text_length());
    dialog->hide();
  }
}

TEST_F(PageDialogTest, YesStoresTheAddressAsTypedWithTodaysDateInTheDialogsOrder) {
  for (size_t row = 0; row < std::size(kTwins); ++row) {
    const Twin& twin = kTwins[row];
    SCOPED_TRACE(::testing::Message() << "row " << row << " " << twin.caption);
    // The browser's settings file is emptied for each row, so the key order checked below comes
    // only from this row's write and not from keys left by the previous row.
    testing::writeFile(settings().store().fileFor(apps::kBrowser), "");
    meldinger.clear();
    // With answer 1 the confirmation counts as yes: the test expects the write and the close that
    // follow.
    answer = 1;
    auto dialog = twin.open(settings());
    // Leading and trailing spaces are sent on purpose. The stored value must match them exactly,
    // so the dialog must not trim.
    dialog->TXTNEW().set_text("  eksempel.no/side ");
    press(dialog->CMDok());

    ASSERT_EQ(meldinger.size(), 1u);
    EXPECT_EQ(meldinger[0].text, twin.question);
    EXPECT_EQ(meldinger[0].heading, twin.heading);
    EXPECT_EQ(meldinger[0].title, "Vindel Internett");
    EXPECT_EQ(meldinger[0].buttons, 1);
    EXPECT_EQ(meldinger[0].icon, 1);
    EXPECT_EQ(stored(twin.address), "  eksempel.no/side ");
    EXPECT_EQ(stored(twin.date), todayText());
    EXPECT_TRUE(dialog->isClosed());

    // Keys are added to the section in the order they were written.
    std::string ini = iniText();
    // Searching for the key followed by "=" keeps a key from matching inside a longer key that
    // begins with it.
    size_t address = ini.find(std::string(twin.address.key) + "=");
    size_t date = ini.find(std::string(twin.date.key) + "=");
    ASSERT_NE(address, std::string::npos);
    ASSERT_NE(date, std::string::npos);
    // For the start page the address must come before the date. For the search page the date must
    // come first.
    EXPECT_EQ(date < address, twin.dateFirst) << ini;
  }
}

// Answer 2 (no) leaves the dialog open with the typed text and the old values stored. CMDabort
// then closes it without writing anything.
TEST_F(PageDialogTest, NoKeepsTheDialogOpenAndStoresNothingThenCancelCloses) {
  for (size_t row = 0; row < std::size(kTwins); ++row) {
    const Twin& twin = kTwins[row];
    SCOPED_TRACE(::testing::Message() << "row " << row << " " << twin.caption);
    settings().write(twin.address, "http://gammel.no/");
    settings().write(twin.date, "01.02.2003");
    answer = 2;
    auto dialog = twin.open(settings());
    dialog->TXTNEW().set_text("http://ny.no/");
    press(dialog->CMDok());
    EXPECT_FALSE(dialog->isClosed());
    EXPECT_EQ(dialog->TXTNEW().get_text(), "http://ny.no/");
    press(dialog->CMDabort());
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_EQ(stored(twin.address), "http://gammel.no/");
    EXPECT_EQ(stored(twin.date), "01.02.2003");
  }
}

TEST_F(PageDialogTest, ReopeningShowsTheNewAddressAndTodayAndLeavesTheOtherSectionAlone) {
  for (size_t row = 0; row < std::size(kTwins); ++row) {
    const Twin& twin = kTwins[row];
    SCOPED_TRACE(::testing::Message() << "row " << row << " " << twin.caption);
    // The other dialog's keys are filled first, so the test can check that saving this dialog
    // keeps them as they were.
    settings().write(twin.otherAddress, "http://annen.no/");
    settings().write(twin.otherDate, "24.12.1999");
    answer = 1;
    {
      auto dialog = twin.open(settings());
      dialog->TXTNEW().set_text("http://ny.no/");
      press(dialog->CMDok());
    }
    auto reopened = twin.open(settings());
    EXPECT_EQ(reopened->lblOld().get_text(), "http://ny.no/");
    EXPECT_EQ(reopened->TXTNEW().get_text(), "http://ny.no/");
    EXPECT_EQ(reopened->lbldate().get_text(), todayText());
    EXPECT_EQ(stored(twin.otherAddress), "http://annen.no/");
    EXPECT_EQ(stored(twin.otherDate), "24.12.1999");
  }
}

TEST_F(PageDialogTest, UseCurrentTakesTheFirstWindowsAddressBox) {
  // The browser window's address box is the source that cmdUseStd copies from. It is set once and
  // shared by both rows.
  frmBrowser browser(std::make_unique<testing::FakeWebView>(), settings());
  browser.setAddressText("http://vises.no/side");
  for (size_t row = 0; row < std::size(kTwins); ++row) {
    const Twin& twin = kTwins[row];
    SCOPED_TRACE(::testing::Message() << "row " << row << " " << twin.caption);
    auto dialog = twin.open(settings());
    press(dialog->cmdUseStd());
    EXPECT_EQ(dialog->TXTNEW().get_text(), "http://vises.no/side");
    // Taking the current address asks no question and shows no message.
    EXPECT_TRUE(meldinger.empty());
  }
}

TEST_F(PageDialogTest, HelpButtonAndF1OpenTheDialogsTopic) {
  for (size_t row = 0; row < std::size(kTwins); ++row) {
    const Twin& twin = kTwins[row];
    SCOPED_TRACE(::testing::Message() << "row " << row << " " << twin.caption);
    helpTopics().clear();
    auto dialog = twin.open(settings());
    // The help button records one topic. The dialog is then shown and events drained, so it has a
    // GdkWindow for the F1 event to target.
    press(dialog->cmdHlp());
    dialog->show();
    testing::drainEvents();
    // A synthetic F1 key press aimed at the dialog's window. The window is referenced because
    // gdk_event_free releases the event's window reference, and the device is the default seat's
    // keyboard.
    GdkEvent* f1 = gdk_event_new(GDK_KEY_PRESS);
    f1->key.window = GDK_WINDOW(g_object_ref(dialog->get_window()->gobj()));
    f1->key.keyval = GDK_KEY_F1;
    f1->key.time = GDK_CURRENT_TIME;
    gdk_event_set_device(f1, gdk_seat_get_keyboard(gdk_display_get_default_seat(
                                 gdk_window_get_display(f1->key.window))));
    gtk_main_do_event(f1);
    gdk_event_free(f1);
    // The same topic appears twice: once from the button and once from F1.
    EXPECT_EQ(helpTopics(), (std::vector<std::string>{twin.help, twin.help}));
    dialog->hide();
  }
}

// A store that cannot be written must not look like a stored change.
TEST_F(PageDialogTest, AFailedWriteIsReportedAndTheDialogStaysOpen) {
  // A plain file named not-a-folder is then used as the store's location, so any write beneath it
  // fails.
  testing::writeFile(store.file("not-a-folder"), "");
  Settings broken{SettingsStore(store.file("not-a-folder"))};
  for (size_t row = 0; row < std::size(kTwins); ++row) {
    const Twin& twin = kTwins[row];
    SCOPED_TRACE(::testing::Message() << "row " << row << " " << twin.caption);
    meldinger.clear();
    answer = 1;
    auto dialog = twin.open(broken);
    press(dialog->CMDok());
    // Two messages are expected: the yes/no confirmation, then the error from the failed write.
    ASSERT_EQ(meldinger.size(), 2u);
    EXPECT_EQ(meldinger[1].heading, "Feil");
    EXPECT_EQ(meldinger[1].buttons, 0);
    // The store's own message, naming where it could not write.
    EXPECT_EQ(meldinger[1].text,
              std::string(kStoreWriteFailed) + "\n" + store.file("not-a-folder"));
    // A failed write does not close the dialog.
    EXPECT_FALSE(dialog->isClosed());
  }
}

}  // namespace
}  // namespace vindel
