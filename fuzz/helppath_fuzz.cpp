// The help path "file.chm::/topic#anchor": any text either is refused or
// names a topic file inside the program folder, and its address carries the
// anchor as the only fragment.
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz/FuzzCheck.h"
#include "platform/core/HelpPath.h"
#include "platform/core/ProgramFolder.h"

namespace {

using namespace vindel;

// A small program folder with help topics, so that the letter-case matching
// has entries to look at.
const std::string& programFolderForFuzzing() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/vindel-fuzz-help-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) std::abort();
    std::filesystem::create_directories(std::string(dir) + "/Help/FastHelp");
    std::filesystem::create_directories(std::string(dir) + "/Help/help");
    std::ofstream(std::string(dir) + "/Help/FastHelp/Favoritter.htm") << "<p>x</p>";
    std::ofstream(std::string(dir) + "/Help/help/index.htm") << "<p>z</p>";
    setProgramFolderForTesting(dir);
    return std::string(dir);
  }();
  return folder;
}

// The oracle resolves the path the way the file system would, instead of
// repeating the parser's own rule: backslashes are separators, "." and ".."
// are followed, and what comes out must still be inside `folder`.
bool staysInside(const std::string& folder, std::string relative) {
  std::replace(relative.begin(), relative.end(), '\\', '/');
  const std::string resolved =
      (std::filesystem::path(folder) / ("./" + relative)).lexically_normal().string();
  return resolved.size() > folder.size() &&
         resolved.compare(0, folder.size() + 1, folder + "/") == 0;
}

void checkParsed(const std::string& folder, std::string_view path, const HelpPath& parsed) {
  FUZZ_CHECK(path.find('\0') == std::string_view::npos);
  FUZZ_CHECK(parsed.file.size() > 4);
  FUZZ_CHECK(strcasecmp(parsed.file.c_str() + parsed.file.size() - 4, ".chm") == 0);
  FUZZ_CHECK(
      staysInside(folder, parsed.file) &&
      staysInside(folder, parsed.file.substr(0, parsed.file.size() - 4) + "/" + parsed.topic));
  FUZZ_CHECK(parsed.topic.find('#') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& folder = programFolderForFuzzing();
  const std::string_view path = fuzz::bytesOf(data, size);
  const auto parsed = parseHelpPath(path);
  const auto file = helpTopicFile(path);
  const auto uri = helpTopicUri(path);
  FUZZ_CHECK(parsed.has_value() == file.has_value());
  FUZZ_CHECK(uri.has_value() == file.has_value());
  if (!parsed) return 0;
  checkParsed(folder, path, *parsed);

  FUZZ_CHECK(file->compare(0, folder.size() + 1, folder + "/") == 0);
  FUZZ_CHECK(staysInside(folder, file->substr(folder.size() + 1)));
  FUZZ_CHECK(uri->rfind("file:///", 0) == 0);
  const std::size_t hash = uri->find('#');
  FUZZ_CHECK(hash == std::string::npos || uri->find('#', hash + 1) == std::string::npos);
  FUZZ_CHECK((hash != std::string::npos) == !parsed->anchor.empty());
  return 0;
}
