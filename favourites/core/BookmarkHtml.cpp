/*
 * Reads and writes the HTML bookmark file that browsers exchange, and turns its entries into
 * favourites. Reading makes one pass over the raw bytes with Leser. That pass collects each <A
 * HREF> with its raw text and notes the DOCTYPE, <DL>, <DT> and any declared charset. The encoding
 * is chosen only after the pass, and then each link's bytes are converted to UTF-8, decoded and
 * tidied. Writing escapes text with kodTekst so that reading gives the same entries back.
 * hentInnBokmerker fits each bookmark to the favourites file, runs the add dialog's checks, and
 * then applies the duplicate and size limits, in that order.
 */
#include "favourites/core/BookmarkHtml.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "favourites/core/FavouritesEditor.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TextCase.h"
#include "platform/core/UserFile.h"

namespace vindel {
namespace {

// ---------------------------------------------------------------- characters

bool isHtmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// C0 control bytes and DEL. The writer turns these into references, the address fitter turns them
// into %XX escapes, and the name fitter turns them into spaces.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Only A to Z change. Bytes from 0x80 up pass untouched, so UTF-8 sequences stay intact and
// lengths never change.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lowerAscii(c);
  return out;
}

// ASCII-only case folding, used for tag and attribute names.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

// The length of the UTF-8 character at `pos`, or 0 where the bytes are not
// well-formed UTF-8 (overlong forms, surrogates and values past U+10FFFF
// included).
std::size_t utf8LengthAt(std::string_view s, std::size_t pos) {
  // The byte is read as unsigned so that the comparisons below work where char is signed.
  const auto b0 = static_cast<unsigned char>(s[pos]);
  std::size_t length;
  char32_t cp, minimum;
  if (b0 < 0x80) return 1;
  // Example: "å" is C3 A5. The lead byte gives length 2 and cp 0x03, and the continuation byte
  // adds 0x25, so cp is (0x03 << 6) | 0x25 = 0xE5. That is at least 0x80, so the length is 2.
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, cp = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, cp = b0 & 0x07, minimum = 0x10000;
  } else {
    // A continuation byte (10xxxxxx) or a lead byte from F8 up cannot start a character.
    return 0;
  }
  // A sequence cut off by the end of the text is malformed.
  if (s.size() - pos < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // The minimum rejects overlong forms. For example, C0 80 builds cp 0, which is below 0x80.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

enum class Tegnsett { Utf8, Windows1252 };

// Text of the file as UTF-8. In a UTF-8 file a stray byte of another
// encoding (a name pasted in by hand) reads as its Windows-1252 letter rather
// than spoiling the rest. A zero byte reads as U+FFFD, as in a browser: no
// character reference can write it back.
std::string tilUtf8(std::string_view raw, Tegnsett tegnsett) {
  std::string out;
  out.reserve(raw.size());
  std::size_t pos = 0;
  while (pos < raw.size()) {
    const auto byte = static_cast<unsigned char>(raw[pos]);
    const std::size_t length =
        byte < 0x80 ? 1 : (tegnsett == Tegnsett::Utf8 ? utf8LengthAt(raw, pos) : 0);
    // This check comes before the length test, because a zero byte has length 1 and would
    // otherwise be copied.
    if (byte == 0) {
      out += "\uFFFD";
    } else if (length == 0) {
      out += cp1252::toUtf8(raw.substr(pos, 1));
    } else {
      out.append(raw.substr(pos, length));
    }
    // A rejected byte advances by one, so the byte after a stray 0xE5 is tried afresh as the start
    // of a character.
    pos += length == 0 ? 1 : length;
  }
  return out;
}

// Charset labels as a page declares them.
std::optional<Tegnsett> tegnsettFraNavn(std::string_view label) {
  static constexpr std::string_view kUtf8[] = {"utf-8", "utf8", "unicode-1-1-utf-8"};
  static constexpr std::string_view kWindows1252[] = {
      "windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1", "iso_8859-1",
      "latin1",       "l1",     "us-ascii", "ascii",      "cp819",     "ibm819"};
  // Matching is exact after ASCII lowering, with no trimming; lesTegnsett trims first. An unknown
  // label gives nullopt.
  const std::string lower = lowerAscii(label);
  for (std::string_view name : kUtf8)
    if (lower == name) return Tegnsett::Utf8;
  for (std::string_view name : kWindows1252)
    if (lower == name) return Tegnsett::Windows1252;
  return std::nullopt;
}

// ---------------------------------------------------------------- character references

// The names of U+00A0 to U+00FF, in order.
constexpr std::array<std::string_view, 96> kLatin1Navn = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

struct NavngittTegn {
  std::string_view navn;
  char32_t tegn;
};

constexpr NavngittTegn kAndreNavn[] = {
    {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},      {"apos", '\''},
    {"AMP", '&'},      {"LT", '<'},       {"GT", '>'},       {"QUOT", '"'},      {"euro", 0x20AC},
    {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019},  {"sbquo", 0x201A},
    {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"hellip", 0x2026}, {"bull", 0x2022},
    {"trade", 0x2122},
};

// Names match case-sensitively ("Aring" and "aring" differ). Index i of kLatin1Navn is U+00A0 + i,
// so "copy" at index 9 gives U+00A9.
std::optional<char32_t> navngittTegn(std::string_view navn) {
  for (std::size_t i = 0; i < kLatin1Navn.size(); ++i)
    if (kLatin1Navn[i] == navn) return static_cast<char32_t>(0xA0 + i);
  for (const auto& n : kAndreNavn)
    if (n.navn == navn) return n.tegn;
  return std::nullopt;
}

// What a numeric reference stands for, as HTML reads it: 128 to 159 are the
// Windows-1252 letters that old pages meant by them ("&#150;" is "–"), and
// values no character has read as U+FFFD.
char32_t numerisktTegn(std::uint32_t value) {
  // Zero, values past U+10FFFF and surrogate values all read as U+FFFD.
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0xFFFD;
  if (value >= 0x80 && value <= 0x9F) {
    const std::string letter = cp1252::toUtf8(std::string(1, static_cast<char>(value)));
    // Two or three UTF-8 bytes; read the code point back.
    char32_t cp = static_cast<unsigned char>(letter[0]) & (letter.size() == 2 ? 0x1F : 0x0F);
    for (std::size_t i = 1; i < letter.size(); ++i)
      cp = (cp << 6) | (static_cast<unsigned char>(letter[i]) & 0x3F);
    return cp;
  }
  return value;
}

// Returns -1 for a byte that ends the digit run. Hex letters count only when `hex` is set.
int sifferVerdi(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hex) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `lengde` counts the bytes from "&" through the optional ";".
struct Referanse {
  char32_t tegn = 0;
  std::size_t lengde = 0;  // 0: no reference at this "&"
};

Referanse lesReferanse(std::string_view text, std::size_t amp) {
  std::size_t p = amp + 1;
  if (p < text.size() && text[p] == '#') {
    ++p;
    // "&#x" followed by no hex digit falls to the `p == start` test, and the whole text stays
    // literal.
    const bool hex = p < text.size() && (text[p] == 'x' || text[p] == 'X');
    if (hex) ++p;
    const std::size_t start = p;
    std::uint32_t value = 0;
    for (int d; p < text.size() && (d = sifferVerdi(text[p], hex)) >= 0; ++p) {
      // Past U+10FFFF every value means the same; stop growing there.
      if (value <= 0x10FFFF) value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
    }
    if (p == start) return {};
    if (p < text.size() && text[p] == ';') ++p;  // optional, as browsers read it
    // Example: "&#229;" gives value 229 and length 6, so it reads as "å".
    return {numerisktTegn(value), p - amp};
  }
  const std::size_t start = p;
  // A name is at most eight letters or digits. A longer run leaves `p` on a non-";" byte and is
  // not a reference.
  while (p < text.size() && p - start < 8 &&
         (isAsciiLetter(text[p]) || (text[p] >= '0' && text[p] <= '9')))
    ++p;
  // Named references need their ";", unlike numeric ones.
  if (p == start || p >= text.size() || text[p] != ';') return {};
  const auto tegn = navngittTegn(text.substr(start, p - start));
  if (!tegn) return {};
  return {*tegn, p + 1 - amp};
}

// Character references decoded; an "&" that starts none stays as it is.
std::string dekodReferanser(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    // An "&" that starts no reference is copied, and scanning resumes right after it, so "&&amp;"
    // becomes "&&".
    const std::size_t amp = text.find('&', pos);
    if (amp == std::string_view::npos) {
      out.append(text.substr(pos));
      break;
    }
    out.append(text.substr(pos, amp - pos));
    const Referanse ref = lesReferanse(text, amp);
    if (ref.lengde == 0) {
      out += '&';
      pos = amp + 1;
    } else {
      cp1252::appendUtf8(out, ref.tegn);
      pos = amp + ref.lengde;
    }
  }
  return out;
}

// Each run of blanks and line breaks one space, none at either end, as a
// page shows the text.
std::string foldBlanke(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool space = false;
  for (char c : text) {
    if (isHtmlSpace(c)) {
      // The flag is set only once text has been written, so leading blanks add nothing. A trailing
      // blank sets the flag, but nothing follows it. Example: "  a \n b  " becomes "a b".
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

// An HREF as a browser takes it: tabs and line breaks inside are dropped,
// blanks and control characters at the ends trimmed.
std::string rensAdresse(std::string_view href) {
  std::string out;
  out.reserve(href.size());
  // Tabs and line breaks go anywhere in the address. Then bytes up to 0x20 are trimmed at the ends
  // only, so inner spaces stay.
  for (char c : href)
    if (c != '\t' && c != '\n' && c != '\r') out += c;
  std::size_t begin = 0, end = out.size();
  while (begin < end && static_cast<unsigned char>(out[begin]) <= 0x20) ++begin;
  while (end > begin && static_cast<unsigned char>(out[end - 1]) <= 0x20) --end;
  return out.substr(begin, end - begin);
}

// ---------------------------------------------------------------- the reader

struct Attributt {
  // Both views point into the reader's input bytes. The list is cleared for each tag.
  std::string_view navn, verdi;
};

// Tags that end the text of a link whose </A> is missing.
bool avslutterLenke(std::string_view tag) {
  static constexpr std::string_view kTagger[] = {"dt", "dd", "dl", "h1", "h2", "h3", "h4",   "h5",
                                                 "h6", "hr", "p",  "li", "ul", "ol", "title"};
  for (std::string_view t : kTagger)
    if (equalsIgnoringCase(tag, t)) return true;
  return false;
}

// Scans markup on the raw bytes. This works in either encoding because every byte the scanner
// looks for is ASCII. les() strips a byte-order mark from s_ before scanning, and every href it
// keeps views s_, so the input bytes must outlive the reader.
class Leser {
 public:
  explicit Leser(std::string_view bytes) : s_(bytes) {}

  std::optional<FavorittListe> les() {
    // The mark is removed so it is not taken as text, and so the UTF-8 check at the end sees only
    // the content.
    const bool bom = cp1252::byteOrderMarkLength(s_) == 3;
    if (bom) s_.remove_prefix(3);
    std::size_t pos = 0;
    while (pos < s_.size()) {
      const std::size_t lt = s_.find('<', pos);
      if (lt == std::string_view::npos) {
        tekst(s_.substr(pos));
        break;
      }
      tekst(s_.substr(pos, lt - pos));
      // lesMarkering always returns a position past `lt`, so the loop ends.
      pos = lesMarkering(lt);
    }
    // A link still open at the end of the file is kept.
    avsluttLenke();
    // The DOCTYPE alone is enough, or both a <DL> and a <DT> anywhere, without checking how they
    // nest. A file that passes but has no <A HREF> gives an empty list, not nullopt.
    if (!doctype_ && !(liste_ && punkt_)) return std::nullopt;

    // Priority: byte-order mark, then the declared charset, then the bytes being valid UTF-8, and
    // Windows-1252 otherwise. A META after the links still counts, because the choice comes after
    // the scan.
    Tegnsett tegnsett = Tegnsett::Windows1252;
    if (bom)
      tegnsett = Tegnsett::Utf8;
    else if (erklaert_)
      tegnsett = *erklaert_;
    else if (cp1252::isValidUtf8(s_))
      tegnsett = Tegnsett::Utf8;

    FavorittListe list;
    list.reserve(lenker_.size());
    for (const auto& lenke : lenker_) {
      // References are decoded after the UTF-8 conversion, so the characters they produce are
      // never converted again. In names, folding runs before decoding, so the "&#32;" that
      // kodTekst writes survives as a real space.
      list.push_back({rensAdresse(dekodReferanser(tilUtf8(lenke.href, tegnsett))),
                      dekodReferanser(foldBlanke(tilUtf8(lenke.tekst, tegnsett)))});
    }
    return list;
  }

 private:
  struct Lenke {
    std::string_view href;
    std::string tekst;
  };

  // Text outside an open link is dropped. Tags inside a link go through lesMarkering, so only
  // their surrounding text is kept.
  void tekst(std::string_view raw) {
    if (apen_) apen_->tekst.append(raw);
  }

  // Reads the markup starting at "<" at `lt`; returns where the text goes on.
  std::size_t lesMarkering(std::size_t lt) {
    const std::size_t n = s_.size();
    const std::string_view rest = s_.substr(lt);
    // An unclosed comment swallows the rest of the file.
    if (rest.starts_with("<!--")) {
      const std::size_t end = s_.find("-->", lt + 4);
      return end == std::string_view::npos ? n : end + 3;
    }
    // Covers DOCTYPE, other "<!" declarations and "<?" instructions, each skipped to the next ">".
    // The DOCTYPE is recognised by the substring anywhere inside, in any case.
    if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?')) {
      const std::size_t end = s_.find('>', lt);
      const std::size_t stop = end == std::string_view::npos ? n : end;
      if (lowerAscii(s_.substr(lt, stop - lt)).find("netscape-bookmark-file") != std::string::npos)
        doctype_ = true;
      return end == std::string_view::npos ? n : end + 1;
    }
    const bool slutt = rest.size() > 1 && rest[1] == '/';
    std::size_t p = lt + (slutt ? 2 : 1);
    // A "<" not followed by a letter, as in "a < b", is kept as link text, and scanning resumes
    // after it.
    if (p >= n || !isAsciiLetter(s_[p])) {
      tekst("<");
      return lt + 1;
    }
    const std::size_t navnStart = p;
    while (p < n && !isHtmlSpace(s_[p]) && s_[p] != '/' && s_[p] != '>') ++p;
    const std::string_view navn = s_.substr(navnStart, p - navnStart);
    // Cleared for each tag, because startTag looks up the attributes of this tag only.
    attributter_.clear();
    const std::size_t end = lesAttributter(p);
    // A tag cut off by the end of the file counts for nothing, as in a browser.
    if (end == std::string_view::npos) return n;
    if (slutt)
      sluttTag(navn);
    else
      startTag(navn);
    return end;
  }

  // Where the text goes on after the tag's ">", or npos when the file ends
  // first.
  std::size_t lesAttributter(std::size_t p) {
    const std::size_t n = s_.size();
    for (;;) {
      while (p < n && (isHtmlSpace(s_[p]) || s_[p] == '/')) ++p;
      if (p >= n) return std::string_view::npos;
      if (s_[p] == '>') return p + 1;
      // The post-increment takes at least one byte as the name even when it is "=", so the loop
      // always advances.
      const std::size_t navnStart = p++;
      while (p < n && !isHtmlSpace(s_[p]) && s_[p] != '/' && s_[p] != '>' && s_[p] != '=') ++p;
      Attributt a{s_.substr(navnStart, p - navnStart), {}};
      std::size_t q = p;
      while (q < n && isHtmlSpace(s_[q])) ++q;
      // An attribute without "=" keeps an empty value.
      if (q < n && s_[q] == '=') {
        ++q;
        while (q < n && isHtmlSpace(s_[q])) ++q;
        if (q < n && (s_[q] == '"' || s_[q] == '\'')) {
          // An unclosed quote runs to the end of the file. The next pass then returns npos, and
          // the whole tag is dropped.
          const std::size_t end = s_.find(s_[q], q + 1);
          const std::size_t stop = end == std::string_view::npos ? n : end;
          a.verdi = s_.substr(q + 1, stop - q - 1);
          p = end == std::string_view::npos ? n : end + 1;
        } else {
          const std::size_t start = q;
          while (q < n && !isHtmlSpace(s_[q]) && s_[q] != '>') ++q;
          a.verdi = s_.substr(start, q - start);
          p = q;
        }
      }
      attributter_.push_back(a);
    }
  }

  // The first attribute of a name wins when it is repeated.
  const Attributt* attributt(std::string_view navn) const {
    for (const auto& a : attributter_)
      if (equalsIgnoringCase(a.navn, navn)) return &a;
    return nullptr;
  }

  void startTag(std::string_view navn) {
    if (equalsIgnoringCase(navn, "a")) {
      // A new <A> always closes the open link first. An <A> without HREF opens none, and its text
      // is dropped.
      avsluttLenke();
      // The raw, undecoded value is kept. An empty HREF still opens a link.
      if (const Attributt* href = attributt("href")) apen_ = Lenke{href->verdi, {}};
      return;
    }
    // These flags only record that the tags appeared; nesting is never checked.
    if (equalsIgnoringCase(navn, "dl")) liste_ = true;
    if (equalsIgnoringCase(navn, "dt")) punkt_ = true;
    if (equalsIgnoringCase(navn, "meta")) lesTegnsett();
    if (avslutterLenke(navn)) avsluttLenke();
  }

  void sluttTag(std::string_view navn) {
    if (equalsIgnoringCase(navn, "a") || avslutterLenke(navn)) avsluttLenke();
  }

  void avsluttLenke() {
    // The moved-from optional is reset in every case, so no link stays open.
    if (apen_) lenker_.push_back(std::move(*apen_));
    apen_.reset();
  }

  // <META CHARSET="..."> or <META ... CONTENT="text/html; charset=...">; the
  // first declaration counts.
  void lesTegnsett() {
    // The first recognised declaration counts.
    if (erklaert_) return;
    std::string_view label;
    if (const Attributt* a = attributt("charset")) {
      label = a->verdi;
    } else if (const Attributt* c = attributt("content")) {
      // The search runs on a lowered copy, but the label is sliced from the original at the same
      // offsets. That works because ASCII lowering keeps lengths. Example: "text/html;
      // charset=UTF-8" yields "UTF-8".
      const std::string lower = lowerAscii(c->verdi);
      std::size_t p = lower.find("charset");
      if (p == std::string::npos) return;
      p += 7;
      while (p < lower.size() && isHtmlSpace(lower[p])) ++p;
      if (p >= lower.size() || lower[p] != '=') return;
      ++p;
      while (p < lower.size() && (isHtmlSpace(lower[p]) || lower[p] == '"' || lower[p] == '\''))
        ++p;
      std::size_t end = p;
      while (end < lower.size() && !isHtmlSpace(lower[end]) && lower[end] != ';' &&
             lower[end] != '"' && lower[end] != '\'')
        ++end;
      label = c->verdi.substr(p, end - p);
    }
    std::size_t b = 0, e = label.size();
    while (b < e && isHtmlSpace(label[b])) ++b;
    while (e > b && isHtmlSpace(label[e - 1])) --e;
    // An unrecognised label leaves erklaert_ empty, so a later META may still declare the charset.
    erklaert_ = tegnsettFraNavn(label.substr(b, e - b));
  }

  std::string_view s_;
  std::vector<Attributt> attributter_;
  // The link whose text is being collected, if any.
  std::optional<Lenke> apen_;
  std::vector<Lenke> lenker_;
  std::optional<Tegnsett> erklaert_;
  bool doctype_ = false, liste_ = false, punkt_ = false;
};

// ---------------------------------------------------------------- the writer

// `mellomrom`: spaces at the ends and after another space are written as
// references, so that reading, which folds them, gives them back.
std::string kodTekst(std::string_view text, bool mellomrom) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      case ' ':
        // Example: "a  b " becomes "a &#32;b&#32;". The second space follows a space and the last
        // space is at the end. Reading folds nothing there and gives back "a  b ".
        if (mellomrom && (i == 0 || i + 1 == text.size() || text[i - 1] == ' '))
          out += "&#32;";
        else
          out += ' ';
        break;
      default:
        // Tabs and line breaks become "&#9;" and "&#10;", so folding cannot merge them. Bytes from
        // 0x80 up are written unchanged, as the UTF-8 that kHode declares.
        if (isControl(static_cast<unsigned char>(c))) {
          out += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
        } else {
          out += c;
        }
    }
  }
  return out;
}

