/*
 * Provides the Favourites menu without widgets: a compile-time table of fixed items, and a plan of
 * user items built from the favourites list. Stored captions use "&" for the access key, and they
 * are rewritten into GTK labels, where "_" marks the mnemonic. A caption shown literally gets its
 * underscores doubled instead.
 */
#include "favourites/core/FavouritesMenu.h"

#include <algorithm>
#include <array>

#include "platform/core/ProgramFolder.h"

namespace vindel {
namespace {

using Slag = FastMenypunkt::Slag;

// The maker's home page ships with the program; the other sites are the
// current addresses of sites of the kinds the menu has always offered.
constexpr std::array<FastMenypunkt, 14> kFastePunkter = {{
    {"frmfavEkvilo", Slag::Side, "Ekvilo Software's hjemmeside", "\\HTML\\ekvilo.htm", "Favoritt"},
    {"Strek9", Slag::Skillelinje, "", "", ""},
    {"mnuMicrosoft", Slag::Side, "www.microsoft.no", "https://www.microsoft.com/nb-no/",
     "Favoritt"},
    {"strek3", Slag::Skillelinje, "", "", ""},
    {"mnuNRK", Slag::Side, "www.nrk.no", "https://www.nrk.no/nyheter/", "Favoritt"},
    {"mnuVG", Slag::Side, "www.vg.no", "https://www.vg.no/", "Favoritt"},
    {"strek4", Slag::Skillelinje, "", "", ""},
    {"mnuStartsiden", Slag::Side, "www.startsiden.no", "https://www.startsiden.no/", "Favoritt"},
    {"mnuGoogle", Slag::Side, "www.google.com", "https://www.google.com/", "Favoritt"},
    {"mnuSol", Slag::Side, "Scandinavia OnLine (www.sol.no)", "https://www.sol.no/", "Favoritt"},
    {"mnuKvasir", Slag::Side, "Kvasir", "https://www.kvasir.no/", "Favoritt"},
    // Altavista's Norwegian edition now lives on as Yahoo's Norwegian search.
    {"mnuAltavista", Slag::Side, "Altavista Search", "https://no.search.yahoo.com/", "Favoritt"},
    {"strek5", Slag::Skillelinje, "", "", ""},
    {"mnuGaatilsideMinefavoritter", Slag::Undermeny, kMineFavoritter, "", "Favorittmappe"},
}};

}  // namespace

// The span refers to a static array, so it stays valid for the whole run.
std::span<const FastMenypunkt> fasteMenypunkter() { return kFastePunkter; }

std::string fastAdresse(const FastMenypunkt& punkt) {
  std::string_view adresse = punkt.adresse;
  // The whole stored string, leading backslash included, is handed to programPath.
  if (adresse.starts_with('\\')) return programPath(std::string(adresse));
  return std::string(adresse);
}

// For example, "R&&D_x&y" becomes "R&D__x_y": "&&" turns into "&", "_" into "__", and "&y" into
// "_y".
std::string mnemonicEtikett(std::string_view lagret) {
  std::string out;
  // Output can grow, since each "_" takes two bytes; two extra bytes is only an initial estimate.
  out.reserve(lagret.size() + 2);
  for (std::size_t i = 0; i < lagret.size(); ++i) {
    const char c = lagret[i];
    if (c == '_') {
      out += "__";
    } else if (c != '&' || i + 1 == lagret.size()) {
      out += c;
    } else if (lagret[i + 1] == '&') {
      out += '&';
      ++i;
    } else {
      out += '_';
    }
  }
  return out;
}

std::string bokstaveligEtikett(std::string_view tekst) {
  std::string out;
  out.reserve(tekst.size());
  for (char c : tekst) {
    // Only underscores are doubled; "&" means nothing to GTK and passes through.
    if (c == '_') out += '_';
    out += c;
  }
  return out;
}

std::vector<BrukerMenypunkt> planleggFavorittMeny(const FavorittListe& entries) {
  // Entries past the cap are left out of the plan.
  const std::size_t count = std::min(entries.size(), kMaksMenypunkter);
  std::vector<BrukerMenypunkt> plan;
  plan.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Favoritt& entry = entries[i];
    BrukerMenypunkt item;
    item.tekst = entry.navn;
    item.adresse = entry.adresse;
    // A separator still gets a label computed, although it has no text to click.
    item.skillelinje = entry.navn == "-";
    item.etikett =
        entry.navn.empty() ? bokstaveligEtikett(entry.adresse) : mnemonicEtikett(entry.navn);
    plan.push_back(std::move(item));
  }
  return plan;
}

}  // namespace vindel
