#pragma once

#include <string>

namespace vindel {

// The folder that holds the executables and the files they open by name.
// Found from the running executable, never from the current directory, so a
// copied folder works on its own.
std::string programFolder();

// Tests point the program at a folder of their own.
void setProgramFolderForTesting(const std::string& folder);

// Resolves a path written the platform's old way ("\Res\Back.png",
// "\html\index.htm") under the program folder. Each component is matched
// without regard to letter case; a component that does not exist keeps the
// spelling given, so the result names where the file would be created.
std::string programPath(const std::string& relative);

// The same resolution under any base folder.
std::string resolveCaseInsensitive(const std::string& base, const std::string& relative);

// The folder part of an executable path ("/a/b/vindel" -> "/a/b").
std::string folderOf(const std::string& path);

}  // namespace vindel
