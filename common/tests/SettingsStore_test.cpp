/*
 * Tests of SettingsStore and the Settings reader built on it, each working in its own TempDir so
 * no file carries over between tests. Most tests write through one store and read back through the
 * same or another store on that folder, checking exact bytes where the file's form matters. Tests
 * that need a non-root user run their checks in a child via runAsNonRoot and report the first
 * failed check as text, with an empty string meaning success. The concurrency tests fork writers,
 * kill some with SIGKILL, then read every key back in the parent.
 */
#include "common/core/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "common/core/Settings.h"
#include "common/core/Twips.h"
#include "testing/ChildProcess.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

using testing::TempDir;

TEST(SettingsStore, FreshStoreGivesTheDefaults) {
  TempDir dir;
  // A store over an empty folder has no file, so every getter must fall back to its built-in
  // default.
  Settings settings(SettingsStore(dir.path()));
  EXPECT_TRUE(settings.popUpBlocking());
  EXPECT_FALSE(settings.tipsDisabled());
  EXPECT_EQ(settings.windowState(), 0);
  EXPECT_FALSE(settings.number(keys::kWidth).has_value());
  EXPECT_EQ(settings.startPage(), localStartPage());
  EXPECT_EQ(settings.searchPage(), localStartPage());
  // The fourth argument is what read returns when the key is absent.
  EXPECT_EQ(settings.store().read("Vindel Internett", "startside", "dato", "Ingen dato"),
            "Ingen dato");
}

TEST(SettingsStore, RoundTripKeepsTextExactly) {
  TempDir dir;
  SettingsStore store(dir.path());
  // Each value is one an INI writer could mangle: blanks at both ends, '=' inside the value,
  // backslashes, embedded line breaks, text shaped like a section header, and the empty string.
  // All must read back unchanged.
  const std::string values[] = {"True",  "12345.6",      "  blanks kept  ", "æøå ÆØÅ",
                                "a=b=c", "C:\\sti\\fil", "line\nbreak\r\n", "[not a section]",
                                ""};
  for (size_t i = 0; i < std::size(values); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(store.write("Vindel Internett", "s", "k" + std::to_string(i), values[i]));
  }
  for (size_t i = 0; i < std::size(values); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(store.read("Vindel Internett", "s", "k" + std::to_string(i)), values[i]);
  }
}

TEST(SettingsStore, ApplicationsAndSectionsStayApart) {
  TempDir dir;
  SettingsStore store(dir.path());
  store.write("Vindel Internett", "startside", "dato", "1.2.2026");
  store.write("VLK", "startside", "dato", "other");
  store.write("Vindel Internett", "sokeside", "dato", "3.4.2026");
  EXPECT_EQ(store.read("Vindel Internett", "startside", "dato"), "1.2.2026");
  EXPECT_EQ(store.read("VLK", "startside", "dato"), "other");
  EXPECT_EQ(store.read("Vindel Internett", "sokeside", "dato"), "3.4.2026");
  // Each application name maps to its own file, so the same section and key under two applications
  // never collide.
  EXPECT_NE(store.fileFor("VLK"), store.fileFor("Vindel Internett"));
}

TEST(SettingsStore, KeysAndSectionsIgnoreLetterCase) {
  TempDir dir;
  SettingsStore store(dir.path());
  store.write("Vindel Internett", "FellesInnstillinger", "PopUpBlokkering", "False");
  EXPECT_EQ(store.read("Vindel Internett", "fellesinnstillinger", "popupblokkering"), "False");
  // The key is written again in other letter case; it must replace the first line rather than add
  // a second, so "False" no longer appears anywhere in the file.
  store.write("Vindel Internett", "FELLESINNSTILLINGER", "POPUPBLOKKERING", "True");
  EXPECT_EQ(store.read("Vindel Internett", "FellesInnstillinger", "PopUpBlokkering"), "True");
  auto text = testing::readFile(store.fileFor("Vindel Internett"));
  EXPECT_EQ(text.find("False"), std::string::npos) << text;
}

