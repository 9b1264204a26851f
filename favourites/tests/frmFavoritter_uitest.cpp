// The favourites editor and its add/edit dialog in real windows, over a
// browser window with a scripted web view, a program folder of their own and
// people replaced by responders.
#include "favourites/frmFavoritter.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/settings.h>
#include <sys/stat.h>

#include "browser/frmBrowser.h"
#include "common/core/Settings.h"
#include "common/modFelles.h"
#include "dialogs/HtmlHelp.h"
#include "dialogs/frmMelding.h"
#include "favourites/core/FavouritesFile.h"
#include "favourites/core/FavouritesMerge.h"
#include "favourites/frmEndre.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"
#include "testing/FakeWebView.h"
#include "testing/GtkTestUtil.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

using testing::FakeWebView;

// UI tests that drive the favourites editor and its add/edit dialog with synthetic GDK pointer and
// key events, then check the shown rows, the favourites file's bytes and the browser's "Mine
// favoritter" menu. The fixture points the program folder at a temporary directory and replaces
// message boxes, the melding dialog, the launcher, the end-program hook and HTML help with
// recorders. It also shortens GTK's double-click time, so separate clicks on skinned buttons are
// not merged. Most tests open a browser with a FakeWebView before the editor, because the editor
// rebuilds that browser's menu when it closes. TearDown destroys the editor before the browser and
// restores every hook. Help topics are kept in a function-local static, so the capture-less help
// recorder can reach them.
std::vector<std::string>& helpTopics() {
  static std::vector<std::string> topics;
  return topics;
}

// Returns the pointer device of the window's display seat, which each synthetic button event is
// given as its device.
GdkDevice* pointerOf(GdkWindow* window) {
  return gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window)));
}

// A pointer button event at (x, y) of a GDK window.
void buttonEvent(GdkWindow* window, GdkEventType type, guint button, double x, double y,
                 guint state = 0) {
  GdkEvent* event = gdk_event_new(type);
  // gdk_event_free releases a reference to the event's window, so one is taken here; otherwise
  // freeing the event would drop the caller's own reference.
  event->button.window = GDK_WINDOW(g_object_ref(window));
  event->button.button = button;
  event->button.x = x;
  event->button.y = y;
  event->button.state = state;
  event->button.time = GDK_CURRENT_TIME;
  gdk_event_set_device(event, pointerOf(window));
  // Dispatches the event straight to GTK's handlers without the event queue, so its effects are
  // there when the call returns.
  gtk_main_do_event(event);
  gdk_event_free(event);
}

// A key pressed and released in a window; it goes to the focused widget.
void pressKey(Gtk::Window& window, guint keyval) {
  GdkWindow* win = window.get_window()->gobj();
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    event->key.window = GDK_WINDOW(g_object_ref(win));
    event->key.keyval = keyval;
    event->key.time = GDK_CURRENT_TIME;
    // The key events get the seat's keyboard as their device, matching the pointer device given to
    // button events.
    gdk_event_set_device(
        event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_window_get_display(win))));
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
}

// A one-level path naming a top-level row by its index, as used by the flat list lvw1.
Gtk::TreeModel::Path rowPath(int row) {
  Gtk::TreeModel::Path path;
  path.push_back(row);
  return path;
}

// A click on a skinned button, in its middle. The buttons take a quick
// second press as a double click; the fixture makes that quick very short.
void click(controls::ButtonWidget& button) {
  // A 5 ms pause is well over the 1 ms double-click time set in SetUp, so two clicks in a row on
  // the same button stay two single clicks.
  g_usleep(5000);
  testing::clickAt(button, button.get_allocated_width() / 2.0, button.get_allocated_height() / 2.0);
  testing::drainEvents();
}

class FavouritesEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resets the process-wide shared state, so NyFavoritt, SideTittel or commandLine left by one
    // test never reach the next.
    felles() = Felles{};
    setProgramFolderForTesting(folder.path());
    setEndProgramHookForTesting([this](int) { ++ended; });
    setMsgBoxResponderForTesting([this](const MsgBoxRequest& r) {
      boxes.push_back(r);
      // Every message box is recorded and answered Ok; tests read the title, text and icon from
      // boxes.
      return MsgResult::Ok;
    });
    setMeldingResponderForTesting([this](const MeldingShown& m) {
      meldinger.push_back(m);
      // Each melding is answered with meldingAnswer; the tests treat 1 as "&Ja" and 2 as "&Nei".
      return meldingAnswer;
    });
    setLauncherForTesting([this](const LaunchRecord& r) {
      launched.push_back(r);
      return LaunchResult::Started;
    });
    helpTopics().clear();
    setHtmlHelpRecorderForTesting([](const std::string& topic) { helpTopics().push_back(topic); });
    // Written before any browser is built, so a browser constructed over the same store path reads
    // it.
    Settings(SettingsStore(store.path())).write(keys::kTipsDeaktivert, "True");
    auto gtkSettings = Gtk::Settings::get_default();
    // The desktop's value is kept so TearDown can put it back; the 400 default on the member is
    // only used if SetUp never runs.
    doubleClickTime = gtkSettings->property_gtk_double_click_time();
    gtkSettings->property_gtk_double_click_time() = 1;
  }

  void TearDown() override {
    // The editor is destroyed before the browser, then pending events are processed so that
    // destruction finishes before the hooks are cleared.
    editor.reset();
    delete browser;
    testing::drainEvents();
    setEndProgramHookForTesting(nullptr);
    setMsgBoxResponderForTesting(nullptr);
    setMeldingResponderForTesting(nullptr);
    setLauncherForTesting(nullptr);
    setHtmlHelpRecorderForTesting(nullptr);
    // An empty path clears the folder override set in SetUp.
    setProgramFolderForTesting("");
    Gtk::Settings::get_default()->property_gtk_double_click_time() = doubleClickTime;
  }

  // The first browser window of the process; its menu is rebuilt when the
  // editor closes.
  frmBrowser& openBrowser() {
    auto view = std::make_unique<FakeWebView>();
    // The browser owns the view; the fixture keeps a raw pointer to inspect what the view
    // recorded.
    fake = view.get();
    fake->location = "file:///start";
    // The browser is owned by this raw pointer and deleted in TearDown, or by a test that then
    // sets the pointer to nullptr.
    browser = new frmBrowser(std::move(view), Settings(SettingsStore(store.path())));
    browser->Form_Load();
    testing::drainEvents();
    return *browser;
  }

  frmFavoritter& openEditor() {
    // An editor without a browser first gets one, because the editor rebuilds that browser's menu
    // when it closes.
    if (!browser) openBrowser();
    editor = std::make_unique<frmFavoritter>();
    editor->Show(true, nullptr);
    // Waits for the window to be mapped, so allocations, cell areas and bin windows exist before
    // the test clicks.
    testing::runUntil([this] { return editor->get_mapped(); });
    testing::drainEvents();
    return *editor;
  }

  void writeFavourites(const FavorittListe& list) {
    // Writes through the program's own writer, so the file has the format the editor reads and
    // writes. An ASSERT only returns from this helper, so a failed write does not stop the test by
    // itself.
    ASSERT_TRUE(FavorittSkriv(favorittFilePath(), list).ok());
  }
  std::string fileBytes() const { return testing::readFile(favorittFilePath()); }

  // The list as shown: address and name of each row.
  FavorittListe shownRows() {
    // Column 0 holds the address and column 1 the name; rows come in display order, which is the
    // order the tests compare.
    FavorittListe rows;
    for (const auto& row : editor->lvw1().get_model()->children()) {
      Glib::ustring url, navn;
      row.get_value(0, url);
      row.get_value(1, navn);
      rows.push_back({url.raw(), navn.raw()});
    }
    return rows;
  }

  // The user items of the browser's "Mine favoritter" menu.
  std::vector<std::string> menuCaptions() {
    std::vector<std::string> captions;
    auto items = browser->mineFavoritter().get_children();
    // The first two children are skipped as fixed entries, and non-MenuItem children such as
    // separators are ignored. For children [x, y, Bee, Dee] the result is {"Bee", "Dee"}.
    for (std::size_t i = 2; i < items.size(); ++i)
      if (auto* item = dynamic_cast<Gtk::MenuItem*>(items[i]))
        captions.push_back(item->get_label());
    return captions;
  }

  Gdk::Rectangle rowArea(int row) {
    Gdk::Rectangle area;
    // The cell area is in bin-window coordinates, the same space as the events clickRow sends to
    // the bin window.
    editor->lvw1().get_cell_area(rowPath(row), *editor->lvw1().get_column(0), area);
    return area;
  }

  void clickRow(int row, guint button = 1) {
    Gdk::Rectangle area = rowArea(row);
    GdkWindow* bin = editor->lvw1().get_bin_window()->gobj();
    // The point is 20 px into the first column at the row's vertical middle, so it lands inside
    // the row whatever the column widths are.
    const double x = area.get_x() + 20, y = area.get_y() + area.get_height() / 2.0;
    buttonEvent(bin, GDK_BUTTON_PRESS, button, x, y);
    // The release carries Button1's mask only for a left click, because the button is still held
    // at release; a right-button release gets no state.
    buttonEvent(bin, GDK_BUTTON_RELEASE, button, x, y, button == 1 ? GDK_BUTTON1_MASK : 0);
    testing::drainEvents();
  }

  void doubleClickRow(int row) {
    Gdk::Rectangle area = rowArea(row);
    GdkWindow* bin = editor->lvw1().get_bin_window()->gobj();
    const double x = area.get_x() + 20, y = area.get_y() + area.get_height() / 2.0;
    // Follows GTK's real double-click order: press, release, a second press, a 2BUTTON_PRESS and
    // then a release. Handlers that act on the double-press event see it exactly as from a mouse.
    buttonEvent(bin, GDK_BUTTON_PRESS, 1, x, y);
    buttonEvent(bin, GDK_BUTTON_RELEASE, 1, x, y, GDK_BUTTON1_MASK);
    buttonEvent(bin, GDK_BUTTON_PRESS, 1, x, y);
    buttonEvent(bin, GDK_2BUTTON_PRESS, 1, x, y);
    buttonEvent(bin, GDK_BUTTON_RELEASE, 1, x, y, GDK_BUTTON1_MASK);
    testing::drainEvents();
  }

  void selectRows(std::initializer_list<int> rows) {
    auto selection = editor->lvw1().get_selection();
    // Sets the selection directly, without clicks, so the current row chosen by an earlier
    // clickRow stays as it was. Tests use this to make the selection wider than the current row.
    selection->unselect_all();
    for (int row : rows) selection->select(rowPath(row));
  }

  frmEndre& dialog() {
    frmEndre* d = editor->endreDialog();
    EXPECT_NE(d, nullptr);
    // The dialog may still be mapping after the click that opened it; the test waits until it is
    // shown before touching its fields.
    testing::runUntil([d] { return d->get_mapped(); });
    testing::drainEvents();
    return *d;
  }

  // Reads the skinned button's own enabled property rather than GTK sensitivity.
  bool enabled(controls::ButtonWidget& button) { return button.props().enabled; }

  // The menu item's caption is in bold: the menu's default item.
  static bool bold(Gtk::MenuItem& item) {
    // The default item is recognised by "<b>" in its label text, so a label without markup counts
    // as not bold.
    auto* label = dynamic_cast<Gtk::Label*>(item.get_child());
    return label && label->get_label().find("<b>") != Glib::ustring::npos;
  }

  // folder holds the favourites file and store holds the settings; both are temporary directories.
  testing::TempDir folder, store;
  frmBrowser* browser = nullptr;
  FakeWebView* fake = nullptr;
  std::unique_ptr<frmFavoritter> editor;
  int ended = 0;
  int doubleClickTime = 400;
  std::vector<MsgBoxRequest> boxes;
  std::vector<MeldingShown> meldinger;
  std::int16_t meldingAnswer = 1;
  std::vector<LaunchRecord> launched;
};

