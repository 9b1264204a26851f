/*
 * Tests the favourites file format and the ways a write can end. FavorittSkriv encodes a list as
 * one quoted "address","name" record per CRLF line, one byte per character. It then replaces the
 * file and reports failure through melding. FavorittLes and decodeFavoritter read it back and
 * tolerate hand-edited lines. The tests refuse read-only files, links, folders and characters the
 * format cannot carry. They check that a failed write leaves the old bytes and no temporary file,
 * and where favorittFilePath puts the file.
 */
#include "favourites/core/FavouritesFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "common/core/RecentList.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ProgramFolder.h"
#include "testing/ChildProcess.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// Sorted, so the comparison with an expected listing does not depend on directory order.
std::vector<std::string> folderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    names.push_back(e.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class FavouritesFile : public ::testing::Test {
 protected:
  // Each test has a fresh TempDir, so the file starts absent.
  std::string path() const { return dir_.file("Favoritter.bmk"); }

  TempDir dir_;
};

TEST_F(FavouritesFile, RecordLayoutIsQuoteAddressQuoteCommaQuoteNameQuoteCrLf) {
  ASSERT_TRUE(FavorittSkriv(path(), {{"http://a.no/", "Avis"}, {"file:///b.htm", "B"}}).ok());
  EXPECT_EQ(readFile(path()), "\"http://a.no/\",\"Avis\"\r\n\"file:///b.htm\",\"B\"\r\n");
}

// An empty list still replaces the old file, leaving a zero-byte file rather than deleting it.
TEST_F(FavouritesFile, AnEmptyListIsAZeroByteFileAndReadsBackEmpty) {
  writeFile(path(), "\"gammel\",\"x\"\r\n");
  ASSERT_TRUE(FavorittSkriv(path(), {}).ok());
  ASSERT_TRUE(testing::fileExists(path()));
  EXPECT_EQ(readFile(path()), "");
  EXPECT_TRUE(FavorittLes(path()).empty());
}

// Commas, blank edges, ampersands and typographic characters all round-trip; a comma needs no
// escaping because the name is quoted. Non-ASCII names are stored as one byte per character, not
// as UTF-8, and read back as UTF-8.
TEST_F(FavouritesFile, EntriesSurviveAWriteAndARead) {
  struct {
    Favoritt entry;
    std::string record;
  } cases[] = {
      {{"http://a.no/", "Navn, med komma"}, "\"http://a.no/\",\"Navn, med komma\"\r\n"},
      {{"http://b.no/", "Blåbær og øl"},
       "\"http://b.no/\",\"Bl\xE5"
       "b\xE6r og \xF8l\"\r\n"},
      {{"http://c.no/", "  blanke kanter  "}, "\"http://c.no/\",\"  blanke kanter  \"\r\n"},
      {{"http://d.no/?a=1&b=2", "&Nyheter"}, "\"http://d.no/?a=1&b=2\",\"&Nyheter\"\r\n"},
      {{"ftp://e.no/", "-"}, "\"ftp://e.no/\",\"-\"\r\n"},
      {{"http://f.no/", "€ – “sitat”"}, "\"http://f.no/\",\"\x80 \x96 \x93sitat\x94\"\r\n"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(FavorittSkriv(path(), {cases[i].entry}).ok());
    EXPECT_EQ(readFile(path()), cases[i].record);
    EXPECT_EQ(FavorittLes(path()), FavorittListe{cases[i].entry});
  }
}

TEST_F(FavouritesFile, OrderIsKeptAndAddressComesFirst) {
  FavorittListe list;
  for (int i = 0; i < 100; ++i)
    list.push_back({"http://" + std::to_string(99 - i) + ".no/", "N" + std::to_string(i)});
  ASSERT_TRUE(FavorittSkriv(path(), list).ok());
  EXPECT_EQ(FavorittLes(path()), list);
  // 23 bytes is the first record plus the opening quote of the second. This shows the list is
  // written in its own order, with "99.no" first, and not sorted.
  EXPECT_EQ(readFile(path()).substr(0, 23), "\"http://99.no/\",\"N0\"\r\n\"");
}

TEST_F(FavouritesFile, ACharacterTheCodePageLacksIsWrittenAsAQuestionMark) {
  ASSERT_TRUE(FavorittSkriv(path(), {{"http://a.no/", "Ωmega 日本"}}).ok());
  EXPECT_EQ(readFile(path()), "\"http://a.no/\",\"?mega ??\"\r\n");
}

// A folder at the path also reads as an empty list, not as an error.
TEST_F(FavouritesFile, MissingFileReadsAsAnEmptyList) {
  EXPECT_TRUE(FavorittLes(path()).empty());
  std::filesystem::create_directory(path());
  EXPECT_TRUE(FavorittLes(path()).empty());
}

// Fields may be unquoted and are then trimmed; blanks around quotes are skipped, and text after a
// closing quote is dropped. LF or a lone CR ends a line like CRLF. Blank lines and all-empty
// records are skipped, and a third field is ignored. One field gives an empty name, and an
// unclosed quote runs to the line's end. Valid UTF-8, with or without a BOM, is read as UTF-8; any
// other bytes are taken as code-page characters.
TEST(FavouritesRecords, HandEditedFiles) {
  struct {
    std::string bytes;
    FavorittListe entries;
  } cases[] = {
      {"http://a.no/,Avisa\r\n", {{"http://a.no/", "Avisa"}}},
      {"  http://a.no/ ,  To ord  \r\n", {{"http://a.no/", "To ord"}}},
      {"\t \"http://a.no/\" ,\t\"B\"\r\n", {{"http://a.no/", "B"}}},
      {"\"http://a.no/\"junk,\"B\"more\r\n", {{"http://a.no/", "B"}}},
      {"\"a\",\"A\"\r\n\r\n   \r\n\"b\",\"B\"\r\n", {{"a", "A"}, {"b", "B"}}},
      {"\"a\",\"A\"\n\"b\",\"B\"\n", {{"a", "A"}, {"b", "B"}}},
      {"\"a\",\"A\"\r\"b\",\"B\"", {{"a", "A"}, {"b", "B"}}},
      {"\"a\",\"A\",\"extra\"\r\n", {{"a", "A"}}},
      // A line with one field keeps its address; the next line is still its own record.
      {"\"a\"\r\n\"b\",\"B\"\r\n", {{"a", ""}, {"b", "B"}}},
      {"\"a\",\"A\"\r\n\"b\"", {{"a", "A"}, {"b", ""}}},
      {"\"a\",\"A\"\r\n,\r\n\"\",\"\"\r\n", {{"a", "A"}}},
      {",Bare navn\r\n", {{"", "Bare navn"}}},
      {"\"a\",\"bl\xE5\x81\"\r\n", {{"a", "bl\u00E5\u0081"}}},
      {"\"a\",\"blå\"\n", {{"a", "blå"}}},  // UTF-8 from a text editor
      {"\xEF\xBB\xBF\"a\",\"B\"\n", {{"a", "B"}}},
      {"\"a\",\"not closed\r\n\"b\",\"B\"\r\n", {{"a", "not closed"}, {"b", "B"}}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(decodeFavoritter(cases[i].bytes), cases[i].entries);
  }
}

// A two-million-character address is kept whole. A megabyte of random bytes, with fixed seed 42 so
// runs repeat, decodes to entries whose fields are all valid UTF-8.
TEST(FavouritesRecords, VeryLongLinesAndGarbageReadWithoutHarm) {
  const std::string longAddress = "http://a.no/" + std::string(2'000'000, 'x');
  auto entries = decodeFavoritter("\"" + longAddress + "\",\"Lang\"\r\n\"b\",\"B\"\r\n");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].adresse, longAddress);

  std::mt19937 rng(42);
  std::string garbage(1 << 20, '\0');
  for (char& c : garbage) c = static_cast<char>(rng());
  entries = decodeFavoritter(garbage);
  EXPECT_FALSE(entries.empty());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ASSERT_TRUE(cp1252::isValidUtf8(entries[i].adresse) && cp1252::isValidUtf8(entries[i].navn))
        << "entry " << i;
  }
}

