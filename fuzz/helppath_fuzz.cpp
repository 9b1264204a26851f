// The help path "file.chm::/topic#anchor": any text either is refused or
// names a topic file inside the program folder, and its address carries the
// anchor as the only fragment.
#include <strings.h>
#include <unistd.h>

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

bool climbsOut(std::string_view path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

void checkParsed(std::string_view path, const HelpPath& parsed) {
  FUZZ_CHECK(path.find('\0') == std::string_view::npos);
  FUZZ_CHECK(parsed.file.size() > 4);
  FUZZ_CHECK(strcasecmp(parsed.file.c_str() + parsed.file.size() - 4, ".chm") == 0);
  FUZZ_CHECK(!climbsOut(parsed.file) && !climbsOut(parsed.topic));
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
  checkParsed(path, *parsed);

  FUZZ_CHECK(file->compare(0, folder.size() + 1, folder + "/") == 0);
  FUZZ_CHECK(!climbsOut(file->substr(folder.size())));
  FUZZ_CHECK(uri->rfind("file:///", 0) == 0);
  const std::size_t hash = uri->find('#');
  FUZZ_CHECK(hash == std::string::npos || uri->find('#', hash + 1) == std::string::npos);
  FUZZ_CHECK((hash != std::string::npos) == !parsed->anchor.empty());
  return 0;
}
