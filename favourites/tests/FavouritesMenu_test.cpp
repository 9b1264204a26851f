/*
 * Tests the favourites menu. fasteMenypunkter gives the fixed items: pages, separators and the
 * submenu that holds the user's list. fastAdresse resolves an item's address. mnemonicEtikett
 * turns stored captions with '&' markers into GTK mnemonic labels. planleggFavorittMeny turns a
 * favourites list into item plans, in file order and capped at kMaksMenypunkter.
 */
#include "favourites/core/FavouritesMenu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/PathIsUrl.h"
#include "platform/core/ProgramFolder.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

using Slag = FastMenypunkt::Slag;

// There are 14 items, with separators at 1, 3, 6 and 12 and the submenu last at 13; every page
// after the first has an https address.
TEST(FavouritesMenu, FixedItemsInTheirPlaces) {
  auto items = fasteMenypunkter();
  ASSERT_EQ(items.size(), 14u);
  const char* names[] = {"frmfavEkvilo", "Strek9",
                         "mnuMicrosoft", "strek3",
                         "mnuNRK",       "mnuVG",
                         "strek4",       "mnuStartsiden",
                         "mnuGoogle",    "mnuSol",
                         "mnuKvasir",    "mnuAltavista",
                         "strek5",       "mnuGaatilsideMinefavoritter"};
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "position " << i << " " << names[i]);
    const auto& item = items[i];
    EXPECT_STREQ(item.navn, names[i]);
    switch (item.slag) {
      case Slag::Skillelinje:
        EXPECT_TRUE(i == 1 || i == 3 || i == 6 || i == 12);
        break;
      case Slag::Undermeny:
        EXPECT_EQ(i, 13u);
        EXPECT_STREQ(item.tekst, "Mine favoritter");
        EXPECT_STREQ(item.bilde, "Favorittmappe");
        break;
      case Slag::Side:
        EXPECT_STRNE(item.tekst, "");
        EXPECT_STREQ(item.bilde, "Favoritt");
        // The first page is skipped here because its address comes from the program folder, as the
        // next test shows.
        if (i > 0) {
          EXPECT_TRUE(std::string_view(item.adresse).starts_with("https://")) << item.adresse;
        }
        break;
    }
  }
  EXPECT_STREQ(items[0].tekst, "Ekvilo Software's hjemmeside");
  EXPECT_STREQ(items[9].tekst, "Scandinavia OnLine (www.sol.no)");
  EXPECT_STREQ(items[10].tekst, "Kvasir");
  EXPECT_STREQ(items[11].tekst, "Altavista Search");
}

// The first item resolves to html/ekvilo.htm in the program folder created here, while a web page
// returns its stored URL.
TEST(FavouritesMenu, TheMakersPageIsAPageInTheProgramFolder) {
  testing::TempDir dir;
  setProgramFolderForTesting(dir.path());
  std::filesystem::create_directories(dir.file("html"));
  EXPECT_EQ(fastAdresse(fasteMenypunkter()[0]), dir.file("html/ekvilo.htm"));
  EXPECT_EQ(fastAdresse(fasteMenypunkter()[5]), "https://www.vg.no/");
  setProgramFolderForTesting("");
}

// A single '&' becomes '_' and "&&" becomes a literal '&'; an existing '_' is doubled so GTK shows
// it, and a trailing lone '&' stays. For "A&&&B", "&&" gives '&' and then "&B" gives "_B", so the
// label is "A&_B".
TEST(FavouritesMenu, StoredCaptionsBecomeGtkMnemonicLabels) {
  struct {
    const char* stored;
    const char* label;
  } cases[] = {
      {"Nyheter", "Nyheter"},
      {"&Nyheter", "_Nyheter"},
      {"Ny&heter", "Ny_heter"},
      {"Tom && Jerry", "Tom & Jerry"},
      {"min_side", "min__side"},
      {"A&&&B", "A&_B"},
      {"slutt&", "slutt&"},
      {"&", "&"},
      {"", ""},
      {"&æøå", "_æøå"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " [" << cases[i].stored << "]");
    EXPECT_EQ(mnemonicEtikett(cases[i].stored), cases[i].label);
  }
}

// Items keep file order, not sorted order. tekst holds the stored name and etikett the mnemonic
// label, and a name of "-" makes a separator.
TEST(FavouritesMenu, OneItemPerEntryInFileOrder) {
  const FavorittListe three = {
      {"http://c.no/", "Tredje først"}, {"http://a.no/", "&Avis"}, {"http://b.no/", "-"}};
  auto plan = planleggFavorittMeny(three);
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_EQ(plan[0].tekst, "Tredje først");
  EXPECT_EQ(plan[0].adresse, "http://c.no/");
  EXPECT_FALSE(plan[0].skillelinje);
  EXPECT_EQ(plan[1].etikett, "_Avis");
  EXPECT_EQ(plan[1].adresse, "http://a.no/");
  EXPECT_TRUE(plan[2].skillelinje);

  // Rebuilding gives the same items, never more; fewer entries give fewer items.
  auto again = planleggFavorittMeny(three);
  ASSERT_EQ(again.size(), plan.size());
  for (std::size_t i = 0; i < plan.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(again[i].etikett, plan[i].etikett);
    EXPECT_EQ(again[i].adresse, plan[i].adresse);
  }
  EXPECT_EQ(planleggFavorittMeny({three[1]}).size(), 1u);
  EXPECT_TRUE(planleggFavorittMeny({}).empty());
}

// With no name, the label is the address with '_' doubled and '&' kept as written; an entry with
// no address still gets an item.
TEST(FavouritesMenu, AnEntryWithoutANameShowsItsAddressAsWritten) {
  auto plan = planleggFavorittMeny({{"http://a.no/min_side&x", ""}, {"", "Uten adresse"}});
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_EQ(plan[0].etikett, "http://a.no/min__side&x");
  EXPECT_FALSE(plan[0].skillelinje);
  EXPECT_EQ(plan[1].etikett, "Uten adresse");
  EXPECT_EQ(plan[1].adresse, "");
}

// Only the first kMaksMenypunkter entries become items, so "Den siste", placed past the cap, does
// not appear.
TEST(FavouritesMenu, AHugeFileIsCappedInTheMenuOnly) {
  FavorittListe many(kMaksMenypunkter + 10, Favoritt{"http://a.no/", "A"});
  many.back().navn = "Den siste";
  auto plan = planleggFavorittMeny(many);
  EXPECT_EQ(plan.size(), kMaksMenypunkter);
  EXPECT_EQ(plan.back().tekst, "A");
}

}  // namespace
}  // namespace vindel
