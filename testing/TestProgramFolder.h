#pragma once

#include <string>

namespace vindel::testing {

// The program folder of the running test: made fresh for each test, with
// links to the build's pictures, pages and help and none of the user files
// (favourites, recent list) that may lie beside them. It is the program
// folder unless the test chooses another; choosing the build's own program
// folder stops the test.
const std::string& testProgramFolder();

}  // namespace vindel::testing
