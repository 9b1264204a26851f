/*
 * Tests for the user-file helpers. They cover temporary names that carry a process id, the removal
 * of leftovers from ended processes, refusing to write through links, pipes or folders, telling a
 * missing file from a present one, and appending on a line of its own. Each test works in its own
 * TempDir. ChildProcess supplies the id of a process known to have ended.
 */
#include "platform/core/UserFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "testing/ChildProcess.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

using testing::endedProcess;
using testing::entriesOf;

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// The rows fix the pattern: a non-empty base, then a decimal id, then lowercase hex, then ".tmp".
// The id is taken from the last fields, so "recent.adl.5.1.taken.812.0.tmp" gives 812. An owner of
// 0 means the name is not read as a temporary: missing ".tmp", an empty base, a non-digit id,
// uppercase or empty hex, or a ten-digit id.
TEST(UserFile, TemporaryNamesTellTheirProcess) {
  struct {
    const char* name;
    pid_t owner;
  } cases[] = {
      {"Vindel Internett.ini.1234.9f3a.tmp", 1234},
      {"Favoritter.bmk.77.ffffffff.tmp", 77},
      {"recent.adl.5.1.taken.812.0.tmp", 812},
      {"Favoritter.bmk.77.ffffffff", 0},
      {"a.12.tmp", 0},
      {".12.ab.tmp", 0},
      {"a.x12.ab.tmp", 0},
      {"a.12.AB.tmp", 0},
      {"a.12..tmp", 0},
      {"notes.tmp", 0},
      {"a.1234567890.ab.tmp", 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The row number and name in the trace show which case failed.
    SCOPED_TRACE(::testing::Message() << "row " << i << " " << cases[i].name);
    EXPECT_EQ(temporaryFileOwner(cases[i].name), cases[i].owner);
  }
}

// Saves killed part-way leave a temporary file of up to the whole new file;
// the next start removes those of processes that no longer run, and nothing
// else.
TEST(UserFile, LeftoverTemporariesOfEndedProcessesAreRemoved) {
  TempDir dir;
  // The child is reaped before its id is returned, so this id belongs to no running process of
  // ours, while the parent's id and our own id do.
  const std::string ended = std::to_string(endedProcess());
  const std::string running = std::to_string(getppid());
  const std::string own = std::to_string(getpid());
  // A 1 MiB leftover shows that removal does not depend on the file's size.
  writeFile(dir.file("Vindel Internett.ini." + ended + ".1a2b.tmp"), std::string(1 << 20, 'x'));
  writeFile(dir.file("Favoritter.bmk." + ended + ".ff.tmp"), "x");
  writeFile(dir.file("Favoritter.bmk." + running + ".ff.tmp"), "x");
  writeFile(dir.file("Favoritter.bmk." + own + ".ff.tmp"), "x");
  writeFile(dir.file("Favoritter.bmk"), "kept");
  // This name has no hex field, so it is not a temporary even though it carries the ended id, and
  // it stays.
  writeFile(dir.file("notes." + ended + ".tmp"), "not ours");
  writeFile(dir.file("elsewhere"), "kept");
  // A link named like an ended process's temporary must be left alone, and its target must keep
  // its bytes (checked at 157).
  ASSERT_EQ(symlink(dir.file("elsewhere").c_str(), dir.file("VLK.ini." + ended + ".c.tmp").c_str()),
            0);

  removeLeftoverTemporaries(dir.path());
  // The survivors are the temporaries of live processes, the real file, the link, the foreign name
  // and the link's target.
  EXPECT_EQ(
      entriesOf(dir.path()),
      (std::set<std::string>{"Favoritter.bmk", "Favoritter.bmk." + own + ".ff.tmp",
                             "Favoritter.bmk." + running + ".ff.tmp", "VLK.ini." + ended + ".c.tmp",
                             "elsewhere", "notes." + ended + ".tmp"}));
  EXPECT_EQ(readFile(dir.file("elsewhere")), "kept");
}

// Every write refuses a link or anything else that is no regular file, and
// the file a link points at stays as it was; no pipe is ever waited on.
TEST(UserFile, NothingIsWrittenThroughALinkOrIntoAPipe) {
  TempDir dir;
  const std::string path = dir.file("data");
  const std::string victim = dir.file("victim");
  struct {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      {"a link to a file", [&] { (void)!symlink(victim.c_str(), path.c_str()); }},
      {"a link to nothing", [&] { (void)!symlink(dir.file("none").c_str(), path.c_str()); }},
      {"a pipe", [&] { mkfifo(path.c_str(), 0600); }},
      {"a folder", [&] { mkdir(path.c_str(), 0700); }},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    // remove_all also clears a folder planted by the previous case, so each case starts from
    // nothing at path.
    std::filesystem::remove_all(path);
    // The victim is rewritten each round, so a write that went through the link would show at 185.
    writeFile(victim, "victim");
    cases[i].plant();
    // Each writer faces the same planted entry and must report NotRegular naming the path. In the
    // pipe case, a writer that opened the pipe for writing would block here, because nothing reads
    // it.
    for (const FileStatus& status :
         {replaceFileAtomically(path, "new"), appendToFile(path, "new"), emptyFile(path)}) {
      EXPECT_EQ(status.fault, FileFault::NotRegular);
      EXPECT_EQ(status.file, path);
    }
    EXPECT_EQ(readFile(victim), "victim");
    // Writing through the dangling link must not create the file it points at.
    EXPECT_FALSE(testing::fileExists(dir.file("none")));
    EXPECT_EQ(readUserFile(path).status, FileRead::NotRegular);
    FileLock lock(path);
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(lock.status().fault, FileFault::NotRegular);
    EXPECT_EQ(lock.status().file, path);
  }
  // Reading may follow a link where the caller allows it.
  std::filesystem::remove_all(path);
  (void)!symlink(victim.c_str(), path.c_str());
  // With Links::Follow, reading goes through the link to the victim's bytes, whereas the default
  // refused at 187.
  const FileRead followed = readUserFile(path, Links::Follow);
  EXPECT_EQ(followed.status, FileRead::Read);
  EXPECT_EQ(followed.bytes, "victim");
}

TEST(UserFile, ReadingTellsAMissingFileFromAnUnreadableOne) {
  TempDir dir;
  EXPECT_EQ(readUserFile(dir.file("none")).status, FileRead::Missing);
  // A path under a folder that does not exist also counts as Missing, not as an error.
  EXPECT_EQ(readUserFile(dir.file("none/deeper")).status, FileRead::Missing);
  writeFile(dir.file("a"), "bytes");
  const FileRead read = readUserFile(dir.file("a"));
  EXPECT_EQ(read.status, FileRead::Read);
  EXPECT_EQ(read.bytes, "bytes");
}

TEST(UserFile, AppendingStartsOnALineOfItsOwn) {
  TempDir dir;
  const std::string path = dir.file("list");
  struct {
    std::string before, after;
  } cases[] = {
      {"", "\"b\"\r\n"},
      {"\"a\"\r\n", "\"a\"\r\n\"b\"\r\n"},
      {"\"a\"\n", "\"a\"\n\"b\"\r\n"},
      {"\"a\"\r", "\"a\"\r\n\"b\"\r\n"},
      {"\"a", "\"a\r\n\"b\"\r\n"},
  };
  // The appended text always starts a new line. An empty file gets nothing before it, a lone "\r"
  // is completed to "\r\n", a bare "\n" is kept as it is, and text with no line end gets "\r\n"
  // first.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    writeFile(path, cases[i].before);
    ASSERT_TRUE(appendToFile(path, "\"b\"\r\n").ok());
    EXPECT_EQ(readFile(path), cases[i].after);
  }
}

}  // namespace
}  // namespace vindel
