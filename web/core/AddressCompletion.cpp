#include "web/core/AddressCompletion.h"

#include <glib.h>

#include <cctype>

namespace vindel {
namespace {

std::string trimmed(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::string fileUri(const std::string& path) {
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  if (!uri) return "file://" + path;
  std::string result = uri;
  g_free(uri);
  return result;
}

// "name:8080" or "name:8080/path": digits that can be a port, then the end or a path.
bool looksLikePort(const std::string& text) {
  const auto colon = text.find(':');
  size_t end = colon + 1;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  if (end == colon + 1 || end - colon - 1 > 5) return false;
  if (end < text.size() && std::string("/?#").find(text[end]) == std::string::npos) return false;
  return std::stoi(text.substr(colon + 1, end - colon - 1)) <= 65535;
}

bool numberScheme(const std::string& text) {
  static const char* const kSchemes[] = {"tel", "sms", "fax", "callto", "sip", "sips", "mms"};
  const std::string name = text.substr(0, text.find(':'));
  for (const char* s : kSchemes)
    if (g_ascii_strcasecmp(name.c_str(), s) == 0) return true;
  return false;
}

}  // namespace

bool hasScheme(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (!(std::isalnum(c) || c == '+' || c == '-' || c == '.')) break;
    ++i;
  }
  if (i < 2 || i >= text.size() || text[i] != ':') return false;
  return std::isalpha(static_cast<unsigned char>(text[0])) != 0;
}

std::string completeAddress(const std::string& typed) {
  std::string text = trimmed(typed);
  if (text.empty()) return "";
  if (text[0] == '/') {
    // An absolute path, perhaps with a "#anchor" that belongs to the address.
    auto hash = text.find('#');
    std::string path = text.substr(0, hash);
    std::string uri = fileUri(path);
    if (hash != std::string::npos) uri += text.substr(hash);
    return uri;
  }
  if (text.size() > 1 && text[0] == '~' && text[1] == '/') {
    const char* home = g_get_home_dir();
    return fileUri(std::string(home ? home : "") + text.substr(1));
  }
  // "localhost:8080" has the shape of a scheme; a port number after the colon
  // says host, unless the scheme is one that takes numbers ("tel:112").
  if (hasScheme(text) && !(looksLikePort(text) && !numberScheme(text))) return text;
  return "http://" + text;
}

}  // namespace vindel
