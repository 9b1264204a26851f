/*
 * Tests the bookmark-file code: `decodeBokmerkefil` turns the bytes of a browser's HTML bookmark
 * export into a `FavorittListe`, or gives no value when the bytes are not a bookmark file, and
 * `encodeBokmerkefil` writes a list back out. `hentInnBokmerker` then sets read bookmarks against
 * an existing favourites list, taking new ones and counting the rest as already there, invalid or
 * out of room, and `oppsummering` turns those counts into the message text. `lesBokmerkefil` and
 * `eksporterBokmerkefil` add reading and writing on disk, with a fixed error text for each
 * failure. Most tests are tables of rows run in a loop, with `SCOPED_TRACE` naming the failing
 * row.
 */
#include "favourites/core/BookmarkHtml.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/core/Cp1252.h"
#include "testing/TempDir.h"

namespace vindel {

// Entries shown as text when a test fails.
static void PrintTo(const Favoritt& f, std::ostream* os) {
  *os << "{\"" << f.adresse << "\", \"" << f.navn << "\"}";
}

namespace {

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// The doctype alone is enough for the reader to accept bytes as a bookmark file, even with no
// entries and no closing `>`. The writer's output also starts with exactly this line.
constexpr char kDoctype[] = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n";

// A bookmark file around the given entries.
std::string fil(const std::string& innhold) {
  // Wraps a fragment in the doctype and one `<DL>` list, so each row gives only its entries and is
  // always accepted as a bookmark file.
  return std::string(kDoctype) + "<DL><p>\n" + innhold + "\n</DL><p>\n";
}

// Each row is a fragment written the way some browser or hand edit might write it, with the list
// it must read to. Across the rows: only `A` tags with an `HREF` become entries, `<DD>`
// descriptions and `<H3>` folder names are dropped, and nested folders flatten into one list in
// file order. A missing `</A>` ends the name at the next tag, and character references decode,
// with unknown ones kept as text.
TEST(Bokmerkefil, ReadsTheBookmarksOfMessyFiles) {
  // `hva` labels the row in failure output, `innhold` is the fragment passed to `fil`, and
  // `forventet` is the exact list it must decode to, in order.
  struct {
    const char* hva;
    std::string innhold;
    FavorittListe forventet;
  } cases[] = {
      {"as browsers write it",
       R"(<DT><A HREF="http://a.no/" ADD_DATE="1700000000" ICON="data:x">Avis</A>)",
       {{"http://a.no/", "Avis"}}},
      {"lower case, attributes in another order, single quotes",
       R"(<dt><a add_date='1' href='http://b.no/' last_modified='2'>Bee</a></dt>)",
       {{"http://b.no/", "Bee"}}},
      {"unquoted values",
       "<DT><A HREF=http://c.no/?x=1 ADD_DATE=2>Cee</A>",
       {{"http://c.no/?x=1", "Cee"}}},
      {"spaces around =, a value holding >",
       R"(<DT><A TITLE="a>b" HREF = "http://d.no/?a>b">Dee</A>)",
       {{"http://d.no/?a>b", "Dee"}}},
      {"no </A> before a description, descriptions left out",
       "<DT><A HREF=\"http://e.no/\">Eee\n<DD>Om siden\n<DT><A HREF=\"http://f.no/\">Eff</A>\n"
       "<DD>Mer om siden",
       {{"http://e.no/", "Eee"}, {"http://f.no/", "Eff"}}},
      {"no </A> at the end of a list",
       "<DT><A HREF=\"http://g.no/\">Gee\n</DL><p>",
       {{"http://g.no/", "Gee"}}},
      {"nested folders flattened, folder names are no entries",
       "<DT><H3>Mappe</H3>\n<DL><p>\n<DT><H3>Under</H3>\n<DL><p>\n"
       "<DT><A HREF=\"http://h.no/\">Hå</A>\n</DL><p>\n<DT><A HREF=\"http://i.no/\">Ii</A>\n"
       "</DL><p>\n<DT><A HREF=\"http://j.no/\">Jj</A>",
       {{"http://h.no/", "Hå"}, {"http://i.no/", "Ii"}, {"http://j.no/", "Jj"}}},
      {"CR LF line ends",
       "<DT><A HREF=\"http://k.no/\">Kå</A>\r\n<DT><A HREF=\"http://l.no/\">\r\nEll\r\n</A>\r\n",
       {{"http://k.no/", "Kå"}, {"http://l.no/", "Ell"}}},
      {"character references",
       R"(<DT><A HREF="http://m.no/?a=1&amp;b=2">Tom &amp; Jerry &lt;3&gt; &quot;x&quot; &#39;y&#39;</A>)",
       {{"http://m.no/?a=1&b=2", "Tom & Jerry <3> \"x\" 'y'"}}},
      {"numeric references, 128 to 159 as Windows-1252, no character as U+FFFD",
       "<DT><A HREF=\"http://n.no/\">&#229;&#xE6;&#XF8;&#248 &#150; &#8364; &#0;&#x110000;"
       "&#99999999999;&#xD800;</A>",
       {{"http://n.no/", "åæøø – € \uFFFD\uFFFD\uFFFD\uFFFD"}}},
      {"named Latin-1 letters",
       "<DT><A HREF=\"http://o.no/\">Bl&aring;b&aelig;r&oslash;y "
       "&AElig;&Oslash;&Aring; A&nbsp;B &copy; &hellip;</A>",
       {{"http://o.no/", "Blåbærøy ÆØÅ A\u00A0B © …"}}},
      {"an & that starts no reference stays",
       "<DT><A HREF=\"http://p.no/?a&b\">R&D &foo; &amp &#; &#x;</A>",
       {{"http://p.no/?a&b", "R&D &foo; &amp &#; &#x;"}}},
      {"blanks folded in names; tabs and line breaks dropped from addresses",
       "<DT><A HREF=\"\n  http://q.no/a\nb\t\">\n   Flere\n  linjer \t her\n</A>",
       {{"http://q.no/ab", "Flere linjer her"}}},
      {"tags inside the name",
       "<DT><A HREF=\"http://r.no/\"><B>Fet</B> <i>tekst</i></A>",
       {{"http://r.no/", "Fet tekst"}}},
      {"links without HREF and commented-out entries are no bookmarks",
       "<DT><A NAME=\"x\">Anker</A>\n<!-- <DT><A HREF=\"http://skjult.no/\">Skjult</A> -->\n"
       "<DT><A HREF=\"http://s.no/\">Ess</A>",
       {{"http://s.no/", "Ess"}}},
      {"the first HREF counts",
       R"(<DT><A HREF="http://t.no/" href="http://annen.no/">Tee</A>)",
       {{"http://t.no/", "Tee"}}},
      {"empty names and addresses, scripts: read as they are",
       "<DT><A HREF=\"http://u.no/\"></A>\n<DT><A HREF=\"\">Uten</A>\n"
       "<DT><A HREF=\"javascript:alert(1)\">Skript</A>",
       {{"http://u.no/", ""}, {"", "Uten"}, {"javascript:alert(1)", "Skript"}}},
      {"a stray < is text",
       "<DT><A HREF=\"http://v.no/\">a < b <3 </ c</A>",
       {{"http://v.no/", "a < b <3 </ c"}}},
      {"a value without its closing quote runs to the end",
       "<DT><A HREF=\"http://w.no/\">Wee</A>\n<DT><A HREF=\"http://x.no/>Ex</A>",
       {{"http://w.no/", "Wee"}}},
  };
  // `std::size` on the built-in array gives the row count, so a row added to the table is picked
  // up with no other change.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Puts the row index and its label into any failure message from this iteration, so a failing
    // case in the table can be found.
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << cases[i].hva);
    const auto read = decodeBokmerkefil(fil(cases[i].innhold));
    // An `ASSERT` ends this test here if the bytes were refused, because the `EXPECT_EQ` below
    // dereferences the optional.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, cases[i].forventet);
  }
}