const FavorittListe kThree{
    {"http://www.vg.no/", "VG"}, {"http://a.example/", "Aaa"}, {"ftp://files.example/", "Filer"}};

TEST_F(FavouritesEditorTest, WithoutAFileTheListIsEmptyAndOnlyAddingIsOffered) {
  auto& ed = openEditor();
  EXPECT_EQ(ed.get_title(), "Lag/endre egne favoritter");
  EXPECT_EQ(ed.form().get_allocated_width(), 581);
  EXPECT_EQ(ed.form().get_allocated_height(), 383);
  EXPECT_TRUE(ed.get_modal());
  EXPECT_FALSE(ed.get_resizable());
  EXPECT_TRUE(ed.get_skip_taskbar_hint());
  EXPECT_TRUE(shownRows().empty());
  EXPECT_FALSE(enabled(ed.wvbEndre()));
  EXPECT_FALSE(enabled(ed.wvbFjern()));

  // A click in the empty list enables nothing.
  GdkWindow* bin = ed.lvw1().get_bin_window()->gobj();
  // A left click and then a right click at (50, 20), a point with no row under it.
  buttonEvent(bin, GDK_BUTTON_PRESS, 1, 50, 20);
  buttonEvent(bin, GDK_BUTTON_RELEASE, 1, 50, 20, GDK_BUTTON1_MASK);
  buttonEvent(bin, GDK_BUTTON_PRESS, 3, 50, 20);
  buttonEvent(bin, GDK_BUTTON_RELEASE, 3, 50, 20);
  testing::drainEvents();
  EXPECT_FALSE(enabled(ed.wvbEndre()));
  // The right click still opens the context menu; only "Ny" is usable and it is the default item.
  EXPECT_TRUE(ed.mnuHoyre().get_visible());
  EXPECT_TRUE(ed.mnuNy().is_sensitive());
  EXPECT_FALSE(ed.mnuEndre().is_sensitive());
  EXPECT_FALSE(ed.mnuFjern().is_sensitive());
  EXPECT_TRUE(bold(ed.mnuNy()));
  EXPECT_FALSE(bold(ed.mnuEndre()));
  ed.mnuHoyre().popdown();

  // Nothing changes the file until the user changes something.
  EXPECT_FALSE(testing::fileExists(favorittFilePath()));
}

