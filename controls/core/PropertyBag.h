#pragma once

// The persisted properties of a control: values by name, read with a
// default and written only when they differ from it. A window describes
// the values of its controls as a PropertyBag table, and each control reads
// its properties from it.

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "controls/core/Colour.h"
#include "controls/core/Text.h"

namespace vindel::skin {

using PropertyValue = std::variant<bool, long long, double, std::string, Font>;

class PropertyBag {
 public:
  PropertyBag() = default;
  PropertyBag(std::initializer_list<std::pair<const std::string, PropertyValue>> values)
      : values_(values) {}

  bool has(const std::string& name) const { return values_.count(name) > 0; }
  const PropertyValue* find(const std::string& name) const;

  // Reads convert between the number kinds and truth values; a value of
  // another kind gives the default.
  bool readBool(const std::string& name, bool def) const;
  long long readInt(const std::string& name, long long def) const;
  double readDouble(const std::string& name, double def) const;
  Colour readColour(const std::string& name, Colour def) const;
  std::string readString(const std::string& name, const std::string& def) const;
  Font readFont(const std::string& name, const Font& def) const;

  // Stores the value, or removes the name when the value is the default.
  void write(const std::string& name, bool value, bool def);
  void write(const std::string& name, long long value, long long def);
  void write(const std::string& name, int value, int def) {
    write(name, static_cast<long long>(value), static_cast<long long>(def));
  }
  void writeColour(const std::string& name, Colour value, Colour def) {
    write(name, static_cast<long long>(value), static_cast<long long>(def));
  }
  void write(const std::string& name, double value, double def);
  void write(const std::string& name, const std::string& value, const std::string& def);
  void write(const std::string& name, const char* value, const char* def) {
    write(name, std::string(value), std::string(def));
  }
  void write(const std::string& name, const Font& value, const Font& def);

  void set(const std::string& name, PropertyValue value) { values_[name] = std::move(value); }
  void erase(const std::string& name) { values_.erase(name); }
  const std::map<std::string, PropertyValue>& values() const { return values_; }
  bool operator==(const PropertyBag&) const = default;

 private:
  std::map<std::string, PropertyValue> values_;
};

}  // namespace vindel::skin
