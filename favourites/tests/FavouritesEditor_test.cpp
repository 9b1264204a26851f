/*
 * Tests the favourites editor's logic with no window involved. LagreFavoritt decides what the
 * dialog's OK does with the typed address and name. It takes a flag for adding or changing, plus
 * the current row count. It returns an outcome, the text to put back into the fields, the field to
 * focus and any message. FavorittModell keeps the rows sorted by address and adds, changes and
 * removes them. The model tests end by writing the rows with FavorittSkriv, to show that the file
 * keeps the model's order.
 */
#include "favourites/core/FavouritesEditor.h"

#include <gtest/gtest.h>

#include "testing/TempDir.h"

namespace vindel {
namespace {

// Keeps only the addresses, so the order checks compare plain strings.
std::vector<std::string> addresses(const FavorittModell& model) {
  std::vector<std::string> out;
  for (const auto& f : model.rader()) out.push_back(f.adresse);
  return out;
}

using U = LagreUtfall;

TEST(LagreFavoritt, DecisionsOfTheDialogsOk) {
  struct {
    const char* address;
    const char* name;
    LagreUtfall outcome;
    const char* storedAddress;  // or the address field's new text
    const char* storedName;
    Felt focus;
  } cases[] = {
      {"", "Navn", U::Lukk, "", "", Felt::Ingen},
      {"   ", "Navn", U::Lukk, "", "", Felt::Ingen},
      {"http://", "Navn", U::Lukk, "", "", Felt::Ingen},
      {"  http://  ", "", U::Lukk, "", "", Felt::Ingen},
      {"vg.no", "VG", U::UgyldigAdresse, "http://vg.no", "", Felt::Adresse},
      {"  vg.no  ", "VG", U::UgyldigAdresse, "http://vg.no", "", Felt::Adresse},
      {"c:\\x", "Disk", U::UgyldigAdresse, "http://c:\\x", "", Felt::Adresse},
      {"HTTP://", "x", U::LeggTil, "HTTP://", "x", Felt::Ingen},
      {"http://vg.no", "", U::TomtNavn, "", "", Felt::Navn},
      {"http://vg.no", "   ", U::TomtNavn, "", "", Felt::Navn},
      {"  http://vg.no\t", "  VG  ", U::LeggTil, "http://vg.no", "  VG  ", Felt::Ingen},
      {"ftp://ftp.uninett.no/", "FTP", U::LeggTil, "ftp://ftp.uninett.no/", "FTP", Felt::Ingen},
      {"file:///home/kari/a.htm", "Fil", U::LeggTil, "file:///home/kari/a.htm", "Fil", Felt::Ingen},
      {"http://a.no/?q=\"x\"", "A", U::UlovligeTegn, "", "", Felt::Adresse},
      {"http://a.no/", "Sitat \"her\"", U::UlovligeTegn, "", "", Felt::Navn},
      {"http://a.no/", "to\nlinjer", U::UlovligeTegn, "", "", Felt::Navn},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message()
                 << "row " << i << " [" << cases[i].address << "] [" << cases[i].name << "]");
    // The third argument true means the dialog adds a row; the last argument is how many rows the
    // list already holds.
    auto d = LagreFavoritt(cases[i].address, cases[i].name, true, 10);
    EXPECT_EQ(d.utfall, cases[i].outcome);
    EXPECT_EQ(d.adresse, cases[i].storedAddress);
    EXPECT_EQ(d.navn, cases[i].storedName);
    EXPECT_EQ(d.fokus, cases[i].focus);
    // A message is set exactly when the dialog stays open; closing, adding and changing carry no
    // text.
    const bool staysOpen = d.utfall != U::Lukk && d.utfall != U::LeggTil && d.utfall != U::Endre;
    EXPECT_EQ(d.tekst != nullptr, staysOpen);
  }
}

TEST(LagreFavoritt, MessagesAreTheExactTexts) {
  auto d = LagreFavoritt("vg.no", "VG", true, 0);
  EXPECT_STREQ(d.tittel, "Ugyldig adresse");
  EXPECT_STREQ(d.tekst, "Tast inn en gyldig adresse.\nDen må begynne med  http://  eller  file://");
  d = LagreFavoritt("http://vg.no", " ", true, 0);
  EXPECT_STREQ(d.tittel, "Ugyldig med tomt navnefelt");
  EXPECT_STREQ(d.tekst, "Du må skrive noe i Navnefeltet.");
}

// The corrected address returned with the refusal is fed back unchanged, as a second OK press
// would; with its prefix it now passes.
TEST(LagreFavoritt, AFixedAddressIsAcceptedTheSecondTime) {
  auto first = LagreFavoritt("www.vg.no", "VG", true, 0);
  ASSERT_EQ(first.utfall, U::UgyldigAdresse);
  auto second = LagreFavoritt(first.adresse, "VG", true, 0);
  EXPECT_EQ(second.utfall, U::LeggTil);
  EXPECT_EQ(second.adresse, "http://www.vg.no");
}

// Adding is refused at kMaksFavoritter rows but allowed one below that. Changing a row (false)
// ignores the count, because the list does not grow.
TEST(LagreFavoritt, AFullListRefusesAdditionsButNotChanges) {
  EXPECT_EQ(LagreFavoritt("http://a.no", "A", true, kMaksFavoritter - 1).utfall, U::LeggTil);
  auto full = LagreFavoritt("http://a.no", "A", true, kMaksFavoritter);
  EXPECT_EQ(full.utfall, U::ForMange);
  EXPECT_NE(full.tekst, nullptr);
  EXPECT_EQ(LagreFavoritt("http://a.no", "A", false, kMaksFavoritter).utfall, U::Endre);
}

// Case is ignored, so both spellings of a.no sort before b.no, and "ftp" sorts before "http". Æ
// sorts after c. Equal keys keep their input order, which the check on index 1 relies on.
TEST(FavorittModell, SortedByAddressWithoutRegardToCase) {
  FavorittModell model({{"http://b.no/", "1"},
                        {"HTTP://A.NO/", "2"},
                        {"http://a.no/", "3"},
                        {"ftp://z.no/", "4"},
                        {"http://Æ.no/", "5"},
                        {"http://c.no/", "6"}});
  EXPECT_EQ(addresses(model),
            (std::vector<std::string>{"ftp://z.no/", "HTTP://A.NO/", "http://a.no/", "http://b.no/",
                                      "http://c.no/", "http://Æ.no/"}));
  EXPECT_EQ(model[1].navn, "2") << "equal keys keep their order";
}

TEST(FavorittModell, AnAdditionTakesItsPlaceAndTheFileFollowsTheList) {
  FavorittModell model({{"http://a.no/", "A"}, {"http://c.no/", "C"}});
  // leggTil returns where the row lands. B goes between a and c, at index 1. A second a.no goes
  // after the existing one, again at index 1 (a, A2, B, c). zz.no then goes after four rows, at
  // index 4.
  EXPECT_EQ(model.leggTil({"http://B.no/", "B"}), 1u);
  EXPECT_EQ(model.leggTil({"http://a.no/", "A2"}), 1u) << "after the equal address already there";
  EXPECT_EQ(model.leggTil({"http://zz.no/", "Z"}), 4u);
  testing::TempDir dir;
  ASSERT_TRUE(FavorittSkriv(dir.file("f.bmk"), model.rader()).ok());
  EXPECT_EQ(testing::readFile(dir.file("f.bmk")),
            "\"http://a.no/\",\"A\"\r\n\"http://a.no/\",\"A2\"\r\n\"http://B.no/\",\"B\"\r\n"
            "\"http://c.no/\",\"C\"\r\n\"http://zz.no/\",\"Z\"\r\n");
}

// endre replaces a row in place without re-sorting, so zz.no stays first; an index past the end
// (7) is ignored and the size stays 3.
TEST(FavorittModell, ChangingARowLeavesItInPlace) {
  FavorittModell model({{"http://a.no/", "A"}, {"http://b.no/", "B"}, {"http://c.no/", "C"}});
  model.endre(0, {"http://zz.no/", "Z"});
  EXPECT_EQ(addresses(model),
            (std::vector<std::string>{"http://zz.no/", "http://b.no/", "http://c.no/"}));
  model.endre(7, {"http://x.no/", "X"});
  EXPECT_EQ(model.size(), 3u);
}

// The selected indices may come in any order. They may repeat (3, 1, 1) or point past the end
// (99), and only the real rows are removed.
TEST(FavorittModell, RemovalTakesEverySelectedRow) {
  struct {
    std::vector<std::size_t> selected;
    std::vector<std::string> left;
  } cases[] = {
      {{}, {"a", "b", "c", "d"}}, {{1}, {"a", "c", "d"}}, {{0, 2}, {"b", "d"}},
      {{3, 1, 1}, {"a", "c"}},    {{0, 1, 2, 3}, {}},     {{2, 99}, {"a", "b", "d"}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    FavorittModell model({{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}});
    model.fjernMerkede(cases[i].selected);
    EXPECT_EQ(addresses(model), cases[i].left);
  }
}

// Addresses 100000+i all have the same number of digits, so they sort in input order. A full list
// refuses additions, and removing all but the first row makes room again.
TEST(FavorittModell, RemovingMostOfAFullListKeepsTheRest) {
  FavorittListe rows;
  for (std::size_t i = 0; i < kMaksFavoritter; ++i)
    rows.push_back({"http://" + std::to_string(100000 + i), "x"});
  FavorittModell model(rows);
  EXPECT_FALSE(model.kanLeggeTil());
  std::vector<std::size_t> selected;
  for (std::size_t i = 1; i < model.size(); ++i) selected.push_back(i);
  model.fjernMerkede(selected);
  ASSERT_EQ(model.size(), 1u);
  EXPECT_EQ(model[0].adresse, "http://100000");
  EXPECT_TRUE(model.kanLeggeTil());
}

}  // namespace
}  // namespace vindel
