// Icon files: any bytes either are refused or give a picture of the size
// asked for, without reading outside the file.
#include "controls/core/Picture.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vindel;
  const std::string_view bytes = fuzz::bytesOf(data, size);
  for (int wanted : {16, 0}) {
    const auto picture = skin::DecodeIcon(bytes, wanted);
    if (!picture) {
      // A file refused at one size is refused at every size.
      FUZZ_CHECK(!skin::DecodeIcon(bytes, wanted == 0 ? 32 : 0));
      return 0;
    }
    FUZZ_CHECK(!picture->empty());
    if (wanted > 0) FUZZ_CHECK(picture->width() == wanted && picture->height() == wanted);
  }
  return 0;
}
