#include "common/core/SettingsStore.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/core/AtomicFile.h"

namespace vindel {
namespace {

struct Line {
  Line() = default;
  explicit Line(std::string t) : text(std::move(t)) {}
  std::string text;   // without the line end
  bool crlf = false;  // ended in CR LF; written back the same way
  bool isSection = false;
  std::string name;   // section name, or key name for a key line
  bool isKey = false;
  std::string value;  // raw stored value of a key line
};

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

std::vector<Line> parse(const std::string& text) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    std::string raw = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end == std::string::npos ? text.size() : end + 1;
    Line line;
    // Only the line end goes: a value that itself ends in CR keeps it.
    if (!raw.empty() && raw.back() == '\r') {
      raw.pop_back();
      line.crlf = true;
    }
    line.text = raw;
    std::string t = trim(raw);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      line.isSection = true;
      line.name = trim(t.substr(1, t.size() - 2));
    } else if (!t.empty() && t.front() != ';' && t.front() != '#') {
      auto eq = raw.find('=');
      if (eq != std::string::npos) {
        line.isKey = true;
        line.name = trim(raw.substr(0, eq));
        line.value = raw.substr(eq + 1);
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string configHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return xdg;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/.config";
}

bool makeFolders(const std::string& path) {
  std::string partial;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      if (!partial.empty() && mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    if (i < path.size()) partial += path[i];
  }
  return true;
}

// Holds an exclusive lock on a side file for the duration of a write. The data
// file itself is replaced by rename, so it cannot carry the lock.
class WriteLock {
 public:
  explicit WriteLock(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
      while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~WriteLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace

namespace ini {

std::string escapeValue(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string unescapeValue(const std::string& stored) {
  std::string out;
  out.reserve(stored.size());
  for (size_t i = 0; i < stored.size(); ++i) {
    char c = stored[i];
    if (c == '\\' && i + 1 < stored.size()) {
      char n = stored[i + 1];
      if (n == '\\' || n == 'n' || n == 'r') {
        out += n == '\\' ? '\\' : (n == 'n' ? '\n' : '\r');
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::optional<std::string> lookup(const std::string& text, const std::string& section,
                                  const std::string& key) {
  bool inSection = false;
  for (const auto& line : parse(text)) {
    if (line.isSection) {
      inSection = sameName(line.name, section);
    } else if (inSection && line.isKey && sameName(line.name, key)) {
      return unescapeValue(line.value);
    }
  }
  return std::nullopt;
}

std::string assign(const std::string& text, const std::string& section, const std::string& key,
                   const std::string& value) {
  auto lines = parse(text);
  const std::string newLine = key + "=" + escapeValue(value);
  bool inSection = false;
  long lastOfSection = -1;  // index after which a new key goes
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    if (line.isSection) {
      if (inSection) break;
      inSection = sameName(line.name, section);
      if (inSection) lastOfSection = static_cast<long>(i);
      continue;
    }
    if (!inSection) continue;
    if (line.isKey && sameName(line.name, key)) {
      lines[i].text = newLine;
      lastOfSection = -2;
      break;
    }
    if (!trim(line.text).empty()) lastOfSection = static_cast<long>(i);
  }
  if (lastOfSection == -1) {
    if (!lines.empty() && !trim(lines.back().text).empty()) lines.push_back(Line());
    lines.push_back(Line("[" + section + "]"));
    lines.push_back(Line(newLine));
  } else if (lastOfSection >= 0) {
    lines.insert(lines.begin() + lastOfSection + 1, Line(newLine));
  }
  std::string out;
  for (const auto& line : lines) {
    out += line.text;
    out += line.crlf ? "\r\n" : "\n";
  }
  return out;
}

}  // namespace ini

SettingsStore::SettingsStore(std::string folder) : folder_(std::move(folder)) {}

std::string SettingsStore::userFolder() { return configHome() + "/vindel"; }

SettingsStore SettingsStore::user() { return SettingsStore(userFolder()); }

std::string SettingsStore::fileFor(const std::string& app) const {
  return folder_ + "/" + app + ".ini";
}

std::optional<std::string> SettingsStore::read(const std::string& app, const std::string& section,
                                               const std::string& key) const {
  auto text = readWholeFile(fileFor(app));
  if (!text) return std::nullopt;
  return ini::lookup(*text, section, key);
}

std::string SettingsStore::read(const std::string& app, const std::string& section,
                                const std::string& key, const std::string& fallback) const {
  return read(app, section, key).value_or(fallback);
}

bool SettingsStore::write(const std::string& app, const std::string& section,
                          const std::string& key, const std::string& value) const {
  if (!makeFolders(folder_)) return false;
  const std::string file = fileFor(app);
  WriteLock lock(file + ".lock");
  if (!lock.held()) return false;
  std::string current = readWholeFile(file).value_or("");
  return replaceFileAtomically(file, ini::assign(current, section, key, value));
}

}  // namespace vindel