TEST_F(FavouritesEditorTest, RowsAreSortedByAddressAndARowClickOffersChanges) {
  writeFavourites(kThree);
  auto& ed = openEditor();
  // Sorted byte-wise by address, not by name and not in file order.
  EXPECT_EQ(shownRows(), (FavorittListe{{"ftp://files.example/", "Filer"},
                                        {"http://a.example/", "Aaa"},
                                        {"http://www.vg.no/", "VG"}}));
  clickRow(1);
  EXPECT_TRUE(enabled(ed.wvbEndre()));
  EXPECT_TRUE(enabled(ed.wvbFjern()));
  EXPECT_EQ(ed.currentRow(), 1u);

  clickRow(2, 3);
  EXPECT_TRUE(ed.mnuHoyre().get_visible());
  EXPECT_TRUE(ed.mnuEndre().is_sensitive());
  EXPECT_TRUE(ed.mnuFjern().is_sensitive());
  // A right click on a row makes "Endre" the default item instead of "Ny".
  EXPECT_TRUE(bold(ed.mnuEndre()));
  EXPECT_FALSE(bold(ed.mnuNy()));
  ed.mnuHoyre().popdown();
}

TEST_F(FavouritesEditorTest, AddingPlacesTheRowByAddressWritesTheFileAndTheMenuFollows) {
  writeFavourites({{"http://b.example/", "Bee"}, {"http://d.example/", "Dee"}});
  // The browser's address text and the shared page title are what the add dialog is expected to be
  // prefilled with.
  openBrowser().setAddressText("http://c.example/side");
  felles().SideTittel = "Cee – siden";
  auto& ed = openEditor();
  clickRow(1);  // "Dee" is selected and stays selected after the addition

  click(ed.wvbNy());
  EXPECT_TRUE(felles().NyFavoritt);
  auto& d = dialog();
  EXPECT_EQ(d.get_title(), "Ny adresse");
  EXPECT_EQ(d.lblToppTekst().get_text(), "Legg til ny adresse / navn");
  EXPECT_EQ(d.txtURL().get_text(), "http://c.example/side");
  EXPECT_EQ(d.txtKommentar().get_text(), "Cee – siden");
  EXPECT_TRUE(d.txtURL().is_focus());
  // The caret sits at the end of the prefilled address.
  EXPECT_EQ(d.txtURL().get_position(), d.txtURL().get_text_length());
  EXPECT_TRUE(d.get_modal());
  EXPECT_EQ(d.get_transient_for(), &ed);

  click(d.CmdOk());
  EXPECT_FALSE(d.get_visible());
  const FavorittListe expected{{"http://b.example/", "Bee"},
                               {"http://c.example/side", "Cee – siden"},
                               {"http://d.example/", "Dee"}};
  EXPECT_EQ(shownRows(), expected);
  EXPECT_EQ(fileBytes(), encodeFavoritter(expected));
  EXPECT_EQ(ed.selectedRows(), std::vector<std::size_t>{2});
  EXPECT_TRUE(boxes.empty());

  // The menu is rebuilt only when the editor closes, from the file.
  EXPECT_EQ(menuCaptions(), (std::vector<std::string>{"Bee", "Dee"}));
  click(ed.wvbOK());
  EXPECT_FALSE(ed.get_visible());
  EXPECT_EQ(menuCaptions(), (std::vector<std::string>{"Bee", "Cee – siden", "Dee"}));
  EXPECT_TRUE(fake->contains("Stop"));
  // A browser started without "/F" is not ended when the editor closes.
  EXPECT_EQ(ended, 0);
}

