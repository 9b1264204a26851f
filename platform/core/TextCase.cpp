/*
 * Lowers ASCII letters in a copy and returns that copy when no byte is 0x80 or above, or when the
 * text is not valid UTF-8. Only otherwise does GLib lower the whole text.
 */
#include "platform/core/TextCase.h"

#include <glib.h>

#include "platform/core/Cp1252.h"

namespace vindel {

std::string lowerCaseText(std::string_view text) {
  bool ascii = true;
  std::string out(text);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  if (ascii || !cp1252::isValidUtf8(text)) return out;
  gchar* lowered = g_utf8_strdown(text.data(), static_cast<gssize>(text.size()));
  std::string result(lowered);
  g_free(lowered);
  return result;
}

}  // namespace vindel
