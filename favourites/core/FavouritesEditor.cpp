#include "favourites/core/FavouritesEditor.h"

#include <algorithm>
#include <numeric>

#include "platform/core/PathIsUrl.h"
#include "platform/core/TextCase.h"

namespace vindel {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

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

void sorterEtterAdresse(FavorittListe& list) {
  // Lower-case each address once, not once per comparison.
  std::vector<std::string> keys;
  keys.reserve(list.size());
  for (const auto& entry : list) keys.push_back(lowerCaseText(entry.adresse));
  std::vector<std::size_t> order(list.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  FavorittListe sorted;
  sorted.reserve(list.size());
  for (std::size_t i : order) sorted.push_back(std::move(list[i]));
  list = std::move(sorted);
}

FavorittModell::FavorittModell(FavorittListe rader) : rader_(std::move(rader)) {
  sorterEtterAdresse(rader_);
}

std::size_t FavorittModell::leggTil(Favoritt entry) {
  const std::string key = lowerCaseText(entry.adresse);
  rader_.push_back(std::move(entry));
  sorterEtterAdresse(rader_);
  // The stable sort keeps the new row last among rows with the same key.
  auto after = std::partition_point(rader_.begin(), rader_.end(), [&key](const Favoritt& f) {
    return lowerCaseText(f.adresse) <= key;
  });
  return static_cast<std::size_t>(after - rader_.begin()) - 1;
}

void FavorittModell::endre(std::size_t rad, Favoritt entry) {
  if (rad < rader_.size()) rader_[rad] = std::move(entry);
}

void FavorittModell::fjernMerkede(const std::vector<std::size_t>& merkede) {
  std::vector<bool> fjern(rader_.size(), false);
  for (std::size_t rad : merkede) {
    if (rad < fjern.size()) fjern[rad] = true;
  }
  std::size_t i = 0;
  std::erase_if(rader_, [&](const Favoritt&) { return fjern[i++]; });
}

LagreBeslutning LagreFavoritt(std::string_view adresseFelt, std::string_view navneFelt,
                              bool nyFavoritt, std::size_t antall) {
  const std::string_view adresse = trimBlanke(adresseFelt);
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