// Recognition rows. Bytes count as a bookmark file if they have the doctype, in any letter case
// and also after a UTF-8 byte-order mark. They also count without it when a `<DL>` holds a `<DT><A
// HREF>` entry. Plain text, an ordinary page with links, a bare empty `<DL>`, a CSV line and a
// `<DL>` with only `<DD>` are all refused.
TEST(Bokmerkefil, KnowsABookmarkFileFromOtherBytes) {
  struct {
    std::string bytes;
    bool bokmerkefil;
    // `antall` is the number of entries expected when the bytes are accepted. For refused rows it
    // is zero and never checked.
    std::size_t antall;
  } cases[] = {
      {"", false, 0},
      {"Bare tekst, ingen merker.", false, 0},
      {"<html><body><a href=\"http://a.no/\">A</a></body></html>", false, 0},
      {"<DL><p></DL>", false, 0},
      {"\"http://a.no/\",\"A\"\r\n", false, 0},
      {"<!DOCTYPE html><dl><dd>Ingen punkter</dd></dl>", false, 0},
      {kDoctype, true, 0},
      {"<!doctype netscape-bookmark-file-1>\n<dl><p>\n</dl><p>\n", true, 0},
      {"\xEF\xBB\xBF<!DOCTYPE NETSCAPE-Bookmark-file-1><DL><DT><A HREF=\"http://a.no/\">A</A>",
       true, 1},
      {"<HTML><DL><DT><A HREF=\"http://a.no/\">A</A></DL></HTML>", true, 1},
      {"<!DOCTYPE NETSCAPE-Bookmark-file-1", true, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    const auto read = decodeBokmerkefil(cases[i].bytes);
    ASSERT_EQ(read.has_value(), cases[i].bokmerkefil);
    // The count is compared only for accepted bytes, since a refused input has no list to measure.
    if (read) {
      EXPECT_EQ(read->size(), cases[i].antall);
    }
  }
}

// Encoding rows. A charset in a `META` tag, in either the `HTTP-EQUIV` form or the HTML5 `charset`
// form, decides the decoding. For example, declared ISO-8859-1 turns the UTF-8 bytes C3 A5 into
// two letters. With no declaration, or with an unknown charset, bytes that are valid UTF-8 are
// read as UTF-8 and other bytes as Windows-1252. A single invalid byte in a declared UTF-8 file is
// still read as Windows-1252 on its own. A byte-order mark means UTF-8.
TEST(Bokmerkefil, ReadsTheDeclaredOrTheLikelyEncoding) {
  const std::string utf8Meta =
      R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">)";
  const std::string latinMeta =
      R"(<meta http-equiv="content-type" content="text/html;charset = 'windows-1252'">)";
  struct {
    const char* hva;
    std::string hode;
    std::string navn;  // bytes of the name in the file
    // The UTF-8 text that the name bytes must decode to.
    const char* forventet;
  } cases[] = {
      {"UTF-8 declared", utf8Meta, "bl\xC3\xA5 \xE2\x80\x93", "blå –"},
      {"HTML5 charset attribute", "<meta charset=\"utf-8\">", "bl\xC3\xA5", "blå"},
      {"Windows-1252 without a declaration", "", "bl\xE5 \x96", "blå –"},
      {"Windows-1252 declared", latinMeta, "bl\xE5 \x96", "blå –"},
      {"ISO-8859-1 declared is trusted over bytes that look like UTF-8",
       "<META CONTENT=\"text/html; charset=ISO-8859-1\" HTTP-EQUIV=\"Content-Type\">", "\xC3\xA5",
       "Ã¥"},
      {"valid UTF-8 without a declaration", "", "bl\xC3\xA5", "blå"},
      {"a stray Windows-1252 byte in a UTF-8 file", utf8Meta, "bl\xE5 \xC3\xB8", "blå ø"},
      {"a byte-order mark means UTF-8", "\xEF\xBB\xBF", "\xC3\xA6 \xF8", "æ ø"},
      {"an unknown charset: by the bytes", "<meta charset=\"x-ukjent\">", "\xE6", "æ"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << cases[i].hva);
    // `hode` goes first so that a byte-order mark row really starts the file. The name bytes are
    // spliced in raw, with no escaping, so the decoder sees them exactly as written.
    const std::string bytes = cases[i].hode + kDoctype + "<DL><p><DT><A HREF=\"http://a.no/\">" +
                              cases[i].navn + "</A></DL>";
    const auto read = decodeBokmerkefil(bytes);
    ASSERT_TRUE(read.has_value());
    // Each file holds exactly one entry, so `[0]` is the name under test.
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0].navn, cases[i].forventet);
  }
}