// The entry count must match the records written and the last name must be the last record's, so
// nothing at the end of a large read is dropped.
TEST_F(FavouritesFile, AFiftyMegabyteFileReads) {
  std::string bytes;
  bytes.reserve(52'000'000);
  std::size_t count = 0;
  while (bytes.size() < 50'000'000) {
    bytes += "\"http://side" + std::to_string(count) + ".example.no/sti\",\"Side nummer " +
             std::to_string(count) + "\"\r\n";
    ++count;
  }
  writeFile(path(), bytes);
  auto entries = FavorittLes(path());
  ASSERT_EQ(entries.size(), count);
  EXPECT_EQ(entries.back().navn, "Side nummer " + std::to_string(count - 1));
}

// The quoted format cannot carry a quote in either field, a line break, or a CR in the address.
// The whole list is refused with kLagringUlovligeTegn, and the file keeps its previous bytes.
TEST_F(FavouritesFile, EntriesTheFormatCannotCarryAreRefusedAndNothingIsWritten) {
  const std::string before = "\"http://a.no/\",\"A\"\r\n";
  const FavorittListe refused[] = {
      {{"http://a.no/", "Sitat \"her\""}},
      {{"http://a.no/?q=\"x\"", "Navn"}},
      {{"http://a.no/", "to\nlinjer"}},
      {{"http://a.no/\r", "Navn"}},
  };
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    SCOPED_TRACE(i);
    writeFile(path(), before);
    EXPECT_STREQ(FavorittSkriv(path(), refused[i]).melding, kLagringUlovligeTegn);
    EXPECT_EQ(readFile(path()), before);
  }
}

