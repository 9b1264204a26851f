// Import and export of bookmark files in the real favourites editor, over a
// browser window with a scripted web view, a program folder of its own, and
// the file chooser and the messages answered by responders.
#include "favourites/BookmarkTransfer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "browser/frmBrowser.h"
#include "common/core/Settings.h"
#include "common/modFelles.h"
#include "dialogs/frmMelding.h"
#include "favourites/core/BookmarkHtml.h"
#include "favourites/frmFavoritter.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/core/ProgramFolder.h"
#include "testing/FakeWebView.h"
#include "testing/GtkTestUtil.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

using testing::FakeWebView;

// The same browser export that the core tests read, here picked through the file chooser.
const std::string kEksport = std::string(VINDEL_TEST_DATA) + "/bookmarks/eksport.html";

// A pointer button pressed and released at (x, y) of a GDK window.
void rightClick(GdkWindow* window, double x, double y) {
  // Sends a synthetic press and release of button 3 straight through `gtk_main_do_event`, so the
  // widget's own handlers run without a real pointer. Each event takes its own reference on the
  // window, because `gdk_event_free` drops the event's reference.
  GdkDevice* pointer =
      gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window)));
  for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    event->button.window = GDK_WINDOW(g_object_ref(window));
    event->button.button = 3;
    event->button.x = x;
    event->button.y = y;
    event->button.time = GDK_CURRENT_TIME;
    gdk_event_set_device(event, pointer);
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  // Lets the handlers finish, such as opening a menu, before the caller checks the result.
  testing::drainEvents();
}

// Every dialog is replaced by a responder: message boxes answer OK, messages answer 0, and the
// file chooser returns `chosen`. Each call is recorded, and `events` keeps the order of boxes and
// messages. The program folder points at a temporary folder, so the favourites file of each test
// is its own.
class BookmarkTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resets the shared `felles()` state so nothing from an earlier test carries over.
    felles() = Felles{};
    setProgramFolderForTesting(folder.path());
    // A no-op end-of-program hook, so a code path that would end the program does not stop the
    // test run.
    setEndProgramHookForTesting([](int) {});
    setMsgBoxResponderForTesting([this](const MsgBoxRequest& r) {
      events.push_back("box");
      boxes.push_back(r);
      return MsgResult::Ok;
    });
    setMeldingResponderForTesting([this](const MeldingShown& m) {
      events.push_back("melding");
      meldinger.push_back(m);
      return std::int16_t{0};
    });
    setBookmarkFileChooserForTesting([this](const Filvalg& valg) {
      valg_.push_back(valg);
      return chosen;
    });
    // Marks tips as disabled in the settings store before any browser is built from it.
    Settings(SettingsStore(store.path())).write(keys::kTipsDeaktivert, "True");
  }

  // The editor goes before the browser, and pending events are drained before the hooks are
  // cleared, so late callbacks still reach the responders.
  void TearDown() override {
    editor.reset();
    delete browser;
    testing::drainEvents();
    setEndProgramHookForTesting(nullptr);
    setMsgBoxResponderForTesting(nullptr);
    setMeldingResponderForTesting(nullptr);
    setBookmarkFileChooserForTesting(nullptr);
    setProgramFolderForTesting("");
  }

  // The browser, over a fake web view, is built and loaded only once per test. Each call makes a
  // fresh editor that replaces the last one and so reads the favourites file again, which tests
  // use after writing or deleting that file. The call returns only once the editor window is
  // mapped.
  frmFavoritter& openEditor() {
    if (!browser) {
      auto view = std::make_unique<FakeWebView>();
      view->location = "file:///start";
      browser = new frmBrowser(std::move(view), Settings(SettingsStore(store.path())));
      browser->Form_Load();
      testing::drainEvents();
    }
    editor = std::make_unique<frmFavoritter>();
    editor->Show(true, nullptr);
    testing::runUntil([this] { return editor->get_mapped(); });
    testing::drainEvents();
    return *editor;
  }

  // Writes straight to the favourites file under the test's program folder; an `ASSERT` failure
  // here ends only this helper.
  void writeFavourites(const FavorittListe& list) {
    ASSERT_TRUE(FavorittSkriv(favorittFilePath(), list).ok());
  }
  std::string fileBytes() const { return testing::readFile(favorittFilePath()); }

  // Reads columns 0 and 1 of the list's model as address and name, in the order the model shows
  // them.
  FavorittListe shownRows() {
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
  std::size_t menuItems() { return browser->mineFavoritter().get_children().size() - 2; }

  // The right-click menu over the list, as the user opens it.
  Gtk::Menu& rightClickMenu() {
    // The point (50, 10) lies inside the list's bin window, where the editor's right-click handler
    // listens.
    rightClick(editor->lvw1().get_bin_window()->gobj(), 50, 10);
    EXPECT_TRUE(editor->mnuHoyre().get_visible());
    return editor->mnuHoyre();
  }

  // Activates the item as a click would, then closes the menu, and drains events so every dialog
  // the command opens has been answered before the test checks anything.
  void choose(Gtk::MenuItem& item) {
    item.activate();
    editor->mnuHoyre().popdown();
    testing::drainEvents();
  }

  // `folder` is the program folder holding the favourites file, `store` is the settings store, and
  // `files` holds the files given to the chooser.
  testing::TempDir folder, store, files;
  frmBrowser* browser = nullptr;
  std::unique_ptr<frmFavoritter> editor;
  std::vector<std::string> events;
  std::vector<MsgBoxRequest> boxes;
  std::vector<MeldingShown> meldinger;
  std::vector<Filvalg> valg_;
  // The chooser's answer; `std::nullopt` acts as a cancel, which shows no message and changes
  // nothing.
  std::optional<std::string> chosen;
};

