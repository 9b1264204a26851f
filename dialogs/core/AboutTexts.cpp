/*
 * Builds the About window's version line and a mailto URI. Each part of the URI goes through
 * escaped, which percent-encodes it with GLib.
 */
#include "dialogs/core/AboutTexts.h"

#include <glib.h>

#include <memory>

namespace vindel {
namespace {

std::string escaped(const std::string& text, const char* allowed) {
  // With allow_utf8 set to FALSE, non-ASCII bytes are percent-encoded as well. The unique_ptr
  // frees GLib's string with g_free on every path.
  std::unique_ptr<char, decltype(&g_free)> out(g_uri_escape_string(text.c_str(), allowed, FALSE),
                                               &g_free);
  // If GLib returns null, the part becomes empty instead of a null pointer being passed to
  // std::string.
  return out ? out.get() : "";
}

}  // namespace

std::string versionLine(int major, int minor, int revision) {
  return "Version " + std::to_string(major) + "." + std::to_string(minor) + "." +
         std::to_string(revision);
}

std::string programVersionLine() {
  return versionLine(VINDEL_VERSION_MAJOR, VINDEL_VERSION_MINOR, VINDEL_VERSION_PATCH);
}

std::string mailtoUri(const std::string& address, const std::string& subject,
                      const std::string& body) {
  // Only the "@" between local part and domain stays as it is in the address.
  return "mailto:" + escaped(address, "@") + "?subject=" + escaped(subject, nullptr) +
         "&body=" + escaped(body, nullptr);
}

}  // namespace vindel