TEST_F(FavouritesEditorTest, TheDialogRefusesWhatCannotBeSavedAndKeepsItsFields) {
  struct {
    const char* address;
    const char* name;
    const char* title;         // of the message box; nullptr for none
    const char* addressAfter;  // the address field afterwards
    bool nameFocused;
  } cases[] = {
      {"www.vg.no", "VG", "Ugyldig adresse", "http://www.vg.no", false},
      {"  vg.no ", "VG", "Ugyldig adresse", "http://vg.no", false},
      {"C:\\side.htm", "Lokal", "Ugyldig adresse", "http://C:\\side.htm", false},
      {"http://vg.no", "   ", "Ugyldig med tomt navnefelt", "http://vg.no", true},
      {"http://vg.no/\"x\"", "VG", "Ugyldige tegn", "http://vg.no/\"x\"", false},
      {"http://vg.no", "Sitat \"VG\"", "Ugyldige tegn", "http://vg.no", true},
  };
  auto& ed = openEditor();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    const auto& c = cases[i];
    // Cleared for each row, so the count of one box covers only this row's OK.
    boxes.clear();
    click(ed.wvbNy());
    auto& d = dialog();
    d.txtURL().set_text(c.address);
    d.txtKommentar().set_text(c.name);
    click(d.CmdOk());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, c.title);
    EXPECT_EQ(boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(d.get_visible());
    EXPECT_EQ(d.txtURL().get_text(), c.addressAfter);
    Gtk::Entry& focused = c.nameFocused ? d.txtKommentar() : d.txtURL();
    EXPECT_TRUE(focused.is_focus());
    EXPECT_EQ(focused.get_position(), focused.get_text_length());
    // Cancelling after each refusal leaves nothing behind, so the next row starts from a new
    // dialog.
    click(d.cmdAvbryt());
    EXPECT_FALSE(d.get_visible());
  }
  EXPECT_TRUE(shownRows().empty());
  // Refused input writes nothing, so no file is ever created.
  EXPECT_FALSE(testing::fileExists(favorittFilePath()));
}

TEST_F(FavouritesEditorTest, AnAddressMadeValidByTheWarningIsAcceptedNextTime) {
  auto& ed = openEditor();
  click(ed.wvbNy());
  auto& d = dialog();
  d.txtURL().set_text("vg.no");
  d.txtKommentar().set_text("  VG  ");
  click(d.CmdOk());
  ASSERT_EQ(boxes.size(), 1u);
  // The expected text has two spaces on each side of both schemes.
  EXPECT_EQ(boxes[0].text,
            "Tast inn en gyldig adresse.\nDen må begynne med  http://  eller  file://");
  // The second OK on the corrected address is accepted with no further box.
  click(d.CmdOk());
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_FALSE(d.get_visible());
  // The name is kept as typed, blanks included.
  EXPECT_EQ(shownRows(), (FavorittListe{{"http://vg.no", "  VG  "}}));
}

TEST_F(FavouritesEditorTest, AnEmptyAddressOrOnlyTheSchemeClosesWithoutAdding) {
  auto& ed = openEditor();
  // Empty, blank and scheme-only addresses all close the dialog silently, with no box, no row and
  // no file.
  for (const char* address : {"", "   ", "http://", " http:// "}) {
    SCOPED_TRACE(address);
    click(ed.wvbNy());
    auto& d = dialog();
    d.txtURL().set_text(address);
    d.txtKommentar().set_text("Navn");
    click(d.CmdOk());
    EXPECT_FALSE(d.get_visible());
  }
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(shownRows().empty());
  EXPECT_FALSE(testing::fileExists(favorittFilePath()));
}

TEST_F(FavouritesEditorTest, ClearingTheFieldsAndCancelling) {
  writeFavourites(kThree);
  auto& ed = openEditor();
  click(ed.wvbNy());
  auto& d = dialog();
  // The focus starts in the name field, to show that clearing moves it back to the address field.
  d.txtKommentar().grab_focus();
  // wvButton2 clears both fields and leaves the dialog open.
  click(d.wvButton2());
  EXPECT_EQ(d.txtURL().get_text(), "");
  EXPECT_EQ(d.txtKommentar().get_text(), "");
  EXPECT_TRUE(d.txtURL().is_focus());
  EXPECT_TRUE(d.get_visible());

  click(d.wvButton1());
  // The dialog's help button opens the add-favourite topic.
  EXPECT_EQ(helpTopics(), std::vector<std::string>{help::kAddFavourite});

  d.txtURL().set_text("http://ny.example/");
  d.txtKommentar().set_text("Ny");
  // Cancelling discards what was typed: the list and the file keep the three entries.
  click(d.cmdAvbryt());
  EXPECT_FALSE(d.get_visible());
  EXPECT_EQ(shownRows().size(), 3u);
  EXPECT_EQ(fileBytes(), encodeFavoritter(kThree));
}

