// The skinned buttons' form data: any bag of texts reads as properties
// without harm, and properties written to a bag read back the same (the font
// size as its "%g" text keeps it).
#include <cstdio>
#include <cstdlib>

#include "controls/core/ButtonProps.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace vindel::controls;

constexpr ButtonKind kKinds[] = {ButtonKind::Command, ButtonKind::TButton, ButtonKind::CheckBox,
                                 ButtonKind::Button, ButtonKind::ButtonOld};

double sizeAsWritten(double size) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", size);
  return std::strtod(text, nullptr);
}

// "Name=value" lines; the value runs to the line end.
ButtonBag bagFrom(std::string_view text) {
  ButtonBag bag;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
      bag[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return bag;
}

void checkFontText(std::string_view text) {
  const auto font = parseFontText(text);
  if (!font) return;
  FUZZ_CHECK(font->size > 0 && font->size <= 1000);
  const auto again = parseFontText(fontText(*font));
  FUZZ_CHECK(again.has_value());
  ButtonFont expected = *font;
  expected.size = sizeAsWritten(font->size);
  FUZZ_CHECK(*again == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const ButtonKind kind = kKinds[data[0] % std::size(kKinds)];
  const ButtonBag bag = bagFrom(vindel::fuzz::bytesOf(data + 1, size - 1));
  const ButtonFont container;

  for (const auto& [name, value] : bag) checkFontText(value);
  ButtonProps read = readButtonProps(kind, bag, container);
  if (auto key = captionAccessKey(read.caption)) {
    FUZZ_CHECK(!key->empty() && key->size() <= 4);
    FUZZ_CHECK(read.caption.find(*key) != std::string::npos);
  }
  const ButtonProps again =
      readButtonProps(kind, writeButtonProps(kind, read, container), container);
  read.font.size = sizeAsWritten(read.font.size);
  FUZZ_CHECK(again == read);
  return 0;
}