// The writer puts out a fixed header with a UTF-8 `META` line and one `<DL>` of entries, each
// indented four spaces. It escapes `&` in both the address and the name, and `<` in the name.
// Non-ASCII letters are written as raw UTF-8. Leading blanks of a name are written as `&#32;`, so
// the reader's blank folding cannot drop them.
TEST(Bokmerkefil, WritesAFileThatBrowsersRead) {
  EXPECT_EQ(encodeBokmerkefil({{"http://a.no/?x=1&y=2", "Tom & Jerry"},
                               {"file:///home/kari/bl\u00e5.htm", "  Bl\u00e5b\u00e6r <3"}}),
            "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
            "<!-- Favoritter fra Vindel Internett. -->\n"
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
            "<TITLE>Favoritter</TITLE>\n"
            "<H1>Favoritter</H1>\n"
            "<DL><p>\n"
            "    <DT><A HREF=\"http://a.no/?x=1&amp;y=2\">Tom &amp; Jerry</A>\n"
            "    <DT><A HREF=\"file:///home/kari/bl\u00e5.htm\">&#32;&#32;Bl\u00e5b\u00e6r "
            "&lt;3</A>\n"
            "</DL><p>\n");
  // An empty list still gets the full header and an empty `<DL>`, which the recognition rows above
  // accept as a file with no entries.
  EXPECT_EQ(encodeBokmerkefil({}), std::string(kDoctype) +
                                       "<!-- Favoritter fra Vindel Internett. -->\n"
                                       "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                                       "charset=UTF-8\">\n"
                                       "<TITLE>Favoritter</TITLE>\n"
                                       "<H1>Favoritter</H1>\n"
                                       "<DL><p>\n"
                                       "</DL><p>\n");
}

