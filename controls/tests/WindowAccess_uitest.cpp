// The program's windows as a screen reader and the keyboard meet them: the
// ATK tree of the browser window and of every dialog (each control named,
// with its role, states and a working "click"), the order Tab takes through
// them, and Escape on the dialogs that have a cancel or close button.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "browser/frmBrowser.h"
#include "common/modFelles.h"
#include "controls/AccessibleCalendar.h"
#include "controls/tests/AccessTestUtil.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmCal.h"
#include "dialogs/frmMelding.h"
#include "dialogs/frmNettleserinnstillinger.h"
#include "dialogs/frmSettings.h"
#include "dialogs/frmSokeside.h"
#include "dialogs/frmStartside.h"
#include "dialogs/frmTips.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "favourites/core/FavouritesFile.h"
#include "favourites/frmFavoritter.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "testing/FakeWebView.h"

namespace vindel {
namespace {

using testing::AccessibleNode;
using testing::accessibleTree;
using testing::findAccessible;

// Roles counted as controls a user acts on. Nodes with other roles, such as tool bar, text or
// table, are only looked up by name and need not be focusable or clickable.
const std::set<std::string> kControlRoles = {"push button",  "toggle button", "check box",
                                             "radio button", "page tab",      "link"};

// Lists each node's role and name one per line, for failure messages, so a missing name shows the
// whole tree.
std::string describe(const std::vector<AccessibleNode>& tree) {
  std::ostringstream out;
  for (const AccessibleNode& n : tree) out << "  [" << n.role << "] \"" << n.name << "\"\n";
  return out.str();
}

// Flattens the window's ATK tree into a list. The list is a snapshot, so it must be taken again
// after the UI changes, as the pop-up checks do inside runUntil.
std::vector<AccessibleNode> treeOf(Gtk::Window& window) {
  return accessibleTree(window.get_accessible()->gobj());
}

// Every skinned control in the window tells what it is; every control a
// user can act on is named, focusable and clickable.
void expectEveryControlUsable(Gtk::Window& window, const std::vector<AccessibleNode>& tree) {
  // Set first, so that every failure in this function prints the whole tree.
  SCOPED_TRACE(describe(tree));
  // The recursion goes through a std::function because a lambda cannot name itself. forall also
  // visits internal children, which foreach skips.
  std::function<void(Gtk::Widget&)> visit = [&](Gtk::Widget& widget) {
    // Skinned controls and the lines and patches drawn for the look alike.
    if (dynamic_cast<Gtk::DrawingArea*>(&widget)) {
      const std::string role = testing::readAccessible(widget.get_accessible()->gobj()).role;
      EXPECT_NE(role, "drawing area");
      EXPECT_NE(role, "unknown");
    }
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
      container->forall([&](Gtk::Widget& child) { visit(child); });
  };
  visit(window);
  int controls = 0;
  for (const AccessibleNode& n : tree) {
    if (!kControlRoles.count(n.role)) continue;
    ++controls;
    SCOPED_TRACE(n.role + " \"" + n.name + "\"");
    EXPECT_FALSE(n.name.empty());
    EXPECT_TRUE(n.has(ATK_STATE_FOCUSABLE));
    // Vector equality requires exactly one action named click, so an extra action fails as well.
    EXPECT_EQ(n.actions, std::vector<std::string>{"click"});
  }
  // A window with no actionable control fails, so an empty or broken tree cannot pass.
  EXPECT_GT(controls, 0);
}

void expectNamed(const std::vector<AccessibleNode>& tree,
                 const std::vector<std::pair<const char*, const char*>>& expected) {
  // Each expected pair is checked on its own, so every missing control is reported in one run.
  for (const auto& [role, name] : expected)
    EXPECT_TRUE(findAccessible(tree, role, name)) << role << " \"" << name << "\" in\n"
                                                  << describe(tree);
}

void clickAccessible(const std::vector<AccessibleNode>& tree, const char* role, const char* name) {
  const AccessibleNode* n = findAccessible(tree, role, name);
  // An ASSERT in a void helper returns only from the helper; the calling test carries on.
  ASSERT_TRUE(n) << name;
  // Action 0 is the click that expectEveryControlUsable requires. drainEvents lets its handlers
  // run before the caller looks at the results.
  ASSERT_TRUE(atk_action_do_action(ATK_ACTION(n->object), 0));
  testing::drainEvents();
}

void showAndWait(Gtk::Window& window) {
  window.show();
  // Waits until the window is mapped, so its ATK tree and focus belong to a window on screen.
  testing::runUntil([&] { return window.get_mapped(); });
  testing::drainEvents();
}

// The browser window in a program folder of its own, which it may write.
class BrowserAccess : public vindel::testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    setProgramFolderForTesting(folder.path());
    // Message boxes are answered No and launches report Started through the test hooks; TearDown
    // sets both back to nullptr.
    setMsgBoxResponderForTesting([](const MsgBoxRequest&) { return MsgResult::No; });
    setLauncherForTesting([](const LaunchRecord&) { return LaunchResult::Started; });
    auto view = std::make_unique<testing::FakeWebView>();
    // The raw pointer is kept before ownership moves into frmBrowser; it stays valid until
    // TearDown resets browser.
    fake = view.get();
    browser = std::make_unique<frmBrowser>(std::move(view), settings());
    browser->Form_Load();
    showAndWait(*browser);
  }
  void TearDown() override {
    // The browser is destroyed before the hooks are cleared, so anything it does while closing
    // still reaches the test responders.
    browser.reset();
    setMsgBoxResponderForTesting(nullptr);
    setLauncherForTesting(nullptr);
    DialogTest::TearDown();
  }
  testing::TempDir folder;
  testing::FakeWebView* fake = nullptr;
  std::unique_ptr<frmBrowser> browser;
};

