#pragma once

#include <functional>
#include <string>

namespace vindel {

// Starts playing a sound file and returns at once. A machine without a sound
// device plays nothing and that is no error.
void playSoundAsync(const std::string& path);

// Tests count the sounds instead of playing them.
void setSoundRecorderForTesting(std::function<void(const std::string&)> recorder);

}  // namespace vindel
