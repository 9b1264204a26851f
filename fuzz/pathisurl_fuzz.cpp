// PathIsURL: any text is judged without reading past its end, and the answer
// follows the rule it states: a scheme of two or more characters, then ":".
#include "fuzz/FuzzCheck.h"
#include "platform/core/PathIsUrl.h"

namespace {

bool isSchemeChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '-' || c == '.';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vindel::fuzz::bytesOf(data, size);
  const bool url = vindel::PathIsURL(text);
  const std::size_t colon = text.find(':');
  bool expected = colon != std::string_view::npos && colon >= 2;
  for (std::size_t i = 0; expected && i < colon; ++i) expected = isSchemeChar(text[i]);
  FUZZ_CHECK(url == expected);
  // Whatever follows the colon does not matter.
  if (url) FUZZ_CHECK(vindel::PathIsURL(text.substr(0, colon + 1)));
  return 0;
}
