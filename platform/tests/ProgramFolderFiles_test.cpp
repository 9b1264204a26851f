// The built program folder holds every file the programs open by name, in the
// form their users expect: pictures of the sizes they are shown at, a sound
// the platform can play, pages whose links lead somewhere, and desktop
// entries that point at this folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/ProgramFolder.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

namespace fs = std::filesystem;
using testing::readFile;

const std::string kFolder = VINDEL_PROGRAM_DIR;

// A build configured to skip the program folder's files has no resources
// build folder; there is nothing to check then.
bool laidOut() { return fs::is_directory(std::string(VINDEL_BINARY_DIR) + "/resources"); }

#define REQUIRE_LAID_OUT()                                            \
  if (!laidOut()) {                                                   \
    GTEST_SKIP() << "this build does not lay out the program folder"; \
  }

// A path as the programs write it ("\Res\Back.png"), found the way they find
// it: each part matched without regard to letter case.
std::string inFolder(const std::string& path) { return resolveCaseInsensitive(kFolder, path); }

uint32_t bigEndian(const std::string& b, size_t at) {
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
         (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

uint32_t littleEndian(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uint8_t(b[at + i]);
  return v;
}

struct PngHeader {
  bool valid = false;
  uint32_t width = 0, height = 0;
  int colourType = -1;  // 6 = RGBA
};

// Reads the signature and the IHDR chunk, which a PNG must start with.
PngHeader pngHeader(const std::string& bytes) {
  PngHeader h;
  if (bytes.size() < 33 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return h;
  if (bytes.compare(12, 4, "IHDR") != 0) return h;
  h.valid = true;
  h.width = bigEndian(bytes, 16);
  h.height = bigEndian(bytes, 20);
  h.colourType = uint8_t(bytes[25]);
  return h;
}

TEST(ProgramFolderFiles, EveryFileOpenedByNameIsThere) {
  REQUIRE_LAID_OUT();
  const char* paths[] = {
      "\\html\\index.htm",
      "\\HTML\\index.htm",
      "\\HTML\\tip.htm",
      "\\HTML\\ekvilo.htm",
      "\\help\\help\\index.htm",
      "\\help\\hjelp.css",
      "\\help\\fasthelp\\Verktøylinjen.htm",
      "\\help\\fasthelp\\kalenderen.htm",
      "\\help\\fasthelp\\hva_er_nytt.htm",
      "\\help\\fasthelp\\endre søkeside.htm",
      "\\help\\fasthelp\\endre startside.htm",
      "\\help\\fasthelp\\favoritter.htm",
      "\\help\\fasthelp\\instillinger.htm",
      "\\Res\\popup.WAV",
      "\\ekvilo.lgf",
      "\\vindel.desktop",
      "\\lynkar.desktop",
      "\\icons\\hicolor\\scalable\\apps\\vindel.svg",
      "\\icons\\hicolor\\scalable\\apps\\lynkar.svg",
  };
  for (size_t i = 0; i < std::size(paths); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << paths[i]);
    std::string path = inFolder(paths[i]);
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
    EXPECT_GT(fs::exists(path) ? fs::file_size(path) : 0, 100u);
  }
}

struct Picture {
  std::string path;
  uint32_t width, height;
  int shownAt;  // the largest size a user asks for; 0 when shown as it is
};

TEST(ProgramFolderFiles, PicturesHaveTheSizesTheirUsersAskFor) {
  REQUIRE_LAID_OUT();
  std::vector<Picture> pictures = {
      // Toolbar at 24; Home and Search also at 32 in the start and search page dialogs.
      {"\\Res\\Back.png", 48, 48, 24},
      {"\\Res\\Forward.png", 48, 48, 24},
      {"\\Res\\Stop.png", 48, 48, 24},
      {"\\Res\\Reload.png", 48, 48, 24},
      {"\\Res\\Home.png", 48, 48, 32},
      {"\\Res\\Search.png", 48, 48, 32},
      {"\\Res\\Bookmarks.png", 48, 48, 24},
      {"\\Res\\Go.png", 16, 16, 16},
      // Message dialog at 32; the warning also at 27 in the pop-up bar.
      {"\\Res\\Warning.png", 32, 32, 32},
      {"\\Res\\Question.png", 32, 32, 32},
      {"\\Res\\Info.png", 32, 32, 32},
      {"\\Res\\Error.png", 32, 32, 32},
      {"\\Res\\date.png", 48, 48, 48},
      {"\\Res\\Bookmarklarge.png", 48, 48, 48},
      {"\\Res\\logo.png", 48, 48, 48},
      // Shown as they are: About box picture, tray icon, splash and its picture.
      {"\\Res\\program.png", 75, 62, 0},
      {"\\Res\\lynkar.png", 24, 24, 24},
      {"\\Res\\splash.png", 423, 226, 0},
      {"\\Res\\splash-bilde.png", 130, 132, 0},
      {"\\Res\\menu\\bakgrunn.png", 69, 44, 0},
  };
  for (const char* key :
       {"Favorittmappe", "Forhand",  "SkrivUt", "Lagre",    "sidesøk",  "LimInn", "Kopi",
        "Hjelp",         "Tips",     "opne",    "Kalender", "New",      "Hjem",   "Sook",
        "Tilbake",       "Oppdater", "Frem",    "Stop",     "Favoritt", "lt"}) {
    pictures.push_back({std::string("\\Res\\menu\\") + key + ".png", 13, 13, 13});
  }
  for (const char* app : {"vindel", "lynkar"}) {
    for (uint32_t size : {16u, 22u, 24u, 32u, 48u, 64u, 128u, 256u}) {
      pictures.push_back({"\\icons\\hicolor\\" + std::to_string(size) + "x" + std::to_string(size) +
                              "\\apps\\" + app + ".png",
                          size, size, int(size)});
    }
  }

  for (size_t i = 0; i < pictures.size(); ++i) {
    const auto& p = pictures[i];
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << p.path);
    PngHeader h = pngHeader(readFile(inFolder(p.path)));
    ASSERT_TRUE(h.valid);
    EXPECT_EQ(h.width, p.width);
    EXPECT_EQ(h.height, p.height);
    EXPECT_GE(int(std::min(h.width, h.height)), p.shownAt) << "drawn smaller than shown";
    // Icons lie on gradients and coloured panels: they need transparency.
    bool opaqueBackground = p.shownAt == 0 && p.path != "\\Res\\program.png";
    if (!opaqueBackground) {
      EXPECT_EQ(h.colourType, 6) << "not RGBA";
    }
  }
}

TEST(ProgramFolderFiles, MakersLogoIsAPictureThatFitsTheAboutPanel) {
  REQUIRE_LAID_OUT();
  // The name says nothing; the loader goes by content, so it must be PNG bytes.
  PngHeader h = pngHeader(readFile(inFolder("\\ekvilo.lgf")));
  ASSERT_TRUE(h.valid);
  EXPECT_LE(h.width, 319u);   // the panel's width
  EXPECT_LE(h.height, 182u);  // the panel's first label starts at y 182
  EXPECT_GE(h.width, 250u);
}

TEST(ProgramFolderFiles, PopupSoundIsShortMonoPcm) {
  REQUIRE_LAID_OUT();
  std::string wav = readFile(inFolder("\\Res\\popup.WAV"));
  ASSERT_GE(wav.size(), 44u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(littleEndian(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(8, 4), "WAVE");
  EXPECT_EQ(wav.substr(12, 4), "fmt ");
  EXPECT_EQ(littleEndian(wav, 16, 4), 16u);     // plain PCM format block
  EXPECT_EQ(littleEndian(wav, 20, 2), 1u);      // PCM
  EXPECT_EQ(littleEndian(wav, 22, 2), 1u);      // mono
  EXPECT_EQ(littleEndian(wav, 24, 4), 22050u);  // samples per second
  EXPECT_EQ(littleEndian(wav, 28, 4), 44100u);  // bytes per second
  EXPECT_EQ(littleEndian(wav, 32, 2), 2u);      // block align
  EXPECT_EQ(littleEndian(wav, 34, 2), 16u);     // bits per sample
  EXPECT_EQ(wav.substr(36, 4), "data");
  uint32_t data = littleEndian(wav, 40, 4);
  ASSERT_EQ(data, wav.size() - 44);

  size_t samples = data / 2;
  double seconds = double(samples) / 22050;
  EXPECT_GT(seconds, 0.15);
  EXPECT_LT(seconds, 0.6);
  auto sample = [&](size_t i) { return int16_t(littleEndian(wav, 44 + 2 * i, 2)); };
  int peak = 0;
  for (size_t i = 0; i < samples; ++i) peak = std::max(peak, std::abs(int(sample(i))));
  EXPECT_GT(peak, 3000) << "too quiet to hear";
  EXPECT_LT(peak, 32767) << "clipped";
  // Starts and ends at silence, so it does not click.
  EXPECT_LT(std::abs(int(sample(0))), 500);
  EXPECT_LT(std::abs(int(sample(samples - 1))), 500);
}

TEST(ProgramFolderFiles, TipPageDefinesGoNextAndHasTips) {
  REQUIRE_LAID_OUT();
  std::string page = readFile(inFolder("\\HTML\\tip.htm"));
  // The tip window runs "goNext()": a function without arguments, declared at
  // the top level of the page's script so that it is global.
  size_t script = page.find("<script>");
  size_t function = page.find("\n  function goNext() {");
  ASSERT_NE(script, std::string::npos);
  ASSERT_NE(function, std::string::npos);
  EXPECT_LT(script, function);
  EXPECT_LT(function, page.find("</script>", script));
  // At least ten tips, one quoted text per line of the list.
  std::smatch list;
  ASSERT_TRUE(std::regex_search(page, list, std::regex(R"(var tips = \[([\s\S]*?)\];)")));
  std::string items = list[1];
  std::regex item(R"(\n\s*")");
  auto count =
      std::distance(std::sregex_iterator(items.begin(), items.end(), item), std::sregex_iterator());
  EXPECT_GE(count, 10);
}

// Every page of the folder, named relative to it.
std::vector<std::string> pages() {
  std::vector<std::string> found;
  for (const char* dir : {"HTML", "help"}) {
    for (const auto& e : fs::recursive_directory_iterator(kFolder + "/" + dir)) {
      if (e.is_regular_file() && e.path().extension() == ".htm")
        found.push_back(fs::relative(e.path(), kFolder).string());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string percentDecoded(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && isxdigit(uint8_t(s[i + 1])) &&
        isxdigit(uint8_t(s[i + 2]))) {
      out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::set<std::string> idsIn(const std::string& page) {
  std::set<std::string> ids;
  std::regex id(R"re(\sid="([^"]+)")re");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), id); it != std::sregex_iterator();
       ++it)
    ids.insert((*it)[1]);
  return ids;
}

TEST(ProgramFolderFiles, PagesWorkOfflineAndTheirLinksLeadSomewhere) {
  REQUIRE_LAID_OUT();
  auto all = pages();
  ASSERT_GE(all.size(), 11u);
  std::regex reference(R"re(\s(href|src)="([^"]*)")re");
  size_t row = 0;
  for (const auto& name : all) {
    std::string page = readFile(kFolder + "/" + name);
    fs::path here = fs::path(kFolder) / fs::path(name).parent_path();
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos) << name;
    EXPECT_TRUE(std::regex_search(page, std::regex("<title>[^<]+</title>"))) << name;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), reference);
         it != std::sregex_iterator(); ++it, ++row) {
      std::string kind = (*it)[1], target = (*it)[2];
      SCOPED_TRACE(::testing::Message()
                   << "row " << row << ": " << name << " " << kind << "=" << target);
      bool outside = target.find("://") != std::string::npos || target.starts_with("mailto:");
      if (kind == "src" || target.ends_with(".css")) {
        EXPECT_FALSE(outside) << "a page loads something from outside the folder";
      }
      if (outside) continue;
      std::string file = target.substr(0, target.find('#'));
      std::string anchor =
          target.find('#') == std::string::npos ? "" : target.substr(target.find('#') + 1);
      fs::path resolved = file.empty() ? fs::path(kFolder) / name : here / percentDecoded(file);
      ASSERT_TRUE(fs::is_regular_file(resolved)) << resolved;
      if (!anchor.empty()) {
        EXPECT_TRUE(idsIn(readFile(resolved.string())).count(anchor)) << "no id " << anchor;
      }
    }
  }
}

TEST(ProgramFolderFiles, HelpAnchorAndStartPageTitle) {
  REQUIRE_LAID_OUT();
  // "\help\fasthelp.chm::/favoritter.htm#leggtil" opens the adding of a favourite.
  EXPECT_TRUE(idsIn(readFile(inFolder("\\help\\fasthelp\\favoritter.htm"))).count("leggtil"));
  // The window caption shows "Vindel 2007 - " followed by the start page's title.
  EXPECT_NE(
      readFile(inFolder("\\HTML\\index.htm")).find("<title>Velkommen til Vindel Internett</title>"),
      std::string::npos);
}

// The keys of the [Desktop Entry] group.
std::map<std::string, std::string> desktopEntry(const std::string& text) {
  std::map<std::string, std::string> keys;
  bool inGroup = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.starts_with("[")) {
      inGroup = line == "[Desktop Entry]";
    } else if (inGroup && line.find('=') != std::string::npos) {
      keys[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    }
  }
  return keys;
}

// The program path as Exec writes it: plain, or quoted when it holds a
// character the Desktop Entry rules reserve.
bool execStartsWithProgram(const std::string& exec, const std::string& program) {
  return exec.starts_with(program) || exec.starts_with("\"" + program + "\"");
}

TEST(ProgramFolderFiles, DesktopEntriesPointAtThisFolder) {
  REQUIRE_LAID_OUT();
  struct Row {
    const char* file;
    const char* key;
    std::string value;
  };
  const Row rows[] = {
      {"vindel.desktop", "Type", "Application"},
      {"vindel.desktop", "Name", "Vindel Internett"},
      {"vindel.desktop", "Categories", "Network;WebBrowser;"},
      {"vindel.desktop", "MimeType",
       "text/html;application/xhtml+xml;x-scheme-handler/http;x-scheme-handler/https;"},
      {"vindel.desktop", "StartupWMClass", "vindel"},
      {"vindel.desktop", "Terminal", "false"},
      {"lynkar.desktop", "Type", "Application"},
      {"lynkar.desktop", "Terminal", "false"},
      {"lynkar.desktop", "X-GNOME-Autostart-enabled", "true"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << rows[i].file << " " << rows[i].key);
    auto keys = desktopEntry(readFile(kFolder + "/" + rows[i].file));
    EXPECT_EQ(keys[rows[i].key], rows[i].value);
  }

  auto vindel = desktopEntry(readFile(kFolder + "/vindel.desktop"));
  EXPECT_TRUE(execStartsWithProgram(vindel["Exec"], kFolder + "/vindel")) << vindel["Exec"];
  EXPECT_TRUE(vindel["Exec"].ends_with(" %u"));
  EXPECT_TRUE(fs::path(vindel["Icon"]).is_absolute());
  EXPECT_TRUE(fs::is_regular_file(vindel["Icon"])) << vindel["Icon"];

  auto lynkar = desktopEntry(readFile(kFolder + "/lynkar.desktop"));
  EXPECT_TRUE(execStartsWithProgram(lynkar["Exec"], kFolder + "/lynkar")) << lynkar["Exec"];
  EXPECT_TRUE(fs::is_regular_file(lynkar["Icon"])) << lynkar["Icon"];
}

}  // namespace
}  // namespace vindel
