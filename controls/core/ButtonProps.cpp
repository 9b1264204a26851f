/*
 * Describes, for each button kind, which properties exist and how each one is stored as text. A
 * trait table for the five kinds feeds rowsFor, which builds the ordered list of property rows.
 * Per-field converters turn values to text and back. readButtonProps and writeButtonProps walk the
 * same row list, so a property is read and written under one bag name and one default. Writing
 * leaves out any value whose text equals its default, and reading falls back to that default when
 * the value is missing or unreadable. ToButtonBag flattens a typed property bag into the text
 * these readers parse.
 */
#include "controls/core/ButtonProps.h"

#include "controls/core/PropertyBag.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vindel::controls {

namespace {

// The four controls differ from the command button in a few traits each;
// every other field keeps the command button's value.
constexpr ButtonTraits kCommand{.className = "wvCommand",
                                .styleProperty = "wvCommandStyle",
                                .styleDefault = 9,
                                .focusHandling = true,
                                .defaultView = true,
                                .repeat = RepeatSchedule::Steady,
                                .softStyle = true,
                                .transparentBG = false,
                                .tabColours = false,
                                .copyBG = false,
                                .mousePointer = true,
                                .alignProperties = true,
                                .doubleClickEvent = true,
                                .mouseLeaveEvent = true,
                                .hoverTimer = true,
                                .spaceClicksOption = false,
                                .accessKeyOptionStyle = -1,
                                .redrawBeforeClick = false,
                                .redrawAfterValueTrue = true,
                                .foreColorStoredTranslated = true,
                                .followsDefaultAmbient = true};

// Relative to the command button this kind loses the FocusRectangle and DefaultView rows in
// rowsFor and gains TransparentBG, GrayWhenDisabled and the two tab colours.
constexpr ButtonTraits kTButton = [] {
  ButtonTraits t = kCommand;
  t.className = "wvTButton";
  t.styleProperty = "wvButtonStyle";
  t.styleDefault = 0;
  t.focusHandling = false;
  t.defaultView = false;
  t.repeat = RepeatSchedule::Accelerating;
  t.transparentBG = true;
  t.tabColours = true;
  t.doubleClickEvent = false;
  t.accessKeyOptionStyle = 11;
  return t;
}();

// The None repeat schedule is what removes the Repeat row for this kind; focus handling is kept,
// so the FocusRectangle row stays.
constexpr ButtonTraits kCheckBox = [] {
  ButtonTraits t = kCommand;
  t.className = "wvCheckBox";
  t.styleProperty = "Style";
  t.styleDefault = 1;
  t.defaultView = false;
  t.repeat = RepeatSchedule::None;
  t.transparentBG = true;
  t.tabColours = true;
  t.spaceClicksOption = true;
  t.accessKeyOptionStyle = 10;
  return t;
}();

// Through rowsFor this kind has no MouseIcon, MousePointer or SoftStyle rows, and gains the tab
// colours and CopyBGSource.
constexpr ButtonTraits kButton = [] {
  ButtonTraits t = kCommand;
  t.className = "wvButton";
  t.styleProperty = "wvButtonStyle";
  t.styleDefault = 0;
  t.defaultView = false;
  t.softStyle = false;
  t.tabColours = true;
  t.copyBG = true;
  t.mousePointer = false;
  t.mouseLeaveEvent = false;
  t.hoverTimer = false;
  t.accessKeyOptionStyle = 11;
  t.redrawBeforeClick = true;
  t.redrawAfterValueTrue = false;
  return t;
}();

// The tray tool's older build: no Align, AlignSpace and ambient default.
constexpr ButtonTraits kButtonOld = [] {
  // Built from kButton, so it inherits every wvButton trait. Clearing alignProperties drops the
  // Align and AlignSpace rows.
  ButtonTraits t = kButton;
  t.alignProperties = false;
  t.foreColorStoredTranslated = false;
  t.followsDefaultAmbient = false;
  return t;
}();

// Which member of ButtonProps a row reads and writes.
enum class Field {
  // One enumerator per property row. fieldText and setField each switch over all of them, so a new
  // property needs a case in both.
  Enabled,
  Font,
  Caption,
  Style,
  FocusRectangle,
  Picture,
  IconDefault,
  BackColor,
  ForeColor,
  IconAlign,
  IconSpace,
  ToolTip,
  ToolTipHeader,
  ToolTipIcon,
  ToolTipStyle,
  ToolTipTime,
  Mode,
  Value,
  GruppeID,
  Repeat,
  Align,
  AlignSpace,
  DefaultView,
  MouseIcon,
  MousePointer,
  SoftStyle,
  TransparentBG,
  GrayWhenDisabled,
  TabBorderColor,
  TabSelectedColor,
  CopyBGSource
};

struct Row {
  Field field;
  ButtonPropertyInfo info;
};

// The order of the add calls is the row order, which buttonProperties lists and readButtonProps
// applies. Eighteen rows are unconditional. The command button's traits add eight more
// (FocusRectangle, Repeat, Align, AlignSpace, DefaultView, MouseIcon, MousePointer, SoftStyle),
// giving 26 rows.
std::vector<Row> rowsFor(ButtonKind kind) {
  const ButtonTraits& t = buttonTraits(kind);
  std::vector<Row> rows;
  auto add = [&rows](Field f, ButtonPropertyInfo info) { rows.push_back({f, info}); };
  add(Field::Enabled, {"Enabled", "Enabled", "True", "True",
                       "Returns/sets a value that determines whether an object can respond to "
                       "user-generated events."});
  add(Field::Font, {"Font", "Font", "", "", "Returns a Font object."});
  add(Field::Caption, {"Caption", "Caption", "", "", "Tekst på knappen"});
  {
    // Indexed by the kind's integer enumerator value, so the entries must stay in the order of
    // ButtonKind's enumerators; each string is used as both defaults of the Style row.
    static const std::string kinds[] = {"9", "0", "1", "0", "0"};
    std::string_view def = kinds[static_cast<int>(kind)];
    std::string_view text = (kind == ButtonKind::Button || kind == ButtonKind::ButtonOld)
                                ? "Velg knappetype fra listen"
                                : "";
    add(Field::Style, {t.styleProperty, t.styleProperty, def, def, text});
  }
  if (t.focusHandling)
    add(Field::FocusRectangle, {"FocusRectangle", "FocusRectangle", "True", "True",
                                "Tegner fokusmerke på knappen når den har fokus"});
  add(Field::Picture, {"Picture", "Picture", "", "", ""});
  add(Field::IconDefault, {"IconDefault", "IconDefault", "", "", "Stander ikon på knappen"});
  add(Field::BackColor, {"BackColor", "BackColor", "2147483663", "2147483663", ""});
  add(Field::ForeColor, {"ForeColor", "ForeColor", "2147483666", "2147483666",
                         "Returns/sets the foreground color used to display text and graphics in "
                         "an object."});
  add(Field::IconAlign,
      {"IconAlign", "IconAlign", "0", "0", "Plassering av ikon i forhold til knappetekst."});
  add(Field::IconSpace,
      {"IconSpace", "IconSpace", "2", "2", "Avstand i piksler mellom ikon og knappetekst."});
  add(Field::ToolTip, {"wvToolTip", "Tooltip", "", "", ""});
  add(Field::ToolTipHeader,
      {"wvToolTipHeader", "wvToolTipHeader", "", "", "Overskrift i tooltip."});
  add(Field::ToolTipIcon, {"wvToolTipIcon", "wvToolTipIcon", "0", "0",
                           "Ikon i tooltip, vises om overskrift er lagt inn i wvToolTipHeader."});
  add(Field::ToolTipStyle,
      {"wvToolTipStyle", "wvToolTipStyle", "0", "0", "Kvadratisk eller snakkeboble."});
  add(Field::ToolTipTime, {"wvToolTipTime", "wvToolTipTime", "5000", "5000",
                           "Tid i millisekunder tooltipen skal vises."});
  // The first name is spelled "Mode" only for the older build; every other kind uses lowercase
  // "mode".
  add(Field::Mode, {kind == ButtonKind::ButtonOld ? "Mode" : "mode", "Mode", "0", "0",
                    "Vanlig knapp eller avkryssningsknapp"});
  add(Field::Value, {"Value", "Value", "False", "False",
                     "Verdi på avkryssningsknapp om dette er valgt under Mode"});
  add(Field::GruppeID, {"GruppeID", "GruppeID", "", "",
                        "Om det er valgt Option-knapp, settes en identisk ID på de som hører "
                        "sammen."});
  if (t.repeat != RepeatSchedule::None)
    add(Field::Repeat, {"Repeat", "Repeat", "False", "False",
                        "Settes til True om knappen skal repetere når musen holdes nede, gjelder "
                        "bare om Mode=wv_Command"});
  if (t.alignProperties) {
    add(Field::Align, {"Align", "Align", "1", "1",
                       "Plassering av tekst. Har effekt kun når IconAlign er satt til 0 eller 2."});
    add(Field::AlignSpace, {"AlignSpace", "AlignSpace", "3", "3",
                            "Avstand fra tekst til høyre/venstre kant, har effekt kun når Align er "
                            "satt til 0 eller 2."});
  }
  if (t.defaultView)
    add(Field::DefaultView, {"DefaultView", "DefaultView", "True", "True",
                             "Viser grafisk om knappen er stander om Default=True. Gjelder bare "
                             "enkelte knapper."});
  if (t.mousePointer) {
    add(Field::MouseIcon, {"MouseIcon", "MouseIcon", "", "", "Sets a custom mouse icon."});
    add(Field::MousePointer, {"MousePointer", "MousePointer", "0", "0",
                              "Returns/sets the type of mouse pointer displayed when over part of "
                              "an object."});
  }
  if (t.softStyle)
    add(Field::SoftStyle, {"SoftStyle", "SoftStyle", "False", "False", "Myk mus-over effekt."});
  if (t.transparentBG) {
    add(Field::TransparentBG, {"TransparentBG", "TransparentBG", "True", "True",
                               "Settes til True om kontrollen skal være gjennomsiktig."});
    add(Field::GrayWhenDisabled, {"GrayWhenDisabled", "GrayWhenDisabled", "False", "False",
                                  "Settes til True om tekst skal være grå i disabled modus."});
  }
  if (t.tabColours) {
    add(Field::TabBorderColor, {"wvTabBorderColor", "wvTabBorderColor", "11839377", "11839377",
                                "Rammefarge på wvTab knapp."});
    add(Field::TabSelectedColor,
        {"wvTabSelectedColor", "wvTabSelectedColor", "14763292", "14763292",
         "Farge på toppstreken på wvTab knapp når den er valgt."});
  }
  if (t.copyBG)
    add(Field::CopyBGSource, {"CopyBGSource", "CopyBGSource", "0", "0",
                              "Settes til Form eller PicturBox, velges PictureBox må CopyBGBoxName "
                              "settes i formens Load prosedyre."});
  return rows;
}

// Produces the exact spellings the row defaults use, so writeButtonProps' text comparison treats a
// default boolean as unchanged.
std::string boolText(bool b) { return b ? "True" : "False"; }

// Accepts "true" or "false" in any case, or a whole integer where any non-zero value is true:
// "TRUE" and "-1" give true, "0" gives false, and "yes", "" or "1x" are unreadable.
std::optional<bool> parseBool(std::string_view s) {
  auto lower = [](std::string_view v) {
    std::string out(v);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  std::string l = lower(s);
  if (l == "true") return true;
  if (l == "false") return false;
  long long n = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec == std::errc() && p == s.data() + s.size() && !s.empty()) return n != 0;
  return std::nullopt;
}

// The whole string must be the number: from_chars takes no leading spaces or "+", so " 5" and "+5"
// are unreadable, as is a value beyond long long.
std::optional<long long> parseInteger(std::string_view s) {
  long long n = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return n;
}

// Integers are kept as their type holds them; a value out of range is unreadable.
template <typename T>
std::optional<T> parseAs(std::string_view s) {
  // Out-of-range text such as "3000000000" for int is unreadable rather than truncated, so
  // readButtonProps falls back to the row default.
  auto n = parseInteger(s);
  if (!n || *n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max())
    return std::nullopt;
  return static_cast<T>(*n);
}

// Colours may be written unsigned or as the signed 32-bit value of the same bits.
std::optional<ButtonColour> parseColour(std::string_view s) {
  // The range covers both spellings of 32 bits: "-1" and "4294967295" both become the all-ones
  // colour, while "4294967296" is rejected.
  auto n = parseInteger(s);
  if (!n || *n < -2147483648LL || *n > 4294967295LL) return std::nullopt;
  return static_cast<ButtonColour>(static_cast<std::uint32_t>(*n));
}

// Writes each field in the same form its row default is written in, which is what lets
// writeButtonProps drop unchanged values by comparing text.
std::string fieldText(const ButtonProps& p, Field f) {
  switch (f) {
    case Field::Enabled:
      return boolText(p.enabled);
    case Field::Font:
      return fontText(p.font);
    case Field::Caption:
      return p.caption;
    case Field::Style:
      return std::to_string(p.style);
    case Field::FocusRectangle:
      return boolText(p.focusRectangle);
    case Field::Picture:
      return p.picture;
    case Field::IconDefault:
      return p.iconDefault;
    case Field::BackColor:
      return std::to_string(p.backColor);
    case Field::ForeColor:
      return std::to_string(p.foreColor);
    case Field::IconAlign:
      return std::to_string(p.iconAlign);
    case Field::IconSpace:
      return std::to_string(p.iconSpace);
    case Field::ToolTip:
      return p.toolTip;
    case Field::ToolTipHeader:
      return p.toolTipHeader;
    case Field::ToolTipIcon:
      return std::to_string(p.toolTipIcon);
    case Field::ToolTipStyle:
      return std::to_string(p.toolTipStyle);
    case Field::ToolTipTime:
      return std::to_string(p.toolTipTime);
    case Field::Mode:
      return std::to_string(p.mode);
    case Field::Value:
      return boolText(p.value);
    case Field::GruppeID:
      return p.gruppeID;
    case Field::Repeat:
      return boolText(p.repeat);
    case Field::Align:
      return std::to_string(p.align);
    case Field::AlignSpace:
      return std::to_string(p.alignSpace);
    case Field::DefaultView:
      return boolText(p.defaultView);
    case Field::MouseIcon:
      return p.mouseIcon;
    case Field::MousePointer:
      return std::to_string(p.mousePointer);
    case Field::SoftStyle:
      return boolText(p.softStyle);
    case Field::TransparentBG:
      return boolText(p.transparentBG);
    case Field::GrayWhenDisabled:
      return boolText(p.grayWhenDisabled);
    case Field::TabBorderColor:
      return std::to_string(p.tabBorderColor);
    case Field::TabSelectedColor:
      return std::to_string(p.tabSelectedColor);
    case Field::CopyBGSource:
      return std::to_string(p.copyBGSource);
  }
  // Reached only for a Field value outside the enumeration.
  return {};
}

// Stores the text into the field; false when the text is not a value of its type.
bool setField(ButtonProps& p, Field f, std::string_view text) {
  auto setBool = [&](bool& out) {
    auto v = parseBool(text);
    if (v) out = *v;
    return v.has_value();
  };
  auto setInt = [&](int& out) {
    auto v = parseAs<int>(text);
    if (v) out = *v;
    return v.has_value();
  };
  auto setColour = [&](ButtonColour& out) {
    auto v = parseColour(text);
    if (v) out = *v;
    return v.has_value();
  };
  switch (f) {
    case Field::Enabled:
      return setBool(p.enabled);
    case Field::Font: {
      auto font = parseFontText(text);
      if (font) p.font = *font;
      return font.has_value();
    }
    // Text fields take any text, including empty, so they never fall back to their default once
    // present in the bag.
    case Field::Caption:
      p.caption = text;
      return true;
    case Field::Style: {
      // Style is read as a 32-bit integer, so a value outside that range counts as unreadable.
      auto v = parseAs<std::int32_t>(text);
      if (v) p.style = *v;
      return v.has_value();
    }
    case Field::FocusRectangle:
      return setBool(p.focusRectangle);
    case Field::Picture:
      p.picture = text;
      return true;
    case Field::IconDefault:
      p.iconDefault = text;
      return true;
    case Field::BackColor:
      return setColour(p.backColor);
    case Field::ForeColor:
      return setColour(p.foreColor);
    case Field::IconAlign:
      return setInt(p.iconAlign);
    case Field::IconSpace:
      return setInt(p.iconSpace);
    case Field::ToolTip:
      p.toolTip = text;
      return true;
    case Field::ToolTipHeader:
      p.toolTipHeader = text;
      return true;
    case Field::ToolTipIcon:
      return setInt(p.toolTipIcon);
    case Field::ToolTipStyle:
      return setInt(p.toolTipStyle);
    // Stored as read; the 1000 to 30000 limit of clampToolTipTime is not applied on this path.
    case Field::ToolTipTime:
      return setInt(p.toolTipTime);
    // Any integer is accepted here; Mode is not checked against a range.
    case Field::Mode:
      return setInt(p.mode);
    case Field::Value:
      return setBool(p.value);
    case Field::GruppeID:
      p.gruppeID = text;
      return true;
    // Stored whatever the mode; only ButtonCore's setRepeat ties Repeat to mode 0.
    case Field::Repeat:
      return setBool(p.repeat);
    case Field::Align:
      return setInt(p.align);
    case Field::AlignSpace:
      return setInt(p.alignSpace);
    case Field::DefaultView:
      return setBool(p.defaultView);
    case Field::MouseIcon:
      p.mouseIcon = text;
      return true;
    case Field::MousePointer:
      return setInt(p.mousePointer);
    case Field::SoftStyle:
      return setBool(p.softStyle);
    case Field::TransparentBG:
      return setBool(p.transparentBG);
    case Field::GrayWhenDisabled:
      return setBool(p.grayWhenDisabled);
    case Field::TabBorderColor:
      return setColour(p.tabBorderColor);
    case Field::TabSelectedColor:
      return setColour(p.tabSelectedColor);
    case Field::CopyBGSource:
      return setInt(p.copyBGSource);
  }
  return false;
}

}  // namespace

