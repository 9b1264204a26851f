#pragma once

// What the fuzz targets share: a check that stops the run with the input
// saved when a property fails, and a splitter for inputs that carry several
// texts separated by zero bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)

namespace vindel::fuzz {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input split at zero bytes into at most `count` parts; the last part
// keeps any further zero bytes. Missing parts are empty.
inline std::vector<std::string> splitParts(std::string_view input, std::size_t count) {
  std::vector<std::string> parts;
  while (parts.size() + 1 < count) {
    const std::size_t zero = input.find('\0');
    if (zero == std::string_view::npos) break;
    parts.emplace_back(input.substr(0, zero));
    input.remove_prefix(zero + 1);
  }
  parts.emplace_back(input);
  parts.resize(count);
  return parts;
}

}  // namespace vindel::fuzz