TEST(SettingsStore, TruthTexts) {
  struct {
    const char* text;
    std::optional<bool> value;
  } cases[] = {{"True", true},   {"False", false}, {"false", false}, {"TRUE", true},
               {" true ", true}, {"0", false},     {"-1", true},     {"1", true},
               {"ja", {}},       {"", {}},         {"yes", {}},      {"1x", {}}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " [" << cases[i].text << "]");
    EXPECT_EQ(parseTruth(cases[i].text), cases[i].value);
  }
  TempDir dir;
  Settings settings(SettingsStore(dir.path()));
  settings.write(keys::kPopUpBlokkering, "kanskje");
  EXPECT_TRUE(settings.popUpBlocking());  // not a truth value: the default holds
  settings.write(keys::kTipsDeaktivert, "kanskje");
  EXPECT_FALSE(settings.tipsDisabled());
}

TEST(SettingsStore, NumbersAsSingleText) {
  // Whole numbers print with no decimal part, so 11970 gives "11970", not "11970.0".
  EXPECT_EQ(singleText(11970), "11970");
  EXPECT_EQ(singleText(12345.6), "12345.6");
  // 798 pixels become 11970 twips, 15 per pixel, and twipsToPixels(11970) gives 798 back.
  EXPECT_EQ(singleText(pixelsToTwips(798)), "11970");
  EXPECT_EQ(parseNumber(" 5985 "), 5985);
  EXPECT_FALSE(parseNumber("").has_value());
  EXPECT_FALSE(parseNumber("bred").has_value());
  // NaN and a value beyond double's range are rejected rather than stored as NaN or infinity.
  EXPECT_FALSE(parseNumber("nan").has_value());
  EXPECT_FALSE(parseNumber("1e999").has_value());
  EXPECT_EQ(twipsToPixels(11970), 798);
  EXPECT_EQ(twipsToPixels(22.5), 2);  // 1.5 goes to the even neighbour
  // 37.5 twips is 2.5 pixels, which also rounds to the even neighbour 2.
  EXPECT_EQ(twipsToPixels(37.5), 2);
}

TEST(SettingsStore, BadFilesReadAsDefaults) {
  TempDir dir;
  SettingsStore store(dir.path());
  const std::string file = store.fileFor("Vindel Internett");
  const std::string contents[] = {"", "\x00\x01\xff\xfe garbage\n[", "[storrelse\nwidth=1\n",
                                  std::string(100000, '['), "width=5\n"};
  // Whatever malformed text the file holds, Settings must give no width and keep the pop-up
  // default rather than fail.
  for (size_t i = 0; i < std::size(contents); ++i) {
    SCOPED_TRACE(i);
    testing::writeFile(file, contents[i]);
    Settings settings(store);
    EXPECT_FALSE(settings.number(keys::kWidth).has_value());
    EXPECT_TRUE(settings.popUpBlocking());
  }
  // A key that is present but holds a word or nothing counts as absent for a number.
  testing::writeFile(file, "[storrelse]\nwidth=bred\nheight=\n");
  EXPECT_FALSE(Settings(store).number(keys::kWidth).has_value());
  EXPECT_FALSE(Settings(store).number(keys::kHeight).has_value());
}

TEST(SettingsStore, WritingKeepsWhatItDoesNotUnderstand) {
  TempDir dir;
  SettingsStore store(dir.path());
  const std::string file = store.fileFor("Vindel Internett");
  // The file opens with a comment line and a line outside any section; a write must keep both, as
  // well as the other sections.
  testing::writeFile(file, "; a comment\nloose line\n[storrelse]\nwidth=100\n\n[x]\ny=z\n");
  ASSERT_TRUE(store.write("Vindel Internett", "storrelse", "height", "200"));
  auto text = testing::readFile(file);
  EXPECT_NE(text.find("; a comment\nloose line\n"), std::string::npos) << text;
  EXPECT_EQ(store.read("Vindel Internett", "storrelse", "width"), "100");
  EXPECT_EQ(store.read("Vindel Internett", "storrelse", "height"), "200");
  EXPECT_EQ(store.read("Vindel Internett", "x", "y"), "z");
}

