// A window's share of the recent-address file: what it takes at opening
// stays on disk until its closing write has put its list back, so no crash,
// kill or full disk loses a record, and no link is ever written through.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>

#include "common/core/RecentList.h"
#include "testing/ChildProcess.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

using testing::endedProcess;
using testing::entriesOf;

using Items = std::vector<std::string>;
using testing::readFile;
using testing::writeFile;

std::string records(const Items& items) {
  std::string bytes;
  for (const auto& item : items) bytes += "\"" + item + "\"\r\n";
  return bytes;
}

Items numbered(const std::string& stem, int count) {
  Items items;
  for (int i = 0; i < count; ++i) items.push_back("http://" + stem + std::to_string(i) + ".no/");
  return items;
}

TEST(RecentTakenFiles, TheirNamesTellTheProcess) {
  const std::string path = "/mappe/recent.adl";
  struct {
    const char* name;
    pid_t owner;
  } cases[] = {
      {"recent.adl.1234.1.taken", 1234},
      {"Recent.ADL.77.12.taken", 77},  // the file's name in another letter case
      {"recent.adl.1234.taken", 0},
      {"recent.adl.1234.1.taken.99.ab.tmp", 0},
      {"recent.adl..1.taken", 0},
      {"recent.adl.12a.1.taken", 0},
      {"recent.adl.1.x.taken", 0},
      {"recent.adl.lock", 0},
      {"recent.adl", 0},
      {"other.adl.5.1.taken", 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " " << cases[i].name);
    EXPECT_EQ(recentTakenOwner(path, cases[i].name), cases[i].owner);
  }
}

class RecentShareTest : public ::testing::Test {
 protected:
  std::string path() const { return dir_.file("recent.adl"); }
  std::string takenBy(pid_t pid, int n = 1) const {
    return path() + "." + std::to_string(pid) + "." + std::to_string(n) + ".taken";
  }
  // What a window opening now would show.
  Items takeNow() {
    RecentShare share(path());
    RecentList list;
    EXPECT_TRUE(share.take(list).ok());
    return list.items();
  }

  testing::TempDir dir_{testing::memoryFolder()};
};

TEST_F(RecentShareTest, WhatAWindowTookStaysOnDiskUntilItsListIsBack) {
  writeFile(path(), records({"http://a.no/", "http://b.no/"}));
  RecentShare share(path());
  RecentList list;
  ASSERT_TRUE(share.take(list).ok());
  EXPECT_EQ(list.items(), (Items{"http://a.no/", "http://b.no/"}));
  EXPECT_FALSE(testing::fileExists(path())) << "the file is the other windows' again";
  const std::string mine = path() + "." + std::to_string(getpid()) + ".";
  EXPECT_EQ(share.takenFile().substr(0, mine.size()), mine);
  EXPECT_EQ(recentTakenOwner(path(), share.takenFile().substr(dir_.path().size() + 1)), getpid());
  EXPECT_EQ(readFile(share.takenFile()), records({"http://a.no/", "http://b.no/"}));
  const std::string taken = share.takenFile();

  list.SisteLeggTil("http://c.no/");
  ASSERT_TRUE(share.append(list).ok()) << "\"Nytt vindu\"";
  EXPECT_TRUE(testing::fileExists(taken)) << "the window is still open";
  ASSERT_TRUE(share.giveBack(list).ok());
  EXPECT_FALSE(testing::fileExists(taken));
  const Items three{"http://c.no/", "http://a.no/", "http://b.no/"};
  EXPECT_EQ(readFile(path()), records(three) + records(three));
}

