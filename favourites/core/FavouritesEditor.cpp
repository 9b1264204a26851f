/*
 * Holds the favourites editor's rows sorted by lower-cased address, and decides what the add/edit
 * dialog's OK does. Next to the rows it keeps a parallel vector that links each row to the entry
 * of its base list it came from. sortOrder computes one stable permutation of row indices, and
 * permuted applies that same permutation to both vectors, so row r and its link always stay
 * together. nyttGrunnlag rebuilds the links after a save or merge by pairing rows with equal
 * entries. LagreFavoritt only returns a decision and changes no model.
 */
#include "favourites/core/FavouritesEditor.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "platform/core/PathIsUrl.h"
#include "platform/core/TextCase.h"

namespace vindel {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Fills only the message fields; adresse and navn stay empty.
LagreBeslutning melding(LagreUtfall utfall, const char* tittel, const char* tekst, Felt fokus) {
  LagreBeslutning b;
  b.utfall = utfall;
  b.tittel = tittel;
  b.tekst = tekst;
  b.fokus = fokus;
  return b;
}

}  // namespace

std::string_view trimBlanke(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

namespace {

// The order that sorts the list by address.
std::vector<std::size_t> sortOrder(const FavorittListe& list) {
  // Lower-case each address once, not once per comparison.
  std::vector<std::string> keys;
  keys.reserve(list.size());
  // keys[i] belongs to list[i], so the comparator can index keys with the same numbers it sorts.
  for (const auto& entry : list) keys.push_back(lowerCaseText(entry.adresse));
  std::vector<std::size_t> order(list.size());
  std::iota(order.begin(), order.end(), 0);
  // std::string's < compares bytes as unsigned char, which for UTF-8 text is code-point order.
  // Stability keeps rows with equal keys in their current order.
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  return order;
}

template <typename T>
std::vector<T> permuted(std::vector<T>& items, const std::vector<std::size_t>& order) {
  std::vector<T> out;
  out.reserve(items.size());
  for (std::size_t i : order) out.push_back(std::move(items[i]));
  return out;
}

}  // namespace

// The moved-from elements are discarded when the result is assigned back.
void sorterEtterAdresse(FavorittListe& list) { list = permuted(list, sortOrder(list)); }

// Members are initialised in declaration order, so rader_ is copied and opphav_ sized before
// grunnlag_ takes the moved list. The base keeps file order while the rows get sorted.
FavorittModell::FavorittModell(FavorittListe rader)
    : rader_(rader), opphav_(rader.size()), grunnlag_(std::move(rader)) {
  // Before the sort, row i came from base entry i; sorter carries these indices along with the
  // rows.
  std::iota(opphav_.begin(), opphav_.end(), 0);
  sorter();
}

void FavorittModell::sorter() {
  const auto order = sortOrder(rader_);
  rader_ = permuted(rader_, order);
  opphav_ = permuted(opphav_, order);
}

// Links are found by exact address and name, not by position: a row with no equal base entry left
// gets no link.
void FavorittModell::nyttGrunnlag(FavorittListe grunnlag, FavorittListe rader) {
  grunnlag_ = std::move(grunnlag);
  rader_ = std::move(rader);
  opphav_.assign(rader_.size(), std::nullopt);
  std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> places;
  // Walking backwards leaves the lowest index at the back of each list, so duplicates pair in base
  // order. For example, equal entries at 1 and 4 give the first such row 1, the next 4, and a
  // third row none.
  for (std::size_t g = grunnlag_.size(); g-- > 0;)
    places[{grunnlag_[g].adresse, grunnlag_[g].navn}].push_back(g);
  for (std::size_t r = 0; r < rader_.size(); ++r) {
    auto& free = places[{rader_[r].adresse, rader_[r].navn}];
    if (free.empty()) continue;
    opphav_[r] = free.back();
    free.pop_back();
  }
}

std::size_t FavorittModell::leggTil(Favoritt entry) {
  // The key is taken before `entry` is moved away.
  const std::string key = lowerCaseText(entry.adresse);
  rader_.push_back(std::move(entry));
  opphav_.push_back(std::nullopt);
  sorter();
  // The stable sort keeps the new row last among rows with the same key.
  auto after = std::partition_point(rader_.begin(), rader_.end(), [&key](const Favoritt& f) {
    return lowerCaseText(f.adresse) <= key;
  });
  return static_cast<std::size_t>(after - rader_.begin()) - 1;
}

void FavorittModell::endre(std::size_t rad, Favoritt entry) {
  if (rad < rader_.size()) rader_[rad] = std::move(entry);
}

// Marking rows in a mask makes repeated and out-of-range selections harmless.
void FavorittModell::fjernMerkede(const std::vector<std::size_t>& merkede) {
  std::vector<bool> fjern(rader_.size(), false);
  for (std::size_t rad : merkede) {
    if (rad < fjern.size()) fjern[rad] = true;
  }
  std::size_t i = 0;
  // The counter i follows each visited element's index. The same mask is then applied to opphav_
  // so the two vectors stay aligned.
  std::erase_if(rader_, [&](const Favoritt&) { return fjern[i++]; });
  i = 0;
  std::erase_if(opphav_, [&](const std::optional<std::size_t>&) { return fjern[i++]; });
}

LagreBeslutning LagreFavoritt(std::string_view adresseFelt, std::string_view navneFelt,
                              bool nyFavoritt, std::size_t antall) {
  const std::string_view adresse = trimBlanke(adresseFelt);
  // The default decision is Lukk, so OK just closes the dialog.
  if (adresse.empty() || adresse == kKunHttp) return {};
  if (!PathIsURL(adresse)) {
    auto b = melding(LagreUtfall::UgyldigAdresse, kUgyldigAdresseTittel, kUgyldigAdresseTekst,
                     Felt::Adresse);
    b.adresse = std::string(kKunHttp) + std::string(adresse);
    return b;
  }
  if (trimBlanke(navneFelt).empty()) {
    return melding(LagreUtfall::TomtNavn, kTomtNavnTittel, kTomtNavnTekst, Felt::Navn);
  }
  if (!kanLagresIFelt(adresse)) {
    return melding(LagreUtfall::UlovligeTegn, kUlovligeTegnTittel, kUlovligeTegnAdresse,
                   Felt::Adresse);
  }
  if (!kanLagresIFelt(navneFelt)) {
    return melding(LagreUtfall::UlovligeTegn, kUlovligeTegnTittel, kUlovligeTegnNavn, Felt::Navn);
  }
  // Only additions count against the cap; an edit never raises the count.
  if (nyFavoritt && antall >= kMaksFavoritter) {
    return melding(LagreUtfall::ForMange, kForMangeTittel, kForMangeTekst, Felt::Ingen);
  }
  LagreBeslutning b;
  b.utfall = nyFavoritt ? LagreUtfall::LeggTil : LagreUtfall::Endre;
  b.adresse = std::string(adresse);
  b.navn = std::string(navneFelt);
  return b;
}

}  // namespace vindel
