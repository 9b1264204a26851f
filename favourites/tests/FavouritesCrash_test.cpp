// The favourites file under a writer that dies or a disk that fills: the file
// is always one whole version, the old list or the new one.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "favourites/core/FavouritesFile.h"
#include "testing/ChildProcess.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

using testing::readFile;

FavorittListe numberedList(const std::string& stem, int count) {
  FavorittListe list;
  for (int i = 0; i < count; ++i) {
    list.push_back({"http://" + stem + std::to_string(i) + ".no/",
                    stem + " nr. " + std::to_string(i) + " æøå"});
  }
  return list;
}

std::size_t temporaryFilesIn(const std::string& folder) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".tmp") ++count;
  }
  return count;
}

class FavouritesCrash : public ::testing::Test {
 protected:
  std::string path() const { return dir_.file("Favoritter.bmk"); }

  // What a reader finds: exactly the old list's bytes or the new list's.
  void expectOneWholeVersion(const std::string& context) {
    const std::string now = readFile(path());
    ASSERT_TRUE(now == oldBytes_ || now == newBytes_)
        << context << ": " << now.size() << " bytes, old " << oldBytes_.size() << ", new "
        << newBytes_.size();
    const FavorittListe read = FavorittLes(path());
    ASSERT_TRUE(read == old_ || read == new_) << context;
  }

  testing::TempDir dir_{testing::memoryFolder()};
  const FavorittListe old_ = numberedList("gammel", 300);
  const FavorittListe new_ = numberedList("ny", 500);
  const std::string oldBytes_ = encodeFavoritter(old_);
  const std::string newBytes_ = encodeFavoritter(new_);
};

// Killed at each system call of a write in turn, the writer leaves every
// state a crash can leave; each one reads as the old list or the new one.
TEST_F(FavouritesCrash, AWriterKilledAtAnySystemCallLeavesTheOldOrTheNewList) {
  if (!testing::canTraceChildren()) GTEST_SKIP() << "child processes cannot be traced here";
  ASSERT_TRUE(FavorittSkriv(path(), old_).ok());
  int stop = 0;
  bool sawOld = false;
  bool sawNew = false;
  for (bool killed = true; killed; ++stop) {
    killed = testing::killAtSystemCallStop([this] { FavorittSkriv(path(), new_); }, stop);
    expectOneWholeVersion("killed at system-call stop " + std::to_string(stop));
    if (readFile(path()) == newBytes_) {
      sawNew = true;
      ASSERT_TRUE(FavorittSkriv(path(), old_).ok());
    } else {
      sawOld = true;
    }
  }
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew) << "the write that was not killed replaced the file";
}

// A writer that keeps replacing the file, killed at random moments hundreds
// of times.
TEST_F(FavouritesCrash, AWriterKilledAtRandomMomentsNeverLeavesATornFile) {
  ASSERT_TRUE(FavorittSkriv(path(), old_).ok());
  std::mt19937 rng(20261213);
  std::uniform_int_distribution<int> pause(0, 2000);  // microseconds
  for (int round = 0; round < 200; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(started[0]);
      for (long i = 0;; ++i) {
        FavorittSkriv(path(), i % 2 ? old_ : new_);
        if (i == 0) (void)!write(started[1], "s", 1);
      }
    }
    close(started[1]);
    char byte = 0;
    const bool wroteOnce = read(started[0], &byte, 1) == 1;
    close(started[0]);
    usleep(static_cast<useconds_t>(pause(rng)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(wroteOnce) << "round " << round;
    expectOneWholeVersion("round " + std::to_string(round));
  }
  // Kills inside a write leave its temporary file; the file itself is whole.
  RecordProperty("temporary_files_left", static_cast<int>(temporaryFilesIn(dir_.path())));
}

// A disk that is really full (a small tmpfs filled to the brim): the editor
// is told, the old file stays, no temporary file is left, and the list is
// stored once there is room again.
TEST_F(FavouritesCrash, AFullDiskKeepsTheOldFileAndReportsTheFailure) {
  auto report = testing::runOnSmallTmpfs(dir_.path(), 64 * 1024, [this]() -> std::string {
    if (!FavorittSkriv(path(), old_).ok()) return "the old list did not fit";
    const std::string filler = dir_.file("fyll");
    if (testing::fillDisk(filler) == 0) return "the disk did not fill";
    const SkrivResultat result = FavorittSkriv(path(), new_);
    if (result.melding != kLagringSkrivefeil) {
      return std::string("reported: ") + (result.melding ? result.melding : "success");
    }
    if (readFile(path()) != oldBytes_) return "the old file changed";
    if (temporaryFilesIn(dir_.path()) != 0) return "a temporary file was left";
    std::filesystem::remove(filler);
    if (!FavorittSkriv(path(), new_).ok() || FavorittLes(path()) != new_) {
      return "the list was not stored once there was room";
    }
    return "";
  });
  if (!report) GTEST_SKIP() << "no tmpfs can be mounted here (the file size limit test covers it)";
  EXPECT_EQ(*report, "");
}

}  // namespace
}  // namespace vindel