TEST_F(BookmarkTransferTest, TheCommandsEndTheRightClickMenu) {
  auto& ed = openEditor();
  Gtk::Menu& menu = rightClickMenu();
  auto items = menu.get_children();
  // Seven items: a separator at index 4, then import and export at the end.
  ASSERT_EQ(items.size(), 7u);
  EXPECT_NE(dynamic_cast<Gtk::SeparatorMenuItem*>(items[4]), nullptr);
  EXPECT_EQ(items[5], &ed.bokmerker().mnuImporter());
  EXPECT_EQ(items[6], &ed.bokmerker().mnuEksporter());
  EXPECT_EQ(ed.bokmerker().mnuImporter().get_label(), "_Importer favoritter...");
  EXPECT_EQ(ed.bokmerker().mnuEksporter().get_label(), "E_ksporter favoritter...");
  // An empty list has nothing to export.
  EXPECT_TRUE(ed.bokmerker().mnuImporter().is_sensitive());
  EXPECT_FALSE(ed.bokmerker().mnuEksporter().is_sensitive());
  menu.popdown();

  writeFavourites({{"http://a.no/", "A"}});
  openEditor();
  EXPECT_TRUE(editor->bokmerker().mnuImporter().is_sensitive());
  rightClickMenu().popdown();
  // Export is checked once the menu has opened, as the user would see it, and now that the list
  // holds an entry it must be enabled.
  EXPECT_TRUE(editor->bokmerker().mnuEksporter().is_sensitive());
}