// The DOCTYPE and the UTF-8 charset line make decodeBokmerkefil accept the file and read it as
// UTF-8, whatever the bytes are.
constexpr char kHode[] =
    "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
    "<!-- Favoritter fra Vindel Internett. -->\n"
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
    "<TITLE>Favoritter</TITLE>\n"
    "<H1>Favoritter</H1>\n"
    "<DL><p>\n";
constexpr char kHale[] = "</DL><p>\n";

// ---------------------------------------------------------------- the merge

void prosentKod(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

std::string adresseForFil(std::string_view adresse) {
  std::string out;
  out.reserve(adresse.size());
  std::size_t pos = 0;
  while (pos < adresse.size()) {
    const auto byte = static_cast<unsigned char>(adresse[pos]);
    if (byte < 0x80) {
      // For example, a double quote becomes "%22".
      if (isControl(byte) || byte == '"')
        prosentKod(out, byte);
      else
        out += static_cast<char>(byte);
      ++pos;
      continue;
    }
    const std::size_t length = utf8LengthAt(adresse, pos);
    // A malformed byte is taken alone and always escaped.
    const std::string_view tegn = adresse.substr(pos, length == 0 ? 1 : length);
    // Characters Windows-1252 can hold stay as text. Others are escaped byte by byte, e.g. "→" (E2
    // 86 92) becomes "%E2%86%92".
    if (length != 0 && cp1252::canEncode(tegn)) {
      out.append(tegn);
    } else {
      for (char c : tegn) prosentKod(out, static_cast<unsigned char>(c));
    }
    pos += tegn.size();
  }
  return out;
}

// A quote at the start, or after a blank or an opening bracket, opens a quotation.
bool aapnerSitat(char forrige) {
  return forrige == ' ' || forrige == '(' || forrige == '[' || forrige == '{';
}

// Example: `Se "VG"` becomes `Se “VG”`. The first quote follows a space; the second follows "G".
std::string navnForFil(std::string_view navn) {
  std::string out;
  out.reserve(navn.size());
  for (char c : navn) {
    if (c == '"')
      out += out.empty() || aapnerSitat(out.back()) ? "“" : "”";
    else if (isControl(static_cast<unsigned char>(c)))
      out += ' ';
    else
      out += c;
  }
  // The round trip through Windows-1252 gives the name the file will store.
  return cp1252::toUtf8(cp1252::fromUtf8(out));
}

// Schemes of addresses that run a script or open another browser's own pages.
bool pekerIkkePaaSide(std::string_view adresse) {
  static constexpr std::string_view kSkjema[] = {
      "javascript", "vbscript", "place", "about", "chrome", "edge", "opera", "vivaldi", "brave"};
  const std::size_t colon = adresse.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string skjema = lowerAscii(adresse.substr(0, colon));
  for (std::string_view s : kSkjema)
    if (skjema == s) return true;
  return false;
}

// The address as compared for duplicates: scheme and host in lower case, "/"
// for an empty path.
std::string sammenligningsnokkel(std::string_view adresse) {
  const std::size_t colon = adresse.find(':');
  if (colon == std::string_view::npos) return std::string(adresse);
  std::string key = lowerAscii(adresse.substr(0, colon + 1));
  std::string_view rest = adresse.substr(colon + 1);
  if (!rest.starts_with("//")) return key.append(rest);
  const std::size_t end = rest.find_first_of("/?#", 2);
  key += lowerCaseText(rest.substr(0, end));
  if (end == std::string_view::npos) return key + '/';
  rest.remove_prefix(end);
  if (rest.front() != '/') key += '/';
  return key.append(rest);
}

// A count as Norwegian text writes it: "32 767", with a space that does not
// break.
std::string tall(std::size_t n) {
  const std::string digits = std::to_string(n);
  if (n < 10000) return digits;
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += "\u00A0";
    out += digits[i];
  }
  return out;
}

}  // namespace

