#pragma once

// Finding the desktop's system information program, which the About window
// starts.

#include <optional>
#include <string>
#include <vector>

namespace vindel {

// Programs that show the system's hardware and software, best first.
const std::vector<std::string>& systemInfoCandidates();

// The full path of the first candidate found as an executable file in one of
// the folders of a PATH value, or nothing. Only absolute folders count: an
// empty or relative entry would make the current folder decide what runs.
std::optional<std::string> findSystemInfoProgram(const std::string& pathValue,
                                                 const std::vector<std::string>& candidates);

}  // namespace vindel
