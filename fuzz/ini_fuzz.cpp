// The settings store's INI text: any file reads without harm, a value stored
// under a key reads back exactly, storing one key leaves every other key as
// it was, and the values read convert safely to truth values and numbers.
#include <cmath>

#include "common/core/Settings.h"
#include "common/core/SettingsStore.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace vindel;

// Section and key names as the program writes them: no brackets, no "=",
// no comment marks, no line breaks or zero bytes, no blanks at the ends.
bool isName(const std::string& name) {
  if (name.empty() || name.front() == ' ' || name.front() == '\t' || name.back() == ' ' ||
      name.back() == '\t') {
    return false;
  }
  return name.find_first_of(std::string("[]=;#\r\n\0", 9)) == std::string::npos;
}

bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

void checkValueConversions(const std::string& value) {
  (void)parseTruth(value);
  if (auto number = parseNumber(value)) {
    FUZZ_CHECK(std::isfinite(*number));
    (void)singleText(*number);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::splitParts(fuzz::bytesOf(data, size), 6);
  const std::string& text = parts[0];
  const std::string& section = parts[1];
  const std::string& key = parts[2];
  const std::string& value = parts[3];
  const std::string& otherSection = parts[4];
  const std::string& otherKey = parts[5];

  FUZZ_CHECK(ini::unescapeValue(ini::escapeValue(value)) == value);
  (void)ini::unescapeValue(value);

  const auto before = ini::lookup(text, otherSection, otherKey);
  if (before) checkValueConversions(*before);
  const std::string written = ini::assign(text, section, key, value);
  if (!isName(section) || !isName(key)) return 0;

  FUZZ_CHECK(ini::lookup(written, section, key) == value);
  if (!sameName(section, otherSection) || !sameName(key, otherKey)) {
    FUZZ_CHECK(ini::lookup(written, otherSection, otherKey) == before);
  }
  // Storing the same value again changes nothing.
  FUZZ_CHECK(ini::assign(written, section, key, value) == written);
  return 0;
}