// The writer must escape enough that the reader, which folds blanks, decodes references and strips
// tags, gives back every list unchanged. The rows cover text like that: doubled and edge blanks, a
// lone blank, a tab, literal `&amp;` and `&#39;`, tag-like `<b>`, characters beyond the Basic
// Multilingual Plane, control bytes and an empty name.
TEST(Bokmerkefil, WhatIsWrittenReadsBackExactly) {
  const FavorittListe cases[] = {
      {},
      {{"http://a.no/", "Avis"}, {"http://b.no/", "Blåbær, øl og ÆØÅ"}},
      {{"http://c.no/?a=1&b='2'&c=<3>", "R&D, <b>fet</b>, 'enkle' og &amp; skrevet ut"}},
      {{"http://d.no/", "  to foran, to bak  "}, {"http://e.no/", "dobbelt  og   tre"}},
      {{"http://f.no/", " "}, {"http://g.no/", "tab\there"}, {"http://h.no/", "-"}},
      {{"http://i.no/", "&#39; &lt; &#xE6; &aring; står skrevet slik"}},
      {{"http://j.no/", "a\u00A0b \u2013 \u20AC \U0001F600"}, {"http://k.no/", ""}},
      {{"http://l.no/%22sitat%22?q=%C3%A6", "“typografisk”"}},
      {{"http://m.no/", "kontroll\x01tegn\x7F"}},
  };
  // Each row goes through `encodeBokmerkefil` and then `decodeBokmerkefil`, and must come back
  // equal to what went in.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    const auto read = decodeBokmerkefil(encodeBokmerkefil(cases[i]));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, cases[i]);
  }
}

