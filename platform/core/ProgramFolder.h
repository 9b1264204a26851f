#pragma once

#include <functional>
#include <string>

namespace vindel {

// The folder that holds the executables and the files they open by name.
// Found from the running executable, never from the current directory, so a
// copied folder works on its own.
std::string programFolder();

// Tests point the program at a folder of their own; an empty text goes back
// to the executable's folder.
void setProgramFolderForTesting(const std::string& folder);

// The test runner's say over every folder programFolder() is about to give:
// it gets that folder and whether a test chose it, and returns the folder to
// use instead (or stops the run). Empty to go back to no say.
using ProgramFolderPolicy = std::function<std::string(const std::string& folder, bool chosen)>;
void setProgramFolderPolicyForTesting(ProgramFolderPolicy policy);

// The folder of the user's own files, the favourites and the recent-address
// list: the program folder when this user may write it (a portable copy),
// else $XDG_DATA_HOME/vindel (by default ~/.local/share/vindel) for a
// program installed read-only, created when it is first needed.
std::string userDataFolder();

// A file of the user's own in that folder. In the program folder the name is
// matched without regard to letter case, as every program-folder path is.
std::string userDataPath(const std::string& name);

// Whether the user's files live in the program folder.
bool userDataInProgramFolder();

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
