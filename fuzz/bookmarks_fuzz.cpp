// Bookmark files: any bytes either read as a bookmark file or not, with
// valid UTF-8 throughout; whatever is brought in can be stored in the
// favourites file, and survives an export and a new import unchanged.
#include "favourites/core/BookmarkHtml.h"
#include "fuzz/FuzzCheck.h"
#include "platform/core/Cp1252.h"

namespace {

using namespace vindel;

bool storable(const Favoritt& entry) {
  return kanLagresIFelt(entry.adresse) && kanLagresIFelt(entry.navn) &&
         cp1252::canEncode(entry.adresse) && cp1252::canEncode(entry.navn);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = decodeBokmerkefil(fuzz::bytesOf(data, size));
  if (!read) return 0;
  for (const auto& entry : *read)
    FUZZ_CHECK(cp1252::isValidUtf8(entry.adresse) && cp1252::isValidUtf8(entry.navn));

  const Innhenting inn = hentInnBokmerker({}, *read);
  FUZZ_CHECK(inn.nye.size() + inn.hoppetOver() == read->size());
  for (const auto& entry : inn.nye) FUZZ_CHECK(storable(entry) && !entry.navn.empty());

  const auto again = decodeBokmerkefil(encodeBokmerkefil(inn.nye));
  FUZZ_CHECK(again && *again == inn.nye);
  const Innhenting twice = hentInnBokmerker({}, *again);
  FUZZ_CHECK(twice.nye == inn.nye && twice.hoppetOver() == 0);
  // Into the list it came to, nothing is new.
  FUZZ_CHECK(hentInnBokmerker(inn.nye, *again).fantesFraFor == inn.nye.size());

  // The list as read, before it is fitted to the favourites file, also
  // survives an export.
  const auto exported = decodeBokmerkefil(encodeBokmerkefil(*read));
  FUZZ_CHECK(exported && *exported == *read);
  return 0;
}
