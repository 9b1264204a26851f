// Times a program from its launch until a window of it is on the X screen and
// until a window of it has a given title (or a title ending with it), and
// reports the memory of the whole process tree (the program, the engine's
// processes and anything they start). One run per call:
//
//   startup_timer [--memory-after MS] [--new-window KEYS] <title-suffix> <timeout-ms>
//                 -- program args...
//
// prints one line of fields:
//
//   shown_ms=<ms> title_ms=<ms> rss_kib=<n> pss_kib=<n> anon_kib=<n> processes=<n>
//   sandbox=<0|1> [second_ms=<ms>]
//
// where a time that did not come is "timeout" (or "exited" when the program
// ended first), and then ends the program and every process below it. RSS
// counts pages shared between the processes once per process; PSS shares them
// out (with processes outside the tree too, so it moves with what else runs);
// anon is the processes' anonymous memory (heaps, the engine's caches), which
// no other process changes. sandbox is 1 when the tree holds a bwrap process
// (the engine's sandbox).
//
//   --memory-after MS  measures the memory MS milliseconds after the title
//                      rather than at once, when the page has settled.
//   --new-window KEYS  then gives the titled window the keyboard and types
//                      KEYS, chords separated by spaces ("Alt_L+f Return"),
//                      waiting for a new window (a menu) after each chord but
//                      the last; second_ms is the time from the last chord to
//                      a window of another process with the title.
//
// The timer waits on X events (new windows, title changes, mapping) rather
// than polling, so it takes next to no time from the program it measures. It
// adopts the processes its program leaves behind (a window started by the
// program, the engine's helpers), so they are measured and ended too.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string windowTitle(Display* d, Window w) {
  static Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
  static Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &items, &after,
                         &data) == Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), items);
    XFree(data);
  }
  return title;
}

long windowPid(Display* d, Window w) {
  static Atom netPid = XInternAtom(d, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(d, w, netPid, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                         &data) == Success &&
      data) {
    if (items == 1) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return pid;
}

bool viewable(Display* d, Window w) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(d, w, &attributes) && attributes.map_state == IsViewable;
}

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string statusText(const std::string& file, const char* key) {
  std::ifstream in(file);
  std::string line;
  const std::size_t length = std::strlen(key);
  while (std::getline(in, line))
    if (line.compare(0, length, key) == 0) return line.substr(length);
  return "";
}

long statusValue(const std::string& file, const char* key) {
  return atol(statusText(file, key).c_str());
}

// Every process below `top` (not `top` itself).
std::vector<pid_t> processesBelow(pid_t top) {
  std::map<pid_t, pid_t> parentOf;
  DIR* proc = opendir("/proc");
  while (dirent* e = proc ? readdir(proc) : nullptr) {
    pid_t pid = atoi(e->d_name);
    if (pid > 0)
      parentOf[pid] = statusValue("/proc/" + std::string(e->d_name) + "/status", "PPid:");
  }
  if (proc) closedir(proc);
  std::vector<pid_t> tree;
  for (auto& [pid, parent] : parentOf) {
    for (pid_t p = parent; p > 1; p = parentOf.count(p) ? parentOf[p] : 0) {
      if (p == top) {
        tree.push_back(pid);
        break;
      }
    }
  }
  return tree;
}

bool alive(pid_t pid) {
  const std::string state = statusText("/proc/" + std::to_string(pid) + "/status", "State:");
  return !state.empty() && state.find('Z') == std::string::npos;
}

struct Memory {
  long rss = 0, pss = 0, anon = 0;
  std::size_t processes = 0;
  bool sandbox = false;
};

Memory treeMemory() {
  Memory m;
  for (pid_t pid : processesBelow(getpid())) {
    if (!alive(pid)) continue;
    const std::string dir = "/proc/" + std::to_string(pid);
    std::string name;
    std::getline(std::ifstream(dir + "/comm"), name);
    m.sandbox = m.sandbox || name == "bwrap";
    m.rss += statusValue(dir + "/status", "VmRSS:");
    const std::string rollup = dir + "/smaps_rollup";
    m.pss += statusValue(rollup, "Pss:");
    m.anon += statusValue(rollup, "Anonymous:");
    ++m.processes;
  }
  return m;
}

