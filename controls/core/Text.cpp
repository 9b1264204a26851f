/*
 * Lays text out with pango on an image's cairo context, then draws or measures it. Every call
 * builds a fresh layout through makeLayout, which sets the face, pixel size, weight, antialiasing
 * and underline attributes, including the mnemonic underline found by ProcessPrefix. DrawStateText
 * draws one line at a point and embosses disabled text. DrawText places the layout in a rectangle
 * according to its format flags. MeasureText lays text out on a shared 1x1 scratch image only to
 * get a context.
 */
#include "controls/core/Text.h"

#include <glibmm/ustring.h>
#include <pangomm/attributes.h>
#include <pangomm/attrlist.h>
#include <pangomm/fontdescription.h>
#include <pangomm/init.h>
#include <pangomm/layout.h>

#include <algorithm>
#include <cmath>

namespace vindel::skin {
namespace {

void setColour(const Cairo::RefPtr<Cairo::Context>& cr, Colour c) {
  cr->set_source_rgb(GetRed(c) / 255.0, GetGreen(c) / 255.0, GetBlue(c) / 255.0);
}

Glib::RefPtr<Pango::Layout> makeLayout(const Cairo::RefPtr<Cairo::Context>& cr, const Font& font,
                                       const std::string& text, int mnemonic) {
  // The wrappers need their types registered, also in programs without GTK.
  static const bool initialised = (Pango::init(), true);
  (void)initialised;
  auto layout = Pango::Layout::create(cr);
  Cairo::FontOptions options;
  options.set_antialias(Cairo::ANTIALIAS_GRAY);
  options.set_hint_style(Cairo::HINT_STYLE_SLIGHT);
  options.set_hint_metrics(Cairo::HINT_METRICS_ON);
  // context_changed makes the layout take up the new font options. Without it, already computed
  // metrics would keep the old hinting.
  layout->get_context()->set_cairo_font_options(options);
  layout->context_changed();

  Pango::FontDescription desc;
  desc.set_family(FontFace(font.name));
  // The size is absolute, in pango units of the pixel height from FontPixelHeight, so the pango
  // resolution does not rescale it.
  desc.set_absolute_size(FontPixelHeight(font.size) * PANGO_SCALE);
  int weight = font.weight > 0 ? font.weight : (font.bold ? 700 : 500);
  desc.set_weight(static_cast<Pango::Weight>(weight));
  desc.set_style(font.italic ? Pango::STYLE_ITALIC : Pango::STYLE_NORMAL);
  layout->set_font_description(desc);
  layout->set_text(text);

  Pango::AttrList attrs;
  if (font.underline) {
    auto a = Pango::Attribute::create_attr_underline(Pango::UNDERLINE_SINGLE);
    attrs.insert(a);
  }
  if (font.strikethrough) {
    auto a = Pango::Attribute::create_attr_strikethrough(true);
    attrs.insert(a);
  }
  // An underlined font already underlines everything, so the mnemonic is added only otherwise. The
  // loop walks whole UTF-8 characters up to the byte index, and len is the byte length of the
  // character found there, or 0 past the end.
  if (mnemonic >= 0 && !font.underline) {
    auto a = Pango::Attribute::create_attr_underline(Pango::UNDERLINE_SINGLE);
    Glib::ustring u(text);
    // One character from the byte index.
    auto it = u.begin();
    size_t bytes = 0;
    while (it != u.end() && bytes < static_cast<size_t>(mnemonic)) {
      bytes += Glib::ustring(1, *it).bytes();
      ++it;
    }
    size_t len = it != u.end() ? Glib::ustring(1, *it).bytes() : 0;
    a.set_start_index(mnemonic);
    a.set_end_index(static_cast<unsigned>(mnemonic + len));
    attrs.insert(a);
  }
  layout->set_attributes(attrs);
  return layout;
}

Cairo::RefPtr<Cairo::Context> measuringContext() {
  // The 1x1 scratch image is never drawn on; it only gives layouts a context to measure with.
  static Image scratch(1, 1);
  return scratch.context();
}

}  // namespace

int FontPixelHeight(double points) {
  // MulDiv rounds half away from zero; the size itself rounds to even.
  long p = std::lround(std::nearbyint(points) * 96.0);
  return static_cast<int>((p + 36) / 72);
}

std::string FontFace(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Names are compared in lower case. An empty name also becomes "Sans", and any other name is
  // returned with its own case.
  if (lower.empty() || lower == "ms sans serif" || lower == "ms sans serife" ||
      lower == "ms shell dlg") {
    return "Sans";
  }
  return name;
}

TextSize MeasureText(const Font& font, const std::string& text) {
  auto layout = makeLayout(measuringContext(), font, text, -1);
  int w = 0, h = 0;
  layout->get_pixel_size(w, h);
  return {w, h};
}

PrefixedText ProcessPrefix(const std::string& caption) {
  PrefixedText out;
  for (size_t i = 0; i < caption.size(); ++i) {
    // Example: "A&&B&c" gives "A&Bc" with mnemonic 3. Only the first "&x" sets the mnemonic; later
    // ones still drop their "&".
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && out.mnemonic < 0) out.mnemonic = static_cast<int>(out.text.size());
    } else if (caption[i] == '&') {
      continue;  // a lone "&" at the end shows nothing
    }
    out.text += caption[i];
  }
  return out;
}

