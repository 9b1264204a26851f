// Taking the recent-address file together with what a crashed window left:
// the records read are those of each file in turn, whatever encoding each
// file is in, and nothing of either file is lost on the way.
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "common/core/RecentList.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace vindel;

const std::string& scratchFolder() {
  static const std::string path = [] {
    char pattern[] = "/tmp/vindel-fuzz-recentshare-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) std::abort();
    return std::string(dir);
  }();
  return path;
}

void write(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::splitParts(fuzz::bytesOf(data, size), 2);
  const std::string path = scratchFolder() + "/recent.adl";
  // Left by a window of this process that went without closing.
  const std::string left = path + "." + std::to_string(getpid()) + ".0.taken";
  write(left, parts[0]);
  write(path, parts[1]);

  std::vector<std::string> expected = decodeRecentRecords(parts[0]);
  for (auto& item : decodeRecentRecords(parts[1])) expected.push_back(std::move(item));

  std::string taken;
  {
    RecentShare share(path);
    RecentList list;
    FUZZ_CHECK(share.take(list).ok());
    FUZZ_CHECK(list.items() == expected);
    taken = share.takenFile();
    FUZZ_CHECK(!taken.empty());
  }
  // The window went without closing: the next one takes the same again.
  RecentShare share(path);
  RecentList list;
  FUZZ_CHECK(share.take(list).ok());
  FUZZ_CHECK(list.items() == expected);
  FUZZ_CHECK(::unlink(share.takenFile().c_str()) == 0);
  return 0;
}