std::optional<FavorittListe> decodeBokmerkefil(std::string_view bytes) {
  return Leser(bytes).les();
}

std::string encodeBokmerkefil(const FavorittListe& list) {
  std::string out = kHode;
  for (const auto& entry : list) {
    out += "    <DT><A HREF=\"";
    out += kodTekst(entry.adresse, false);
    out += "\">";
    // Names get the protective "&#32;" spaces; the address is written with plain spaces.
    out += kodTekst(entry.navn, true);
    out += "</A>\n";
  }
  out += kHale;
  return out;
}

Innhenting hentInnBokmerker(const FavorittListe& eksisterende, const FavorittListe& bokmerker) {
  Innhenting inn;
  std::unordered_set<std::string> kjente;
  // The keys of the list are seeded first. Accepted entries add theirs, so a repeat either of the
  // list or of an earlier bookmark counts as fantesFraFor.
  for (const auto& entry : eksisterende) kjente.insert(sammenligningsnokkel(entry.adresse));
  for (const auto& bokmerke : bokmerker) {
    const std::string adresse = adresseForFil(bokmerke.adresse);
    std::string navn = navnForFil(bokmerke.navn);
    // A name that is empty after trimming takes the trimmed address.
    if (trimBlanke(navn).empty()) navn = std::string(trimBlanke(adresse));
    // The add dialog's own checks; the size of the list is checked below,
    // after the duplicates, so that a duplicate counts as one.
    const LagreBeslutning b = LagreFavoritt(adresse, navn, true, 0);
    // The script check and the duplicate key use the address as LagreFavoritt returned it, not the
    // raw one.
    if (b.utfall != LagreUtfall::LeggTil || pekerIkkePaaSide(b.adresse)) {
      ++inn.ugyldigAdresse;
      continue;
    }
    std::string key = sammenligningsnokkel(b.adresse);
    if (kjente.contains(key)) {
      ++inn.fantesFraFor;
      continue;
    }
    // This check comes last. With room for one more, the first new address fits and later new ones
    // count as ikkePlass, while repeats still count as fantesFraFor.
    if (eksisterende.size() + inn.nye.size() >= kMaksFavoritter) {
      ++inn.ikkePlass;
      continue;
    }
    // Only accepted entries add a key, so an address refused for lack of room never makes a later
    // copy a duplicate.
    kjente.insert(std::move(key));
    inn.nye.push_back({b.adresse, b.navn});
  }
  return inn;
}