TEST(Innhenting, EachBookmarkIsTakenOrCountedOnce) {
  const FavorittListe eksisterende{{"http://www.vg.no/", "VG"}, {"https://nrk.no", "NRK"}};
  struct {
    const char* hva;
    FavorittListe bokmerker;
    FavorittListe nye;
    // The expected counts of bookmarks skipped as already present (`fantes`) and as having an
    // invalid address (`ugyldig`).
    std::size_t fantes, ugyldig;
  } cases[] = {
      {"new ones in file order",
       {{"http://b.no/", "B"}, {"http://a.no/", "A"}},
       {{"http://b.no/", "B"}, {"http://a.no/", "A"}},
       0,
       0},
      {"already in the list, written another way",
       {{"http://www.vg.no/", "VG 2"},
        {"HTTP://WWW.VG.NO", "VG 3"},
        {"https://NRK.no/", "NRK 2"},
        {"https://nrk.no", "NRK 3"}},
       {},
       4,
       0},
      {"another path, scheme or query is another address",
       {{"http://www.vg.no/Sport", "a"}, {"https://www.vg.no/", "b"}, {"https://nrk.no?x", "c"}},
       {{"http://www.vg.no/Sport", "a"}, {"https://www.vg.no/", "b"}, {"https://nrk.no?x", "c"}},
       0,
       0},
      {"twice in the file: the first is taken",
       {{"http://c.no/", "Først"}, {"http://C.no", "Siden"}, {"http://c.no/", "Igjen"}},
       {{"http://c.no/", "Først"}},
       2,
       0},
      {"refused as the add dialog refuses",
       {{"", "Tom"}, {"http://", "Bare skjema"}, {"vg.no", "Uten skjema"}, {"c:\\x", "Disk"}},
       {},
       0,
       4},
      {"scripts and other browsers' own pages",
       {{"javascript:alert(1)", "Skript"},
        {"JavaScript:void(0)", "Skript"},
        {"place:sort=8", "Mest besøkt"},
        {"about:blank", "Tom side"},
        {"chrome://settings", "Innstillinger"}},
       {},
       0,
       5},
      {"a refused entry does not make a later one a duplicate",
       {{"javascript:x", "a"}, {"http://d.no/", "b"}},
       {{"http://d.no/", "b"}},
       0,
       1},
      {"names fitted to the favourites file",
       {{"http://e.no/", "Si \"hei\" (\"du\")"},
        {"http://f.no/", "Pil → og 😀"},
        {"http://g.no/", "to\nlinjer\ttab"},
        {"http://h.no/", "Blåbær & co – € ™"}},
       {{"http://e.no/", "Si “hei” (“du”)"},
        {"http://f.no/", "Pil ? og ?"},
        {"http://g.no/", "to linjer tab"},
        {"http://h.no/", "Blåbær & co – € ™"}},
       0,
       0},
      {"a bookmark without a name is named by its address",
       {{"http://i.no/", ""}, {"http://j.no/", "   "}},
       {{"http://i.no/", "http://i.no/"}, {"http://j.no/", "http://j.no/"}},
       0,
       0},
      {"addresses fitted to the favourites file",
       {{"http://k.no/\"x\"", "K"},
        {"http://l.no/→?q=日本", "L"},
        {"http://m.no/blåbær", "M"},
        {"http://n.no/a\x01"
         "b",
         "N"}},
       {{"http://k.no/%22x%22", "K"},
        {"http://l.no/%E2%86%92?q=%E6%97%A5%E6%9C%AC", "L"},
        {"http://m.no/blåbær", "M"},
        {"http://n.no/a%01b", "N"}},
       0,
       0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << cases[i].hva);
    const Innhenting inn = hentInnBokmerker(eksisterende, cases[i].bokmerker);
    EXPECT_EQ(inn.nye, cases[i].nye);
    EXPECT_EQ(inn.fantesFraFor, cases[i].fantes);
    EXPECT_EQ(inn.ugyldigAdresse, cases[i].ugyldig);
    // These rows are far below the list's limit, so no bookmark is ever skipped for room.
    EXPECT_EQ(inn.ikkePlass, 0u);
    // What comes in can be stored as it is.
    for (const auto& f : inn.nye) {
      // Every taken entry must pass `kanLagresIFelt` and encode in Windows-1252, so it can be
      // written to the favourites file without further change.
      EXPECT_TRUE(kanLagresIFelt(f.adresse) && kanLagresIFelt(f.navn));
      EXPECT_TRUE(cp1252::canEncode(f.adresse) && cp1252::canEncode(f.navn));
    }
  }
}

// The list is one short of `kMaksFavoritter`, so only the first new address fits. Worked through:
// `a` is taken and the first `b` has no room. The second `b` has no room again, because a bookmark
// refused for room is not remembered. The repeated `a` and `fylt` are duplicates, and `vg.no` is
// invalid, giving 1 new, 2 out of room, 2 duplicates and 1 invalid. Duplicates and invalid
// addresses are thus counted before room is considered.
TEST(Innhenting, AFullListTakesNoMore) {
  // Filled with one entry repeated, since the existing list may hold duplicates and only its size
  // matters here.
  FavorittListe eksisterende(kMaksFavoritter - 1, Favoritt{"http://fylt.no/", "Fylt"});
  const Innhenting inn = hentInnBokmerker(eksisterende, {{"http://a.no/", "A"},
                                                         {"http://b.no/", "B"},
                                                         {"http://b.no/", "B"},
                                                         {"http://a.no/", "A"},
                                                         {"http://fylt.no/", "F"},
                                                         {"vg.no", "V"}});
  EXPECT_EQ(inn.nye, (FavorittListe{{"http://a.no/", "A"}}));
  EXPECT_EQ(inn.ikkePlass, 2u);  // b twice: it never came in
  EXPECT_EQ(inn.fantesFraFor, 2u);
  EXPECT_EQ(inn.ugyldigAdresse, 1u);
}

