// Two favourites editors' lists merged: any two files and any edits merge
// without harm; what only one side changed comes through as it is, the
// editor's own additions are never lost, and entries neither side touched
// stay.
#include <algorithm>
#include <map>

#include "favourites/core/FavouritesMerge.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace vindel;

using Counts = std::map<std::pair<std::string, std::string>, int>;

Counts countsOf(const FavorittListe& list) {
  Counts counts;
  for (const auto& entry : list) ++counts[{entry.adresse, entry.navn}];
  return counts;
}

// The edits an editor made, spelled by the bytes: one byte picks the kind
// and the row, the entry added or given comes from the other file's entries.
void edit(FavorittModell& model, std::string_view script, const FavorittListe& pool) {
  for (std::size_t i = 0; i + 1 < script.size(); i += 2) {
    const auto kind = static_cast<unsigned char>(script[i]) % 3;
    const auto pick = static_cast<unsigned char>(script[i + 1]);
    const Favoritt given = pool.empty()
                               ? Favoritt{"http://ny" + std::to_string(pick) + ".no/", "Ny"}
                               : pool[pick % pool.size()];
    if (kind == 0 || model.empty()) {
      model.leggTil(given);
    } else if (kind == 1) {
      model.endre(pick % model.size(), given);
    } else {
      model.fjernMerkede({pick % model.size()});
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::splitParts(fuzz::bytesOf(data, size), 4);
  const FavorittListe base = decodeFavoritter(parts[0]);
  const FavorittListe there = decodeFavoritter(parts[1]);
  const std::string& script = parts[2];
  const std::string& answers = parts[3];
  if (base.size() > 200 || there.size() > 200) return 0;

  FavorittModell model(base);
  edit(model, script, there);
  std::size_t asked = 0;
  const auto choose = [&](const FavorittKonflikt& konflikt) {
    FUZZ_CHECK(konflikt.her != konflikt.der);
    const bool keepHere = answers.empty() || answers[asked % answers.size()] & 1;
    ++asked;
    return keepHere;
  };
  const FavorittListe merged = flettFavoritter(model, there, choose);
  FUZZ_CHECK(merged.size() <= model.size() + there.size());

  // One side unchanged: the other side's list, and nothing asked.
  if (countsOf(there) == countsOf(base)) {
    FUZZ_CHECK(countsOf(merged) == countsOf(model.rader()));
    FUZZ_CHECK(asked == 0);
  }
  if (script.size() < 2) {
    FUZZ_CHECK(countsOf(merged) == countsOf(there));
    FUZZ_CHECK(asked == 0);
  }
  // This editor's additions are all there.
  Counts added;
  for (std::size_t r = 0; r < model.size(); ++r)
    if (!model.opphav()[r]) ++added[{model[r].adresse, model[r].navn}];
  const Counts result = countsOf(merged);
  for (const auto& [entry, count] : added) {
    const auto it = result.find(entry);
    FUZZ_CHECK(it != result.end() && it->second >= count);
  }
  return 0;
}