std::string oppsummering(const Innhenting& inn) {
  const std::size_t hentet = inn.nye.size(), hoppet = inn.hoppetOver();
  // An empty file or one without links gets its own message.
  if (hentet == 0 && hoppet == 0) return kIngenBokmerker;
  std::string s =
      hentet == 0 ? "Ingen favoritter ble hentet inn."
                  : tall(hentet) + (hentet == 1 ? " favoritt" : " favoritter") + " ble hentet inn.";
  if (hoppet == 0) return s;
  s += " " + tall(hoppet) + " ble hoppet over: ";
  // Reasons appear in this fixed order, and zero counts are left out. For example, 2 and 0 and 1
  // give "3 ble hoppet over: 2 fantes fra før, 1 fikk ikke plass."
  const std::pair<std::size_t Innhenting::*, const char*> grunner[] = {
      {&Innhenting::fantesFraFor, "fantes fra før"},
      {&Innhenting::ugyldigAdresse, "hadde ugyldig adresse"},
      {&Innhenting::ikkePlass, "fikk ikke plass"},
  };
  bool forste = true;
  for (const auto& [antall, grunn] : grunner) {
    if (inn.*antall == 0) continue;
    if (!forste) s += ", ";
    s += tall(inn.*antall) + " " + grunn;
    forste = false;
  }
  return s + ".";
}