// Returns a reference to one of the static trait tables, so it stays valid for the whole program;
// an out-of-range kind gets the command button's traits.
const ButtonTraits& buttonTraits(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Command:
      return kCommand;
    case ButtonKind::TButton:
      return kTButton;
    case ButtonKind::CheckBox:
      return kCheckBox;
    case ButtonKind::Button:
      return kButton;
    case ButtonKind::ButtonOld:
      return kButtonOld;
  }
  return kCommand;
}

// Each entry is copied from a fresh row list, in row order.
std::vector<ButtonPropertyInfo> buttonProperties(ButtonKind kind) {
  std::vector<ButtonPropertyInfo> out;
  for (const Row& r : rowsFor(kind)) out.push_back(r.info);
  return out;
}

// Caption starts as the instance name and Style as the kind's default; every other field keeps
// ButtonProps' own initial value.
ButtonProps newButtonProps(ButtonKind kind, std::string_view instanceName,
                           const ButtonFont& containerFont) {
  ButtonProps p;
  p.font = containerFont;
  p.caption = instanceName;
  p.style = buttonTraits(kind).styleDefault;
  return p;
}

ButtonProps readButtonProps(ButtonKind kind, const ButtonBag& bag,
                            const ButtonFont& containerFont) {
  ButtonProps p;
  p.caption.clear();
  for (const Row& r : rowsFor(kind)) {
    auto it = bag.find(std::string(r.info.bagName));
    // The Font row's default text is empty and would never parse, so the container font is set
    // first and is replaced only by readable font text from the bag.
    if (r.field == Field::Font) {
      p.font = containerFont;
      if (it != bag.end()) setField(p, r.field, it->second);
      continue;
    }
    // A missing or unreadable value is replaced by the row default, so each row ends with a
    // defined value; for example Enabled = "maybe" reads as True.
    if (it == bag.end() || !setField(p, r.field, it->second))
      setField(p, r.field, r.info.bagDefault);
  }
  return p;
}

