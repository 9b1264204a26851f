/*
 * Finds the program folder and the user's data folder, and maps backslash-separated relative paths
 * onto real files whose names may differ in letter case. The executable's own folder is computed
 * once. A test override and a policy, both guarded by one mutex, may replace it on each call to
 * programFolder. userDataFolder and userDataPath choose between the program folder and an XDG data
 * folder by whether the program folder can be written.
 */
#include "platform/core/ProgramFolder.h"

#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/core/UserFile.h"

namespace vindel {
namespace {

// Guards g_override and g_policy, which programFolder reads together.
std::mutex g_mutex;
std::string g_override;
ProgramFolderPolicy g_policy;

// Repeated, leading or trailing separators yield no empty parts: "\\Res//Back.png" gives "Res" and
// "Back.png".
std::vector<std::string> splitComponents(const std::string& relative) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : relative) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

// The entry of `dir` whose name equals `name` exactly, else one that equals it
// ignoring ASCII letter case, else `name` unchanged.
std::string matchEntry(const std::string& dir, const std::string& name) {
  if (name == "." || name == "..") return name;
  std::string exact = dir + "/" + name;
  // The exact spelling is tried first, so a folder holding both "Back.png" and "back.png" gives
  // the one asked for, and the folder is only listed when that fails.
  if (access(exact.c_str(), F_OK) == 0) return name;
  DIR* d = opendir(dir.c_str());
  if (!d) return name;
  std::string found = name;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

std::string executableFolder() {
  char buffer[PATH_MAX];
  // One byte is held back for the terminator, which readlink does not write. On failure the
  // current folder "." is used.
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  buffer[n] = '\0';
  return folderOf(buffer);
}

}  // namespace

std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string programFolder() {
  std::lock_guard lock(g_mutex);
  // Initialised once on the first call, and never recomputed.
  static const std::string ownFolder = executableFolder();
  const bool chosen = !g_override.empty();
  const std::string& folder = chosen ? g_override : ownFolder;
  return g_policy ? g_policy(folder, chosen) : folder;
}

void setProgramFolderForTesting(const std::string& folder) {
  std::lock_guard lock(g_mutex);
  g_override = folder;
}

void setProgramFolderPolicyForTesting(ProgramFolderPolicy policy) {
  std::lock_guard lock(g_mutex);
  g_policy = std::move(policy);
}

// Creating files needs write permission and reaching them needs search permission. The check runs
// on every call, so the answer follows permission changes.
bool userDataInProgramFolder() { return access(programFolder().c_str(), W_OK | X_OK) == 0; }

std::string userDataFolder() {
  if (userDataInProgramFolder()) return programFolder();
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // XDG_DATA_HOME counts only when absolute. Otherwise $HOME/.local/share is used, or
  // /tmp/.local/share when HOME is unset or empty.
  const std::string base = xdg && *xdg == '/'
                               ? std::string(xdg)
                               : std::string(home && *home ? home : "/tmp") + "/.local/share";
  const std::string folder = base + "/vindel";
  makeFolders(folder);
  return folder;
}

std::string userDataPath(const std::string& name) {
  if (userDataInProgramFolder()) return programPath("\\" + name);
  return userDataFolder() + "/" + name;
}

std::string resolveCaseInsensitive(const std::string& base, const std::string& relative) {
  std::string path = base;
  for (const auto& part : splitComponents(relative)) {
    // Each part is matched inside the path resolved so far, so a corrected folder name is listed
    // for the next part: "\res\back.png" may give "<folder>/Res/Back.png".
    path += "/" + matchEntry(path, part);
  }
  return path;
}

std::string programPath(const std::string& relative) {
  return resolveCaseInsensitive(programFolder(), relative);
}

}  // namespace vindel