TEST_F(RecentShareTest, AFailedWriteAtClosingKeepsWhatWasTaken) {
  writeFile(path(), records({"http://a.no/"}));
  std::string taken;
  {
    RecentShare share(path());
    RecentList list;
    ASSERT_TRUE(share.take(list).ok());
    taken = share.takenFile();
    std::filesystem::create_directory(path());  // the closing write cannot go there
    const RecentResult result = share.giveBack(list);
    EXPECT_STREQ(result.message, kRecentWriteFailed);
    EXPECT_TRUE(testing::fileExists(taken));
    std::filesystem::remove(path());
  }
  // The window is gone: the next one takes what it held.
  EXPECT_EQ(takeNow(), Items{"http://a.no/"});
  EXPECT_FALSE(testing::fileExists(taken));
}

TEST_F(RecentShareTest, WhatEndedProcessesTookIsTakenAlongOldestFirst) {
  const pid_t ended = endedProcess();
  writeFile(takenBy(ended, 1), records({"http://eldst.no/"}));
  writeFile(takenBy(ended, 2), records({"http://eldre.no/"}));
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(takenBy(ended, 1), old - std::chrono::minutes(1));
  std::filesystem::last_write_time(takenBy(ended, 2), old);
  // A process that still runs keeps what it took.
  writeFile(takenBy(getppid()), records({"http://lever.no/"}));
  writeFile(path(), records({"http://ny.no/"}));

  RecentShare share(path());
  RecentList list;
  ASSERT_TRUE(share.take(list).ok());
  EXPECT_EQ(list.items(), (Items{"http://eldst.no/", "http://eldre.no/", "http://ny.no/"}));
  EXPECT_EQ(readFile(share.takenFile()),
            records({"http://eldst.no/", "http://eldre.no/", "http://ny.no/"}));
  const std::string own = share.takenFile().substr(dir_.path().size() + 1);
  EXPECT_EQ(entriesOf(dir_.path()),
            (std::set<std::string>{"recent.adl." + std::to_string(getppid()) + ".1.taken",
                                   "recent.adl.lock", own}));
}

// A Windows-1252 file and a UTF-8 one become one file: neither is read in
// the other's encoding.
TEST_F(RecentShareTest, FilesOfBothEncodingsJoinWithoutChangingAnItem) {
  writeFile(takenBy(endedProcess()),
            "\"http://bl\xE5"
            "b\xE6r.no/\"\r\n");
  writeFile(path(), "\"http://ærø.no/\"\r\n\"http://ascii.no/\"");
  const Items items{"http://blåbær.no/", "http://ærø.no/", "http://ascii.no/"};
  EXPECT_EQ(takeNow(), items);
  // Taken again from the joined file after the window ended without closing.
  EXPECT_EQ(takeNow(), items);
}

TEST_F(RecentShareTest, ClearingRemovesTheFileWhatWasTakenAndWhatEndedProcessesLeft) {
  writeFile(path(), records({"http://a.no/"}));
  RecentShare share(path());
  RecentList list;
  ASSERT_TRUE(share.take(list).ok());
  const std::string taken = share.takenFile();
  writeFile(takenBy(endedProcess()), records({"http://borte.no/"}));
  writeFile(path(), records({"http://lukket.no/"}));
  ASSERT_TRUE(share.clear(list).ok());
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(readFile(path()), "");
  EXPECT_EQ(entriesOf(dir_.path()), (std::set<std::string>{"recent.adl", "recent.adl.lock"}));
  ASSERT_TRUE(share.giveBack(list).ok());
  EXPECT_TRUE(takeNow().empty());
}

