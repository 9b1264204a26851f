#pragma once

// Saving from the favourites editor when someone else wrote the file since
// the editor read it: another editor (a second "vindel /F", the editor of
// another window) or a text editor. Each writes its whole list, so a plain
// save would throw away what the other added or changed; the editor merges
// instead, and asks the user where both changed the same entry.

#include <functional>
#include <optional>
#include <string>

#include "favourites/core/FavouritesEditor.h"
#include "favourites/core/FavouritesFile.h"

namespace vindel {

// An entry both sides changed, differently.
struct FavorittKonflikt {
  Favoritt original;            // as both read it
  std::optional<Favoritt> her;  // this editor's version; nothing: removed here
  std::optional<Favoritt> der;  // the file's version; nothing: removed there
};

// Settles a conflict: true keeps this editor's version, false the file's.
using KonfliktValg = std::function<bool(const FavorittKonflikt&)>;

// The editor's rows merged with the file's list `der`, both taken as
// changes of the editor's base (FavorittModell::grunnlag):
// - what only one side changed (added, removed, edited) is taken from it;
// - what both added is there once; what both removed is gone;
// - an entry the editor changed and the file lost is the file's edit when
//   the file gained an entry with its address (letter case aside) or else
//   with its name; an edit meeting a different edit or a removal is a
//   conflict, settled by `velg`.
// The result is in no particular order (the editor sorts it).
FavorittListe flettFavoritter(const FavorittModell& modell, const FavorittListe& der,
                              const KonfliktValg& velg);

// The question for a conflict (message dialog: "&Ja"/"&Nei", question
// icon; "&Ja" keeps this editor's version).
inline constexpr char kKonfliktOverskrift[] = "Favoritten er endret to steder";
std::string konfliktTekst(const FavorittKonflikt& konflikt);

inline constexpr char kLagringUlesbar[] =
    "Favorittene kunne ikke lagres.\nFavorittfilen kunne ikke leses, og den er ikke endret.";

struct LagreResultat {
  SkrivResultat skriv;
  bool flettet = false;  // the rows changed: another writer's changes were merged in
};

// The editor's save. Under the file's lock the file is read: when it still
// holds the editor's base (or is gone), the rows are written; otherwise the
// lock is let go, the file's list is merged in (asking through `velg`), and
// the save starts again with the merged rows. Afterwards the model's rows
// and base are what was written. A file that is there but cannot be read is
// never replaced (kLagringUlesbar); see FavorittSkriv for the other failures.
LagreResultat FavorittLagre(const std::string& path, FavorittModell& modell,
                            const KonfliktValg& velg);

}  // namespace vindel