// A file edited elsewhere keeps its CR LF line ends, and a value that itself
// ends in CR keeps it, when another key is written.
TEST(SettingsStore, WritingOneKeyLeavesTheOtherLinesByteForByte) {
  TempDir dir;
  SettingsStore store(dir.path());
  const std::string file = store.fileFor("Vindel Internett");
  // Line ends here are CR LF, and "rest" ends in two CRs; only one is taken as part of the line
  // end, so the value reads as "cr\r".
  const std::string before = "[FellesInnstillinger]\r\nPopUpBlokkering=True\r\nrest=cr\r\r\n";
  testing::writeFile(file, before);
  ASSERT_EQ(store.read("Vindel Internett", "FellesInnstillinger", "rest"), "cr\r");
  ASSERT_TRUE(store.write("Vindel Internett", "storrelse", "width", "11970"));
  const std::string after = testing::readFile(file);
  // The new section is added after the old bytes, which must stay as an unchanged prefix.
  EXPECT_EQ(after.substr(0, before.size()), before);
  EXPECT_EQ(store.read("Vindel Internett", "FellesInnstillinger", "rest"), "cr\r");
  EXPECT_EQ(store.read("Vindel Internett", "storrelse", "width"), "11970");
}

// Root writes anywhere, so these run as another user in a child.
TEST(SettingsStore, UnwritableFolderFailsAndKeepsTheOldFile) {
  TempDir dir;
  // The folder is handed to the non-root user so the child can create files in it.
  testing::giveToNonRoot(dir.path());
  auto report = testing::runAsNonRoot([&]() -> std::string {
    SettingsStore store(dir.path());
    if (!store.write("Vindel Internett", "a", "b", "old")) return "the first write failed";
    // 0500 takes away the folder's write permission, so the store cannot write its file there.
    chmod(dir.path().c_str(), 0500);
    const StoreResult result = store.write("Vindel Internett", "a", "b", "new");
    // Permission is put back before the checks so the read below and later removal of the folder
    // work.
    chmod(dir.path().c_str(), 0700);
    if (result.reason != kStoreWriteFailed) return "reported: " + result.message();
    if (store.read("Vindel Internett", "a", "b") != "old") return "the old value is gone";
    return "";
  });
  ASSERT_TRUE(report) << "no child can give up root here";
  EXPECT_EQ(*report, "");
}

// A file the store cannot read read as empty would be replaced by one that
// holds only the key written, and every other key would be gone.
TEST(SettingsStore, AFileThatCannotBeReadIsNeverReplaced) {
  TempDir dir;
  testing::giveToNonRoot(dir.path());
  auto report = testing::runAsNonRoot([&]() -> std::string {
    SettingsStore store(dir.path());
    const std::string file = store.fileFor("Vindel Internett");
    for (int i = 0; i < 5; ++i) store.write("Vindel Internett", "s", "k" + std::to_string(i), "v");
    const std::string before = testing::readFile(file);
    // 0200 leaves the file writable but not readable, the case where reading it as empty would
    // drop every other key.
    chmod(file.c_str(), 0200);
    const StoreResult result = store.write("Vindel Internett", "storrelse", "width", "11970");
    chmod(file.c_str(), 0600);
    if (result.reason != kStoreUnreadable) return "reported: " + result.message();
    // The message is the reason text, a newline, then the file's path.
    if (result.message() != std::string(kStoreUnreadable) + "\n" + file)
      return "the message does not name the file: " + result.message();
    if (testing::readFile(file) != before) return "the file changed";
    return "";
  });
  ASSERT_TRUE(report) << "no child can give up root here";
  EXPECT_EQ(*report, "");
}