// Anyone who can write the shared program folder can plant a link: every
// write refuses it with its message naming the file, and the file it points
// at stays as it was.
TEST_F(RecentShareTest, LinksAndPipesAreNeverWrittenThrough) {
  const std::string victim = dir_.file("victim.txt");
  const std::string victimBytes = records({"not an address list"});
  struct Case {
    const char* what;
    std::string planted;  // the link's own name
  };
  const Case cases[] = {{"the file", path()}, {"its lock", path() + ".lock"}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    std::filesystem::remove(path());
    std::filesystem::remove(path() + ".lock");
    writeFile(victim, victimBytes);
    ASSERT_EQ(symlink(victim.c_str(), cases[i].planted.c_str()), 0);
    RecentList list({"http://hemmelig.no/"});
    RecentResult written = SisteSkriv(path(), list);
    EXPECT_STREQ(written.message, kRecentWriteFailed);
    EXPECT_EQ(written.text(), std::string(kRecentWriteFailed) + "\n" + cases[i].planted);
    RecentShare share(path());
    EXPECT_STREQ(share.giveBack(list).message, kRecentWriteFailed);
    EXPECT_STREQ(share.clear(list).message, kRecentEmptyFailed);
    EXPECT_EQ(readFile(victim), victimBytes);
    EXPECT_TRUE(std::filesystem::is_symlink(cases[i].planted));
  }
  // A link in place of the file is not read either (its records would go
  // back into the shared folder at closing).
  std::filesystem::remove(path() + ".lock");
  ASSERT_EQ(symlink(victim.c_str(), path().c_str()), 0);
  RecentShare share(path());
  RecentList list({"kept"});
  EXPECT_TRUE(share.take(list).ok());
  EXPECT_EQ(list.items(), Items{"kept"});
  EXPECT_TRUE(std::filesystem::is_symlink(path()));

  std::filesystem::remove(path());
  ASSERT_EQ(mkfifo(path().c_str(), 0600), 0);
  EXPECT_STREQ(SisteSkriv(path(), list).message, kRecentWriteFailed);
  EXPECT_TRUE(share.take(list).ok());
}

// Every record that was on disk before a window opened is still there after
// the window is killed at any system call of its opening or its closing.
TEST_F(RecentShareTest, AWindowKilledAtAnySystemCallLosesNoRecord) {
  if (!testing::canTraceChildren()) GTEST_SKIP() << "child processes cannot be traced here";
  const Items left = numbered("forlatt", 10);
  const Items shared = numbered("delt", 10);
  int stop = 0;
  bool finished = false;
  for (bool killed = true; killed; ++stop) {
    SCOPED_TRACE(::testing::Message() << "killed at system-call stop " << stop);
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directory(dir_.path());
    writeFile(takenBy(endedProcess()), records(left));
    writeFile(path(), records(shared));
    killed = testing::killAtSystemCallStop(
        [this] {
          RecentShare share(path());
          RecentList list;
          share.take(list);
          list.SisteLeggTil("http://ny.no/");
          share.giveBack(list);
        },
        stop);
    const Items now = takeNow();
    const std::set<std::string> found(now.begin(), now.end());
    for (const Items* before : {&left, &shared}) {
      for (const auto& item : *before) ASSERT_TRUE(found.count(item)) << item;
    }
    finished = !killed && found.count("http://ny.no/");
  }
  EXPECT_TRUE(finished) << "the window that was not killed gave its list back";
  EXPECT_GT(stop, 20) << "the window was stopped inside its work";
}

// Windows opening and closing again and again, killed at random moments
// (often while they hold the lock or write): after each kill every record
// that was on disk before is there for the next window.
TEST_F(RecentShareTest, WindowsKilledAtRandomMomentsLoseNoRecord) {
  const Items before = numbered("side", 12);
  writeFile(path(), records(before));
  std::mt19937 rng(20261214);
  std::uniform_int_distribution<int> pause(0, 3000);  // microseconds
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(::testing::Message() << "round " << round);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) {
        RecentShare share(path());
        RecentList list;
        share.take(list);
        list.SisteLeggTil("http://runde" + std::to_string(i % 3) + ".no/");
        share.giveBack(list);
      }
    }
    usleep(static_cast<useconds_t>(pause(rng)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    RecentShare share(path());
    RecentList list;
    ASSERT_TRUE(share.take(list).ok());
    const std::set<std::string> found(list.items().begin(), list.items().end());
    for (const auto& item : before) ASSERT_TRUE(found.count(item)) << item;
    ASSERT_TRUE(share.giveBack(RecentList(before)).ok());
  }
}

}  // namespace
}  // namespace vindel