// Example: an enabled command button with Style 9 writes neither Enabled ("True") nor Style ("9"),
// since both match their defaults. A font equal to the container's font is left out as well.
ButtonBag writeButtonProps(ButtonKind kind, const ButtonProps& props,
                           const ButtonFont& containerFont) {
  ButtonBag bag;
  for (const Row& r : rowsFor(kind)) {
    std::string text = fieldText(props, r.field);
    std::string def =
        r.field == Field::Font ? fontText(containerFont) : std::string(r.info.bagDefault);
    if (text != def) bag[std::string(r.info.bagName)] = text;
  }
  return bag;
}

// Size, four 0/1 flags (bold, italic, underline, strikeout), then the name. For example, 9 points
// bold in "Sans" gives "9;1000;Sans". "%g" keeps six significant digits, so a longer size loses
// precision when written.
std::string fontText(const ButtonFont& f) {
  char size[32];
  std::snprintf(size, sizeof size, "%g", f.size);
  std::string flags;
  for (bool b : {f.bold, f.italic, f.underline, f.strikeout}) flags += b ? '1' : '0';
  return std::string(size) + ";" + flags + ";" + f.name;
}

std::optional<ButtonFont> parseFontText(std::string_view text) {
  auto a = text.find(';');
  if (a == std::string_view::npos) return std::nullopt;
  auto b = text.find(';', a + 1);
  // The flag field must be exactly four characters between the first two semicolons.
  if (b == std::string_view::npos || b - a - 1 != 4) return std::nullopt;
  ButtonFont f;
  std::string size(text.substr(0, a));
  char* end = nullptr;
  f.size = std::strtod(size.c_str(), &end);
  // The size must be the whole first field, finite, above 0 and at most 1000; "0;0000;Sans" and
  // "abc;0000;Sans" are rejected.
  if (size.empty() || *end != '\0' || !std::isfinite(f.size) || f.size <= 0 || f.size > 1000)
    return std::nullopt;
  std::string_view flags = text.substr(a + 1, 4);
  for (char c : flags)
    if (c != '0' && c != '1') return std::nullopt;
  f.bold = flags[0] == '1';
  f.italic = flags[1] == '1';
  f.underline = flags[2] == '1';
  f.strikeout = flags[3] == '1';
  // Everything after the second semicolon is the name, so it may be empty or contain further
  // semicolons.
  f.name = text.substr(b + 1);
  return f;
}

