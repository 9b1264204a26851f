#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "favourites/core/FavouritesFile.h"

namespace vindel {

// The bookmark file that web browsers read and write (an HTML page that
// starts with <!DOCTYPE NETSCAPE-Bookmark-file-1>), without the windows.
//
//   <DL><p>
//       <DT><H3>Folder</H3>
//       <DL><p>
//           <DT><A HREF="http://..." ADD_DATE="...">Name</A>
//           <DD>Description
//       </DL><p>
//   </DL><p>
//
// The favourites are one flat list sorted by address, so folders cannot
// survive the list's order: every bookmark of every folder is read, folders
// and descriptions are left out, and names are kept as they are (no folder
// name in front).

// The bookmarks of a bookmark file, in file order, or nothing when the bytes
// are not a bookmark file (neither the file's DOCTYPE nor a <DL> list holding
// <DT> entries). Each <A> with an HREF is one bookmark:
// - the address is the HREF with character references decoded, tabs and line
//   breaks removed and blanks trimmed at both ends, as a browser reads a link;
// - the name is the link's text with tags inside it left out, each run of
//   blanks and line breaks made one space and trimmed at both ends, then
//   character references decoded (&amp; &lt; &gt; &quot; &#39; &#NNN; &#xHH;
//   and the named Latin-1 letters such as &aring;).
// Tags are read in any letter case, attributes in any order with double,
// single or no quotes; a missing </A> ends at the next entry or list tag.
// Encoding: a UTF-8 byte-order mark or a declared UTF-8 charset reads as
// UTF-8, a declared Windows-1252 or ISO-8859-1 as Windows-1252, and without a
// declaration bytes that are valid UTF-8 read as UTF-8, others as
// Windows-1252. A byte that breaks the UTF-8 of a UTF-8 file reads as its
// Windows-1252 letter, a zero byte as U+FFFD. A tag that the end of the file
// cuts off counts for nothing.
std::optional<FavorittListe> decodeBokmerkefil(std::string_view bytes);

// A bookmark file of the list, in list order, in UTF-8 with the DOCTYPE and a
// charset line, that decodeBokmerkefil reads back into the same entries. In
// the text "&", "<", ">", quotes and control characters are written as
// character references, and so is every space that reading would otherwise
// fold away (at either end, or after another space).
std::string encodeBokmerkefil(const FavorittListe& list);

// What bringing a file's bookmarks into the favourites came to.
struct Innhenting {
  FavorittListe nye;               // the entries to add, in file order
  std::size_t fantesFraFor = 0;    // the address was in the list, or earlier in the file
  std::size_t ugyldigAdresse = 0;  // refused as the add dialog refuses it, or a script
  std::size_t ikkePlass = 0;       // the list was full (kMaksFavoritter)

  std::size_t hoppetOver() const { return fantesFraFor + ugyldigAdresse + ikkePlass; }
};

// The bookmarks that may join the list `eksisterende`, each taken as the
// add dialog's "OK" would take it (LagreFavoritt): an empty address, one of
// only "http://", or one without a scheme is refused. Before that each entry
// is fitted to what the favourites file can hold:
// - in the address, a double quote, a control character and every character
//   Windows-1252 lacks are written as %XX escapes of their UTF-8 bytes (the
//   same address to a browser; "?" in its place would lead elsewhere);
// - in the name, a double quote becomes a typographic one (“ or ”), a line
//   break a space, and a character Windows-1252 lacks "?", as the file would
//   store it, so the list shows what the file will hold;
// - a bookmark without a name is named by its address, which is what the
//   menu would show for it anyway.
// Addresses that only run a script or open a page of another browser
// (javascript:, place:, about:, chrome: ...) lead nowhere from the menu and
// count as invalid. An address already in the list, or earlier in the file,
// is skipped; addresses are compared with the scheme and host in lower case
// and "/" for an empty path ("HTTP://VG.no" is "http://vg.no/").
Innhenting hentInnBokmerker(const FavorittListe& eksisterende, const FavorittListe& bokmerker);

// The summary shown after an import, such as "12 favoritter ble hentet inn.
// 3 ble hoppet over: 2 fantes fra før, 1 hadde ugyldig adresse."
std::string oppsummering(const Innhenting& innhenting);

// The summary shown after an export.
std::string eksportOppsummering(std::size_t antall);

// A bookmark file read from disk, or what stopped it: kBokmerkefilIkkeLest,
// kBokmerkefilForStor (larger than kMaksBokmerkefil) or kIkkeBokmerkefil.
struct LestBokmerkefil {
  FavorittListe bokmerker;
  const char* feil = nullptr;
};
LestBokmerkefil lesBokmerkefil(const std::string& path);

// Writes the list as a bookmark file, replacing the file whole (a new file
// renamed over the old one, so a failure leaves the old one as it was). A
// read-only file is left alone (kEksportSkrivebeskyttet); any other failure
// gives kEksportFeilet.
SkrivResultat eksporterBokmerkefil(const std::string& path, const FavorittListe& list);

// Message texts of the import and export (the program's message dialog,
// title kFavorittTittel).
inline constexpr char kImporterOverskrift[] = "Importer favoritter";
inline constexpr char kEksporterOverskrift[] = "Eksporter favoritter";
inline constexpr char kIngenBokmerker[] = "Filen inneholdt ingen favoritter.";
inline constexpr char kIkkeBokmerkefil[] =
    "Filen er ikke en bokmerkefil. Velg en fil som en nettleser har eksportert bokmerker til.";
inline constexpr char kBokmerkefilIkkeLest[] = "Filen kunne ikke leses.";
inline constexpr char kBokmerkefilForStor[] = "Filen er for stor til å være en bokmerkefil.";
inline constexpr char kEksportSkrivebeskyttet[] =
    "Favorittene kunne ikke eksporteres. Filen er skrivebeskyttet.";
inline constexpr char kEksportFeilet[] =
    "Favorittene kunne ikke eksporteres. Sjekk at mappen kan skrives til, og at disken ikke er "
    "full.";

// A file larger than this is not read: no bookmark file comes near it.
inline constexpr std::size_t kMaksBokmerkefil = 256u << 20;

}  // namespace vindel
