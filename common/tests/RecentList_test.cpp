/*
 * Tests RecentList both in memory and in its file. In memory, SisteLeggTil moves an address to the
 * top and drops its last case-insensitive equal, find searches the items, and append adds at the
 * end. The file functions SisteLes, SisteSkriv and SisteSlett use quoted records, one per line, in
 * Windows-1252. Writing appends to what is there, and the tests check this under failed and
 * concurrent writes. decodeRecentRecords is tested on hand-written, damaged and random files. The
 * RecentFile fixture gives each test its own temporary path.
 */
#include "common/core/RecentList.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <sstream>

#include "platform/core/Cp1252.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

using Items = std::vector<std::string>;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

TEST(RecentList, AddMovesTheLastEqualItemToTheTopWithTheCaseGiven) {
  struct {
    Items before;
    const char* address;
    Items after;
    std::optional<std::size_t> removed;
  } cases[] = {
      {{}, "vg.no", {"vg.no"}, {}},
      {{"a.no", "b.no"}, "c.no", {"c.no", "a.no", "b.no"}, {}},
      {{"a.no", "http://vg.no", "b.no"}, "HTTP://VG.NO", {"HTTP://VG.NO", "a.no", "b.no"}, 1},
      {{"vg.no", "a.no", "VG.NO"}, "Vg.No", {"Vg.No", "vg.no", "a.no"}, 2},
      {{"vg.no"}, "vg.no", {"vg.no"}, 0},
      {{"vg.no"}, "http://vg.no", {"http://vg.no", "vg.no"}, {}},
      {{"vg.no"}, " vg.no", {" vg.no", "vg.no"}, {}},
      {{"http://ÆRØ.NO/Å", "x"}, "http://ærø.no/å", {"http://ærø.no/å", "x"}, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " [" << cases[i].address << "]");
    RecentList list(cases[i].before);
    auto change = list.SisteLeggTil(cases[i].address);
    EXPECT_TRUE(change.changed);
    EXPECT_EQ(change.removed, cases[i].removed);
    EXPECT_EQ(list.items(), cases[i].after);
  }
}

TEST(RecentList, FindsItemsHoldingTheTextMostRecentFirst) {
  const RecentList list(
      {"http://vg.no/", "http://Blåbær.no/", "file:///tmp/VG.htm", "http://x.no/"});
  struct {
    const char* text;
    std::size_t limit;
    std::vector<std::size_t> found;
  } cases[] = {
      {"vg", 10, {0, 2}},     {"VG.", 10, {0, 2}}, {"BLÅBÆR", 10, {1}},
      {"http://", 2, {0, 1}}, {"finnes", 10, {}},  {"/", 0, {}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " [" << cases[i].text << "]");
    EXPECT_EQ(list.find(cases[i].text, cases[i].limit), cases[i].found);
  }
}

// An empty address reports no change and leaves the items alone.
TEST(RecentList, AnEmptyAddressChangesNothing) {
  RecentList list({"a.no", "b.no"});
  auto change = list.SisteLeggTil("");
  EXPECT_FALSE(change.changed);
  EXPECT_EQ(list.items(), (Items{"a.no", "b.no"}));
}

// Moving the 10000th item to the top removes index 9999. After that move side0 sits at index 1, so
// moving it removes index 1.
TEST(RecentList, LongListStaysConsistentWhenItemsMove) {
  RecentList list;
  for (int i = 0; i < 10000; ++i) list.append("http://side" + std::to_string(i) + ".no/");
  auto change = list.SisteLeggTil("HTTP://SIDE9999.NO/");
  EXPECT_EQ(change.removed, 9999u);
  change = list.SisteLeggTil("http://side0.no/");
  EXPECT_EQ(change.removed, 1u);
  ASSERT_EQ(list.size(), 10000u);
  EXPECT_EQ(list[0], "http://side0.no/");
  EXPECT_EQ(list[1], "HTTP://SIDE9999.NO/");
  EXPECT_EQ(list[2], "http://side1.no/");
  EXPECT_EQ(list[9999], "http://side9998.no/");
  // The lower-case keys moved with their items: the old top is found again.
  EXPECT_EQ(list.SisteLeggTil("http://side9999.no/").removed, 1u);
}

class RecentFile : public ::testing::Test {
 protected:
  // Each test gets a fresh folder from TempDir, so files never leak between tests.
  std::string path() const { return dir_.file("recent.adl"); }
  Items readBack() {
    RecentList list;
    // A test fails here if reading the file back reports an error.
    EXPECT_TRUE(SisteLes(path(), list).ok());
    return list.items();
  }

  TempDir dir_;
};

TEST_F(RecentFile, RecordsAreQuotedCrLfLinesInWindows1252) {
  RecentList list({"http://blåbær.no/søk?q=æøå", "http://a.no/x,y", "file:///tmp/med blank.htm"});
  ASSERT_TRUE(SisteSkriv(path(), list).ok());
  // Each of æ, ø and å is written as one byte. The comma inside the quotes and the blank in the
  // file path stay part of the item.
  EXPECT_EQ(readFile(path()),
            "\"http://bl\xE5"
            "b\xE6r.no/s\xF8k?q=\xE6\xF8\xE5\"\r\n"
            "\"http://a.no/x,y\"\r\n"
            "\"file:///tmp/med blank.htm\"\r\n");
  EXPECT_EQ(readBack(), list.items());
}