TEST_F(BrowserAccess, ToolbarAndPopUpBarAreNamedButtonsThatClick) {
  // A refused pop-up brings the warning bar with "Tillat".
  NewWindowRequest request;
  fake->NewWindow2.emit(request);
  ASSERT_TRUE(
      testing::runUntil([&] { return findAccessible(treeOf(*browser), "push button", "Tillat"); }));
  auto tree = treeOf(*browser);
  expectEveryControlUsable(*browser, tree);
  expectNamed(tree, {{"tool bar", "Verktøylinje"},
                     {"push button", "Tilbake"},
                     {"push button", "Fremover"},
                     {"push button", "Stopp"},
                     {"push button", "Oppdater"},
                     {"push button", "Startside"},
                     {"push button", "Søkeside"},
                     {"push button", "Favorittmeny"},
                     {"push button", "Tillat"},
                     {"push button", "Lukk"},
                     {"push button", "Gå"},
                     {"combo box", "Adresse"},
                     {"text", "Adresse"},
                     {"statusbar", ""}});
  EXPECT_EQ(findAccessible(tree, "push button", "Tilbake")->description,
            "Går til forrige internettside");

  fake->calls.clear();
  clickAccessible(tree, "push button", "Startside");
  // rfind(..., 0) == 0 tests for the "Navigate " prefix; the call must also contain index.htm.
  EXPECT_TRUE(std::any_of(fake->calls.begin(), fake->calls.end(), [](const std::string& c) {
    return c.rfind("Navigate ", 0) == 0 && c.find("index.htm") != std::string::npos;
  })) << ::testing::PrintToString(fake->calls);

  clickAccessible(tree, "push button", "Tillat");
  // Allowing pop-ups switches the bar's button to "Hindre PopUp".
  EXPECT_TRUE(browser->PopUpTillatt());
  // It shows once the window has laid it out.
  EXPECT_TRUE(testing::runUntil(
      [&] { return findAccessible(treeOf(*browser), "push button", "Hindre PopUp"); }));
}

// The stand-in page takes no focus, so the walk comes round to the address
// box again.
TEST_F(BrowserAccess, TabGoesFromTheAddressBoxToGoTheToolbarAndThePage) {
  // The walk starts in the combo's entry and goes to Gå, then through the toolbar, and after
  // Favorittmeny comes back to the entry, named Adresse.
  browser->cboAddress().get_entry()->grab_focus();
  const std::vector<std::string> forward = {"Gå",       "Tilbake",      "Fremover",
                                            "Stopp",    "Oppdater",     "Startside",
                                            "Søkeside", "Favorittmeny", "Adresse"};
  EXPECT_EQ(testing::tabWalk(*browser, 9), forward);
  // true walks backwards with Shift+Tab; from Adresse, three steps end on Startside.
  EXPECT_EQ(testing::tabWalk(*browser, 3, true),
            (std::vector<std::string>{"Favorittmeny", "Søkeside", "Startside"}));
  // Enter and Space on the focused toolbar button run its command.
  fake->calls.clear();
  // Focus is on Startside after the backward walk, so Space and Return each run it and give two
  // Navigate calls.
  testing::pressKey(*browser, GDK_KEY_space);
  testing::pressKey(*browser, GDK_KEY_Return);
  testing::drainEvents();
  EXPECT_EQ(std::count_if(fake->calls.begin(), fake->calls.end(),
                          [](const std::string& c) { return c.rfind("Navigate ", 0) == 0; }),
            2)
      << ::testing::PrintToString(fake->calls);
}

