// The settings file's forms (UTF-8 with or without its byte-order mark,
// UTF-16 of either byte order with or without its mark): any bytes decode
// without harm, a file that decodes is written back byte for byte, and a key
// stored in it reads back from the bytes written.
#include "common/core/SettingsStore.h"
#include "fuzz/FuzzCheck.h"
#include "platform/core/Cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vindel;
  const auto parts = fuzz::splitParts(fuzz::bytesOf(data, size), 2);
  const std::string& bytes = parts[0];
  const std::string& value = parts[1];

  const auto file = ini::decodeFile(bytes);
  if (!file) return 0;
  FUZZ_CHECK(ini::encodeFile(*file) == bytes);
  if (file->encoding != ini::Encoding::Bytes) FUZZ_CHECK(cp1252::isValidUtf8(file->text));

  ini::FileText changed = *file;
  changed.text = ini::assign(file->text, "storrelse", "width", value);
  const auto written = ini::encodeFile(changed);
  if (!written) {
    // Refused only for a value UTF-16 cannot carry, or for damaged bytes that
    // would read back in another form.
    if (file->encoding != ini::Encoding::Bytes) {
      FUZZ_CHECK(!cp1252::isValidUtf8(value));
    } else {
      const auto again =
          ini::decodeFile((file->byteOrderMark ? "\xEF\xBB\xBF" : "") + changed.text);
      FUZZ_CHECK(!again || again->encoding != file->encoding ||
                 again->byteOrderMark != file->byteOrderMark);
    }
    return 0;
  }
  const auto reread = ini::decodeFile(*written);
  FUZZ_CHECK(reread.has_value());
  FUZZ_CHECK(reread->encoding == file->encoding);
  FUZZ_CHECK(ini::lookup(reread->text, "storrelse", "width") == value);
  return 0;
}
