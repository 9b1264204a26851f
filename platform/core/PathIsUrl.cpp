/*
 * Decides whether text starts with a URL scheme by counting leading scheme characters and
 * requiring a colon right after at least two of them.
 */
#include "platform/core/PathIsUrl.h"

namespace vindel {
namespace {

bool isSchemeChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '-' || c == '.';
}

}  // namespace

bool PathIsURL(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && isSchemeChar(text[length])) ++length;
  return length >= 2 && length < text.size() && text[length] == ':';
}

}  // namespace vindel