TEST_F(FavouritesEditorTest, EditingChangesTheCurrentRowInPlace) {
  writeFavourites(kThree);
  auto& ed = openEditor();
  // A double click on a row opens the dialog in edit mode, with NyFavoritt false.
  doubleClickRow(1);
  EXPECT_FALSE(felles().NyFavoritt);
  auto& d = dialog();
  EXPECT_EQ(d.get_title(), "Endre adresse");
  EXPECT_EQ(d.lblToppTekst().get_text(), "Endre adresse / navn");
  EXPECT_EQ(d.txtURL().get_text(), "http://a.example/");
  EXPECT_EQ(d.txtKommentar().get_text(), "Aaa");
  EXPECT_EQ(d.txtURL().get_position(), d.txtURL().get_text_length());

  d.txtURL().set_text("http://zzz.example/");
  d.txtKommentar().set_text("Zed");
  click(d.CmdOk());
  EXPECT_FALSE(d.get_visible());
  // Changing a row does not move it.
  const FavorittListe expected{{"ftp://files.example/", "Filer"},
                               {"http://zzz.example/", "Zed"},
                               {"http://www.vg.no/", "VG"}};
  EXPECT_EQ(shownRows(), expected);
  EXPECT_EQ(fileBytes(), encodeFavoritter(expected));

  // The next addition sorts the whole list again; the changed row moves to
  // its place and stays the selected one.
  click(ed.wvbNy());
  auto& ny = dialog();
  ny.txtURL().set_text("http://b.example/");
  ny.txtKommentar().set_text("Bee");
  click(ny.CmdOk());
  const FavorittListe sorted{{"ftp://files.example/", "Filer"},
                             {"http://b.example/", "Bee"},
                             {"http://www.vg.no/", "VG"},
                             {"http://zzz.example/", "Zed"}};
  EXPECT_EQ(shownRows(), sorted);
  EXPECT_EQ(fileBytes(), encodeFavoritter(sorted));
  // "zzz" moved from index 1 to the end as index 3 and is still the selected row.
  EXPECT_EQ(ed.selectedRows(), std::vector<std::size_t>{3});
}

TEST_F(FavouritesEditorTest, EditingWithSeveralRowsSelectedChangesOnlyTheCurrentOne) {
  writeFavourites(kThree);
  auto& ed = openEditor();
  // The click makes row 2, "VG", the current row; the wider selection below leaves that unchanged.
  clickRow(2);
  selectRows({0, 1, 2});
  click(ed.wvbEndre());
  auto& d = dialog();
  EXPECT_EQ(d.txtKommentar().get_text(), "VG");
  d.txtKommentar().set_text("Verdens Gang");
  click(d.CmdOk());
  EXPECT_EQ(shownRows(), (FavorittListe{{"ftp://files.example/", "Filer"},
                                        {"http://a.example/", "Aaa"},
                                        {"http://www.vg.no/", "Verdens Gang"}}));
}

TEST_F(FavouritesEditorTest, RemovingAsksAndTakesEverySelectedRow) {
  writeFavourites(kThree);
  auto& ed = openEditor();
  clickRow(0);
  // Row 0 is current and rows 0 and 2, "Filer" and "VG", are selected.
  selectRows({0, 2});

  meldingAnswer = 2;  // "&Nei"
  click(ed.wvbFjern());
  ASSERT_EQ(meldinger.size(), 1u);
  EXPECT_EQ(meldinger[0].text, "Er du sikker på at du vil slette merkede favoritter?");
  EXPECT_EQ(meldinger[0].heading, "Bekreft sletting");
  EXPECT_EQ(meldinger[0].title, "Vindel Internett");
  // The tests take buttons 1 as a two-choice Ja/Nei dialog and icon 1 as its icon, without further
  // meaning here.
  EXPECT_EQ(meldinger[0].buttons, 1);
  EXPECT_EQ(meldinger[0].icon, 1);
  EXPECT_EQ(shownRows().size(), 3u);
  EXPECT_EQ(fileBytes(), encodeFavoritter(kThree));
  // Answering "Nei" changes nothing and keeps "Fjern..." enabled.
  EXPECT_TRUE(enabled(ed.wvbFjern()));

  meldingAnswer = 1;  // "&Ja"
  click(ed.wvbFjern());
  EXPECT_EQ(meldinger.size(), 2u);
  const FavorittListe left{{"http://a.example/", "Aaa"}};
  EXPECT_EQ(shownRows(), left);
  EXPECT_EQ(fileBytes(), encodeFavoritter(left));
  // After the removal nothing is selected, so both row buttons are disabled.
  EXPECT_FALSE(enabled(ed.wvbEndre()));
  EXPECT_FALSE(enabled(ed.wvbFjern()));
  EXPECT_TRUE(ed.selectedRows().empty());

  // The Delete key removes only while "Fjern..." is enabled.
  ed.lvw1().grab_focus();
  // With "Fjern..." disabled, Delete shows no melding.
  pressKey(ed, GDK_KEY_Delete);
  EXPECT_EQ(meldinger.size(), 2u);
  clickRow(0);
  pressKey(ed, GDK_KEY_Delete);
  // meldingAnswer is still 1, so this Delete removes the last row.
  EXPECT_EQ(meldinger.size(), 3u);
  EXPECT_TRUE(shownRows().empty());
  // Removing every row writes an empty file rather than deleting it.
  EXPECT_EQ(fileBytes(), "");
}

