/*
 * Searches the folders of a PATH value for the first of a fixed list of system-information
 * programs that is an executable regular file. For each candidate in order, every folder is tried
 * in PATH order, so the list order outranks the PATH order.
 */
#include "platform/core/SystemInfo.h"

#include <sys/stat.h>
#include <unistd.h>

namespace vindel {
namespace {

std::vector<std::string> absoluteFolders(const std::string& pathValue) {
  std::vector<std::string> folders;
  std::string::size_type start = 0;
  // Using "<=" lets the empty entry after a trailing colon be visited too. Empty and relative
  // entries are then dropped: "/usr/bin::bin:" keeps only "/usr/bin".
  while (start <= pathValue.size()) {
    auto end = pathValue.find(':', start);
    if (end == std::string::npos) end = pathValue.size();
    std::string folder = pathValue.substr(start, end - start);
    if (!folder.empty() && folder.front() == '/') folders.push_back(folder);
    start = end + 1;
  }
  return folders;
}

bool isExecutableFile(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link to an executable regular file counts as found.
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

const std::vector<std::string>& systemInfoCandidates() {
  static const std::vector<std::string> programs{
      "hardinfo2",         "hardinfo", "gnome-system-monitor", "mate-system-monitor",
      "xfce4-taskmanager", "lxtask",   "plasma-systemmonitor",
  };
  return programs;
}

std::optional<std::string> findSystemInfoProgram(const std::string& pathValue,
                                                 const std::vector<std::string>& candidates) {
  const auto folders = absoluteFolders(pathValue);
  for (const auto& name : candidates) {
    // A name with a slash would reach outside the folders searched.
    if (name.empty() || name.find('/') != std::string::npos) continue;
    for (const auto& folder : folders) {
      // Avoids a doubled slash for entries written as "/usr/bin/".
      std::string path = folder + (folder.back() == '/' ? "" : "/") + name;
      if (isExecutableFile(path)) return path;
    }
  }
  return std::nullopt;
}

}  // namespace vindel
