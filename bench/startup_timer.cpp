// Times a program from its launch until a window of it with a given title (or
// a title ending with it) is mapped on the X screen, and reports the memory of
// the program's whole process tree (the program and the engine's processes)
// at that moment. One run per call:
//
//   startup_timer <title-suffix> <timeout-ms> -- program args...
//
// prints "<milliseconds> <rss-kib> <pss-kib> <processes>" and ends the
// program it started and every process below it. RSS counts pages shared
// between the processes once per process; PSS shares them out.
//
// The timer waits on X events (new windows, title changes, mapping) rather
// than polling, so it takes next to no time from the program it measures.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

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

// A window of the given process, on the screen, whose title ends with the
// suffix: w itself or one below it.
bool findTitle(Display* d, Window w, const std::string& suffix, pid_t owner) {
  if (endsWith(windowTitle(d, w), suffix) && windowPid(d, w) == owner && viewable(d, w))
    return true;
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return false;
  bool found = false;
  for (unsigned i = 0; i < n && !found; ++i) found = findTitle(d, children[i], suffix, owner);
  if (children) XFree(children);
  return found;
}

long statusValue(const std::string& file, const char* key) {
  std::ifstream in(file);
  std::string line;
  const std::size_t length = std::strlen(key);
  while (std::getline(in, line))
    if (line.compare(0, length, key) == 0) return atol(line.c_str() + length);
  return 0;
}

// pid and every process below it.
std::vector<pid_t> processTree(pid_t top) {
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
    for (pid_t p = pid; p > 1; p = parentOf.count(p) ? parentOf[p] : 0) {
      if (p == top) {
        tree.push_back(pid);
        break;
      }
    }
  }
  return tree;
}

struct Memory {
  long rss = 0, pss = 0;
  std::size_t processes = 0;
};

Memory treeMemory(pid_t top) {
  Memory m;
  for (pid_t pid : processTree(top)) {
    const std::string dir = "/proc/" + std::to_string(pid);
    m.rss += statusValue(dir + "/status", "VmRSS:");
    m.pss += statusValue(dir + "/smaps_rollup", "Pss:");
    ++m.processes;
  }
  return m;
}

bool alive(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("State:", 0) == 0) return line.find('Z') == std::string::npos;
  return false;
}

// Ends the program and waits until every process of its tree is gone, so
// that nothing of this run is left to slow down the next.
void endTree(pid_t top) {
  const std::vector<pid_t> tree = processTree(top);
  kill(top, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    waitpid(top, nullptr, WNOHANG);
    bool any = false;
    for (pid_t pid : tree) any = any || alive(pid);
    if (!any) break;
    usleep(10000);
  }
  for (pid_t pid : tree)
    if (alive(pid)) kill(pid, SIGKILL);
  waitpid(top, nullptr, 0);
  for (int i = 0; i < 100; ++i) {
    bool any = false;
    for (pid_t pid : tree) any = any || alive(pid);
    if (!any) return;
    usleep(10000);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int sep = 0;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--") == 0) {
      sep = i;
      break;
    }
  if (sep != 3 || sep + 1 >= argc) {
    std::fprintf(stderr, "usage: startup_timer <title-suffix> <timeout-ms> -- program args...\n");
    return 2;
  }
  const std::string suffix = argv[1];
  const int timeoutMs = atoi(argv[2]);
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "startup_timer: no X display\n");
    return 3;
  }
  // Windows come and go while they are looked at; a vanished one is no error.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  // Told of every new top-level window before the program can make one.
  const Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    execv(argv[sep + 1], argv + sep + 1);
    _exit(127);
  }
  auto elapsed = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };

  std::set<Window> watched;
  // Watches a new top-level window for title changes and mapping, then
  // looks at what it already has.
  auto watch = [&](Window w) {
    if (!watched.insert(w).second) return false;
    XSelectInput(d, w, PropertyChangeMask | StructureNotifyMask);
    XSync(d, False);
    return findTitle(d, w, suffix, child);
  };
  bool found = false;
  bool exited = false;
  while (!found && !exited && elapsed() < timeoutMs) {
    while (!found && XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      switch (e.type) {
        case CreateNotify:
          found = watch(e.xcreatewindow.window);
          break;
        case MapNotify:
          found = watch(e.xmap.window) || findTitle(d, e.xmap.window, suffix, child);
          break;
        case PropertyNotify:
          found = findTitle(d, e.xproperty.window, suffix, child);
          break;
        default:
          break;
      }
    }
    if (found) break;
    exited = waitpid(child, nullptr, WNOHANG) == child;
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    poll(&fd, 1, 20);
  }
  // A last look over the whole screen, in case an event went by unseen.
  if (!found && !exited) found = findTitle(d, root, suffix, child);
  const double ms = elapsed();
  if (!found) {
    if (!exited) endTree(child);
    std::printf("timeout 0 0 0\n");
    return 1;
  }
  const Memory m = treeMemory(child);
  std::printf("%.1f %ld %ld %zu\n", ms, m.rss, m.pss, m.processes);
  std::fflush(stdout);
  endTree(child);
  return 0;
}