TEST_F(FavouritesEditorTest, AFailedWriteIsReportedAndTheOldFileKept) {
  writeFavourites(kThree);
  // Makes the file read-only so the editor's next save fails.
  chmod(favorittFilePath().c_str(), 0444);
  auto& ed = openEditor();
  click(ed.wvbNy());
  auto& d = dialog();
  d.txtURL().set_text("http://ny.example/");
  d.txtKommentar().set_text("Ny");
  click(d.CmdOk());
  ASSERT_EQ(boxes.size(), 1u);
  // The report is the read-only message followed by the file's path on a new line.
  EXPECT_EQ(boxes[0].text, std::string(kLagringSkrivebeskyttet) + "\n" + favorittFilePath());
  EXPECT_EQ(boxes[0].title, "Vindel Internett");
  EXPECT_EQ(fileBytes(), encodeFavoritter(kThree));
  // What the user typed stays in the list; the file, and so the menu, do not
  // have it.
  EXPECT_EQ(shownRows().size(), 4u);

  clickRow(0);
  // A removal against the read-only file fails the same way and leaves the file as it was.
  click(ed.wvbFjern());
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, boxes[0].text);
  EXPECT_EQ(fileBytes(), encodeFavoritter(kThree));
  // Restores write permission on the file.
  chmod(favorittFilePath().c_str(), 0644);
}

TEST_F(FavouritesEditorTest, TheTextEditorGetsTheFileAndItsChangesReachTheMenu) {
  writeFavourites(kThree);
  auto& ed = openEditor();
  click(ed.wvbRediger());
  ASSERT_EQ(launched.size(), 1u);
  // "Rediger" hands the favourites file path, as the only argument, to the launcher's text-editor
  // kind.
  EXPECT_EQ(launched[0].kind, "text-editor");
  EXPECT_EQ(launched[0].argv, std::vector<std::string>{favorittFilePath()});

  // What the user saves there shows in the menu once the editor closes; the
  // editor's list is not read again.
  testing::writeFile(favorittFilePath(), "\"http://hand.example/\",\"For hånd\"\r\n");
  EXPECT_EQ(shownRows().size(), 3u);
  click(ed.wvButton1());
  // The main editor's help button opens the favourites topic, not the add-favourite one.
  EXPECT_EQ(helpTopics(), std::vector<std::string>{help::kFavourites});
  ed.close();
  testing::drainEvents();
  EXPECT_FALSE(ed.get_visible());
  // Closing the editor rebuilds the menu from the file as it now stands.
  EXPECT_EQ(menuCaptions(), std::vector<std::string>{"For hånd"});
}

// The editor of two windows (or of two "vindel /F"): each saves its whole
// list, yet neither loses what the other did, and an entry both changed is
// asked about in the program's message dialog.
TEST_F(FavouritesEditorTest, TwoEditorsKeepEachOthersChangesAndAskWhereBothChangedOne) {
  writeFavourites(kThree);
  auto& first = openEditor();
  // A second, non-modal editor over the same file, living on the stack and hidden before the test
  // ends.
  frmFavoritter second;
  second.Show(false, nullptr);
  testing::drainEvents();
  auto rowOf = [](frmFavoritter& ed, const std::string& address) {
    const auto& rows = ed.modell().rader();
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (rows[r].adresse == address) return r;
    ADD_FAILURE() << "no row " << address;
    // After recording a failure, row 0 is returned so the test can go on.
    return std::size_t{0};
  };

  second.leggTil({"http://andre.example/", "Fra det andre"}, second);
  first.leggTil({"http://forste.example/", "Fra det første"}, first);
  const FavorittListe both = FavorittLes(favorittFilePath());
  // 3 from the file + 1 from each editor = 5, so the first editor's save kept the second editor's
  // addition.
  EXPECT_EQ(both.size(), 5u);
  EXPECT_EQ(shownRows(), both) << "the editor shows what it saved";

  second.endre(rowOf(second, "http://www.vg.no/"), {"http://www.vg.no/", "VG fra det andre"},
               second);
  meldingAnswer = 1;  // "&Ja": keep this editor's change
  // Both editors changed the name of the same "VG" entry; the first, saving last, finds the
  // conflict and asks about it.
  first.endre(rowOf(first, "http://www.vg.no/"), {"http://www.vg.no/", "VG fra det første"}, first);
  ASSERT_EQ(meldinger.size(), 1u);
  EXPECT_EQ(meldinger[0].heading, kKonfliktOverskrift);
  EXPECT_EQ(meldinger[0].buttons, 1);
  EXPECT_EQ(meldinger[0].icon, 1);
  // The question names the other editor's value, so the user sees what would be replaced.
  EXPECT_NE(meldinger[0].text.find("VG fra det andre"), std::string::npos);
  const FavorittListe after = FavorittLes(favorittFilePath());
  EXPECT_EQ(after.size(), 5u);
  EXPECT_NE(
      std::find(after.begin(), after.end(), Favoritt{"http://www.vg.no/", "VG fra det første"}),
      after.end());
  EXPECT_NE(
      std::find(after.begin(), after.end(), Favoritt{"http://andre.example/", "Fra det andre"}),
      after.end());
  EXPECT_TRUE(boxes.empty());
  // Hides the second editor before it is destroyed at the end of the scope.
  second.hide();
}

