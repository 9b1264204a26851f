// The delimited-field reader: every field is a view into the line it came
// from and holds no line break, every byte is read once, and the fields of a
// line written back quoted read as the same fields.
#include <algorithm>

#include "fuzz/FuzzCheck.h"
#include "platform/core/DelimitedFields.h"

namespace {

using namespace vindel;

bool inside(std::string_view outer, std::string_view part) {
  return part.empty() ||
         (part.data() >= outer.data() && part.data() + part.size() <= outer.data() + outer.size());
}

void checkQuotedRewrite(const std::vector<std::string_view>& fields) {
  const bool quotable = std::none_of(fields.begin(), fields.end(), [](std::string_view f) {
    return f.find('"') != std::string_view::npos;
  });
  if (!quotable) return;
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    line += '"';
    line += fields[i];
    line += '"';
  }
  std::vector<std::string_view> again;
  DelimitedFieldReader::splitLine(line, again);
  FUZZ_CHECK(std::equal(fields.begin(), fields.end(), again.begin(), again.end()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);
  DelimitedFieldReader reader(bytes);
  std::vector<std::string_view> fields;
  std::size_t lines = 0;
  std::size_t lineEnds =
      std::count(bytes.begin(), bytes.end(), '\n') + std::count(bytes.begin(), bytes.end(), '\r');
  while (reader.nextLine(fields)) {
    FUZZ_CHECK(++lines <= lineEnds + 1);
    for (auto field : fields) {
      FUZZ_CHECK(inside(bytes, field));
      FUZZ_CHECK(field.find_first_of("\r\n") == std::string_view::npos);
    }
    checkQuotedRewrite(fields);
  }
  FUZZ_CHECK(!reader.nextLine(fields) && fields.empty());
  FUZZ_CHECK(bytes.empty() == (lines == 0));
  return 0;
}
