/*
 * Runs test code in forked children and carries each child's result back over a pipe as text.
 * runAndReport is the shared path: the child runs an optional set-up (a file size limit, a private
 * tmpfs, giving up root), then writes either the set-up's problem or the body's report, and exits
 * with a status that says which. The parent reads until end of file, reaps the child, and turns
 * any other ending into a description. killAtSystemCallStop instead steps a traced child from one
 * system-call stop to the next and kills it at a chosen one.
 */
#include "testing/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

namespace vindel::testing {
namespace {

// Gives the signal number for a child that was killed, and the exit code otherwise.
std::string describeEnd(int status) {
  if (WIFSIGNALED(status)) return "child ended by signal " + std::to_string(WTERMSIG(status));
  return "child exited with status " + std::to_string(WEXITSTATUS(status));
}

// Retries after EINTR and continues after short writes. Any other failure, or a write of zero
// bytes, ends it silently, so a report can be cut short.
void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Reads until end of file. That only comes once every write end is closed, which is why the parent
// closes its own copy first (503).
std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

constexpr uid_t kNobody = 65534;

// The exit status that says the body ran to its end and wrote its report.
constexpr int kReported = 0;
// The exit status of a child that could not set itself up; its report says why.
constexpr int kUnavailable = 77;

// Returns the report when the child exited with kReported or kUnavailable, and sets *unavailable
// only for the latter. For any other ending the report is prefixed with how the child ended: a
// body exiting with 3 after writing "x" gives "child exited with status 3: x".
std::string runAndReport(const std::function<std::optional<std::string>()>& setUp,
                         const ChildBody& body, bool* unavailable) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(fds[0]);
    // The set-up runs only in the child, so limits, namespaces and id changes never reach the test
    // process.
    if (auto problem = setUp()) {
      writeAll(fds[1], *problem);
      // _exit skips atexit handlers and does not flush stdio buffers copied from the parent, so
      // the child adds no duplicate output.
      _exit(kUnavailable);
    }
    writeAll(fds[1], body());
    _exit(kReported);
  }
  // The parent reads before it waits, so a report larger than the pipe buffer cannot leave the
  // child blocked in its write.
  close(fds[1]);
  std::string report = readAll(fds[0]);
  close(fds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (unavailable) *unavailable = WIFEXITED(status) && WEXITSTATUS(status) == kUnavailable;
  if (!WIFEXITED(status) ||
      (WEXITSTATUS(status) != kReported && WEXITSTATUS(status) != kUnavailable)) {
    return describeEnd(status) + (report.empty() ? "" : ": " + report);
  }
  return report;
}

// Opens without O_CREAT, so only a file that already exists is written, as the /proc files are. It
// succeeds only when one write takes all the bytes.
bool writeText(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}

// A mount namespace of our own: as root directly, otherwise inside a user
// namespace where this user is root.
bool enterPrivateMountNamespace() {
  // As root, a mount namespace alone is enough; otherwise the user namespace supplies the
  // privilege to mount.
  if (unshare(CLONE_NEWNS) != 0) {
    // The ids are read before the unshare, so they are those of the namespace being left.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // "deny" must be written before an unprivileged process may write gid_map. Its own result is
    // ignored, and the gid_map write decides instead.
    writeText("/proc/self/setgroups", "deny");
    // Maps root inside the new namespace to the caller, one id wide: for uid 1000 this writes "0
    // 1000 1".
    if (!writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      return false;
    }
  }
  // Keep the mount from spreading back into the namespace we came from.
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace

std::string runInChild(const ChildBody& body) {
  return runAndReport([] { return std::optional<std::string>(); }, body, nullptr);
}

// The loop checks seen before each resume, so stop 0 kills the child while it is still held at its
// own SIGSTOP, before write() begins. Each PTRACE_SYSCALL then runs the child to its next
// system-call stop.
bool killAtSystemCallStop(const std::function<void()>& write, int stop) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    raise(SIGSTOP);
    write();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, WUNTRACED);  // stopped before the write, traced or not
  for (int seen = 0;; ++seen) {
    if (seen == stop) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return true;
    }
    // If the child is not traced, this call fails and the child is killed and reported as false.
    if (ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0) break;
    waitpid(child, &status, 0);
    // The write ran to its end before the chosen stop was reached.
    if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return false;
}

// Returns true only when resuming with PTRACE_SYSCALL works and the child reaches one system-call
// stop, after which it is killed there.
bool canTraceChildren() {
  // Tracing works when a child can be held at its first system call.
  return killAtSystemCallStop([] { (void)getppid(); }, 1);
}

std::string runWithFileSizeLimit(std::size_t bytes, const ChildBody& body) {
  auto setUp = [bytes]() -> std::optional<std::string> {
    signal(SIGXFSZ, SIG_IGN);
    // The soft and hard limits are both set, so the body cannot raise the limit again.
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return "no file size limit";
    return std::nullopt;
  };
  return runAndReport(setUp, body, nullptr);
}

std::optional<std::string> runOnSmallTmpfs(const std::string& folder, std::size_t bytes,
                                           const ChildBody& body) {
  auto setUp = [&]() -> std::optional<std::string> {
    if (!enterPrivateMountNamespace()) return "no mount namespace";
    // For 65536 bytes the options are "size=65536,mode=0700".
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (mount("vindel-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
      return "no tmpfs";
    }
    return std::nullopt;
  };
  bool unavailable = false;
  std::string report = runAndReport(setUp, body, &unavailable);
  // A failed set-up gives nothing, so the caller can skip; otherwise the body's report, or how the
  // child ended, is returned.
  if (unavailable) return std::nullopt;
  return report;
}

std::optional<std::string> runAsNonRoot(const ChildBody& body) {
  auto setUp = []() -> std::optional<std::string> {
    // A caller that is not root already has permissions enforced on it, so the body runs as that
    // user.
    if (geteuid() != 0) return std::nullopt;
    // The groups and gid are dropped before the uid, because once the uid is no longer root the
    // process may not change them.
    if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
        setresuid(kNobody, kNobody, kNobody) != 0) {
      return "cannot become nobody";
    }
    return std::nullopt;
  };
  bool unavailable = false;
  std::string report = runAndReport(setUp, body, &unavailable);
  if (unavailable) return std::nullopt;
  return report;
}

void giveToNonRoot(const std::string& path) {
  // Only root may give files to another user. Otherwise they already belong to the user that
  // runAsNonRoot runs as. A failed chown is ignored.
  if (geteuid() == 0) (void)!chown(path.c_str(), kNobody, kNobody);
}

// Returns 0 if the file cannot be opened. Otherwise it writes 4096-byte blocks until a write fails
// or writes nothing, then single bytes.
std::size_t fillDisk(const std::string& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return 0;
  const std::string block(4096, 'f');
  std::size_t written = 0;
  for (;;) {
    const ssize_t n = ::write(fd, block.data(), block.size());
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // The last partial page may still take a few bytes.
  while (::write(fd, "f", 1) == 1) ++written;
  close(fd);
  return written;
}

pid_t endedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

}  // namespace vindel::testing
