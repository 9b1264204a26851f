/*
 * Merges the editor's rows with the file as another writer left it, using the list the editor was
 * filled from as the common base. theirChanges classifies each base entry as kept, edited or
 * removed by that other writer, and collects what it added. flettFavoritter pairs the editor's
 * rows with base entries through opphav and resolves each base entry, calling velg only when both
 * sides changed it differently. FavorittLagre writes under a file lock when the file still equals
 * the base. Otherwise it merges outside the lock, makes the merged list the editor's rows over the
 * file's content as new base, and tries again.
 */
#include "favourites/core/FavouritesMerge.h"

#include <map>
#include <vector>

#include "platform/core/TextCase.h"
#include "platform/core/UserFile.h"

namespace vindel {
namespace {

using Places = std::map<std::string, std::vector<std::size_t>>;

// The NUL byte between the fields keeps ("ab","c") and ("a","bc") apart.
std::string keyOf(const Favoritt& entry) { return entry.adresse + '\0' + entry.navn; }

// Takes the first place still free under the key.
std::optional<std::size_t> takePlace(Places& places, const std::string& key,
                                     const std::vector<bool>& taken) {
  auto it = places.find(key);
  if (it == places.end()) return std::nullopt;
  auto& list = it->second;
  while (!list.empty() && taken[list.back()]) list.pop_back();
  if (list.empty()) return std::nullopt;
  const std::size_t place = list.back();
  list.pop_back();
  return place;
}

Places placesBy(const FavorittListe& list, const std::vector<std::size_t>& which,
                std::string (*key)(const Favoritt&)) {
  Places places;
  // Pushing in reverse puts the first index of `which` at the back, where takePlace takes from.
  for (auto it = which.rbegin(); it != which.rend(); ++it) places[key(list[*it])].push_back(*it);
  return places;
}

// Address matching ignores letter case; name matching is exact.
std::string addressKey(const Favoritt& entry) { return lowerCaseText(entry.adresse); }
std::string nameKey(const Favoritt& entry) { return entry.navn; }
std::string wholeKey(const Favoritt& entry) { return keyOf(entry); }

// What the file did with each entry of the base: kept it (nothing set in
// `changed`), edited it or removed it; and what it added.
struct TheirChanges {
  std::vector<bool> changed;
  std::vector<std::optional<Favoritt>> result;
  FavorittListe added;
};

// First, every base entry claims an identical file entry and counts as kept. Each base entry left
// over is then paired with an unused file entry of the same address, or failing that of the same
// name, and counts as edited. If neither exists it counts as removed. File entries still unused
// are additions. For example, base ("a","A") against file ("a","B") is an edit to ("a","B").
TheirChanges theirChanges(const FavorittListe& base, const FavorittListe& der) {
  TheirChanges c;
  c.changed.assign(base.size(), false);
  c.result.assign(base.size(), std::nullopt);
  std::vector<std::size_t> all(der.size());
  for (std::size_t k = 0; k < der.size(); ++k) all[k] = k;
  Places same = placesBy(der, all, wholeKey);
  std::vector<bool> used(der.size(), false);
  std::vector<std::size_t> lost;
  for (std::size_t j = 0; j < base.size(); ++j) {
    if (auto k = takePlace(same, keyOf(base[j]), used)) {
      used[*k] = true;
      c.result[j] = base[j];
    } else {
      lost.push_back(j);
    }
  }
  std::vector<std::size_t> gained;
  for (std::size_t k = 0; k < der.size(); ++k)
    if (!used[k]) gained.push_back(k);
  Places byAddress = placesBy(der, gained, addressKey);
  Places byName = placesBy(der, gained, nameKey);
  for (std::size_t j : lost) {
    c.changed[j] = true;
    auto k = takePlace(byAddress, addressKey(base[j]), used);
    // A shared `used` stops one file entry from being claimed by both address and name.
    if (!k) k = takePlace(byName, nameKey(base[j]), used);
    if (!k) continue;
    used[*k] = true;
    c.result[j] = der[*k];
  }
  for (std::size_t k : gained)
    if (!used[k]) c.added.push_back(der[k]);
  return c;
}

std::string beskriv(const std::optional<Favoritt>& entry) {
  // An absent entry is described with the word "fjernet".
  if (!entry) return "fjernet";
  return "«" + entry->navn + "» (" + entry->adresse + ")";
}

}  // namespace

FavorittListe flettFavoritter(const FavorittModell& modell, const FavorittListe& der,
                              const KonfliktValg& velg) {
  const FavorittListe& base = modell.grunnlag();
  const TheirChanges their = theirChanges(base, der);

  std::vector<std::optional<std::size_t>> ourRow(base.size());
  FavorittListe ourAdded;
  // A row with no link, or a link past the base, counts as this editor's addition.
  for (std::size_t r = 0; r < modell.size(); ++r) {
    const auto& from = modell.opphav()[r];
    if (from && *from < base.size()) {
      ourRow[*from] = r;
    } else {
      ourAdded.push_back(modell[r]);
    }
  }

  FavorittListe merged;
  for (std::size_t j = 0; j < base.size(); ++j) {
    const std::optional<Favoritt> mine =
        ourRow[j] ? std::optional<Favoritt>(modell[*ourRow[j]]) : std::nullopt;
    // A removal here compares nullopt with the base entry, so it counts as a change.
    const bool mineChanged = mine != base[j];
    const std::optional<Favoritt>& theirs = their.result[j];
    std::optional<Favoritt> kept;
    // If unchanged here, the other writer's outcome wins, removal included. If only changed here,
    // or both reached the same result, ours is kept. Otherwise velg gets base, mine and theirs,
    // and returns true to keep mine.
    if (!mineChanged) {
      kept = theirs;
    } else if (!their.changed[j] || mine == theirs) {
      kept = mine;
    } else {
      kept = velg({base[j], mine, theirs}) ? mine : theirs;
    }
    if (kept) merged.push_back(*kept);
  }
  // What both added goes in once.
  std::map<std::string, int> addedThere;
  for (const auto& entry : their.added) {
    merged.push_back(entry);
    ++addedThere[keyOf(entry)];
  }
  for (const auto& entry : ourAdded) {
    int& there = addedThere[keyOf(entry)];
    if (there > 0) {
      --there;
    } else {
      merged.push_back(entry);
    }
  }
  return merged;
}

std::string konfliktTekst(const FavorittKonflikt& konflikt) {
  return "Favoritten " + beskriv(konflikt.original) +
         " er endret både her og et annet sted (i et annet vindu eller program) etter at du "
         "åpnet listen.\n\nHer: " +
         beskriv(konflikt.her) + "\nDet andre stedet: " + beskriv(konflikt.der) +
         "\n\nVil du beholde endringen du gjorde her? Svarer du Nei, beholdes den andre.";
}

LagreResultat FavorittLagre(const std::string& path, FavorittModell& modell,
                            const KonfliktValg& velg) {
  LagreResultat result;
  // Each pass either writes, fails, or merges and repeats. It ends once the file read under the
  // lock equals the base.
  for (;;) {
    FavorittListe der;
    {
      FileLock lock(lockFileFor(path));
      if (!lock.held()) {
        const bool link = lock.status().fault == FileFault::NotRegular;
        // A lock file that is not a regular file gets the read-only message; any other lock
        // failure gets the write-error message.
        result.skriv = {link ? kLagringSkrivebeskyttet : kLagringSkrivefeil, lock.status().file};
        return result;
      }
      const FileRead file = readUserFile(path, Links::Follow);
      if (file.status == FileRead::Unreadable) {
        result.skriv = {kLagringUlesbar, path};
        return result;
      }
      if (file.status == FileRead::NotRegular) {
        result.skriv = {kLagringSkrivebeskyttet, path};
        return result;
      }
      // A file that has gone is written anew from the editor's list.
      if (file.status == FileRead::Missing ||
          (der = decodeFavoritter(file.bytes)) == modell.grunnlag()) {
        result.skriv = FavorittSkriv(path, modell.rader());
        // After a successful write the saved rows become their own base, so each row links to its
        // equal entry.
        if (result.skriv.ok()) modell.nyttGrunnlag(modell.rader(), modell.rader());
        return result;
      }
    }
    // The question is asked without the lock, so that no other editor waits
    // on this one's user.
    FavorittListe merged = flettFavoritter(modell, der, velg);
    // The merge yields base order followed by additions, so the rows are sorted here; nyttGrunnlag
    // keeps the order it is given.
    sorterEtterAdresse(merged);
    // With the file's content as the new base, the next pass finds the file unchanged, unless it
    // moved again, and writes the merged rows.
    modell.nyttGrunnlag(std::move(der), std::move(merged));
    result.flettet = true;
  }
}

}  // namespace vindel
