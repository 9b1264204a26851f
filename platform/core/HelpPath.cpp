#include "platform/core/HelpPath.h"

#include <glib.h>
#include <strings.h>

#include "platform/core/ProgramFolder.h"

namespace vindel {
namespace {

constexpr std::string_view kChm = ".chm";

// A file name ending in ".chm" with something before it.
bool namesChmFile(std::string_view file) {
  if (file.size() <= kChm.size()) return false;
  const std::size_t stem = file.size() - kChm.size();
  // The character before ".chm" must not be a separator, so "\help\.chm", whose folder name would
  // be empty, is refused.
  return strncasecmp(file.data() + stem, kChm.data(), kChm.size()) == 0 && file[stem - 1] != '\\' &&
         file[stem - 1] != '/';
}

// Whether any part between slashes or backslashes is "..".
bool climbsOut(std::string_view path) {
  std::size_t start = 0;
  // Using "<=" visits the empty part after a trailing separator, and each part is compared whole.
  // For example, "a\..\b" yields "a", "..", "b" and returns true, while "a..b" is one part and
  // passes.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

std::string escapeAnchor(const std::string& anchor) {
  // The listed reserved characters stay as they are, so the anchor keeps its separators, while
  // blanks and other bytes become %XX escapes.
  gchar* escaped = g_uri_escape_string(anchor.c_str(), "!$&'()*+,;=:@/?", FALSE);
  std::string result(escaped);
  g_free(escaped);
  return result;
}

}  // namespace

std::optional<HelpPath> parseHelpPath(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  HelpPath result;
  std::string_view topic;
  const std::size_t separator = path.find("::");
  if (separator == std::string_view::npos) {
    result.file = std::string(path);
  } else {
    result.file = std::string(path.substr(0, separator));
    topic = path.substr(separator + 2);
  }
  // The file's folder is its name less ".chm": "\...chm" would be "\..".
  if (!namesChmFile(result.file) || climbsOut(result.file) ||
      climbsOut(std::string_view(result.file).substr(0, result.file.size() - kChm.size()))) {
    return std::nullopt;
  }
  while (!topic.empty() && (topic.front() == '/' || topic.front() == '\\')) topic.remove_prefix(1);
  const std::size_t hash = topic.find('#');
  if (hash != std::string_view::npos) {
    result.anchor = std::string(topic.substr(hash + 1));
    topic = topic.substr(0, hash);
  }
  if (climbsOut(topic)) return std::nullopt;
  result.topic = std::string(topic);
  return result;
}

std::optional<std::string> helpTopicFile(std::string_view path) {
  auto parsed = parseHelpPath(path);
  if (!parsed) return std::nullopt;
  // For example, "\help\fasthelp.chm" minus ".chm" is "\help\fasthelp", which is joined with
  // "\favoritter.htm" and resolved case-insensitively under the program folder.
  std::string folder = parsed->file.substr(0, parsed->file.size() - kChm.size());
  const std::string& topic = parsed->topic.empty() ? std::string(kHelpStartPage) : parsed->topic;
  return programPath(folder + "\\" + topic);
}

std::optional<std::string> helpTopicUri(std::string_view path) {
  auto parsed = parseHelpPath(path);
  auto file = helpTopicFile(path);
  if (!parsed || !file) return std::nullopt;
  gchar* uri = g_filename_to_uri(file->c_str(), nullptr, nullptr);
  // GLib gives null when it cannot form a URI, for instance from a path that is not absolute.
  if (!uri) return std::nullopt;
  std::string result(uri);
  g_free(uri);
  if (!parsed->anchor.empty()) result += "#" + escapeAnchor(parsed->anchor);
  return result;
}

}  // namespace vindel
