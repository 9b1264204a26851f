/*
 * Tests how the session bus address is chosen. A non-empty environment value is used as given;
 * otherwise a socket named bus in the runtime folder is used; otherwise there is none. A small
 * class binds real Unix sockets so the check can tell a socket from a plain file of the same name.
 */
#include "tray/core/SessionBus.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "testing/TempDir.h"

namespace vindel::tray {
namespace {

using testing::TempDir;
using testing::writeFile;

// A listening socket at the path, as a bus daemon leaves one.
class SocketFile {
 public:
  explicit SocketFile(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most sizeof(sun_path) - 1 bytes, so the zero-filled address keeps its terminating
    // zero.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~SocketFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

TEST(SessionBus, EnvironmentFirstThenTheRuntimeSocketNeverAnythingElse) {
  TempDir withSocket;
  const std::string spacedFolder = withSocket.file("run time");
  ASSERT_EQ(::mkdir(spacedFolder.c_str(), 0700), 0);
  SocketFile bus(withSocket.file("bus"));
  SocketFile spacedBus(spacedFolder + "/bus");
  ASSERT_TRUE(bus.bound());
  ASSERT_TRUE(spacedBus.bound());
  TempDir plainFile;
  writeFile(plainFile.file("bus"), "");
  TempDir empty;

  const struct {
    std::string environment;
    std::string runtime;
    std::string expected;
  } cases[] = {
      {"unix:path=/given", withSocket.path(), "unix:path=/given"},
      {"", withSocket.path(), "unix:path=" + withSocket.file("bus")},
      {"", spacedFolder, "unix:path=" + withSocket.file("run%20time/bus")},
      // Only a socket is a bus; with none the tool starts no bus of its own.
      {"", plainFile.path(), ""},
      {"", empty.path(), ""},
      {"", "", ""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sessionBusAddress(cases[i].environment, cases[i].runtime), cases[i].expected);
  }
}

}  // namespace
}  // namespace vindel::tray