TEST_F(RecentFile, AQuoteInsideAnAddressIsWrittenAsItIs) {
  ASSERT_TRUE(SisteSkriv(path(), RecentList({"http://a.no/?q=\"x\""})).ok());
  // Quotes inside an address are not doubled; the item is wrapped in one pair of quotes as it is.
  EXPECT_EQ(readFile(path()), "\"http://a.no/?q=\"x\"\"\r\n");
}

TEST_F(RecentFile, AWindowWritesItsFirst25ItemsAndTheNextStartShowsThem) {
  RecentList list;
  for (int i = 0; i < 30; ++i) list.append("http://side" + std::to_string(i) + ".no/");
  ASSERT_TRUE(SisteSkriv(path(), list).ok());
  Items items = readBack();
  // Of the 30 items, only indices 0 to 24 reach the file.
  ASSERT_EQ(items.size(), 25u);
  EXPECT_EQ(items.front(), "http://side0.no/");
  EXPECT_EQ(items.back(), "http://side24.no/");
}

TEST_F(RecentFile, WindowsClosingOneAfterTheOtherAppendBothLists) {
  ASSERT_TRUE(SisteSkriv(path(), RecentList({"a.no", "b.no"})).ok());
  ASSERT_TRUE(SisteSkriv(path(), RecentList({"b.no", "c.no"})).ok());
  // The second write comes after the first rather than replacing it, so b.no appears twice.
  EXPECT_EQ(readBack(), (Items{"a.no", "b.no", "b.no", "c.no"}));
}

TEST_F(RecentFile, MissingFileLeavesTheListAndShowsNoMessage) {
  RecentList list({"kept.no"});
  EXPECT_TRUE(SisteLes(path(), list).ok());
  EXPECT_EQ(list.items(), Items{"kept.no"});
  // A folder at the path is not a file either, and it too reads as nothing without an error.
  std::filesystem::create_directory(path());  // not a regular file either
  EXPECT_TRUE(SisteLes(path(), list).ok());
  EXPECT_EQ(list.items(), Items{"kept.no"});
}

TEST_F(RecentFile, ReadingReplacesTheList) {
  writeFile(path(), "\"fra.fil\"\r\n");
  RecentList list({"gammel.no"});
  ASSERT_TRUE(SisteLes(path(), list).ok());
  EXPECT_EQ(list.items(), Items{"fra.fil"});
}

// With no file present, emptying still leaves a file, of zero bytes. With one present, it is
// truncated and the list is cleared.
TEST_F(RecentFile, EmptyingLeavesAZeroByteFileAndCreatesOne) {
  RecentList none;
  EXPECT_TRUE(SisteSlett(path(), none).ok());
  EXPECT_TRUE(testing::fileExists(path()));

  writeFile(path(), "\"a.no\"\r\n");
  RecentList list({"a.no"});
  EXPECT_TRUE(SisteSlett(path(), list).ok());
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(readFile(path()), "");
}

TEST_F(RecentFile, FailuresReportTheirMessagesNamingTheFile) {
  std::filesystem::create_directory(path());  // a folder where the file should be
  RecentList list({"a.no"});
  const RecentResult written = SisteSkriv(path(), list);
  EXPECT_STREQ(written.message, "Det oppstod en feil ved lagring til fil.");
  EXPECT_EQ(written.text(), "Det oppstod en feil ved lagring til fil.\n" + path());
  EXPECT_STREQ(SisteSlett(path(), list).message, "Det oppsto en feil ved sletting av fil.");
  // The list is emptied first, so it ends up empty even though the file cannot be.
  EXPECT_TRUE(list.empty()) << "the list is cleared even when the file cannot be emptied";
  const std::string inMissingFolder = dir_.file("finnes-ikke/recent.adl");
  EXPECT_STREQ(SisteSkriv(inMissingFolder, RecentList({"a"})).message, kRecentWriteFailed);
}

// A writer killed in the middle of its record leaves it without its line
// end; the next window's records still read whole.
TEST_F(RecentFile, ARecordCutShortDoesNotSwallowTheNextWindowsRecords) {
  // The first text ends inside an open quote. The second ends its last record with a lone CR.
  // After the append, the first record and the two new ones must read back whole. At least three
  // items are required because the cut record may or may not read as an item of its own.
  const std::string cut[] = {"\"http://a.no/\"\r\n\"http://hal",
                             "\"http://a.no/\"\r\n\"http://b.no/\"\r"};
  for (std::size_t i = 0; i < std::size(cut); ++i) {
    SCOPED_TRACE(i);
    writeFile(path(), cut[i]);
    ASSERT_TRUE(SisteSkriv(path(), RecentList({"http://ny.no/", "http://to.no/"})).ok());
    const Items items = readBack();
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0], "http://a.no/");
    EXPECT_EQ(Items(items.end() - 2, items.end()), (Items{"http://ny.no/", "http://to.no/"}));
  }
}