// The listing afterwards shows that the refused write left no temporary file beside the read-only
// file.
TEST_F(FavouritesFile, AReadOnlyFileIsNotReplaced) {
  const std::string before = "\"http://a.no/\",\"A\"\r\n";
  writeFile(path(), before);
  chmod(path().c_str(), 0444);
  EXPECT_STREQ(FavorittSkriv(path(), {{"http://b.no/", "B"}}).melding, kLagringSkrivebeskyttet);
  EXPECT_EQ(readFile(path()), before);
  EXPECT_EQ(folderEntries(dir_.path()), std::vector<std::string>{"Favoritter.bmk"});
}

// Anyone who can write the shared program folder can plant a link where the
// file should be: the write says the file cannot be written, naming it, and
// what the link points at stays as it was.
TEST_F(FavouritesFile, ALinkIsNeverWrittenThrough) {
  const std::string victim = dir_.file("victim.txt");
  writeFile(victim, "victim");
  ASSERT_EQ(symlink(victim.c_str(), path().c_str()), 0);
  const SkrivResultat result = FavorittSkriv(path(), {{"http://b.no/", "B"}});
  EXPECT_STREQ(result.melding, kLagringSkrivebeskyttet);
  // tekst() joins the message and the file's path with a newline.
  EXPECT_EQ(result.tekst(), std::string(kLagringSkrivebeskyttet) + "\n" + path());
  EXPECT_EQ(readFile(victim), "victim");
  EXPECT_TRUE(std::filesystem::is_symlink(path()));
}

// A directory at the path is reported as write-protected and is left in place.
TEST_F(FavouritesFile, AFolderWhereTheFileShouldBeIsNotReplaced) {
  std::filesystem::create_directory(path());
  EXPECT_STREQ(FavorittSkriv(path(), {{"http://b.no/", "B"}}).melding, kLagringSkrivebeskyttet);
  EXPECT_TRUE(std::filesystem::is_directory(path()));
}

// A missing parent folder is reported as a general write failure, not as write protection.
TEST_F(FavouritesFile, AFolderThatCannotBeWrittenIsReported) {
  EXPECT_STREQ(FavorittSkriv(dir_.file("mangler/Favoritter.bmk"), {{"a", "b"}}).melding,
               kLagringSkrivefeil);
}

TEST_F(FavouritesFile, TheOldFileSurvivesADiskThatFillsUpDuringTheWrite) {
  const std::string before = "\"http://gammel.no/\",\"Gammel\"\r\n";
  writeFile(path(), before);
  FavorittListe big;
  for (int i = 0; i < 5000; ++i) big.push_back({"http://ny" + std::to_string(i) + ".no/", "Ny"});
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With SIGXFSZ ignored, passing the 4096-byte file size limit makes the write fail with an
    // error instead of killing the child. The 5000 entries exceed that limit, and the exit code
    // says whether kLagringSkrivefeil was reported.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(FavorittSkriv(path(), big).melding == kLagringSkrivefeil ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure is reported";
  EXPECT_EQ(readFile(path()), before);
  EXPECT_EQ(folderEntries(dir_.path()), std::vector<std::string>{"Favoritter.bmk"})
      << "no temporary file is left behind";
  // Without the limit, in the parent, the same list writes and reads back, so the earlier failure
  // left nothing in the way.
  ASSERT_TRUE(FavorittSkriv(path(), big).ok());
  EXPECT_EQ(FavorittLes(path()), big);
}