// A dialog shown as the program shows it (but without waiting for it), and
// what it must offer a screen reader and the keyboard.
struct DialogCase {
  const char* name;
  // Gets the fixture's settings and returns the dialog already shown; the caller owns it.
  std::function<std::unique_ptr<Gtk::Window>(const Settings&)> open;
  std::vector<std::pair<const char*, const char*>> named;
  std::vector<std::string> tabWalk;  // from the first control the focus lands on
  // false for the tip dialog, where Escape must leave the window open.
  bool escapeCloses;
};

template <class D>
std::unique_ptr<Gtk::Window> shown(std::unique_ptr<D> dialog) {
  showAndWait(*dialog);
  return dialog;
}

bool closed(Gtk::Window& window) {
  // A SkinDialog keeps its own closed state; any other window counts as closed once it is hidden.
  if (auto* dialog = dynamic_cast<SkinDialog*>(&window)) return dialog->isClosed();
  return !window.get_visible();
}

class DialogAccess : public vindel::testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    setMsgBoxResponderForTesting([](const MsgBoxRequest&) { return MsgResult::No; });
    setLauncherForTesting([](const LaunchRecord&) { return LaunchResult::Started; });
  }
  void TearDown() override {
    setMsgBoxResponderForTesting(nullptr);
    setLauncherForTesting(nullptr);
    DialogTest::TearDown();
  }
};

