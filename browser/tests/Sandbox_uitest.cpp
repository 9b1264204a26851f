// Pages run in engine processes confined by bubblewrap, whichever kind of
// view shows them; where the sandbox cannot start, pages still show and the
// user is told once.
#include <dirent.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "browser/tests/RealEngineWindows.h"
#include "dialogs/frmHjelp.h"
#include "dialogs/frmTips.h"
#include "web/EngineContext.h"
#include "web/SandboxNotice.h"

namespace vindel {
namespace {

using testing::browserWindows;

// Holds the two fields the tests need from a process's /proc/<pid>/stat: its parent's pid and its
// command name.
struct Process {
  int parent = 0;
  std::string name;
};

// Reads every numeric entry under /proc into a pid-to-Process map. The name is taken between the
// first '(' and the last ')', so a name that itself holds a bracket still parses whole. A process
// that ends during the scan leaves an empty stat and is skipped by the npos check. If /proc cannot
// be opened, the loop never runs and the map is empty.
std::map<int, Process> processes() {
  std::map<int, Process> all;
  DIR* proc = opendir("/proc");
  while (dirent* entry = proc ? readdir(proc) : nullptr) {
    const int pid = std::atoi(entry->d_name);
    if (pid <= 0) continue;
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    const auto open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    Process p;
    p.name = stat.substr(open + 1, close - open - 1);
    // The stat text goes on as ") S 45 ...": one space, the state letter, another space, then the
    // parent. So close + 4 lands on "45".
    p.parent = std::atoi(stat.c_str() + close + 4);  // ") S <parent>"
    all[pid] = p;
  }
  if (proc) closedir(proc);
  return all;
}

// The chain of processes from `pid` up to this test process, without either.
std::vector<std::string> ancestry(const std::map<int, Process>& all, int pid) {
  std::vector<std::string> names;
  // Walks up the parents from `pid` and stops once the current entry's parent is this process. The
  // start pid is never added. A chain that leaves the map, say at the kernel's parent 0, means the
  // process does not descend from this test, and the result is {}. A direct child of the test also
  // gives {}, which is why pageProcesses checks p.parent separately.
  for (auto it = all.find(pid); it != all.end() && it->second.parent != getpid();) {
    it = all.find(it->second.parent);
    if (it == all.end()) return {};  // not ours
    names.push_back(it->second.name);
  }
  return names;
}

// The engine's page processes started by this test process.
std::set<int> pageProcesses() {
  const auto all = processes();
  std::set<int> found;
  // The kernel cuts the command name in stat to 15 characters, so the prefix is matched in its cut
  // form.
  for (const auto& [pid, p] : all)
    if (p.name.rfind("WebKitWebProces", 0) == 0 &&
        (p.parent == getpid() || !ancestry(all, pid).empty()))
      found.insert(pid);
  return found;
}

// False for a page process that is a direct child of the test, since its ancestry is empty and
// holds no "bwrap".
bool underBubblewrap(int pid) {
  const auto names = ancestry(processes(), pid);
  return std::find(names.begin(), names.end(), "bwrap") != names.end();
}

class Sandbox : public testing::RealEngineWindows {
 protected:
  void SetUp() override {
    RealEngineWindows::SetUp();
    // Runs after the base SetUp so the fixture is whole; a skip from SetUp means the test body
    // never runs.
    if (!sandboxCanStart())
      GTEST_SKIP() << "bubblewrap cannot make namespaces on this machine (no user namespaces "
                      "for this user, or /usr/bin/bwrap or xdg-dbus-proxy missing)";
  }
};

TEST_F(Sandbox, ThePageProcessOfEveryKindOfViewRunsUnderBubblewrap) {
  // Page processes left over from earlier tests are noted here, so only the ones this test starts
  // get checked.
  const std::set<int> before = pageProcesses();
  testing::writeFile(folder.file("hjelp.htm"), "<title>Hjelp</title>");
  std::filesystem::create_directories(folder.file("HTML"));
  testing::writeFile(folder.file("HTML/tip.htm"),
                     "<title>Tips</title><script>function goNext() {}</script>");
  auto& w = open(page("a.htm",
                      "<title>Side</title><script>function p() { window.open("
                      "'b.htm', '', 'width=300,height=200') }</script>"),
                 false);
  page("b.htm", "<title>Sprettopp</title>");
  ASSERT_TRUE(titled(w, "Side"));

  // An allowed pop-up, the tip of the day and the help share the page's process.
  dynamic_cast<WebKitView&>(w.brwWebBrowser()).runScript("p()");
  ASSERT_TRUE(testing::runUntil([] { return browserWindows().size() == 2; }, 20000));
  w.runCommand("start:dagenstips");
  frmHjelp::instance().showTopic("file://" + folder.file("hjelp.htm"), &w);
  // With exactly two browser windows, the pop-up is whichever one is not `w`.
  frmBrowser* popUp = browserWindows()[0] == &w ? browserWindows()[1] : browserWindows()[0];
  ASSERT_TRUE(titled(*popUp, "Sprettopp"));
  settle();

  std::set<int> started;
  for (int pid : pageProcesses())
    if (!before.count(pid)) started.insert(pid);
  // Without at least one new process, the loop below would check nothing and pass.
  ASSERT_FALSE(started.empty());
  for (int pid : started) {
    SCOPED_TRACE(::testing::Message() << "page process " << pid);
    EXPECT_TRUE(underBubblewrap(pid));
    // The page's own file is not in its process's view of the disk (only the
    // program folder's pages and pictures are).
    EXPECT_FALSE(
        testing::fileExists("/proc/" + std::to_string(pid) + "/root" + folder.file("a.htm")));
    // The file is there from the test's own view, so the false above comes from the process's
    // confined root and not from a missing file.
    EXPECT_TRUE(testing::fileExists(folder.file("a.htm")));
  }
  frmHjelp::instance().hide();
}

TEST_F(Sandbox, APageFromAFolderCannotReadFilesOutsideIt) {
  testing::TempDir elsewhere;
  testing::writeFile(elsewhere.file("hemmelig.txt"), "passord");
  const std::string secret = "file://" + elsewhere.file("hemmelig.txt");
  const struct {
    const char* name;
    std::string script;
  } rows[] = {
      {"fetch", "fetch('" + secret + "').then(r => r.text()).then(done, () => done(''))"},
      {"XMLHttpRequest",
       "const x = new XMLHttpRequest(); x.onload = () => done(x.responseText); "
       "x.onerror = () => done(''); x.open('GET', '" +
           secret + "'); x.send()"},
      {"a frame", "const f = document.createElement('iframe'); f.src = '" + secret +
                      "'; f.onload = () => { try { done(f.contentDocument.body.textContent) } "
                      "catch (e) { done('') } }; document.body.appendChild(f)"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << rows[i].name);
    auto& w = open(page("p" + std::to_string(i) + ".htm",
                        "<title>Start</title><body><script>function done(t) { document.title = "
                        "t.includes('passord') ? 'lest' : 'nektet' }\n" +
                            rows[i].script + "</script>"));
    // The title stays "Start" until the row's script calls done(), which sets it to "lest" if the
    // secret's text was read and "nektet" otherwise. The caption shows "Vindel 2007 - Start" or
    // just "Vindel 2007" before that point.
    ASSERT_TRUE(testing::runUntil(
        [&] { return w.get_title() != "Vindel 2007 - Start" && w.get_title() != "Vindel 2007"; },
        20000));
    EXPECT_EQ(w.get_title(), "Vindel 2007 - nektet");
    // Each row gets a window of its own; draining lets the deletion finish before the next row
    // opens one.
    delete &w;
    testing::drainEvents();
  }
}

// Without the sandbox (as on a system without user namespaces) pages still
// show, and the user is told once unless they asked not to be.
TEST(SandboxMissing, PagesStillShowAndTheUserIsToldOnce) {
  // sandboxCanStart follows the command it is given: a failing exit and a missing program both
  // count as "cannot start", and a command that succeeds counts as "can".
  EXPECT_FALSE(sandboxCanStart({"/bin/false"}));
  EXPECT_FALSE(sandboxCanStart({"/finnes/ikke/bwrap"}));
  EXPECT_TRUE(sandboxCanStart({"/bin/true"}));

  testing::TempDir data, cache, pages, store;
  EngineContextOptions options;
  options.dataFolder = data.path();
  options.cacheFolder = cache.path();
  options.sandbox = false;
  WebKitWebContext* context = createEngineContext(options);
  {
    Gtk::Window window;
    WebKitView view(context);
    window.add(view.widget());
    window.show_all();
    std::string title;
    view.TitleChange.connect([&](const std::string& t) { title = t; });
    testing::writeFile(pages.file("a.htm"), "<title>Vises</title>");
    view.Navigate(pages.file("a.htm"));
    EXPECT_TRUE(testing::runUntil([&] { return title == "Vises"; }, 20000));
    // The view's widget leaves the window before the block ends, and the view, declared later, is
    // destroyed first.
    window.remove();
  }
  g_object_unref(context);

  Settings settings{SettingsStore(store.path())};
  std::vector<std::string> told;
  bool never = false;
  // Stands in for the notice dialog: it records each text it is shown and returns `never` as the
  // user's "do not tell me again" answer.
  setSandboxNoticeResponderForTesting([&](const std::string& text) {
    told.push_back(text);
    return never;
  });
  const struct {
    bool neverAgain;
    size_t toldAfter;
  } runs[] = {{false, 1}, {true, 2}, {false, 2}};  // the third run is not told
  for (size_t i = 0; i < std::size(runs); ++i) {
    SCOPED_TRACE(::testing::Message() << "run " << i);
    // Clears the once-per-process mark, so each run acts like a fresh start of the program.
    resetSandboxNoticeForTesting();  // a new process
    never = runs[i].neverAgain;
    tellPagesRunWithoutSandbox(settings);
    tellPagesRunWithoutSandbox(settings);  // once per process
    testing::drainEvents();
    EXPECT_EQ(told.size(), runs[i].toldAfter);
  }
  // The "never again" answer from run 1 is the one that stayed in the store.
  EXPECT_EQ(settings.truth(keys::kSandkassevarselAv, false), true);
  ASSERT_FALSE(told.empty());
  EXPECT_NE(told[0].find("sandkassen"), std::string::npos);
  // Puts the normal responder back so later tests are not answered by this lambda.
  setSandboxNoticeResponderForTesting(nullptr);
}

}  // namespace
}  // namespace vindel
