/*
 * Keeps per-application INI files and reads or changes single values in them. Reading loads the
 * file with readUserFile and decodes a UTF-16 or UTF-8 form with decodeFile. It then scans the
 * text with parse, through lookup or entries. Writing runs in a fixed order: create the folder,
 * take the file's lock, read and decode the current bytes, and rewrite one line with assign. It
 * then encodes back to the same form with encodeFile and replaces the file atomically. parse keeps
 * every line's original text and line end, so assign changes only the line it touches.
 */
#include "common/core/SettingsStore.h"

#include <strings.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/UserFile.h"

namespace vindel {
namespace {

// One line of the file as parse found it. A line that is neither a section nor a key (a comment, a
// blank, or text without '=') keeps only its text, so it is written back as it was.
struct Line {
  Line() = default;
  explicit Line(std::string t) : text(std::move(t)) {}
  std::string text;   // without the line end
  bool crlf = false;  // ended in CR LF; written back the same way
  bool isSection = false;
  std::string name;  // section name, or key name for a key line
  bool isKey = false;
  std::string value;  // raw stored value of a key line
};

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Case-insensitive name match; the sizes are compared first.
bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Splits on LF only. A last line without a line end is still a line, and a final LF adds no empty
// line after it ("a\n" gives one line). The key name is trimmed but the value is kept raw, so
// blanks after '=' stay part of the value.
std::vector<Line> parse(const std::string& text) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    std::string raw = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end == std::string::npos ? text.size() : end + 1;
    Line line;
    // Only the line end goes: a value that itself ends in CR keeps it.
    if (!raw.empty() && raw.back() == '\r') {
      raw.pop_back();
      line.crlf = true;
    }
    line.text = raw;
    std::string t = trim(raw);
    // Brackets are checked on the trimmed line, so "  [ a ]  " is section "a".
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      line.isSection = true;
      line.name = trim(t.substr(1, t.size() - 2));
    } else if (!t.empty() && t.front() != ';' && t.front() != '#') {
      auto eq = raw.find('=');
      if (eq != std::string::npos) {
        line.isKey = true;
        line.name = trim(raw.substr(0, eq));
        line.value = raw.substr(eq + 1);
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// XDG_CONFIG_HOME is used only when it is an absolute path; otherwise HOME, or "/tmp" when HOME is
// unset or empty, gets "/.config" appended.
std::string configHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return xdg;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/.config";
}

// Every fault other than NotRegular and Unreadable reports as a failed write.
const char* reasonFor(FileFault fault) {
  switch (fault) {
    case FileFault::NotRegular:
      return kStoreNotRegular;
    case FileFault::Unreadable:
      return kStoreUnreadable;
    default:
      return kStoreWriteFailed;
  }
}

StoreResult failed(const char* reason, const std::string& file) { return {reason, file}; }

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Reads bytes i and i+1, so callers must keep i+1 inside the view.
std::uint16_t unitAt(std::string_view bytes, std::size_t i, ini::Encoding encoding) {
  const auto lo = static_cast<unsigned char>(bytes[i]);
  const auto hi = static_cast<unsigned char>(bytes[i + 1]);
  return encoding == ini::Encoding::Utf16Le ? static_cast<std::uint16_t>(lo | hi << 8)
                                            : static_cast<std::uint16_t>(hi | lo << 8);
}

// An odd byte count is refused. A low surrogate on its own is refused, and a high one needs a low
// one right after it.
std::optional<std::string> utf16ToUtf8(std::string_view bytes, ini::Encoding encoding) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    std::uint32_t c = unitAt(bytes, i, encoding);
    if (c >= 0xDC00 && c <= 0xDFFF) return std::nullopt;
    if (c >= 0xD800 && c <= 0xDBFF) {
      // The low half needs bytes i+2 and i+3, so i+3 must be below the size.
      if (i + 3 >= bytes.size()) return std::nullopt;
      const std::uint32_t low = unitAt(bytes, i + 2, encoding);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      // Example: D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    cp1252::appendUtf8(out, c);
  }
  return out;
}

void appendUnit(std::string& out, std::uint32_t unit, ini::Encoding encoding) {
  // Emits one 16-bit unit in the file's byte order, low byte first for little-endian.
  const char lo = static_cast<char>(unit & 0xFF), hi = static_cast<char>(unit >> 8);
  out += encoding == ini::Encoding::Utf16Le ? lo : hi;
  out += encoding == ini::Encoding::Utf16Le ? hi : lo;
}

std::optional<std::string> utf8ToUtf16(std::string_view text, ini::Encoding encoding) {
  // Validating first lets the loop trust each lead byte's length and its continuation bytes.
  if (!cp1252::isValidUtf8(text)) return std::nullopt;
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    std::uint32_t c = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
    for (int k = 1; k < length; ++k) c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += static_cast<std::size_t>(length);
    // Code points above the 16-bit range become a surrogate pair: 0x1F600 minus 0x10000 is 0xF600,
    // which gives D800+0x3D = D83D and DC00+0x200 = DE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      appendUnit(out, 0xD800 + (c >> 10), encoding);
      appendUnit(out, 0xDC00 + (c & 0x3FF), encoding);
    } else {
      appendUnit(out, c, encoding);
    }
  }
  return out;
}

}  // namespace