// Summary rows. The singular `favoritt` is used for one, and `Ingen` when nothing came in but
// something was skipped. The skipped total is the sum of the reasons, and only the non-zero
// reasons are listed, in a fixed order. With all counts zero the text says the file held nothing.
// Thousands are grouped with a no-break space, so 32767 reads `32 767`.
TEST(Innhenting, TheSummarySaysWhatCameInAndWhy) {
  // Builds an `Innhenting` from counts alone; `nye` is filled with default entries because only
  // its size reaches the text.
  auto med = [](std::size_t nye, std::size_t fantes, std::size_t ugyldig, std::size_t plass) {
    Innhenting inn;
    inn.nye.resize(nye);
    inn.fantesFraFor = fantes;
    inn.ugyldigAdresse = ugyldig;
    inn.ikkePlass = plass;
    return inn;
  };
  struct {
    Innhenting inn;
    const char* tekst;
  } cases[] = {
      {med(12, 2, 1, 0),
       "12 favoritter ble hentet inn. 3 ble hoppet over: 2 fantes fra før, 1 hadde ugyldig "
       "adresse."},
      {med(1, 0, 0, 0), "1 favoritt ble hentet inn."},
      {med(0, 3, 0, 0), "Ingen favoritter ble hentet inn. 3 ble hoppet over: 3 fantes fra før."},
      {med(0, 0, 0, 0), "Filen inneholdt ingen favoritter."},
      {med(2, 0, 1, 0), "2 favoritter ble hentet inn. 1 ble hoppet over: 1 hadde ugyldig adresse."},
      {med(32767, 0, 0, 12000),
       "32\u00A0767 favoritter ble hentet inn. 12\u00A0000 ble hoppet over: 12\u00A0000 fikk "
       "ikke plass."},
      {med(5, 1, 2, 3),
       "5 favoritter ble hentet inn. 6 ble hoppet over: 1 fantes fra før, 2 hadde ugyldig "
       "adresse, 3 fikk ikke plass."},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    EXPECT_EQ(oppsummering(cases[i].inn), cases[i].tekst);
  }
  EXPECT_EQ(eksportOppsummering(1), "1 favoritt ble eksportert.");
  EXPECT_EQ(eksportOppsummering(12), "12 favoritter ble eksportert.");
}

// What the stored browser export must read as, before any filtering. It keeps a script address, a
// `place:` address, an empty address, an empty name, a repeated address and characters outside
// Windows-1252 exactly as the browser wrote them.
const FavorittListe kEksportLest{
    {"https://www.nrk.no/", "NRK – Nyheter"},
    {"https://www.yr.no/nb/v%C3%A6rvarsel/daglig-tabell/1-72837/Norge/Oslo/Oslo/Oslo",
     "Været i Oslo"},
    {"javascript:void(window.open('https://example.org/del?u='+encodeURIComponent(location.href)"
     "))",
     "Del siden"},
    {"https://oppskrift.example.no/?type=kake&sort=nye", "Kaker & kjeks"},
    {"https://oppskrift.example.no/bl%C3%A5b%C3%A6r", "Blåbærpai med \"crumble\""},
    {"https://www.nrk.no/", "NRK igjen"},
    {"https://vin.example.no/", "Vin – ukens kjøp"},
    {"place:sort=8&maxResults=10", "Mest besøkt"},
    {"ftp://ftp.example.no/pub/", "Filarkiv"},
    {"file:///home/kari/Dokumenter/liste.html", "Min liste"},
    {"https://tegn.example.org/→", "Pil → og 😀"},
    {"", "Uten adresse"},
    {"https://tom.example.no/", ""},
};

