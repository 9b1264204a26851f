// The recent-address file: any bytes read as a list of valid UTF-8 items, the
// file reader agrees with the byte decoder, and the list writes back as it
// reads when its items fit the record format.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "common/core/RecentList.h"
#include "fuzz/FuzzCheck.h"
#include "platform/core/Cp1252.h"

namespace {

using namespace vindel;

const std::string& scratchFile() {
  static const std::string path = [] {
    char pattern[] = "/tmp/vindel-fuzz-recent-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) std::abort();
    return std::string(dir) + "/recent.adl";
  }();
  return path;
}

// An item the quoted CR LF record carries unchanged.
bool fitsRecord(const std::string& item) {
  return item.find_first_of("\"\r\n") == std::string::npos && cp1252::canEncode(item);
}

void checkFileReadMatchesDecoder(std::string_view bytes, const std::vector<std::string>& items) {
  {
    std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  RecentList list(std::vector<std::string>{"left over"});
  FUZZ_CHECK(SisteLes(scratchFile(), list).ok());
  FUZZ_CHECK(list.items() == items);
}

void checkWriteReadsBack(const std::vector<std::string>& items) {
  std::vector<std::string> kept;
  std::copy_if(items.begin(), items.end(), std::back_inserter(kept), fitsRecord);
  if (kept.size() > kRecentItemsWritten) kept.resize(kRecentItemsWritten);
  const std::string encoded = encodeRecentRecords(RecentList(kept));
  // Windows-1252 bytes that happen to form UTF-8 ("Ã¦") read as UTF-8 by design.
  if (cp1252::detectFileText(encoded) == cp1252::FileText::Utf8) return;
  FUZZ_CHECK(decodeRecentRecords(encoded) == kept);
}

void checkAddingKeepsTheListConsistent(const std::vector<std::string>& items) {
  RecentList list(items);
  for (const auto& item : items) {
    const std::size_t before = list.size();
    const auto change = list.SisteLeggTil(item);
    FUZZ_CHECK(change.changed);
    FUZZ_CHECK(list.size() == before + (change.removed ? 0 : 1));
    FUZZ_CHECK(list[0] == item);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);
  const auto items = decodeRecentRecords(bytes);
  for (const auto& item : items) {
    FUZZ_CHECK(!item.empty());
    FUZZ_CHECK(cp1252::isValidUtf8(item));
  }
  checkFileReadMatchesDecoder(bytes, items);
  checkWriteReadsBack(items);
  checkAddingKeepsTheListConsistent(items);
  return 0;
}
