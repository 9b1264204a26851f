/*
 * Gives typed, defaulted access to one application's values in a SettingsStore. Each reader
 * fetches the raw text from the store on every call and converts it with parseTruth or
 * parseNumber. The key's default applies when the key is missing or its text does not convert.
 * Writes pass the text through unchanged, and writeTruth first turns a bool into text with
 * truthText.
 */
#include "common/core/Settings.h"

#include <strings.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/ProgramFolder.h"

namespace vindel {
namespace {

// Strips only spaces and tabs from both ends; an all-blank string gives "".
std::string trimBlanks(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

}  // namespace

std::optional<bool> parseTruth(const std::string& text) {
  std::string t = trimBlanks(text);
  if (strcasecmp(t.c_str(), "true") == 0) return true;
  if (strcasecmp(t.c_str(), "false") == 0) return false;
  // Text that is neither word falls back to a number: "1" and "-2" give true, "0" and "0.0" give
  // false.
  if (auto n = parseNumber(t)) return *n != 0.0;
  return std::nullopt;
}

std::string truthText(bool value) { return value ? "True" : "False"; }

std::optional<double> parseNumber(const std::string& text) {
  std::string t = trimBlanks(text);
  if (t.empty()) return std::nullopt;
  // Decimal digits with an optional sign, point and exponent; no hex, inf or nan.
  for (char c : t) {
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' ||
          c == 'e' || c == 'E'))
      return std::nullopt;
  }
  char* end = nullptr;
  double value = std::strtod(t.c_str(), &end);
  // The character filter above only checks which characters appear, so text such as "1-2" or "e5"
  // gets past it; requiring strtod to consume the whole text refuses them.
  if (end != t.c_str() + t.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string singleText(double value) {
  // Rounding to float first makes the text show single precision. When "%.7g" chooses exponent
  // form (1e8 gives "1e+08"), the fixed form "100000000.0" is written instead.
  float single = static_cast<float>(value);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(single));
  std::string text = buffer;
  if (text.find('e') != std::string::npos) {
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(single));
    text = buffer;
  }
  return text;
}

Settings::Settings(SettingsStore store, std::string app)
    : store_(std::move(store)), app_(std::move(app)) {}

std::optional<std::string> Settings::text(SettingKey key) const {
  return store_.read(app_, key.section, key.key);
}

std::string Settings::text(SettingKey key, const std::string& fallback) const {
  return text(key).value_or(fallback);
}

bool Settings::truth(SettingKey key, bool fallback) const {
  auto stored = text(key);
  if (!stored) return fallback;
  return parseTruth(*stored).value_or(fallback);
}

std::optional<double> Settings::number(SettingKey key) const {
  auto stored = text(key);
  if (!stored) return std::nullopt;
  return parseNumber(*stored);
}

StoreResult Settings::write(SettingKey key, const std::string& value) const {
  return store_.write(app_, key.section, key.key, value);
}

std::string Settings::newWindowAddress() const {
  return text(keys::kNyttVinduAdresse, localStartPageLower());
}

std::string Settings::startPage() const { return text(keys::kStartside, localStartPage()); }

std::string Settings::searchPage() const { return text(keys::kSokeside, localStartPage()); }

int Settings::windowState() const {
  auto n = number(keys::kMaximized);
  // A missing value, text that is not a number, or a value outside the 16-bit range all read as 0.
  // A stored 1.5 reaches nearbyint, which under the default rounding mode gives 2.
  if (!n || *n < -32768 || *n > 32767) return 0;
  return static_cast<int>(std::nearbyint(*n));
}

std::string localStartPage() { return programPath("\\HTML\\index.htm"); }
std::string localStartPageLower() { return programPath("\\html\\index.htm"); }

}  // namespace vindel