// A link in the settings folder, or in place of its lock file, is refused
// and stays a link; what it points at is never written.
TEST(SettingsStore, LinksAreNeverWrittenThrough) {
  TempDir dir;
  SettingsStore store(dir.path());
  const std::string file = store.fileFor("Vindel Internett");
  const std::string elsewhere = dir.file("elsewhere.txt");
  const std::string victimBytes = "[s]\nk=v\nnot a settings file\n";
  struct {
    std::string link;
    const char* reason;
    std::string named;
  } cases[] = {
      {file, kStoreNotRegular, file},
      {file + ".lock", kStoreNotRegular, file + ".lock"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    // Leftovers from the previous row are removed so only one link exists at a time.
    std::filesystem::remove(file);
    std::filesystem::remove(file + ".lock");
    testing::writeFile(elsewhere, victimBytes);
    // The link's target starts with a parseable section, so a store that followed the link could
    // read and rewrite it; the byte comparison below catches any such write.
    ASSERT_EQ(symlink(elsewhere.c_str(), cases[i].link.c_str()), 0);
    const StoreResult result = store.write("Vindel Internett", "storrelse", "width", "1");
    EXPECT_EQ(result.reason, cases[i].reason);
    // The result names the link itself, whether it stands in place of the file or of its lock.
    EXPECT_EQ(result.file, cases[i].named);
    EXPECT_EQ(testing::readFile(elsewhere), victimBytes);
    EXPECT_TRUE(std::filesystem::is_symlink(cases[i].link));
  }
  // A pipe is refused at once rather than waited on.
  std::filesystem::remove(file);
  std::filesystem::remove(file + ".lock");
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  // Opening a FIFO for reading would block with no writer present, so both calls must refuse it
  // without waiting; read gives no value.
  EXPECT_EQ(store.write("Vindel Internett", "a", "b", "c").reason, kStoreNotRegular);
  EXPECT_EQ(store.read("Vindel Internett", "a", "b"), std::nullopt);
}

// Files saved by other programs in UTF-16 or with a byte-order mark are read
// and written back in their own form, never with a second section added in
// another encoding.
TEST(SettingsStore, FilesInUtf16OrWithAByteOrderMarkKeepTheirForm) {
  const std::string ascii = "[storrelse]\r\nwidth=100\r\n";
  // Widens each byte to a 16-bit unit with a zero high byte in the chosen order, which is right
  // only for ASCII text.
  auto utf16 = [](const std::string& text, bool little) {
    std::string out;
    for (char c : text) {
      out += little ? c : '\0';
      out += little ? '\0' : c;
    }
    return out;
  };
  struct {
    const char* form;
    std::string prefix;  // the mark, as bytes
    bool utf16, little;
  } cases[] = {
      {"UTF-8 with mark", "\xEF\xBB\xBF", false, false},
      {"UTF-16LE with mark", "\xFF\xFE", true, true},
      {"UTF-16BE with mark", "\xFE\xFF", true, false},
      {"UTF-16LE without mark", "", true, true},
      {"UTF-16BE without mark", "", true, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " " << cases[i].form);
    TempDir dir;
    SettingsStore store(dir.path());
    const std::string file = store.fileFor("Vindel Internett");
    const auto encode = [&](const std::string& text) {
      return cases[i].prefix + (cases[i].utf16 ? utf16(text, cases[i].little) : text);
    };
    testing::writeFile(file, encode(ascii));
    EXPECT_EQ(store.read("Vindel Internett", "storrelse", "width"), "100");
    ASSERT_TRUE(store.write("Vindel Internett", "storrelse", "height", "200"));
    ASSERT_TRUE(store.write("Vindel Internett", "storrelse", "width", "300"));
    // Width is replaced in place with its CR LF, the new height line ends in LF only, and the
    // whole text goes back in the file's own encoding and with its own mark, or none.
    EXPECT_EQ(testing::readFile(file), encode("[storrelse]\r\nwidth=300\r\nheight=200\n"));
  }
  // Text beyond ASCII goes through UTF-16 and back.
  TempDir dir;
  SettingsStore store(dir.path());
  const std::string file = store.fileFor("Vindel Internett");
  // The length is given because the bytes hold NULs: the FF FE mark, then "[s]" and a newline in
  // UTF-16LE, 10 bytes in all.
  testing::writeFile(file, std::string("\xFF\xFE[\0s\0]\0\n\0", 10));
  // The emoji lies outside the Basic Multilingual Plane, so in UTF-16 it needs a surrogate pair.
  ASSERT_TRUE(store.write("Vindel Internett", "s", "k", "blåbær 😀"));
  EXPECT_EQ(store.read("Vindel Internett", "s", "k"), "blåbær 😀");
}

TEST(SettingsStore, Utf16ThatDoesNotConvertIsReadAsNothingAndNeverReplaced) {
  TempDir dir;
  SettingsStore store(dir.path());
  const std::string file = store.fileFor("Vindel Internett");
  // Explicit lengths keep the embedded NUL bytes that a plain literal would stop at.
  const std::string broken[] = {
      std::string("\xFF\xFE[\0s\0]\0\n\0k\0=\0\x00\xD8\n\0", 18),  // a lone high surrogate
      std::string("\xFF\xFE[\0s", 5),                              // an odd length
  };
  for (std::size_t i = 0; i < std::size(broken); ++i) {
    SCOPED_TRACE(i);
    testing::writeFile(file, broken[i]);
    EXPECT_EQ(store.read("Vindel Internett", "s", "k"), std::nullopt);
    // The write is refused with kStoreUnknownText, and the check below requires the bytes to stay
    // exactly as they were.
    EXPECT_EQ(store.write("Vindel Internett", "s", "k", "v").reason, kStoreUnknownText);
    EXPECT_EQ(testing::readFile(file), broken[i]);
  }
}

TEST(SettingsStore, FolderThatIsAFileFailsQuietly) {
  TempDir dir;
  testing::writeFile(dir.file("blocked"), "x");
  // The parent path is a regular file, so the folder cannot exist.
  SettingsStore store(dir.file("blocked") + "/sub");
  EXPECT_FALSE(store.write("Vindel Internett", "a", "b", "c"));
  // A missing store reads as the given default instead of reporting an error.
  EXPECT_EQ(store.read("Vindel Internett", "a", "b", "d"), "d");
}

// Two processes hammering different keys at once: every key survives.
TEST(SettingsStore, ConcurrentWritersLoseNothing) {
  TempDir dir;
  const int kWrites = 150;
  pid_t children[2];
  for (int p = 0; p < 2; ++p) {
    // Both children write distinct keys in their own sections at once; a lost update would drop
    // keys the other child had already stored.
    children[p] = fork();
    ASSERT_GE(children[p], 0);
    if (children[p] == 0) {
      SettingsStore store(dir.path());
      for (int i = 0; i < kWrites; ++i) {
        store.write("Vindel Internett", "p" + std::to_string(p), "k" + std::to_string(i),
                    std::to_string(i));
      }
      // _exit skips atexit handlers and static destructors, so the child never runs the test
      // framework's teardown it inherited from the parent.
      _exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  SettingsStore store(dir.path());
  for (int p = 0; p < 2; ++p) {
    for (int i = 0; i < kWrites; ++i) {
      EXPECT_EQ(store.read("Vindel Internett", "p" + std::to_string(p), "k" + std::to_string(i)),
                std::to_string(i))
          << p << "/" << i;
    }
  }
}

// A writer killed at any moment leaves one complete version of the file.
TEST(SettingsStore, KilledWriterNeverLeavesATornFile) {
  TempDir dir;
  SettingsStore store(dir.path());
  const std::string big(4000, 'x');
  // Every value is a counter followed by the same 4000-byte tail, so a torn file shows as a value
  // missing its whole tail.
  ASSERT_TRUE(store.write("Vindel Internett", "s", "v", "0" + big));
  for (int round = 0; round < 40; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child inherits the parent's store and rewrites the one key forever until it is killed.
      for (int i = 1;; ++i) store.write("Vindel Internett", "s", "v", std::to_string(i) + big);
    }
    // The pause varies by round between 1000 and 4999 microseconds; round 3, for example, waits
    // 1000 + 1011 = 2011.
    usleep(1000 + (round * 337) % 4000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    auto value = store.read("Vindel Internett", "s", "v");
    ASSERT_TRUE(value.has_value()) << "round " << round;
    ASSERT_GE(value->size(), big.size());
    EXPECT_EQ(value->substr(value->size() - big.size()), big) << "round " << round;
  }
}

}  // namespace
}  // namespace vindel
