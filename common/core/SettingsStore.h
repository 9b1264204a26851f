#pragma once

#include <optional>
#include <string>

namespace vindel {

// The per-user settings store: text values addressed by application name,
// section and key. Each application name is one INI file in the store's folder.
// Every read goes to the file, because another process may have written it;
// every write is a locked read-modify-write that replaces the file atomically.
class SettingsStore {
 public:
  explicit SettingsStore(std::string folder);

  // The user's store: $XDG_CONFIG_HOME/vindel (default ~/.config/vindel).
  static SettingsStore user();
  static std::string userFolder();

  // The stored text, or nothing when the file, the section or the key is missing.
  std::optional<std::string> read(const std::string& app, const std::string& section,
                                  const std::string& key) const;
  std::string read(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& fallback) const;

  // Stores the text, creating file, section and key as needed. False when the
  // value could not be stored; the old file is then left as it was.
  bool write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) const;

  std::string fileFor(const std::string& app) const;
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
};

// INI text helpers, exposed for tests and fuzzing.
namespace ini {
std::optional<std::string> lookup(const std::string& text, const std::string& section,
                                  const std::string& key);
std::string assign(const std::string& text, const std::string& section, const std::string& key,
                   const std::string& value);
std::string escapeValue(const std::string& value);
std::string unescapeValue(const std::string& stored);
}  // namespace ini

}  // namespace vindel
