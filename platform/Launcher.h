#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vindel {

// Starting programs and opening addresses with the desktop. Programs are
// always started with an argument vector, never through a shell.
enum class LaunchResult { Started, NotFound, Failed };

LaunchResult startProgram(const std::vector<std::string>& argv);
// Opens an address (http, mailto, file) with the desktop's default program.
bool openWithDesktop(const std::string& uri);
// Opens a file in the desktop's default editor for plain text.
bool openInTextEditor(const std::string& path);

// Tests see what would be started instead of starting it.
struct LaunchRecord {
  std::string kind;  // "program", "uri" or "text-editor"
  std::vector<std::string> argv;
};
using LaunchRecorder = std::function<LaunchResult(const LaunchRecord&)>;
void setLauncherForTesting(LaunchRecorder recorder);

}  // namespace vindel