namespace ini {

namespace {

// The form a file's bytes are in, by their first bytes.
FileText formOf(std::string_view bytes) {
  const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // The three-byte UTF-8 mark is checked before the size test, so a file holding only the mark
  // still counts as marked. Files shorter than two bytes read as plain bytes.
  if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) return {Encoding::Bytes, true, {}};
  if (bytes.size() < 2) return {};
  if (at(0) == 0xFF && at(1) == 0xFE) return {Encoding::Utf16Le, true, {}};
  if (at(0) == 0xFE && at(1) == 0xFF) return {Encoding::Utf16Be, true, {}};
  // Without a mark, a zero byte beside a nonzero first byte decides the order: "[\0" reads as
  // little-endian and "\0[" as big-endian.
  if (at(0) != 0 && at(1) == 0) return {Encoding::Utf16Le, false, {}};
  if (at(0) == 0 && at(1) != 0) return {Encoding::Utf16Be, false, {}};
  return {};
}

}  // namespace

// Plain bytes are kept unconverted, minus any UTF-8 mark; UTF-16 drops its two-byte mark and must
// convert completely or nothing is returned.
std::optional<FileText> decodeFile(std::string_view bytes) {
  FileText file = formOf(bytes);
  if (file.encoding == Encoding::Bytes) {
    file.text = bytes.substr(file.byteOrderMark ? kUtf8Mark.size() : 0);
    return file;
  }
  auto text = utf16ToUtf8(bytes.substr(file.byteOrderMark ? 2 : 0), file.encoding);
  if (!text) return std::nullopt;
  file.text = std::move(*text);
  return file;
}

std::optional<std::string> encodeFile(const FileText& file) {
  std::string bytes;
  if (file.encoding == Encoding::Bytes) {
    bytes = (file.byteOrderMark ? std::string(kUtf8Mark) : std::string()) + file.text;
  } else {
    auto units = utf8ToUtf16(file.text, file.encoding);
    if (!units) return std::nullopt;
    // The mark goes through appendUnit, so it comes out as FF FE for little-endian and FE FF for
    // big-endian, matching what formOf looks for.
    if (file.byteOrderMark) appendUnit(bytes, 0xFEFF, file.encoding);
    bytes += *units;
  }
  // Bytes that would read back in another form (a damaged file that starts
  // with a zero byte) are not written.
  const FileText form = formOf(bytes);
  if (form.encoding != file.encoding || form.byteOrderMark != file.byteOrderMark)
    return std::nullopt;
  return bytes;
}