// Each value is turned into the text the readers above parse: booleans as "True"/"False", numbers
// in decimal or "%g", fonts through fontText. A value of any other type is stored as empty text.
ButtonBag ToButtonBag(const skin::PropertyBag& bag) {
  ButtonBag out;
  for (const auto& [name, value] : bag.values()) {
    std::string text;
    if (auto* b = std::get_if<bool>(&value)) {
      text = boolText(*b);
    } else if (auto* n = std::get_if<long long>(&value)) {
      text = std::to_string(*n);
    } else if (auto* d = std::get_if<double>(&value)) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%g", *d);
      text = buf;
    } else if (auto* s = std::get_if<std::string>(&value)) {
      text = *s;
    } else if (auto* f = std::get_if<skin::Font>(&value)) {
      text = fontText({f->name, f->size, f->bold, f->italic, f->underline, f->strikethrough});
    }
    out[name] = text;
  }
  return out;
}

// Example: 500 becomes 1000, 45000 becomes 30000, and 5000 stays.
int clampToolTipTime(int ms) { return ms < 1000 ? 1000 : (ms > 30000 ? 30000 : ms); }

// Only the first "&" counts. "&Open" gives "O", while a caption ending in "&" or without one gives
// no key.
std::optional<std::string> captionAccessKey(std::string_view caption) {
  auto at = caption.find('&');
  if (at == std::string_view::npos || at + 1 >= caption.size()) return std::nullopt;
  // One character, which may take several bytes.
  size_t len = 1;
  unsigned char lead = static_cast<unsigned char>(caption[at + 1]);
  // The lead byte decides the length of a UTF-8 sequence: 0xF0 and above 4 bytes, 0xE0 and above
  // 3, 0xC0 and above 2, anything else 1.
  if (lead >= 0xF0)
    len = 4;
  else if (lead >= 0xE0)
    len = 3;
  else if (lead >= 0xC0)
    len = 2;
  // substr stops at the end of the caption, so a cut-off sequence yields the bytes that are
  // present.
  return std::string(caption.substr(at + 1, len));
}

}  // namespace vindel::controls
