// The favourites file: any bytes read as entries of valid UTF-8, the file
// reader agrees with the byte decoder, and every list the editor may store
// (no quotes, no line breaks) reads back exactly as it was written.
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "favourites/core/FavouritesFile.h"
#include "fuzz/FuzzCheck.h"
#include "platform/core/Cp1252.h"

namespace {

using namespace vindel;

const std::string& scratchFile() {
  static const std::string path = [] {
    char pattern[] = "/tmp/vindel-fuzz-favourites-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) std::abort();
    return std::string(dir) + "/Favoritter.bmk";
  }();
  return path;
}

void checkFileReadMatchesDecoder(std::string_view bytes, const FavorittListe& entries) {
  {
    std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  FUZZ_CHECK(FavorittLes(scratchFile()) == entries);
}

bool storable(const Favoritt& entry) {
  return kanLagresIFelt(entry.adresse) && kanLagresIFelt(entry.navn) &&
         cp1252::canEncode(entry.adresse) && cp1252::canEncode(entry.navn);
}

// A list is read back as written unless its Windows-1252 bytes happen to form
// UTF-8 ("Ã¦"), which the reader takes as a desktop editor's UTF-8 by design.
void checkWrittenListReadsBack(const FavorittListe& list) {
  for (const auto& entry : list) {
    if (!storable(entry) || (entry.adresse.empty() && entry.navn.empty())) return;
  }
  const std::string encoded = encodeFavoritter(list);
  if (cp1252::detectFileText(encoded) == cp1252::FileText::Utf8) return;
  FUZZ_CHECK(decodeFavoritter(encoded) == list);
}

// A list built from the input: entries separated by zero bytes, address and
// name by a byte 0x01, each read as Windows-1252 so that it can be stored.
FavorittListe listFromParts(std::string_view input) {
  FavorittListe list;
  for (const auto& part : fuzz::splitParts(input, 64)) {
    if (part.empty()) continue;
    const std::size_t split = part.find('\x01');
    Favoritt entry{cp1252::toUtf8(part.substr(0, split)),
                   split == std::string::npos ? "" : cp1252::toUtf8(part.substr(split + 1))};
    if (storable(entry) && !(entry.adresse.empty() && entry.navn.empty())) {
      list.push_back(std::move(entry));
    }
  }
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);
  const FavorittListe entries = decodeFavoritter(bytes);
  for (const auto& entry : entries) {
    FUZZ_CHECK(cp1252::isValidUtf8(entry.adresse) && cp1252::isValidUtf8(entry.navn));
    FUZZ_CHECK(!(entry.adresse.empty() && entry.navn.empty()));
  }
  checkFileReadMatchesDecoder(bytes, entries);
  checkWrittenListReadsBack(entries);
  checkWrittenListReadsBack(listFromParts(bytes));
  return 0;
}
