#pragma once

// Favourites like a user's own for the benchmarks: real-looking addresses and
// names with letters outside ASCII, in no particular order.

#include <cstddef>
#include <random>
#include <string>

#include "favourites/core/FavouritesFile.h"

namespace vindel::bench {

inline FavorittListe sampleFavourites(std::size_t count, unsigned seed = 7) {
  std::mt19937 rng(seed);
  FavorittListe list;
  list.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto n = std::to_string(rng() % 1000000);
    list.push_back({"http://www.side" + n + ".no/artikler/" + std::to_string(i) + ".html",
                    "Blåbærsiden nr. " + n + " – nyheter og vær"});
  }
  return list;
}

}  // namespace vindel::bench
