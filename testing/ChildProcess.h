#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace vindel::testing {

// Helpers for tests that need a process of their own: one that is killed in
// the middle of a write, or one whose disk is full. A child reports back as
// text; an empty report means every check it made held.
using ChildBody = std::function<std::string()>;

// Runs the body in a forked child and returns its report, or a description
// of how the child ended when it did not return normally.
std::string runInChild(const ChildBody& body);

// Runs the write in a child that is stopped under ptrace before it starts
// and killed with SIGKILL at its `stop`-th system-call stop, counting from 0
// (each system call stops once on entry and once on exit). Between two
// system calls a process changes nothing on disk, so killing at every stop
// in turn leaves every state a crash can leave. False when the write
// finished before that stop.
bool killAtSystemCallStop(const std::function<void()>& write, int stop);

// Whether this system lets a test trace its child processes.
bool canTraceChildren();

// Runs the body in a child whose files cannot grow beyond `bytes`; a write
// past the limit fails with EFBIG instead of raising SIGXFSZ.
std::string runWithFileSizeLimit(std::size_t bytes, const ChildBody& body);

// Runs the body in a child that sees a fresh tmpfs of `bytes` mounted over
// `folder` (in a mount namespace of its own, so nothing outside sees it).
// Nothing when no tmpfs can be mounted here.
std::optional<std::string> runOnSmallTmpfs(const std::string& folder, std::size_t bytes,
                                           const ChildBody& body);

// Writes to the file until the disk refuses more; the bytes written.
std::size_t fillDisk(const std::string& file);

// Runs the body in a child that is no superuser, for whom permissions hold:
// as "nobody" (65534) when the tests run as root, as the tests' own user
// otherwise. Nothing when the child cannot give up root here.
std::optional<std::string> runAsNonRoot(const ChildBody& body);

// The id of a process that has ended.
pid_t endedProcess();

// Hands the file or folder to the user runAsNonRoot runs as.
void giveToNonRoot(const std::string& path);

}  // namespace vindel::testing
