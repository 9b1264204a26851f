/*
 * Starts a dbus-daemon of its own, listening on a unix socket inside a temporary folder. It learns
 * the daemon's address from the daemon's standard output, and the destructor kills and reaps it.
 * The constructor blocks until the address line arrives.
 */
#include "testing/PrivateBus.h"

#include <glibmm/spawn.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "testing/TempDir.h"

namespace vindel::testing {

PrivateBus::PrivateBus() {
  const std::string config = folder_.file("bus.conf");
  // Lists no service files, so nothing starts on demand. The policy lets any client send to, own
  // and eavesdrop on any name.
  writeFile(config,
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <listen>unix:tmpdir=" +
                folder_.path() +
                "</listen>\n"
                "  <policy context=\"default\">\n"
                "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                "    <allow eavesdrop=\"true\"/>\n"
                "    <allow own=\"*\"/>\n"
                "  </policy>\n"
                "</busconfig>\n");
  int out = -1;
  const std::vector<std::string> argv{"dbus-daemon", "--nofork", "--print-address=1",
                                      "--config-file=" + config};
  // The setup lambda runs in the forked child before exec. DO_NOT_REAP_CHILD keeps pid_ valid for
  // the waitpid in the destructor.
  Glib::spawn_async_with_pipes(
      "", argv,
      Glib::SPAWN_SEARCH_PATH | Glib::SPAWN_DO_NOT_REAP_CHILD | Glib::SPAWN_STDERR_TO_DEV_NULL,
      // A test that crashes takes its bus with it.
      [] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }, &pid_, nullptr, &out, nullptr);
  // The daemon prints its address once it listens.
  char c = 0;
  while (::read(out, &c, 1) == 1 && c != '\n') address_ += c;
  ::close(out);
}

PrivateBus::~PrivateBus() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

}  // namespace vindel::testing