// Replacing the file keeps its mode 0664 instead of giving the new file a default mode.
TEST_F(FavouritesFile, ReplacingKeepsTheFilePermissions) {
  writeFile(path(), "");
  chmod(path().c_str(), 0664);
  ASSERT_TRUE(FavorittSkriv(path(), {{"a", "b"}}).ok());
  struct stat st {};
  ASSERT_EQ(stat(path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0664u);
}

// favorittFilTilStede is true only for a regular file. slettFavorittFil removes even a 0444 file,
// since removal needs write permission on the folder, and returns false when nothing was there.
TEST_F(FavouritesFile, RemovalAsksOnlyWhenARegularFileIsThere) {
  EXPECT_FALSE(favorittFilTilStede(path()));
  writeFile(path(), "\"a\",\"b\"\r\n");
  chmod(path().c_str(), 0444);
  EXPECT_TRUE(favorittFilTilStede(path()));
  EXPECT_TRUE(slettFavorittFil(path()));
  EXPECT_FALSE(testing::fileExists(path()));
  EXPECT_FALSE(slettFavorittFil(path()));
  std::filesystem::create_directory(path());
  EXPECT_FALSE(favorittFilTilStede(path()));
}

TEST(FavouritesPath, TheFileLivesInTheProgramFolder) {
  TempDir dir;
  setProgramFolderForTesting(dir.path());
  EXPECT_EQ(favorittFilePath(), dir.file("Favoritter.bmk"));
  EXPECT_EQ(recentFilePath(), dir.file("recent.adl"));
  // The empty string resets the program folder, so later tests are not pointed at this TempDir.
  setProgramFolderForTesting("");
}

// Installed system-wide, the program folder cannot be written by its users:
// their favourites and recent list live in their data folder, the first use
// copies the favourites that came with the program, and nothing is said.
TEST(FavouritesPath, AReadOnlyProgramFolderKeepsTheUserFilesInTheDataFolder) {
  TempDir program, data;
  const std::string defaults = "\"http://vindel.no/\",\"Vindel\"\r\n";
  writeFile(program.file("Favoritter.bmk"), defaults);
  // Mode 0555 makes the program folder unwritable; the work runs as a non-root user because root
  // could write it anyway.
  chmod(program.path().c_str(), 0555);
  testing::giveToNonRoot(data.path());
  setProgramFolderForTesting(program.path());
  auto report = testing::runAsNonRoot([&]() -> std::string {
    // Set inside the child, so only that process resolves its paths under data/vindel.
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    const std::string folder = data.path() + "/vindel";
    if (favorittFilePath() != folder + "/Favoritter.bmk")
      return "favourites: " + favorittFilePath();
    if (recentFilePath() != folder + "/recent.adl") return "recent list: " + recentFilePath();
    if (FavorittLes(favorittFilePath()) != FavorittListe{{"http://vindel.no/", "Vindel"}})
      return "the favourites that came with the program were not copied";
    if (!FavorittSkriv(favorittFilePath(), {{"http://mine.no/", "Mine"}}).ok())
      return "the favourites could not be saved";
    if (FavorittLes(favorittFilePath()) != FavorittListe{{"http://mine.no/", "Mine"}})
      return "the saved favourites were replaced by the program's again";
    RecentShare share(recentFilePath());
    RecentList list({"http://sist.no/"});
    if (!share.giveBack(list).ok()) return "the recent list could not be saved";
    return "";
  });
  setProgramFolderForTesting("");
  // The folder is made writable again before the checks.
  chmod(program.path().c_str(), 0755);
  ASSERT_TRUE(report) << "no child can give up root here";
  EXPECT_EQ(*report, "");
  EXPECT_EQ(readFile(program.file("Favoritter.bmk")), defaults);
  // The program folder still holds only its own file, unchanged: nothing the user saved went
  // there.
  EXPECT_EQ(folderEntries(program.path()), std::vector<std::string>{"Favoritter.bmk"});
}

}  // namespace
}  // namespace vindel