TEST_F(RecentFile, AWriteCutShortByTheDiskLeavesNoHalfRecord) {
  const std::string before = "\"tidligere.no\"\r\n";
  writeFile(path(), before);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child sets a file size limit 40 bytes past the old content and ignores SIGXFSZ, so an
  // oversized write fails with an error instead of killing the process.
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{before.size() + 40, before.size() + 40};
    setrlimit(RLIMIT_FSIZE, &limit);
    RecentList list;
    // Twenty-five long records are well past the 40 spare bytes, so the write cannot finish.
    for (int i = 0; i < 25; ++i)
      list.append("http://en-lang-adresse-" + std::to_string(i) + ".no/");
    _exit(SisteSkriv(path(), list).ok() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the failed write is reported";
  // The failed append must leave the old content byte for byte, without a partial record.
  EXPECT_EQ(readFile(path()), before);
}

TEST_F(RecentFile, TwoProcessesAppendingAtOnceNeverMixTheirLines) {
  constexpr int kRounds = 200;
  auto listOf = [](char who) {
    RecentList list;
    // Long records make each batch several kilobytes.
    for (int i = 0; i < 25; ++i) {
      list.append(std::string(1, who) + std::to_string(i) + "/" + std::string(200, who));
    }
    return list;
  };
  pid_t children[2];
  // Two child processes each append their 25-record list 200 times to the same file at once.
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      const RecentList list = listOf(c == 0 ? 'a' : 'b');
      bool ok = true;
      for (int r = 0; r < kRounds; ++r) ok = SisteSkriv(path(), list).ok() && ok;
      _exit(ok ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::istringstream lines(readFile(path()));
  std::map<char, int> batches;
  std::string line;
  int index = 0;
  char writer = 0;
  // getline splits at LF and leaves the CR, so each expected line ends in "\r". A batch must be 25
  // consecutive records from one writer, numbered 0 to 24. The writer is taken from line[1], the
  // character after the opening quote.
  while (std::getline(lines, line)) {
    SCOPED_TRACE(::testing::Message() << "record " << index << " of a batch");
    ASSERT_FALSE(line.empty());
    if (index == 0) writer = line[1];
    const std::string expected = "\"" + std::string(1, writer) + std::to_string(index) + "/" +
                                 std::string(200, writer) + "\"\r";
    ASSERT_EQ(line, expected);
    if (++index == 25) {
      ++batches[writer];
      index = 0;
    }
  }
  // An index back at 0 means no batch was cut short, and exactly 200 whole batches per writer
  // means none was lost or interleaved.
  EXPECT_EQ(index, 0);
  EXPECT_EQ(batches['a'], kRounds);
  EXPECT_EQ(batches['b'], kRounds);
}

TEST(RecentRecords, HandWrittenAndDamagedFilesReadWhatTheyCan) {
  struct {
    std::string bytes;
    Items items;
  } cases[] = {
      {"", {}},
      {"\"a.no\"\r\n\"b.no\"\r\n", {"a.no", "b.no"}},
      {"\"a.no\"\n\"b.no\"\n", {"a.no", "b.no"}},
      {"\"a.no\"\r\"b.no\"\r", {"a.no", "b.no"}},
      {"\"a.no\"\r\n\"b.no\"", {"a.no", "b.no"}},
      {"\"a.no\"\r\n\r\n  \r\n\"b.no\"\r\n", {"a.no", "b.no"}},
      {"  a.no  \r\nb.no,c.no\r\n", {"a.no", "b.no", "c.no"}},
      {"\"a.no\",\"b, c\"\r\n", {"a.no", "b, c"}},
      {"\"\",\"a.no\",\r\n", {"a.no"}},
      {"\"bl\xE5\" \"rest\r\n", {"bl\xC3\xA5"}},
      {"\"x\x81y\x8D\x8F\x90\x9Dz\"\r\n", {"x\u0081y\u008D\u008F\u0090\u009Dz"}},
      {"\"blå.no\"\n", {"blå.no"}},  // saved as UTF-8 by a text editor
      {"\"open quote\r\nb.no\r\n", {"open quote", "b.no"}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(decodeRecentRecords(cases[i].bytes), cases[i].items);
  }
}

TEST(RecentRecords, BinaryGarbageReadsAsValidText) {
  // A fixed seed makes the megabyte of random bytes the same on every run.
  std::mt19937 rng(1234);
  std::string bytes(1 << 20, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  auto items = decodeRecentRecords(bytes);
  EXPECT_FALSE(items.empty());
  for (std::size_t i = 0; i < items.size(); ++i) {
    ASSERT_TRUE(cp1252::isValidUtf8(items[i])) << "item " << i;
  }
}

TEST(RecentRecords, AFileWithoutLineEndsIsOneLongItem) {
  // An opening quote followed by five million characters and no line end gives one item of exactly
  // that length, without the quote.
  std::string bytes = "\"" + std::string(5'000'000, 'x');
  auto items = decodeRecentRecords(bytes);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].size(), 5'000'000u);
}

}  // namespace
}  // namespace vindel