void reapAll() {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

bool anyAlive(const std::vector<pid_t>& pids) {
  reapAll();
  for (pid_t pid : pids)
    if (alive(pid)) return true;
  return false;
}

// Ends every process below the timer and waits until they are gone, so that
// nothing of this run is left to slow down the next.
void endTree() {
  const std::vector<pid_t> tree = processesBelow(getpid());
  // The programs first, so that they can end their engine processes.
  for (pid_t pid : tree)
    if (statusValue("/proc/" + std::to_string(pid) + "/status", "PPid:") == getpid())
      kill(pid, SIGTERM);
  for (int i = 0; i < 200 && anyAlive(tree); ++i) usleep(10000);
  for (pid_t pid : processesBelow(getpid())) kill(pid, SIGKILL);
  for (int i = 0; i < 100 && anyAlive(processesBelow(getpid())); ++i) usleep(10000);
  reapAll();
}

// One key chord, e.g. "Alt_L+f": pressed in order, released in reverse.
bool typeChord(Display* d, const std::string& chord) {
  std::vector<KeyCode> codes;
  std::istringstream names(chord);
  std::string name;
  while (std::getline(names, name, '+')) {
    const KeySym sym = XStringToKeysym(name.c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
    if (!code) return false;
    codes.push_back(code);
  }
  for (KeyCode c : codes) XTestFakeKeyEvent(d, c, True, CurrentTime);
  for (auto c = codes.rbegin(); c != codes.rend(); ++c)
    XTestFakeKeyEvent(d, *c, False, CurrentTime);
  XFlush(d);
  return !codes.empty();
}

// The X screen as seen by the timer: every top-level window, watched for
// mapping and title changes from the moment it is made.
class WindowWatch {
 public:
  explicit WindowWatch(Display* d) : d_(d), root_(DefaultRootWindow(d)) {
    XSelectInput(d_, root_, SubstructureNotifyMask);
    XSync(d_, False);
  }

  // Looks at each window that appears, is mapped or changes a property until
  // `done` says so, the timeout passes or `child` ends. True when done.
  bool waitFor(const std::function<bool(Window)>& done, Clock::time_point deadline, pid_t child,
               bool& exited) {
    while (Clock::now() < deadline) {
      while (XPending(d_)) {
        XEvent e;
        XNextEvent(d_, &e);
        Window w = 0;
        if (e.type == CreateNotify) {
          w = e.xcreatewindow.window;
          watch(w);
        } else if (e.type == MapNotify) {
          w = e.xmap.window;
          watch(w);
        } else if (e.type == PropertyNotify) {
          w = e.xproperty.window;
        }
        if (w && done(w)) return true;
      }
      if (waitpid(child, nullptr, WNOHANG) == child) {
        exited = true;
        return false;
      }
      pollfd fd{ConnectionNumber(d_), POLLIN, 0};
      poll(&fd, 1, 20);
    }
    // A last look over the whole screen, in case an event went by unseen.
    return anyWindow(done);
  }

  bool anyWindow(const std::function<bool(Window)>& done) {
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d_, root_, &root, &parent, &children, &n)) return false;
    bool found = false;
    for (unsigned i = 0; i < n && !found; ++i) found = done(children[i]);
    if (children) XFree(children);
    return found;
  }

 private:
  void watch(Window w) {
    if (!watched_.insert(w).second) return;
    XSelectInput(d_, w, PropertyChangeMask | StructureNotifyMask);
    XSync(d_, False);
  }

  Display* d_;
  Window root_;
  std::set<Window> watched_;
};

std::string timeText(std::optional<double> ms, bool exited) {
  if (!ms) return exited ? "exited" : "timeout";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", *ms);
  return buffer;
}

