// Address completion: whatever the user types gives either nothing (blank
// text) or an address with a scheme, and completing it again changes nothing.
#include "fuzz/FuzzCheck.h"
#include "platform/core/PathIsUrl.h"
#include "web/core/AddressCompletion.h"

namespace {

bool isBlankText(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vindel;
  const std::string typed(fuzz::bytesOf(data, size));
  if (hasScheme(typed)) FUZZ_CHECK(PathIsURL(typed));
  const std::string address = completeAddress(typed);
  if (isBlankText(typed)) {
    FUZZ_CHECK(address.empty());
    return 0;
  }
  FUZZ_CHECK(hasScheme(address));
  FUZZ_CHECK(completeAddress(address) == address);
  return 0;
}
