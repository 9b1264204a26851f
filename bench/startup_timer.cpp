// Times a program from its launch until a window with a given title (or a
// title ending with it) is on the X screen, and reports the resident memory
// of the program's whole process tree at that moment. One run per call:
//
//   startup_timer <title-suffix> <timeout-ms> -- program args...
//
// prints "<milliseconds> <rss-kib>" and ends the program it started.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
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
                         &data) == Success && data) {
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
                         &data) == Success && data) {
    if (items == 1) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return pid;
}

// A window of the given process whose title ends with the suffix.
bool findTitle(Display* d, Window w, const std::string& suffix, pid_t owner) {
  std::string t = windowTitle(d, w);
  if (t.size() >= suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0 &&
      windowPid(d, w) == owner)
    return true;
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return false;
  bool found = false;
  for (unsigned i = 0; i < n && !found; ++i) found = findTitle(d, children[i], suffix, owner);
  if (children) XFree(children);
  return found;
}

// Resident memory (KiB) of pid and every process below it.
long treeRss(pid_t top) {
  std::map<pid_t, pid_t> parentOf;
  std::map<pid_t, long> rss;
  DIR* proc = opendir("/proc");
  while (dirent* e = proc ? readdir(proc) : nullptr) {
    pid_t pid = atoi(e->d_name);
    if (pid <= 0) continue;
    std::ifstream status("/proc/" + std::string(e->d_name) + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("PPid:", 0) == 0) parentOf[pid] = atoi(line.c_str() + 5);
      if (line.rfind("VmRSS:", 0) == 0) rss[pid] = atol(line.c_str() + 6);
    }
  }
  if (proc) closedir(proc);
  long total = 0;
  for (auto& [pid, kib] : rss) {
    for (pid_t p = pid; p > 1; p = parentOf.count(p) ? parentOf[p] : 0) {
      if (p == top) {
        total += kib;
        break;
      }
    }
  }
  return total;
}

void killTree(pid_t top) {
  // The engine's helper processes end with their parent.
  kill(top, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(top, nullptr, WNOHANG) == top) return;
    usleep(10000);
  }
  kill(top, SIGKILL);
  waitpid(top, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  int sep = 0;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--") == 0) sep = i;
  if (sep != 3 || sep + 1 >= argc) {
    std::fprintf(stderr, "usage: startup_timer <title-suffix> <timeout-ms> -- program args...\n");
    return 2;
  }
  const std::string suffix = argv[1];
  const int timeoutMs = atoi(argv[2]);
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 3;
  // Windows come and go while the tree is walked; a vanished one is no error.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    execv(argv[sep + 1], argv + sep + 1);
    _exit(127);
  }
  for (;;) {
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (findTitle(d, DefaultRootWindow(d), suffix, child)) {
      long rss = treeRss(child);
      std::printf("%.1f %ld\n", ms, rss);
      killTree(child);
      return 0;
    }
    if (ms > timeoutMs || waitpid(child, nullptr, WNOHANG) == child) break;
    usleep(2000);
  }
  killTree(child);
  std::printf("timeout 0\n");
  return 1;
}