TEST(Bokmerkefil, ABrowsersExportComesInAsItShowedThere) {
  const LestBokmerkefil fil =
      lesBokmerkefil(std::string(VINDEL_TEST_DATA) + "/bookmarks/eksport.html");
  // A null `feil` means the file was read and recognised; otherwise it points to one of the fixed
  // error texts.
  ASSERT_EQ(fil.feil, nullptr);
  EXPECT_EQ(fil.bokmerker, kEksportLest);

  const FavorittListe eksisterende{{"https://www.nrk.no", "NRK"}};
  const Innhenting inn = hentInnBokmerker(eksisterende, fil.bokmerker);
  EXPECT_EQ(inn.nye,
            (FavorittListe{
                {"https://www.yr.no/nb/v%C3%A6rvarsel/daglig-tabell/1-72837/Norge/Oslo/Oslo/Oslo",
                 "Været i Oslo"},
                {"https://oppskrift.example.no/?type=kake&sort=nye", "Kaker & kjeks"},
                {"https://oppskrift.example.no/bl%C3%A5b%C3%A6r", "Blåbærpai med “crumble”"},
                {"https://vin.example.no/", "Vin – ukens kjøp"},
                {"ftp://ftp.example.no/pub/", "Filarkiv"},
                {"file:///home/kari/Dokumenter/liste.html", "Min liste"},
                {"https://tegn.example.org/%E2%86%92", "Pil ? og ?"},
                {"https://tom.example.no/", "https://tom.example.no/"},
            }));
  EXPECT_EQ(oppsummering(inn),
            "8 favoritter ble hentet inn. 5 ble hoppet over: 2 fantes fra før, 3 hadde ugyldig "
            "adresse.");

  // Written to the favourites file and to a bookmark file, it reads back the same.
  TempDir dir;
  // Saving the taken entries to the favourites file and reading them back must change nothing,
  // because they were already fitted to that file.
  ASSERT_TRUE(FavorittSkriv(dir.file("Favoritter.bmk"), inn.nye).ok());
  EXPECT_EQ(FavorittLes(dir.file("Favoritter.bmk")), inn.nye);
  const auto igjen = decodeBokmerkefil(encodeBokmerkefil(inn.nye));
  ASSERT_TRUE(igjen.has_value());
  // Importing the re-encoded entries into an empty list must leave them as they are, so the
  // fitting done on the first import is stable when repeated.
  EXPECT_EQ(hentInnBokmerker({}, *igjen).nye, inn.nye);
  // Brought in once more, every one is already there.
  EXPECT_EQ(hentInnBokmerker(inn.nye, *igjen).fantesFraFor, inn.nye.size());
}

// Disk cases. A missing file and a folder both give `kBokmerkefilIkkeLest`, while a readable page
// that is no bookmark file gives `kIkkeBokmerkefil`.
TEST(Bokmerkefil, FilesOnDisk) {
  TempDir dir;
  EXPECT_STREQ(lesBokmerkefil(dir.file("mangler.html")).feil, kBokmerkefilIkkeLest);
  EXPECT_STREQ(lesBokmerkefil(dir.path()).feil, kBokmerkefilIkkeLest);
  writeFile(dir.file("side.html"), "<html><body><a href=\"http://a.no/\">A</a></body></html>");
  EXPECT_STREQ(lesBokmerkefil(dir.file("side.html")).feil, kIkkeBokmerkefil);

  const FavorittListe list{{"http://a.no/", "Å"}, {"http://b.no/?a&b", "B & B"}};
  const std::string path = dir.file("ut.html");
  // The target already holds other bytes, so the check below shows that export replaces the file
  // rather than appending to it.
  writeFile(path, "gammelt");
  ASSERT_TRUE(eksporterBokmerkefil(path, list).ok());
  EXPECT_EQ(readFile(path), encodeBokmerkefil(list));
  const LestBokmerkefil lest = lesBokmerkefil(path);
  EXPECT_EQ(lest.feil, nullptr);
  EXPECT_EQ(lest.bokmerker, list);

  // A read-only file is left alone; a folder that is not there fails.
  const std::string beskyttet = dir.file("beskyttet.html");
  writeFile(beskyttet, "gammelt");
  // Mode 0444 makes the file read-only, which `eksporterBokmerkefil` must report with its own text
  // while leaving the contents in place.
  ASSERT_EQ(chmod(beskyttet.c_str(), 0444), 0);
  EXPECT_STREQ(eksporterBokmerkefil(beskyttet, list).melding, kEksportSkrivebeskyttet);
  EXPECT_EQ(readFile(beskyttet), "gammelt");
  // A path in a folder that does not exist fails with the general `kEksportFeilet` text.
  EXPECT_STREQ(eksporterBokmerkefil(dir.file("finnes/ikke.html"), list).melding, kEksportFeilet);
}

}  // namespace
}  // namespace vindel
