// Windows-1252 text: every byte string reads as valid UTF-8 and writes back
// to the same bytes; text the code page can carry survives the other way
// round; and the UTF-8 check agrees with GLib's.
#include <glib.h>

#include "fuzz/FuzzCheck.h"
#include "platform/core/Cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vindel;
  const std::string_view bytes = fuzz::bytesOf(data, size);

  const std::string text = cp1252::toUtf8(bytes);
  FUZZ_CHECK(cp1252::isValidUtf8(text));
  FUZZ_CHECK(cp1252::canEncode(text));
  FUZZ_CHECK(cp1252::fromUtf8(text) == bytes);

  const bool valid = cp1252::isValidUtf8(bytes);
  if (bytes.find('\0') == std::string_view::npos) {
    FUZZ_CHECK(valid == static_cast<bool>(g_utf8_validate(
                            bytes.data(), static_cast<gssize>(bytes.size()), nullptr)));
  }
  const std::string written = cp1252::fromUtf8(bytes);
  FUZZ_CHECK(written.size() <= bytes.size());
  if (valid && cp1252::canEncode(bytes)) FUZZ_CHECK(cp1252::toUtf8(written) == bytes);

  const auto kind = cp1252::detectFileText(bytes);
  if (kind == cp1252::FileText::Utf8) {
    FUZZ_CHECK(cp1252::isValidUtf8(bytes) || cp1252::byteOrderMarkLength(bytes) == 3);
  }
  FUZZ_CHECK(cp1252::isValidUtf8(cp1252::decodeField(bytes, kind)));
  return 0;
}