char32_t AccessKey(const std::string& caption) {
  size_t at = caption.find('&');
  // Only the first "&" is looked at, so "A&&B" yields "&". The rest is decoded as UTF-8 to return
  // a whole character.
  if (at == std::string::npos || at + 1 >= caption.size()) return 0;
  Glib::ustring rest(caption.substr(at + 1));
  return rest.empty() ? 0 : static_cast<char32_t>(rest[0]);
}

void DrawStateText(Image& image, const Font& font, const std::string& text, int x, int y,
                   Colour colour, bool disabled, bool prefix) {
  PrefixedText shown = prefix ? ProcessPrefix(text) : PrefixedText{text, -1};
  auto cr = image.context();
  auto layout = makeLayout(cr, font, shown.text, shown.mnemonic);
  // The passed colour is ignored for disabled text. The highlight copy goes down first at (x+1,
  // y+1), and the shadow grey is drawn over it at (x, y).
  if (disabled) {
    setColour(cr, TranslateColor(kSysButtonHighlight));
    cr->move_to(x + 1, y + 1);
    layout->show_in_cairo_context(cr);
    colour = TranslateColor(kSysButtonShadow);
  }
  setColour(cr, colour);
  cr->move_to(x, y);
  layout->show_in_cairo_context(cr);
}

int DrawText(Image& image, const Font& font, const std::string& text, const Rect& rect,
             Colour colour, unsigned format) {
  PrefixedText shown = (format & kDtNoPrefix) ? PrefixedText{text, -1} : ProcessPrefix(text);
  auto cr = image.context();
  auto layout = makeLayout(cr, font, shown.text, shown.mnemonic);
  const bool single = format & kDtSingleLine;
  if (single) {
    // One line: breaks show as nothing special.
    std::string flat = shown.text;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    std::erase(flat, '\r');
    layout->set_text(flat);
  }
  // Word wrapping needs a positive width and is ignored for single-line text.
  if ((format & kDtWordBreak) && !single && rect.width() > 0) {
    layout->set_width(rect.width() * PANGO_SCALE);
    layout->set_wrap(Pango::WRAP_WORD);
  }
  Pango::Alignment align = Pango::ALIGN_LEFT;
  if (format & kDtCenter) {
    align = Pango::ALIGN_CENTER;
  } else if (format & kDtRight) {
    align = Pango::ALIGN_RIGHT;
  }
  layout->set_alignment(align);
  int w = 0, h = 0;
  layout->get_pixel_size(w, h);
  // Without a set width pango aligns within the text's own width: place it.
  double x = rect.left;
  // Example: centring text 40 pixels wide in a rectangle 100 wide from left 0 places it at x 30.
  // With a wrap width set, pango aligns within that width and x stays at rect.left.
  if (layout->get_width() < 0) {
    if (align == Pango::ALIGN_CENTER) {
      x = rect.left + (rect.width() - w) / 2.0;
    } else if (align == Pango::ALIGN_RIGHT) {
      x = rect.right - w;
    }
    x = std::floor(x);
  }
  double y = rect.top;
  // Vertical centring and bottom alignment apply only to single-line text; other text starts at
  // rect.top.
  if (single && (format & kDtVCenter)) {
    y = rect.top + std::floor((rect.height() - h) / 2.0);
  } else if (single && (format & kDtBottom)) {
    y = rect.bottom - h;
  }
  if (!(format & kDtNoClip)) {
    // Negative sizes are clamped to 0, so an inverted rectangle clips everything away.
    cr->rectangle(rect.left, rect.top, std::max(rect.width(), 0), std::max(rect.height(), 0));
    cr->clip();
  }
  setColour(cr, colour);
  cr->move_to(x, y);
  layout->show_in_cairo_context(cr);
  // The returned height is the whole layout's pixel height, including wrapped lines, even where
  // the clip hides part of it.
  return h;
}

}  // namespace vindel::skin
