// The command line: any text gives one start command, an address only for
// text longer than two characters, and valid UTF-8 stays valid UTF-8 (a
// command line holds no zero byte; with one the text counts as bytes).
#include <glib.h>

#include "browser/core/CommandLine.h"
#include "fuzz/FuzzCheck.h"
#include "platform/core/Cp1252.h"

namespace {

using namespace vindel;

bool isText(const std::string& line) {
  return g_utf8_validate(line.data(), static_cast<gssize>(line.size()), nullptr);
}

// Length as the interpreter counts it: characters of valid UTF-8, else bytes.
long lengthOf(const std::string& line) {
  if (isText(line)) {
    return g_utf8_strlen(line.data(), static_cast<gssize>(line.size()));
  }
  return static_cast<long>(line.size());
}

void checkAddress(const std::string& line, const StartCommand& command) {
  FUZZ_CHECK(command.kind == StartKind::Address);
  FUZZ_CHECK(command.startmodus.empty());
  if (line.front() != '"') {
    FUZZ_CHECK(command.address == line);
    return;
  }
  // The surrounding quotes go: the address is the line less its first
  // character and less its last one.
  FUZZ_CHECK(command.address.size() + 2 <= line.size());
  FUZZ_CHECK(line.compare(1, command.address.size(), command.address) == 0);
  if (isText(line)) FUZZ_CHECK(cp1252::isValidUtf8(command.address));
}

void checkSwitch(const std::string& line, const StartCommand& command) {
  FUZZ_CHECK(command.address.empty());
  FUZZ_CHECK(!command.startmodus.empty());
  const std::pair<const char*, StartKind> switches[] = {{"s", StartKind::LastPage},
                                                        {"k", StartKind::CalendarOnly},
                                                        {"f", StartKind::FavouritesOnly},
                                                        {"?", StartKind::CommandLineHelp},
                                                        {"r", StartKind::RemoveFavourites}};
  StartKind expected = StartKind::Normal;
  for (const auto& [text, kind] : switches) {
    if (command.startmodus == text) expected = kind;
  }
  FUZZ_CHECK(command.kind == expected);
  if (isText(line)) FUZZ_CHECK(cp1252::isValidUtf8(command.startmodus));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(fuzz::bytesOf(data, size));
  const StartCommand command = interpretCommandLine(line);
  const long length = lengthOf(line);
  if (length == 0) {
    FUZZ_CHECK(command.kind == StartKind::Normal && command.address.empty() &&
               command.startmodus.empty());
  } else if (length > 2) {
    checkAddress(line, command);
  } else {
    checkSwitch(line, command);
  }
  return 0;
}