// Opens a new window through the keys and times it to its title.
std::optional<double> timeNewWindow(Display* d, WindowWatch& windows, Window main, pid_t child,
                                    const std::string& keys, const std::string& suffix,
                                    int timeoutMs, bool& exited) {
  std::vector<std::string> chords;
  std::istringstream in(keys);
  for (std::string chord; in >> chord;) chords.push_back(chord);
  if (chords.empty()) return std::nullopt;
  XSetInputFocus(d, main, RevertToParent, CurrentTime);
  XSync(d, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::set<Window> before;
  windows.anyWindow([&](Window w) {
    if (viewable(d, w)) before.insert(w);
    return false;
  });
  // Each chord but the last opens a menu.
  for (std::size_t i = 0; i + 1 < chords.size(); ++i) {
    if (!typeChord(d, chords[i])) return std::nullopt;
    const auto menuShown = [&](Window w) {
      return !before.count(w) && windowPid(d, w) == child && viewable(d, w);
    };
    if (!windows.waitFor(menuShown, Clock::now() + std::chrono::seconds(2), child, exited))
      return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const auto start = Clock::now();
  if (!typeChord(d, chords.back())) return std::nullopt;
  const auto titled = [&](Window w) {
    const long pid = windowPid(d, w);
    return pid != 0 && pid != child && endsWith(windowTitle(d, w), suffix) && viewable(d, w);
  };
  if (!windows.waitFor(titled, start + std::chrono::milliseconds(timeoutMs), child, exited))
    return std::nullopt;
  return msSince(start);
}

struct Options {
  int memoryAfterMs = 0;
  std::string newWindowKeys;
  std::string suffix;
  int timeoutMs = 0;
  char** program = nullptr;
};

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  int i = 1;
  for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0 && argv[i][2]; i += 2) {
    if (std::strcmp(argv[i], "--memory-after") == 0)
      o.memoryAfterMs = atoi(argv[i + 1]);
    else if (std::strcmp(argv[i], "--new-window") == 0)
      o.newWindowKeys = argv[i + 1];
    else
      return std::nullopt;
  }
  if (i + 3 >= argc || std::strcmp(argv[i + 2], "--") != 0) return std::nullopt;
  o.suffix = argv[i];
  o.timeoutMs = atoi(argv[i + 1]);
  o.program = argv + i + 3;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: startup_timer [--memory-after MS] [--new-window KEYS] <title-suffix> "
                 "<timeout-ms> -- program args...\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "startup_timer: no X display\n");
    return 3;
  }
  // Windows come and go while they are looked at; a vanished one is no error.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  // Told of every new top-level window before the program can make one.
  WindowWatch windows(d);

  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execv(options->program[0], options->program);
    _exit(127);
  }

  std::optional<double> shownMs, titleMs;
  Window main = 0;
  const auto shownOrTitled = [&](Window w) {
    if (windowPid(d, w) != child || !viewable(d, w)) return false;
    if (!shownMs) shownMs = msSince(start);
    if (!endsWith(windowTitle(d, w), options->suffix)) return false;
    main = w;
    return true;
  };
  bool exited = false;
  if (windows.waitFor(shownOrTitled, start + std::chrono::milliseconds(options->timeoutMs), child,
                      exited))
    titleMs = msSince(start);

  Memory memory;
  std::optional<double> secondMs;
  bool secondExited = false;
  if (titleMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(options->memoryAfterMs));
    memory = treeMemory();
    if (!options->newWindowKeys.empty())
      secondMs = timeNewWindow(d, windows, main, child, options->newWindowKeys, options->suffix,
                               options->timeoutMs, secondExited);
  }
  std::printf(
      "shown_ms=%s title_ms=%s rss_kib=%ld pss_kib=%ld anon_kib=%ld processes=%zu sandbox=%d",
      timeText(shownMs, exited).c_str(), timeText(titleMs, exited).c_str(), memory.rss, memory.pss,
      memory.anon, memory.processes, memory.sandbox ? 1 : 0);
  if (!options->newWindowKeys.empty())
    std::printf(" second_ms=%s", titleMs ? timeText(secondMs, secondExited).c_str() : "timeout");
  std::printf("\n");
  std::fflush(stdout);
  endTree();
  return titleMs ? 0 : 1;
}
