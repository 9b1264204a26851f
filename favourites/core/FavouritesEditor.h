#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "favourites/core/FavouritesFile.h"

namespace vindel {

// The favourites editor's list and decisions, without the windows.

// Sorts by address, ascending, without regard to letter case: addresses are
// compared by their lower-case forms (TextCase.h) in Unicode code-point order,
// so the order is the same in every locale. Addresses that differ only in
// letter case keep their order (the sort is stable).
void sorterEtterAdresse(FavorittListe& list);

// The editor's list: one row per entry. It is sorted when it is filled and
// after each addition; changing a row does not move it. It remembers the
// list it was filled from (its base) and which entry of the base each row
// came from, so that a save can tell this editor's changes from another
// writer's (FavouritesMerge.h).
class FavorittModell {
 public:
  FavorittModell() = default;
  explicit FavorittModell(FavorittListe rader);  // sorts; the entries are the base

  const FavorittListe& rader() const { return rader_; }
  std::size_t size() const { return rader_.size(); }
  bool empty() const { return rader_.empty(); }
  const Favoritt& operator[](std::size_t rad) const { return rader_[rad]; }

  // Appends the entry and sorts the list again; returns the entry's row.
  std::size_t leggTil(Favoritt entry);

  // Gives one row new values, in place. Editing changes only the current row
  // (the one the dialog was filled from), even when several rows are
  // selected: giving several favourites one address and name would destroy
  // the others without a word. A row out of range changes nothing.
  void endre(std::size_t rad, Favoritt entry);

  // Removes every selected row (walking from the last row to the first).
  // Rows out of range and repeated rows are ignored.
  void fjernMerkede(const std::vector<std::size_t>& merkede);

  // Whether one more entry may be added (kMaksFavoritter).
  bool kanLeggeTil() const { return rader_.size() < kMaksFavoritter; }

  // The list the rows were filled from or last saved as, and for each row
  // the entry of it that the row came from (nothing for an added row).
  const FavorittListe& grunnlag() const { return grunnlag_; }
  const std::vector<std::optional<std::size_t>>& opphav() const { return opphav_; }

  // The rows become `rader`, in the order given, over a new base: after a
  // save or a merge. A row comes from an equal entry of the base, if one is
  // left.
  void nyttGrunnlag(FavorittListe grunnlag, FavorittListe rader);

 private:
  void sorter();

  FavorittListe rader_;
  std::vector<std::optional<std::size_t>> opphav_;
  FavorittListe grunnlag_;
};

// The question before a removal (message dialog: heading, "&Ja"/"&Nei",
// question icon; "&Nei" stops).
inline constexpr char kFjernSporsmal[] = "Er du sikker på at du vil slette merkede favoritter?";
inline constexpr char kFjernOverskrift[] = "Bekreft sletting";

// The add/edit dialog's captions and headers.
inline constexpr char kNyTittel[] = "Ny adresse";
inline constexpr char kNyOverskrift[] = "Legg til ny adresse / navn";
inline constexpr char kEndreTittel[] = "Endre adresse";
inline constexpr char kEndreOverskrift[] = "Endre adresse / navn";

// Texts of the standard message boxes of LagreFavoritt (exclamation icon).
inline constexpr char kUgyldigAdresseTittel[] = "Ugyldig adresse";
inline constexpr char kUgyldigAdresseTekst[] =
    "Tast inn en gyldig adresse.\nDen må begynne med  http://  eller  file://";
inline constexpr char kTomtNavnTittel[] = "Ugyldig med tomt navnefelt";
inline constexpr char kTomtNavnTekst[] = "Du må skrive noe i Navnefeltet.";
inline constexpr char kUlovligeTegnTittel[] = "Ugyldige tegn";
inline constexpr char kUlovligeTegnAdresse[] =
    "Adressen kan ikke inneholde anførselstegn (\") eller linjeskift.";
inline constexpr char kUlovligeTegnNavn[] =
    "Navnet kan ikke inneholde anførselstegn (\") eller linjeskift.";
inline constexpr char kForMangeTittel[] = "For mange favoritter";
inline constexpr char kForMangeTekst[] =
    "Du kan ha høyst 32 767 favoritter.\nFjern noen før du legger til nye.";

inline constexpr char kKunHttp[] = "http://";

// What the dialog's "OK" leads to.
enum class LagreUtfall {
  Lukk,            // close the dialog; nothing changes
  UgyldigAdresse,  // message box; the address field becomes `adresse`, focus
                   // and caret to its end; the dialog stays open
  TomtNavn,        // message box; focus to the name field; the dialog stays open
  UlovligeTegn,    // message box; focus to the field named by `fokus`
  ForMange,        // message box; the dialog stays open
  LeggTil,         // add {adresse, navn}, sort, write the file, close
  Endre,           // give the current row {adresse, navn}, write the file, close
};

enum class Felt { Ingen, Adresse, Navn };

struct LagreBeslutning {
  LagreUtfall utfall = LagreUtfall::Lukk;
  std::string adresse;           // LeggTil/Endre: the trimmed address; UgyldigAdresse:
                                 // the address field's new text
  std::string navn;              // LeggTil/Endre: the name exactly as typed
  const char* tittel = nullptr;  // the message box, when one is shown
  const char* tekst = nullptr;
  Felt fokus = Felt::Ingen;  // where the focus goes when the dialog stays open
};

// LagreFavoritt: the decision of the add/edit dialog's "OK", in this order:
// 1. The address is trimmed of blanks (spaces and tabs) at both ends.
// 2. Empty, or exactly "http://": close, nothing changes.
// 3. Not in the form of a URL (PathIsURL): "Ugyldig adresse"; the field gets
//    "http://" in front of the trimmed address. (Untrimmed, a typed
//    " vg.no" became "http:// vg.no", which is accepted next time and stored
//    as an address that leads nowhere.)
// 4. A name that is empty after trimming: "Ugyldig med tomt navnefelt".
// 5. An address or name with a double quote or a line break, which the file
//    cannot carry: refused with a message, never written.
// 6. Adding to a full list (kMaksFavoritter): refused with a message.
// 7. Otherwise add or edit with the trimmed address and the untrimmed name.
// `nyFavoritt` is true in add mode; `antall` is the number of rows now.
LagreBeslutning LagreFavoritt(std::string_view adresseFelt, std::string_view navneFelt,
                              bool nyFavoritt, std::size_t antall);

// Blanks (spaces and tabs) removed at both ends.
std::string_view trimBlanke(std::string_view text);

}  // namespace vindel
