/*
 * Reads and writes a control's named properties, held in a map of variant values. Each read looks
 * the name up with find and converts between truth values and the number kinds where it can. It
 * falls back to the caller's default when the name is absent or the stored kind does not fit. Each
 * write removes the name when the value equals the default, so the bag keeps only values that
 * differ from their defaults.
 */
#include "controls/core/PropertyBag.h"

#include <cmath>

namespace vindel::skin {

const PropertyValue* PropertyBag::find(const std::string& name) const {
  auto it = values_.find(name);
  // The pointer addresses the map's own entry and stays valid until that name is erased or the bag
  // is destroyed.
  return it == values_.end() ? nullptr : &it->second;
}

bool PropertyBag::readBool(const std::string& name, bool def) const {
  const PropertyValue* v = find(name);
  if (!v) return def;
  if (auto* b = std::get_if<bool>(v)) return *b;
  // Any non-zero number reads as true.
  if (auto* i = std::get_if<long long>(v)) return *i != 0;
  if (auto* d = std::get_if<double>(v)) return *d != 0.0;
  return def;
}

long long PropertyBag::readInt(const std::string& name, long long def) const {
  const PropertyValue* v = find(name);
  if (!v) return def;
  if (auto* i = std::get_if<long long>(v)) return *i;
  // A truth value reads as -1 or 0, as stored booleans do.
  if (auto* b = std::get_if<bool>(v)) return *b ? -1 : 0;
  if (auto* d = std::get_if<double>(v)) {
    // NaN and infinities give the default, since they have no integer value.
    if (!std::isfinite(*d)) return def;
    // Rounds with nearbyint, which ties to even in the default mode: 2.5 reads as 2 and 3.5 as 4.
    return static_cast<long long>(std::nearbyint(*d));
  }
  return def;
}

double PropertyBag::readDouble(const std::string& name, double def) const {
  const PropertyValue* v = find(name);
  if (!v) return def;
  // A stored bool is not read as a number here; it gives the default.
  if (auto* d = std::get_if<double>(v)) return *d;
  if (auto* i = std::get_if<long long>(v)) return static_cast<double>(*i);
  return def;
}

Colour PropertyBag::readColour(const std::string& name, Colour def) const {
  const PropertyValue* v = find(name);
  if (!v || !std::holds_alternative<long long>(*v)) return def;
  // Only integers carry a colour, and only their low 32 bits are kept, so -1 reads as 0xFFFFFFFF.
  return static_cast<Colour>(std::get<long long>(*v) & 0xFFFFFFFFLL);
}

std::string PropertyBag::readString(const std::string& name, const std::string& def) const {
  const PropertyValue* v = find(name);
  if (!v) return def;
  if (auto* s = std::get_if<std::string>(v)) return *s;
  return def;
}

Font PropertyBag::readFont(const std::string& name, const Font& def) const {
  const PropertyValue* v = find(name);
  if (!v) return def;
  if (auto* f = std::get_if<Font>(v)) return *f;
  return def;
}

void PropertyBag::write(const std::string& name, bool value, bool def) {
  if (value == def) {
    erase(name);
  } else {
    set(name, value);
  }
}

void PropertyBag::write(const std::string& name, long long value, long long def) {
  if (value == def) {
    erase(name);
  } else {
    set(name, value);
  }
}

void PropertyBag::write(const std::string& name, double value, double def) {
  // The comparison is exact, so a value that differs from the default only by rounding is still
  // stored.
  if (value == def) {
    erase(name);
  } else {
    set(name, value);
  }
}

void PropertyBag::write(const std::string& name, const std::string& value, const std::string& def) {
  if (value == def) {
    erase(name);
  } else {
    set(name, value);
  }
}

void PropertyBag::write(const std::string& name, const Font& value, const Font& def) {
  if (value == def) {
    erase(name);
  } else {
    set(name, value);
  }
}

}  // namespace vindel::skin
