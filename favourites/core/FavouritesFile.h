#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vindel {

// One of the user's own favourites (UTF-8 text).
struct Favoritt {
  std::string adresse;  // the navigation target, normally a URL with its scheme
  std::string navn;     // free text chosen by the user; the menu item's caption

  bool operator==(const Favoritt&) const = default;
};

using FavorittListe = std::vector<Favoritt>;

// The favourites file "Favoritter.bmk" in the user's data folder (the program
// folder, unless that is read-only; then the program folder's file is copied
// there when the user has none), shared by every browser process. One record per entry, in list
// order, nothing else:
//
//   "<address>","<name>" CR LF
//
// in Windows-1252 (æ, ø, å are the single bytes 230, 248, 229; a character
// the code page lacks is written as "?"). An empty list is a file of 0 bytes.
// Nothing inside a field is escaped, so a field can hold neither a double
// quote nor a line break: such entries are refused, never written.
std::string favorittFilePath();

// The editor counts entries in 16-bit numbers: an addition beyond this many is
// refused. A longer hand-written file still reads, and is written back whole.
inline constexpr std::size_t kMaksFavoritter = 32767;

// Message texts (standard message box, title kFavorittTittel, OK button).
// Every text of a failed write starts with the line kLagringFeilet and goes on
// with what the user can do about it.
inline constexpr char kFavorittTittel[] = "Vindel Internett";
inline constexpr char kLagringFeilet[] = "Favorittene kunne ikke lagres.";
inline constexpr char kLagringSkrivebeskyttet[] =
    "Favorittene kunne ikke lagres.\nFavorittfilen er skrivebeskyttet.";
inline constexpr char kLagringSkrivefeil[] =
    "Favorittene kunne ikke lagres.\nSjekk at mappen favorittfilen ligger i kan skrives til, og at "
    "disken ikke er full.";
inline constexpr char kLagringUlovligeTegn[] =
    "Favorittene kunne ikke lagres.\nEn adresse eller et navn inneholder anførselstegn (\") eller "
    "linjeskift, som favorittfilen ikke kan ta vare på.";

// Whether a text can be carried by a field of the file: no double quote, no
// CR and no LF.
bool kanLagresIFelt(std::string_view text);

// The bytes of the file for the list.
std::string encodeFavoritter(const FavorittListe& list);

// The entries a file's bytes read as, in file order. Fields follow the rules
// of DelimitedFields.h (quoted or unquoted, blanks and tabs before a field
// skipped, text after a closing quote ignored up to the next comma or line
// end; CR LF, lone LF and lone CR all end a line). Each line is one record:
// - field 1 is the address and field 2 the name; further fields are ignored;
// - a line with only an address keeps it, with an empty name. The editor
//   rewrites the whole file at its next change, so an entry dropped here would
//   be gone for good; kept, it shows in the editor where the user can name it.
//   A last line without a line end is no different;
// - blank lines, and lines whose address and name are both empty, are skipped.
// Records are not paired across lines: one line with a missing field must not
// shift every later name onto the wrong address.
// Bytes that are valid UTF-8 throughout (as a desktop text editor saves them)
// read as UTF-8; see cp1252::detectFileText.
FavorittListe decodeFavoritter(std::string_view bytes);

// FavorittLes: the file's entries in file order. A missing or unreadable file,
// and anything that is no regular file, gives an empty list and no message.
FavorittListe FavorittLes(const std::string& path);

// The result of FavorittSkriv: nothing on success, else the message and the
// file it concerns.
struct SkrivResultat {
  const char* melding = nullptr;
  std::string fil;
  bool ok() const { return melding == nullptr; }
  // What the message box says: the message, then the file's path.
  std::string tekst() const;
};

// FavorittSkriv: replaces the file's whole content with the list.
// The new content goes to a temporary file in the same folder, which is then
// renamed over the old one, so a crash or a full disk leaves the old file
// intact; the old way (empty the file, then write) lost every favourite when
// it stopped in between. A failure is reported rather than kept silent, and
// the old file is then unchanged:
// - an entry holding a double quote or a line break: kLagringUlovligeTegn;
// - a file that is read-only (no write permission, or not a regular file,
//   such as a symbolic link, which is never written through):
//   kLagringSkrivebeskyttet;
// - the folder cannot be written, the disk is full: kLagringSkrivefeil.
SkrivResultat FavorittSkriv(const std::string& path, const FavorittListe& list);

// FavorittSlettFil, the start-up removal: the question asked before the file
// is deleted (Yes and No buttons, No the default, question icon).
inline constexpr char kSlettFilSporsmal[] =
    "Vil du avinstallere Vindel Internetts egendefinerte favorittfil?";
inline constexpr char kSlettFilTittel[] = "Vindel Internett 2006 avinstallere";

// Whether the file counts as present for the removal: it exists and is a
// regular file (read-only files included). Otherwise nothing is asked.
bool favorittFilTilStede(const std::string& path);

// Deletes the file. False when it could not be deleted; the program ends
// either way.
bool slettFavorittFil(const std::string& path);

}  // namespace vindel
