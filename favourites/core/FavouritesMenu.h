#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "favourites/core/FavouritesFile.h"

namespace vindel {

// The "&Favoritter" menu of the browser window, without the widgets: the
// fixed sites compiled into the program, and the plan of the user items of
// "Mine favoritter" that FyllFavorittMeny builds from the favourites file.

// One item of the fixed part of the menu, top to bottom.
struct FastMenypunkt {
  enum class Slag { Side, Skillelinje, Undermeny };

  const char* navn;  // the item's name ("frmfavEkvilo", "Strek9", ...)
  Slag slag;
  const char* tekst;    // caption as stored ("&" marks the access key); "" for a separator
  const char* adresse;  // the site; a path starting with "\" lies in the program folder;
                        // "" for a separator and the sub-menu
  const char* bilde;    // picture of the menu's image list, or "" for none
};

// Positions 0 to 13: the maker's page, Microsoft's Norwegian site, the public
// broadcaster's news, a daily newspaper, a link portal, web search, a portal,
// two more search engines, and the sub-menu "Mine favoritter" last.
std::span<const FastMenypunkt> fasteMenypunkter();

// Where a click on a fixed item navigates: its web address, or the full path
// of a page in the program folder (matched without regard to letter case).
std::string fastAdresse(const FastMenypunkt& punkt);

// The fixed head of the sub-menu "Mine favoritter": the command that opens the
// editor, then a separator; the user items follow.
inline constexpr char kMineFavoritter[] = "Mine favoritter";
inline constexpr char kLagEndreFavoritter[] = "Lag/endre egne favoritter";

// One user item of "Mine favoritter", in file order.
struct BrukerMenypunkt {
  std::string tekst;    // the favourite's name exactly as stored
  std::string etikett;  // the label for a GTK menu item with mnemonics on
  std::string adresse;  // the item's tag: a click puts it in the address box and navigates
  bool skillelinje;     // the name is exactly "-": a separator line, not an item to click
};

// Caps the user part of the menu, so that a huge hand-written file cannot make
// the menu unusable; the editor holds no more than this either. Entries beyond
// it stay in the file, they are just not offered in the menu.
inline constexpr std::size_t kMaksMenypunkter = kMaksFavoritter;

// FyllFavorittMeny without the widgets: the user items to show for the
// entries read from the file, in file order, one item per entry up to
// kMaksMenypunkter. The menu is rebuilt from scratch from this plan each
// time, never patched, so a rebuild never leaves old items behind. Captions
// keep the old menu rules: "&" marks the access key, "&&" is an ampersand,
// and "-" alone is a separator. An entry with an empty name (only possible in
// a hand-edited file) shows its address instead, shown as written, rather than
// an item with no text.
std::vector<BrukerMenypunkt> planleggFavorittMeny(const FavorittListe& entries);

// A stored caption as a GTK mnemonic label: "&x" becomes "_x" (x is the
// access key), "&&" a plain "&", "_" a plain underscore ("__"). A lone "&" at
// the end is shown as it is.
std::string mnemonicEtikett(std::string_view lagret);

// Text shown exactly as written in a label with mnemonics on ("_" doubled).
std::string bokstaveligEtikett(std::string_view tekst);

}  // namespace vindel