TEST_F(DialogAccess, EveryDialogIsReadableAndWorksByKeyboard) {
  // Stands in for the browser given to the tips dialog and is captured by reference, so it must
  // outlive the loop below.
  testing::FakeWebView browserView;
  // The calendar opens on this month, and is named by it.
  const auto now = Glib::DateTime::create_now_local();
  // The calendar's expected name is worked out at run time from the current date.
  const std::string thisMonth = controls::MonthName(now.get_year(), now.get_month());
  const DialogCase cases[] = {
      {"message, OK and Avbryt",
       [](const Settings&) {
         auto d = std::make_unique<frmMelding>();
         d->fill("Vil du fortsette?", "Steng vindu", "Vindel Internett", 2, 2);
         return shown(std::move(d));
       },
       {{"push button", "OK"}, {"push button", "Avbryt"}},
       {"Avbryt", "OK"},
       true},
      {"message, OK alone",
       [](const Settings&) {
         auto d = std::make_unique<frmMelding>();
         d->fill("Siden finnes ikke.", "Feil", "Vindel Internett", 0, 0);
         return shown(std::move(d));
       },
       {{"push button", "OK"}},
       {"OK"},
       true},
      {"start page",
       [](const Settings& s) { return shown(std::make_unique<frmStartside>(s)); },
       {{"push button", "Hjelp"},
        {"push button", "Bruk aktiv"},
        {"push button", "OK"},
        {"push button", "Avbryt"}},
       {"Hjelp", "Bruk aktiv", "OK", "Avbryt", "Skriv inn startside"},
       true},
      {"search page",
       [](const Settings& s) { return shown(std::make_unique<frmSokeside>(s)); },
       {{"push button", "Hjelp"}, {"push button", "OK"}, {"push button", "Avbryt"}},
       {"Hjelp", "Bruk aktiv", "OK", "Avbryt", "Skriv inn søkeside"},
       true},
      {"options",
       [](const Settings& s) { return shown(std::make_unique<frmSettings>(s)); },
       {{"page tab", "Generelt"},
        {"page tab", "Annet"},
        {"push button", "Lukk"},
        {"check box", "La Vindel Internett alltid blokkere pop-upvinduer"}},
       {"Slett siste internettadresser", "La Vindel Internett alltid blokkere pop-upvinduer",
        "Hjelp", "Lukk", "Generelt"},
       true},
      {"browser settings",
       [](const Settings& s) { return shown(std::make_unique<frmNettleserinnstillinger>(s)); },
       {{"push button", "Lukk"},
        {"push button", "Slett informasjonskapsler og hurtigbuffer"},
        {"radio button", "Godta alle informasjonskapsler"}},
       {"Vis bilder på nettsider", "Forstørr bare teksten når siden forstørres",
        "Godta bare informasjonskapsler fra nettstedet du besøker",
        "Hindre nettsteder i å følge deg mellom nettsteder",
        "Slett informasjonskapsler og hurtigbuffer", "Tillatelser for nettsteder ...",
        "Bruk Vindel som standard nettleser", "Lukk", "Kjør JavaScript på nettsider"},
       true},
      {"calendar",
       [](const Settings&) {
         auto d = std::make_unique<frmCal>();
         d->Form_Load();
         return shown(std::move(d));
       },
       {{"push button", "Hjelp"}, {"push button", "Lukk"}, {"calendar", thisMonth.c_str()}},
       {"Hjelp", "Lukk", thisMonth},
       true},
      {"about",
       [](const Settings&) {
         auto d = std::make_unique<frmAbout>();
         d->Form_Load();
         return shown(std::move(d));
       },
       {{"push button", "Hva er nytt"},
        {"push button", "System Info"},
        {"push button", "Lukk"},
        {"link", "Takk Til"}},
       {"Takk Til", "Hva er nytt", "System Info", "Lukk", "support@ekvilo.example"},
       true},
      {"tip of the day",
       [&browserView](const Settings& s) {
         auto d = std::make_unique<frmTips>(&browserView, s);
         d->Form_Load();
         return shown(std::move(d));
       },
       {{"check box", "Skjul dagens tips under oppstart"}, {"push button", "Neste tips"}},
       {"Neste tips", "Skjul dagens tips under oppstart"},
       false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const DialogCase& c = cases[i];
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << c.name);
    // Each window is destroyed when its unique_ptr leaves scope at the end of the iteration.
    std::unique_ptr<Gtk::Window> window = c.open(settings());
    // Focuses the dialog first, so the tab walks and key presses go to it.
    testing::focusWindow(*window);
    const auto tree = treeOf(*window);
    expectEveryControlUsable(*window, tree);
    expectNamed(tree, c.named);
    // Once round from where the focus lands, and back.
    const int n = static_cast<int>(c.tabWalk.size());
    EXPECT_EQ(testing::tabWalk(*window, n), c.tabWalk);
    // Backwards from the last control the walk visits the others in reverse and ends on that
    // control again. Trace: A B C D E gives D C B A E; with the two items Avbryt and OK it gives
    // Avbryt, OK.
    std::vector<std::string> back(c.tabWalk.rbegin() + 1, c.tabWalk.rend());
    back.push_back(c.tabWalk.back());
    EXPECT_EQ(testing::tabWalk(*window, n, true), back);
    // Escape is pressed only after both walks, and closed() tells apart a SkinDialog closing from
    // a window being hidden.
    testing::pressKey(*window, GDK_KEY_Escape);
    EXPECT_EQ(closed(*window), c.escapeCloses);
  }
}

// The favourites editor's list is GTK's own table: read cell by cell.
TEST_F(BrowserAccess, FavouritesListReadsRowByRow) {
  // Writes two favourites into the favourites file before the editor opens, so its list has
  // exactly these rows.
  ASSERT_TRUE(FavorittSkriv(favorittFilePath(),
                            {{"http://www.nrk.no/", "NRK"}, {"http://www.vg.no/", "VG"}})
                  .ok());
  frmFavoritter editor;
  editor.Show(false, browser.get());
  ASSERT_TRUE(testing::runUntil([&] { return editor.get_mapped(); }));
  testing::drainEvents();
  const auto tree = treeOf(editor);
  expectEveryControlUsable(editor, tree);
  const AccessibleNode* table = nullptr;
  for (const AccessibleNode& n : tree)
    if (n.role == "table") table = &n;
  ASSERT_TRUE(table) << describe(tree);
  AtkTable* cells = ATK_TABLE(table->object);
  ASSERT_EQ(atk_table_get_n_rows(cells), 2);
  auto cellText = [&](int row, int column) {
    // atk_table_ref_at returns a new reference, which is released below. A null name becomes an
    // empty string.
    AtkObject* cell = atk_table_ref_at(cells, row, column);
    std::string text = atk_object_get_name(cell) ? atk_object_get_name(cell) : "";
    g_object_unref(cell);
    return text;
  };
  // Column 0 holds the address and column 1 the name.
  EXPECT_EQ(cellText(0, 0), "http://www.nrk.no/");
  EXPECT_EQ(cellText(1, 1), "VG");
  editor.hide();
}

}  // namespace
}  // namespace vindel