// An existing row is selected first. After import the selection must be empty, with the edit and
// remove buttons disabled. The file must hold exactly what is shown, and a single message with an
// OK button must give the summary.
TEST_F(BookmarkTransferTest, ImportingFillsTheListAndTheFileAndTellsWhatWasSkipped) {
  writeFavourites({{"https://www.nrk.no", "NRK"}});
  auto& ed = openEditor();
  ed.lvw1().get_selection()->select(ed.lvw1().get_model()->children().begin());
  chosen = kEksport;
  choose(ed.bokmerker().mnuImporter());

  ASSERT_EQ(valg_.size(), 1u);
  // `lagre` false means the chooser was opened to pick a file to read, not a place to save.
  EXPECT_FALSE(valg_[0].lagre);
  EXPECT_EQ(valg_[0].tittel, "Importer favoritter");

  // Existing and new entries shown together, sorted by address, with the existing NRK entry kept
  // under its own name.
  const FavorittListe expected{
      {"file:///home/kari/Dokumenter/liste.html", "Min liste"},
      {"ftp://ftp.example.no/pub/", "Filarkiv"},
      {"https://oppskrift.example.no/?type=kake&sort=nye", "Kaker & kjeks"},
      {"https://oppskrift.example.no/bl%C3%A5b%C3%A6r", "Blåbærpai med “crumble”"},
      {"https://tegn.example.org/%E2%86%92", "Pil ? og ?"},
      {"https://tom.example.no/", "https://tom.example.no/"},
      {"https://vin.example.no/", "Vin – ukens kjøp"},
      {"https://www.nrk.no", "NRK"},
      {"https://www.yr.no/nb/v%C3%A6rvarsel/daglig-tabell/1-72837/Norge/Oslo/Oslo/Oslo",
       "Været i Oslo"},
  };
  EXPECT_EQ(shownRows(), expected);
  EXPECT_EQ(fileBytes(), encodeFavoritter(expected));
  EXPECT_TRUE(ed.selectedRows().empty());
  EXPECT_FALSE(ed.wvbEndre().props().enabled);
  EXPECT_FALSE(ed.wvbFjern().props().enabled);

  ASSERT_EQ(meldinger.size(), 1u);
  EXPECT_EQ(meldinger[0].text,
            "8 favoritter ble hentet inn. 5 ble hoppet over: 2 fantes fra før, 3 hadde ugyldig "
            "adresse.");
  EXPECT_EQ(meldinger[0].heading, "Importer favoritter");
  EXPECT_EQ(meldinger[0].title, "Vindel Internett");
  EXPECT_EQ(meldinger[0].icon, 4);
  EXPECT_TRUE(meldinger[0].singleOk);
  EXPECT_TRUE(boxes.empty());

  // The same file again brings nothing new and changes nothing.
  choose(ed.bokmerker().mnuImporter());
  // The second import counts the 8 taken before plus the 2 NRK entries as present, 10 in all, and
  // the same 3 invalid addresses, giving 13 skipped.
  ASSERT_EQ(meldinger.size(), 2u);
  EXPECT_EQ(meldinger[1].text,
            "Ingen favoritter ble hentet inn. 13 ble hoppet over: 10 fantes fra før, 3 hadde "
            "ugyldig adresse.");
  EXPECT_EQ(shownRows(), expected);

  // The browser's menu follows when the editor closes.
  EXPECT_EQ(menuItems(), 1u);
  // Clicking OK closes the editor, after which the browser's menu lists all 9 favourites.
  ed.wvbOK().signal_click().emit();
  testing::drainEvents();
  EXPECT_EQ(menuItems(), expected.size());
}

// Rows: a cancel shows nothing, a page that is no bookmark file gets icon 2, a missing file or a
// folder gets icon 0, and a bookmark file with no entries gets the summary text with icon 4. In
// every row the list stays empty and no favourites file is created.
TEST_F(BookmarkTransferTest, AFileThatCannotBeBroughtInChangesNothing) {
  testing::writeFile(files.file("side.html"), "<html><body><a href=\"http://a.no/\">A</a></body>");
  testing::writeFile(files.file("tom.html"), "<!DOCTYPE NETSCAPE-Bookmark-file-1><DL><p></DL>");
  struct {
    std::optional<std::string> path;
    const char* text;  // nullptr: no message
    int icon;
  } cases[] = {
      {std::nullopt, nullptr, 0},
      {files.file("side.html"), kIkkeBokmerkefil, 2},
      {files.file("finnes-ikke.html"), kBokmerkefilIkkeLest, 0},
      {files.path(), kBokmerkefilIkkeLest, 0},
      {files.file("tom.html"), "Filen inneholdt ingen favoritter.", 4},
  };
  auto& ed = openEditor();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    meldinger.clear();
    chosen = cases[i].path;
    choose(ed.bokmerker().mnuImporter());
    if (!cases[i].text) {
      EXPECT_TRUE(meldinger.empty());
    } else {
      ASSERT_EQ(meldinger.size(), 1u);
      EXPECT_EQ(meldinger[0].text, cases[i].text);
      EXPECT_EQ(meldinger[0].heading, "Importer favoritter");
      EXPECT_EQ(meldinger[0].icon, cases[i].icon);
    }
    EXPECT_TRUE(shownRows().empty());
    EXPECT_FALSE(testing::fileExists(favorittFilePath()));
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(BookmarkTransferTest, AFailedWriteIsReportedBeforeTheSummary) {
  writeFavourites({{"http://gammel.no/", "Gammel"}});
  // A read-only favourites file makes saving after the import fail.
  ASSERT_EQ(chmod(favorittFilePath().c_str(), 0444), 0);
  const std::string before = fileBytes();
  testing::writeFile(files.file("b.html"),
                     "<!DOCTYPE NETSCAPE-Bookmark-file-1><DL><p>"
                     "<DT><A HREF=\"http://ny.no/\">Ny</A></DL><p>");
  auto& ed = openEditor();
  chosen = files.file("b.html");
  choose(ed.bokmerker().mnuImporter());

  // The list keeps what came in, as after any change that could not be saved.
  EXPECT_EQ(shownRows(), (FavorittListe{{"http://gammel.no/", "Gammel"}, {"http://ny.no/", "Ny"}}));
  EXPECT_EQ(fileBytes(), before);
  // The critical box with the save error and the file's path comes before the import summary.
  EXPECT_EQ(events, (std::vector<std::string>{"box", "melding"}));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, std::string(kLagringSkrivebeskyttet) + "\n" + favorittFilePath());
  EXPECT_EQ(boxes[0].icon, MsgIcon::Critical);
  ASSERT_EQ(meldinger.size(), 1u);
  EXPECT_EQ(meldinger[0].text, "1 favoritt ble hentet inn.");
}