LestBokmerkefil lesBokmerkefil(const std::string& path) {
  struct stat st {};
  // An oversized file is refused before any byte is read. If stat fails, readUserFile still runs
  // and reports the failure itself.
  if (stat(path.c_str(), &st) == 0 && static_cast<std::uintmax_t>(st.st_size) > kMaksBokmerkefil)
    return {{}, kBokmerkefilForStor};
  // A file from another program may well be a link to where it keeps it.
  const FileRead read = readUserFile(path, Links::Follow);
  if (read.status != FileRead::Read) return {{}, kBokmerkefilIkkeLest};
  auto bokmerker = decodeBokmerkefil(read.bytes);
  if (!bokmerker) return {{}, kIkkeBokmerkefil};
  // A null error text marks success.
  return {std::move(*bokmerker), nullptr};
}

SkrivResultat eksporterBokmerkefil(const std::string& path, const FavorittListe& list) {
  // The write permission bits are checked as well as access(), because
  // access() says yes to everything for root.
  struct stat st {};
  // Only an existing regular file is checked; a new path goes straight to writing. The file counts
  // as read-only when it has no write bit at all, or when access() refuses.
  if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0))
    return {kEksportSkrivebeskyttet, path};
  // The list is encoded in full before replaceFileAtomically is called.
  if (!replaceFileAtomically(path, encodeBokmerkefil(list)).ok()) return {kEksportFeilet, path};
  return {};
}

std::string eksportOppsummering(std::size_t antall) {
  // Zero gets its own sentence. One takes the singular "favoritt", and other counts the plural.
  if (antall == 0) return "Ingen favoritter ble eksportert.";
  return tall(antall) + (antall == 1 ? " favoritt" : " favoritter") + " ble eksportert.";
}

}  // namespace vindel
