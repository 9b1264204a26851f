#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vindel {

// Why a value was not stored (the store's messages; the file's path follows
// on a line of its own).
inline constexpr char kStoreWriteFailed[] =
    "Vindel klarte ikke å lagre innstillingen. Sjekk at innstillingsmappen finnes og kan skrives "
    "til, og at disken ikke er full.";
inline constexpr char kStoreUnreadable[] =
    "Vindel klarte ikke å lagre innstillingen: innstillingsfilen kunne ikke leses, og den er ikke "
    "endret.";
inline constexpr char kStoreNotRegular[] =
    "Vindel klarte ikke å lagre innstillingen: innstillingsfilen er en lenke eller ikke en vanlig "
    "fil, og den er ikke endret.";
inline constexpr char kStoreUnknownText[] =
    "Vindel klarte ikke å lagre innstillingen: innstillingsfilen er skrevet med tegn Vindel ikke "
    "kan lese, og den er ikke endret.";

// What a write did: true when the value was stored, else why not.
struct StoreResult {
  const char* reason = nullptr;  // one of the texts above
  std::string file;              // the file or folder it concerns
  bool ok() const { return reason == nullptr; }
  operator bool() const { return ok(); }
  // The text to show: the reason, then the file.
  std::string message() const;
};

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

  // Stores the text, creating file, section and key as needed. When the
  // value could not be stored the old file is left exactly as it was, and the
  // result says why. A file that is there but cannot be read, and a link, are
  // never replaced (a file read as empty would lose every other key). A file
  // in UTF-16 or with a byte-order mark is written back in the same form.
  StoreResult write(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& value) const;
  // Every key of a section with its value, in the file's order.
  std::vector<std::pair<std::string, std::string>> section(const std::string& app,
                                                           const std::string& section) const;

  std::string fileFor(const std::string& app) const;
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
};

// INI text helpers, exposed for tests and fuzzing.
namespace ini {

// How a settings file's bytes carry its text.
enum class Encoding { Bytes, Utf16Le, Utf16Be };
struct FileText {
  Encoding encoding = Encoding::Bytes;
  bool byteOrderMark = false;
  std::string text;  // UTF-8 for UTF-16 files; the bytes as they are otherwise
};

// The text of a file's bytes: UTF-8 (or single-byte) text as it is, with a
// UTF-8 byte-order mark set aside; UTF-16 in either byte order, with its mark
// or without (then known by a zero byte beside the first character),
// converted to UTF-8. Nothing for UTF-16 that does not convert (a lone half
// of a surrogate pair, an odd number of bytes).
std::optional<FileText> decodeFile(std::string_view bytes);

// The bytes of the text in the form it was read in. Nothing when the text
// cannot be written in that form (text that is not UTF-8 for a UTF-16 file),
// or when the bytes would read back in another form.
std::optional<std::string> encodeFile(const FileText& file);

std::optional<std::string> lookup(const std::string& text, const std::string& section,
                                  const std::string& key);
std::vector<std::pair<std::string, std::string>> entries(const std::string& text,
                                                         const std::string& section);
std::string assign(const std::string& text, const std::string& section, const std::string& key,
                   const std::string& value);
std::string escapeValue(const std::string& value);
std::string unescapeValue(const std::string& stored);
}  // namespace ini

}  // namespace vindel