// Export writes exactly `encodeBokmerkefil` of the list, with blanks at the name's ends, `&`, `<`
// and quotes included.
TEST_F(BookmarkTransferTest, ExportWritesABookmarkFileThatImportsBackExactly) {
  const FavorittListe list{{"file:///home/kari/bl\u00e5.htm", "  Blåbær & øl  "},
                           {"http://a.no/?x=1&y='2'", "Tom & Jerry <3"},
                           {"http://b.no/", "-"}};
  writeFavourites(list);
  auto& ed = openEditor();
  const std::string path = files.file("Favoritter.html");
  chosen = path;
  choose(ed.bokmerker().mnuEksporter());

  ASSERT_EQ(valg_.size(), 1u);
  EXPECT_TRUE(valg_[0].lagre);
  EXPECT_EQ(valg_[0].tittel, "Eksporter favoritter");
  EXPECT_EQ(testing::readFile(path), encodeBokmerkefil(list));
  ASSERT_EQ(meldinger.size(), 1u);
  EXPECT_EQ(meldinger[0].text, "3 favoritter ble eksportert.");
  EXPECT_EQ(meldinger[0].heading, "Eksporter favoritter");
  EXPECT_EQ(meldinger[0].icon, 4);

  // Into an empty favourites list the file brings the same entries back.
  ASSERT_EQ(unlink(favorittFilePath().c_str()), 0);
  openEditor();
  // `chosen` still holds the path just exported to, so this import reads that file into the now
  // empty list.
  choose(editor->bokmerker().mnuImporter());
  EXPECT_EQ(shownRows(), list);
  EXPECT_EQ(fileBytes(), encodeFavoritter(list));
  EXPECT_EQ(meldinger.back().text, "3 favoritter ble hentet inn.");

  // A read-only file is not replaced.
  const std::string protectedPath = files.file("beskyttet.html");
  testing::writeFile(protectedPath, "gammelt");
  ASSERT_EQ(chmod(protectedPath.c_str(), 0444), 0);
  chosen = protectedPath;
  choose(editor->bokmerker().mnuEksporter());
  EXPECT_EQ(meldinger.back().text, kEksportSkrivebeskyttet);
  // The read-only export message uses icon 0, as the unreadable-file messages do, while summaries
  // use icon 4.
  EXPECT_EQ(meldinger.back().icon, 0);
  EXPECT_EQ(testing::readFile(protectedPath), "gammelt");
}

// The message dialog has a text area of a fixed size: the summaries must fit.
TEST_F(BookmarkTransferTest, TheLongestSummaryFitsTheMessage) {
  // Every count is set to 9999, a four-digit value, so the summary lists all reasons with long
  // numbers.
  Innhenting inn;
  inn.nye.resize(9999);
  inn.fantesFraFor = 9999;
  inn.ugyldigAdresse = 9999;
  inn.ikkePlass = 9999;
  for (const std::string& text : {oppsummering(inn), std::string(kIkkeBokmerkefil),
                                  std::string(kEksportFeilet), std::string(kBokmerkefilForStor)}) {
    SCOPED_TRACE(text);
    frmMelding dialog;
    dialog.fill(text, kImporterOverskrift, kFavorittTittel, 0, 4);
    dialog.show();
    testing::drainEvents();
    int width = 0, height = 0;
    dialog.lblTekst().get_layout()->get_pixel_size(width, height);
    // The pixel size of the laid-out text must not exceed the label's allocated size, otherwise
    // part of the text would not be shown.
    EXPECT_LE(width, dialog.lblTekst().get_allocated_width());
    EXPECT_LE(height, dialog.lblTekst().get_allocated_height());
    dialog.hide();
  }
}

}  // namespace
}  // namespace vindel
