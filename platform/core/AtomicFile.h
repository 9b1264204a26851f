#pragma once

#include <optional>
#include <string>

namespace vindel {

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

// Replaces the file's content so that a crash or a full disk at any moment
// leaves either the old file or the new one: the bytes go to a temporary file
// in the same folder, are flushed to disk, and the temporary is renamed over
// the old name. False when anything fails; the old file is then untouched.
bool replaceFileAtomically(const std::string& path, const std::string& content);

}  // namespace vindel
