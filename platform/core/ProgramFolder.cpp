#include "platform/core/ProgramFolder.h"

#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include <climits>
#include <mutex>
#include <vector>

namespace vindel {
namespace {

std::mutex g_mutex;
std::string g_override;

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
  if (!g_override.empty()) return g_override;
  static const std::string folder = executableFolder();
  return folder;
}

void setProgramFolderForTesting(const std::string& folder) {
  std::lock_guard lock(g_mutex);
  g_override = folder;
}

std::string resolveCaseInsensitive(const std::string& base, const std::string& relative) {
  std::string path = base;
  for (const auto& part : splitComponents(relative)) {
    path += "/" + matchEntry(path, part);
  }
  return path;
}

std::string programPath(const std::string& relative) {
  return resolveCaseInsensitive(programFolder(), relative);
}

}  // namespace vindel