TEST_F(FavouritesEditorTest, AFullListRefusesOneMore) {
  FavorittListe full;
  for (std::size_t i = 0; i < kMaksFavoritter; ++i)
    full.push_back({"http://side" + std::to_string(i) + ".example/", "Side"});
  openBrowser();  // before the file, so its menu stays small
  writeFavourites(full);
  auto& ed = openEditor();
  EXPECT_EQ(ed.lvw1().get_model()->children().size(), kMaksFavoritter);
  click(ed.wvbNy());
  auto& d = dialog();
  d.txtURL().set_text("http://en.til/");
  d.txtKommentar().set_text("En til");
  // One entry over the limit is refused with a box, the dialog stays open and the list stays at
  // the limit.
  click(d.CmdOk());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "For mange favoritter");
  EXPECT_TRUE(d.get_visible());
  EXPECT_EQ(ed.lvw1().get_model()->children().size(), kMaksFavoritter);
}

// The browser's commands open the editor; only the "f" start ends the
// program when it closes.
TEST_F(FavouritesEditorTest, OpenedFromTheMenuOrAloneAtStart) {
  struct {
    const char* commandLine;
    const char* command;  // run from the menu; nullptr when the start opens it
    bool modal;
    bool owned;
    int ends;
  } cases[] = {{"", "mnuFavoritterEdit", true, false, 0}, {"/F", nullptr, false, true, 1}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    const auto& c = cases[i];
    writeFavourites({{"http://en.example/", "En"}});
    ended = 0;
    // Set before the browser is built, so its load sees the "/F" start.
    felles().commandLine = c.commandLine;
    auto& b = openBrowser();
    if (c.command) b.runCommand(c.command);
    testing::drainEvents();
    frmFavoritter* opened = nullptr;
    // The browser, not the fixture, opened the editor, so it is found among the visible toplevel
    // windows.
    for (auto* w : Gtk::Window::list_toplevels())
      if (auto* f = dynamic_cast<frmFavoritter*>(w); f && f->get_visible()) opened = f;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->get_modal(), c.modal);
    EXPECT_EQ(opened->get_transient_for(), c.owned ? &b : nullptr);
    EXPECT_EQ(opened->modell().size(), 1u);

    // The file changes after the editor read it, so the menu checked below can only come from
    // reading the file again on close.
    writeFavourites({{"http://en.example/", "En"}, {"http://to.example/", "To"}});
    opened->close();  // the close box
    testing::drainEvents();
    EXPECT_EQ(ended, c.ends);
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{"En", "To"}));
    // Freed here and the pointer cleared, so the next row and TearDown do not delete it again.
    delete browser;
    browser = nullptr;
    testing::drainEvents();
  }
}

// Every change is saved already, so Escape closes as "Ok" does.
TEST_F(FavouritesEditorTest, EscapeClosesTheEditor) {
  writeFavourites({{"http://en.example/", "En"}});
  auto& b = openBrowser();
  b.runCommand("mnuFavoritterEdit");
  testing::drainEvents();
  frmFavoritter* opened = nullptr;
  for (auto* w : Gtk::Window::list_toplevels())
    if (auto* f = dynamic_cast<frmFavoritter*>(w); f && f->get_visible()) opened = f;
  ASSERT_NE(opened, nullptr);
  // Waits for mapping, so the key event has a realized window to go to.
  ASSERT_TRUE(testing::runUntil([&] { return opened->get_mapped(); }));
  bool hidden = false;
  opened->signal_hide().connect([&] { hidden = true; });
  // Uses the shared testing helper rather than this file's own pressKey.
  testing::pressKey(*opened, GDK_KEY_Escape);
  testing::drainEvents();
  // The editor is hidden when Escape is pressed; the signal shows the close happened even if the
  // window object still exists.
  EXPECT_TRUE(hidden);
}

}  // namespace
}  // namespace vindel