// Backslash, LF and CR are escaped so a value always stays on one line of the file: "a" LF "b" is
// stored as a\nb.
std::string escapeValue(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Only the three escapes escapeValue writes are undone. Any other backslash, and a backslash at
// the very end, is kept, so a stored C:\temp reads back unchanged.
std::string unescapeValue(const std::string& stored) {
  std::string out;
  out.reserve(stored.size());
  for (size_t i = 0; i < stored.size(); ++i) {
    char c = stored[i];
    if (c == '\\' && i + 1 < stored.size()) {
      char n = stored[i + 1];
      if (n == '\\' || n == 'n' || n == 'r') {
        out += n == '\\' ? '\\' : (n == 'n' ? '\n' : '\r');
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

// Each section header resets the match, so a repeated section of the same name is searched too.
// The first matching key in file order wins.
std::optional<std::string> lookup(const std::string& text, const std::string& section,
                                  const std::string& key) {
  bool inSection = false;
  for (const auto& line : parse(text)) {
    if (line.isSection) {
      inSection = sameName(line.name, section);
    } else if (inSection && line.isKey && sameName(line.name, key)) {
      return unescapeValue(line.value);
    }
  }
  return std::nullopt;
}

// Gathers the keys of every section with that name, duplicates included, with values unescaped.
std::vector<std::pair<std::string, std::string>> entries(const std::string& text,
                                                         const std::string& section) {
  std::vector<std::pair<std::string, std::string>> found;
  bool inSection = false;
  for (const auto& line : parse(text)) {
    if (line.isSection)
      inSection = sameName(line.name, section);
    else if (inSection && line.isKey)
      found.emplace_back(line.name, unescapeValue(line.value));
  }
  return found;
}

// Only the first section with the name is considered: the loop stops at the next header after it.
std::string assign(const std::string& text, const std::string& section, const std::string& key,
                   const std::string& value) {
  auto lines = parse(text);
  const std::string newLine = key + "=" + escapeValue(value);
  bool inSection = false;
  // -1 means the section was not found, and -2 means an existing key was replaced. A value of 0 or
  // more is the last nonblank line of the section, so a new key goes before the blank lines that
  // separate sections.
  long lastOfSection = -1;  // index after which a new key goes
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    if (line.isSection) {
      if (inSection) break;
      inSection = sameName(line.name, section);
      if (inSection) lastOfSection = static_cast<long>(i);
      continue;
    }
    if (!inSection) continue;
    if (line.isKey && sameName(line.name, key)) {
      // The replaced line keeps its crlf flag, so its line end stays as it was.
      lines[i].text = newLine;
      lastOfSection = -2;
      break;
    }
    if (!trim(line.text).empty()) lastOfSection = static_cast<long>(i);
  }
  if (lastOfSection == -1) {
    // A missing section is appended at the end, after one blank separator line unless the file
    // already ends in a blank line.
    if (!lines.empty() && !trim(lines.back().text).empty()) lines.push_back(Line());
    lines.push_back(Line("[" + section + "]"));
    lines.push_back(Line(newLine));
  } else if (lastOfSection >= 0) {
    // Example: "[a]\nx=1\n\n[b]\n" with key y gives lastOfSection 1, so "y=2" goes in at index 2,
    // before the blank line.
    lines.insert(lines.begin() + lastOfSection + 1, Line(newLine));
  }
  std::string out;
  for (const auto& line : lines) {
    out += line.text;
    // Added lines have crlf false and get LF. The output always ends with a line end, even when
    // the input did not.
    out += line.crlf ? "\r\n" : "\n";
  }
  return out;
}

}  // namespace ini

SettingsStore::SettingsStore(std::string folder) : folder_(std::move(folder)) {}

std::string SettingsStore::userFolder() { return configHome() + "/vindel"; }

SettingsStore SettingsStore::user() { return SettingsStore(userFolder()); }

std::string SettingsStore::fileFor(const std::string& app) const {
  return folder_ + "/" + app + ".ini";
}

// Empty when the write succeeded; otherwise the reason, plus the path on its own line when there
// is one.
std::string StoreResult::message() const {
  if (!reason) return {};
  return file.empty() ? std::string(reason) : std::string(reason) + "\n" + file;
}

std::optional<std::string> SettingsStore::read(const std::string& app, const std::string& section,
                                               const std::string& key) const {
  // A file that could not be read, or whose text does not decode, reads the same as a missing key.
  const FileRead file = readUserFile(fileFor(app), Links::Follow);
  if (file.status != FileRead::Read) return std::nullopt;
  const auto text = ini::decodeFile(file.bytes);
  if (!text) return std::nullopt;
  return ini::lookup(text->text, section, key);
}

std::vector<std::pair<std::string, std::string>> SettingsStore::section(
    const std::string& app, const std::string& section) const {
  const FileRead file = readUserFile(fileFor(app), Links::Follow);
  if (file.status != FileRead::Read) return {};
  const auto text = ini::decodeFile(file.bytes);
  if (!text) return {};
  return ini::entries(text->text, section);
}

std::string SettingsStore::read(const std::string& app, const std::string& section,
                                const std::string& key, const std::string& fallback) const {
  return read(app, section, key).value_or(fallback);
}

StoreResult SettingsStore::write(const std::string& app, const std::string& section,
                                 const std::string& key, const std::string& value) const {
  if (!makeFolders(folder_)) return failed(kStoreWriteFailed, folder_);
  const std::string file = fileFor(app);
  FileLock lock(lockFileFor(file));
  // The lock is taken before reading, so two writers run the read-modify-write in turn and neither
  // loses the other's key.
  if (!lock.held()) return failed(reasonFor(lock.status().fault), lock.status().file);
  // Any status other than these two refusals goes on with whatever bytes were read.
  const FileRead current = readUserFile(file);
  if (current.status == FileRead::NotRegular) return failed(kStoreNotRegular, file);
  if (current.status == FileRead::Unreadable) return failed(kStoreUnreadable, file);
  auto text = ini::decodeFile(current.bytes);
  if (!text) return failed(kStoreUnknownText, file);
  text->text = ini::assign(text->text, section, key, value);
  const auto bytes = ini::encodeFile(*text);
  if (!bytes) return failed(kStoreUnknownText, file);
  // The new bytes replace the file in one step, so a failure at this point leaves the old file
  // whole.
  const FileStatus replaced = replaceFileAtomically(file, *bytes);
  if (!replaced.ok()) return failed(reasonFor(replaced.fault), file);
  return {};
}

}  // namespace vindel
