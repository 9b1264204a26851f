/*
 * Tests for reading, writing and laying out button properties, across five button kinds. Property
 * tables come from buttonProperties(kind). newButtonProps builds a new control and readButtonProps
 * fills one from a string bag. writeButtonProps emits only the values that differ from what an
 * empty bag reads as, so each read/write pair must round-trip. ToButtonBag turns typed skin tables
 * into the same string bag. layoutButton places the icon and caption, and it takes the previous
 * layout so that it can keep earlier values when the input is empty or invalid.
 */
#include "controls/core/ButtonProps.h"
#include "controls/core/ButtonLayout.h"
#include "controls/core/PropertyBag.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vindel::controls {
namespace {

// Every ButtonKind these tests exercise. The round-trip test walks this array so that each kind
// gets the same checks.
const ButtonKind kAllKinds[] = {ButtonKind::Command, ButtonKind::TButton, ButtonKind::CheckBox,
                                ButtonKind::Button, ButtonKind::ButtonOld};

// Collects each property's bagName in table order, so that tests can compare both which keys exist
// and the order they are read in.
std::vector<std::string> bagNames(ButtonKind kind) {
  std::vector<std::string> out;
  for (const auto& p : buttonProperties(kind)) out.emplace_back(p.bagName);
  return out;
}

bool has(const std::vector<std::string>& names, const std::string& n) {
  return std::find(names.begin(), names.end(), n) != names.end();
}

// Walks one row per kind. Each row checks the first four keys read, the default style, and whether
// each optional key is in that kind's table.
TEST(ButtonProps, EachControlHasItsOwnProperties) {
  // One bool per optional property. The transparent flag covers both TransparentBG and
  // GrayWhenDisabled, so those two keys always appear or vanish together.
  struct Case {
    ButtonKind kind;
    const char* style;
    long styleDefault;
    bool focus, defaultView, repeat, soft, transparent, tab, copyBG, pointer, align;
  };
  const Case cases[] = {
      {ButtonKind::Command, "wvCommandStyle", 9, true, true, true, true, false, false, false, true,
       true},
      {ButtonKind::TButton, "wvButtonStyle", 0, false, false, true, true, true, true, false, true,
       true},
      {ButtonKind::CheckBox, "Style", 1, true, false, false, true, true, true, false, true, true},
      {ButtonKind::Button, "wvButtonStyle", 0, true, false, true, false, false, true, true, false,
       true},
      {ButtonKind::ButtonOld, "wvButtonStyle", 0, true, false, true, false, false, true, true,
       false, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(::testing::Message() << "row " << i << " " << c.style);
    auto names = bagNames(c.kind);
    // The read order starts the same way for every control.
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(names[0], "Enabled");
    EXPECT_EQ(names[1], "Font");
    EXPECT_EQ(names[2], "Caption");
    // The fourth key is the style key, and its name differs by kind: CheckBox uses plain "Style".
    EXPECT_EQ(names[3], c.style);
    // The style default comes from a freshly created control, not from the table. For example,
    // Command starts at 9 and CheckBox at 1.
    EXPECT_EQ(newButtonProps(c.kind, "x", {}).style, c.styleDefault);
    EXPECT_EQ(has(names, "FocusRectangle"), c.focus);
    EXPECT_EQ(has(names, "DefaultView"), c.defaultView);
    EXPECT_EQ(has(names, "Repeat"), c.repeat);
    EXPECT_EQ(has(names, "SoftStyle"), c.soft);
    EXPECT_EQ(has(names, "TransparentBG"), c.transparent);
    EXPECT_EQ(has(names, "GrayWhenDisabled"), c.transparent);
    EXPECT_EQ(has(names, "wvTabBorderColor"), c.tab);
    EXPECT_EQ(has(names, "CopyBGSource"), c.copyBG);
    EXPECT_EQ(has(names, "MousePointer"), c.pointer);
    EXPECT_EQ(has(names, "AlignSpace"), c.align);
    // The tooltip text is kept under "Tooltip", the mode under "Mode".
    EXPECT_TRUE(has(names, "Tooltip"));
    EXPECT_TRUE(has(names, "Mode"));
  }
}

// Pins the full Command read order as well as the description attached to Caption.
TEST(ButtonProps, CommandReadOrder) {
  const std::vector<std::string> expected = {
      "Enabled",       "Font",        "Caption",         "wvCommandStyle", "FocusRectangle",
      "Picture",       "IconDefault", "BackColor",       "ForeColor",      "IconAlign",
      "IconSpace",     "Tooltip",     "wvToolTipHeader", "wvToolTipIcon",  "wvToolTipStyle",
      "wvToolTipTime", "Mode",        "Value",           "GruppeID",       "Repeat",
      "Align",         "AlignSpace",  "DefaultView",     "MouseIcon",      "MousePointer",
      "SoftStyle"};
  EXPECT_EQ(bagNames(ButtonKind::Command), expected);
  auto props = buttonProperties(ButtonKind::Command);
  auto caption =
      std::find_if(props.begin(), props.end(), [](auto& p) { return p.property == "Caption"; });
  EXPECT_EQ(caption->description, "Tekst på knappen");
}

// A new control and one loaded from an empty bag differ in their caption. A new control takes the
// name passed in ("cmdOK"), while loading keeps the bag default of an empty string. Both take the
// container's font.
TEST(ButtonProps, NewControlAndEmptyBag) {
  ButtonFont container{"Liberation Sans", 9, true};
  ButtonProps fresh = newButtonProps(ButtonKind::Command, "cmdOK", container);
  EXPECT_EQ(fresh.caption, "cmdOK");
  EXPECT_EQ(fresh.font, container);
  EXPECT_EQ(fresh.style, 9);
  EXPECT_EQ(fresh.backColor, 0x8000000Fu);
  EXPECT_EQ(fresh.foreColor, 0x80000012u);
  EXPECT_EQ(fresh.toolTipTime, 5000);
  EXPECT_EQ(fresh.iconSpace, 2);
  EXPECT_EQ(fresh.align, 1);
  EXPECT_EQ(fresh.alignSpace, 3);
  EXPECT_TRUE(fresh.focusRectangle);
  EXPECT_TRUE(fresh.transparentBG);

  // An empty bag still yields the kind's default style of 9. So missing keys fall back to defaults
  // rather than to zero.
  ButtonProps loaded = readButtonProps(ButtonKind::Command, {}, container);
  EXPECT_EQ(loaded.caption, "");  // the bag default, not the name
  EXPECT_EQ(loaded.font, container);
  EXPECT_EQ(loaded.style, 9);
}

// For every kind, the defaults read from an empty bag write back as an empty bag. After several
// fields change, reading the written bag gives back an equal ButtonProps.
TEST(ButtonProps, RoundTripWritesOnlyWhatDiffersFromTheDefault) {
  for (size_t i = 0; i < std::size(kAllKinds); ++i) {
    SCOPED_TRACE(::testing::Message() << "kind " << i);
    ButtonKind kind = kAllKinds[i];
    ButtonFont container;
    ButtonProps p = readButtonProps(kind, {}, container);
    EXPECT_TRUE(writeButtonProps(kind, p, container).empty());
    // The ampersand in the caption is stored as it is, with no access-key processing on write.
    p.caption = "&Lagre melding";
    p.style = 10;
    p.foreColor = 0x00FF0000;
    p.toolTipTime = 999;  // kept as it is: no clamping at load
    p.gruppeID = "tab";
    p.value = true;
    // The font brace list fills the name, the size (a fractional 10.5, which must survive the
    // string form), and four flags.
    p.font = {"DejaVu Sans", 10.5, true, false, true, false};
    ButtonBag bag = writeButtonProps(kind, p, container);
    EXPECT_EQ(bag.at("Caption"), "&Lagre melding");
    // Booleans are written as the text "True".
    EXPECT_EQ(bag.at("Value"), "True");
    // Enabled still holds its default, so it is left out of the written bag.
    EXPECT_FALSE(bag.contains("Enabled"));
    EXPECT_EQ(readButtonProps(kind, bag, container), p);
  }
}

// Each key here holds text that cannot be parsed as its type, and each falls back to its default.
// The toolTipTime value is too large for the field, and it gives 5000 rather than a truncated
// number.
TEST(ButtonProps, UnreadableValuesTakeTheDefault) {
  // Font text in the wrong shape ("x;1;Arial") gives a default ButtonFont, not the container font.
  ButtonBag bag = {{"Enabled", "kanskje"},           {"IconSpace", "abc"},
                   {"wvToolTipTime", "99999999999"}, {"Font", "x;1;Arial"},
                   {"BackColor", "-2147483633"},     {"Value", "1"}};
  ButtonProps p = readButtonProps(ButtonKind::CheckBox, bag, {});
  EXPECT_TRUE(p.enabled);
  EXPECT_EQ(p.iconSpace, 2);
  EXPECT_EQ(p.toolTipTime, 5000);
  EXPECT_EQ(p.font, ButtonFont{});
  // -2147483633 is 2147483663 minus 2^32, and 2147483663 is 0x8000000F. So a negative decimal
  // color is read back as the same 32 bits.
  EXPECT_EQ(p.backColor, 0x8000000Fu);  // the signed form of the same bits
  // A bool also accepts "1", not only "True".
  EXPECT_TRUE(p.value);
}

// A typed table (string, long long, bool, skin::Font) is flattened by ToButtonBag into the string
// bag that readButtonProps reads.
TEST(ButtonProps, WindowsPropertyTablesReadAsFormData) {
  skin::Font arial;
  arial.name = "Arial";
  arial.size = 9;
  arial.bold = true;
  skin::PropertyBag table{{"Caption", std::string("Tillat")},
                          {"wvCommandStyle", 10LL},
                          {"SoftStyle", true},
                          {"ForeColor", 16711680LL},
                          {"Font", arial}};
  ButtonProps p = readButtonProps(ButtonKind::Command, ToButtonBag(table), {});
  EXPECT_EQ(p.caption, "Tillat");
  EXPECT_EQ(p.style, 10);
  EXPECT_TRUE(p.softStyle);
  // 16711680 is 0x00FF0000, so an integer color passes through unchanged.
  EXPECT_EQ(p.foreColor, 0x00FF0000u);
  // Only name, size and bold are set on the skin font. The three remaining flags come back false.
  EXPECT_EQ(p.font, (ButtonFont{"Arial", 9, true, false, false, false}));
}

// The access key is the character after a single '&'. A trailing '&' gives none, and "&&" yields a
// literal '&'. The key is returned as a string, so a multi-byte character such as "Ø" comes back
// whole.
TEST(ButtonProps, AccessKeyOfACaption) {
  const std::pair<const char*, const char*> cases[] = {{"&Ja", "J"},     {"Av&bryt", "b"},
                                                       {"Nei", nullptr}, {"Slutt&", nullptr},
                                                       {"&Øk", "Ø"},     {"&&Tom", "&"}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " " << cases[i].first);
    auto key = captionAccessKey(cases[i].first);
    if (cases[i].second) {
      ASSERT_TRUE(key.has_value());
      EXPECT_EQ(*key, cases[i].second);
    } else {
      EXPECT_FALSE(key.has_value());
    }
  }
}

// The expected values match rounding a + b/2 half to even. For example, 2 + 1.5 = 3.5 gives 4, 2 -
// 1.5 = 0.5 gives 0, 1 - 1.5 = -0.5 gives 0, and -2 - 1.5 = -3.5 gives -4. When the sum is whole,
// as with 5 + 1, no rounding happens.
TEST(ButtonLayout, HalvesDropTheFractionAndHalfGapSumsRoundToEven) {
  EXPECT_EQ(addHalfRounded(2, 3), 4);     // 3.5
  EXPECT_EQ(addHalfRounded(2, -3), 0);    // 0.5
  EXPECT_EQ(addHalfRounded(1, -3), 0);    // -0.5
  EXPECT_EQ(addHalfRounded(-2, -3), -4);  // -3.5
  EXPECT_EQ(addHalfRounded(5, 2), 6);
  EXPECT_EQ(roundEven(17.5), 18);
  EXPECT_EQ(roundEven(45.5), 46);
  // Ties go to the even neighbour: 12.5 gives 12, while 17.5 gives 18.
  EXPECT_EQ(roundEven(12.5), 12);
}

// Expected icon and text origins for each icon placement, alignment and older flag. Centring drops
// the fraction, for example textX (83 - 20) / 2 = 31 and textY (25 - 13) / 2 = 6. Left alignment
// starts at A = 3, and right alignment ends at 83 - 20 - 3 = 60.
TEST(ButtonLayout, Positions) {
  struct Case {
    const char* name;
    ButtonLayoutInput in;
    int iconX, iconY, textX, textY;
  };
  // W, H, iw, ih, caption?, tw, th, IconAlign, S, Align, A, older
  const Case cases[] = {
      {"caption only, centred", {83, 25, 0, 0, true, 20, 13, 0, 2, 1, 3, false}, 30, 12, 31, 6},
      {"caption only, left", {83, 25, 0, 0, true, 20, 13, 0, 2, 0, 3, false}, 3, 12, 3, 6},
      {"caption only, right", {83, 25, 0, 0, true, 20, 13, 0, 2, 2, 3, false}, 58, 12, 60, 6},
      {"icon only, toolbar", {37, 35, 24, 24, false, 0, 0, 0, 2, 1, 3, false}, 6, 5, 31, 17},
      {"icon left, centred, odd gap",
       {37, 35, 24, 24, true, 10, 13, 0, 3, 1, 3, false},
       0,
       5,
       26,
       11},
      {"icon right, centred", {60, 23, 16, 16, true, 21, 13, 2, 3, 1, 3, false}, 34, 3, 10, 5},
      {"icon left, left", {60, 23, 16, 16, true, 21, 13, 0, 2, 0, 3, false}, 3, 3, 21, 5},
      {"icon left, right", {60, 23, 16, 16, true, 21, 13, 0, 2, 2, 3, false}, 18, 3, 36, 5},
      {"icon right, left", {60, 23, 16, 16, true, 21, 13, 2, 2, 0, 3, false}, 26, 3, 3, 5},
      {"icon right, right", {60, 23, 16, 16, true, 21, 13, 2, 2, 2, 3, false}, 41, 3, 18, 5},
      {"icon above", {60, 60, 32, 32, true, 21, 13, 1, 2, 0, 3, false}, 14, 6, 20, 40},
      {"icon below", {60, 60, 32, 32, true, 21, 13, 3, 2, 2, 3, false}, 14, 22, 20, 8},
      {"older build doubles the gap",
       {87, 28, 16, 16, true, 40, 13, 0, 2, 0, 9, true},
       13,
       6,
       33,
       8},
      {"older build mirrored", {87, 28, 16, 16, true, 40, 13, 2, 2, 0, 9, true}, 57, 6, 13, 8},
      {"older build, icon above", {87, 60, 16, 16, true, 40, 13, 1, 2, 0, 9, true}, 35, 14, 23, 34},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << c.name);
    // Each row starts from an empty previous layout, so no value is carried over between rows.
    ButtonLayout l = layoutButton(c.in, {});
    EXPECT_EQ(l.iconX, c.iconX);
    EXPECT_EQ(l.iconY, c.iconY);
    EXPECT_EQ(l.textX, c.textX);
    EXPECT_EQ(l.textY, c.textY);
  }
}

// layoutButton receives the earlier layout so that it can keep it. With no caption, the caption
// size stays 20 by 13. An iconAlign or align outside the handled values leaves the positions as
// they were.
TEST(ButtonLayout, EmptyCaptionAndOutOfRangeValuesKeepWhatWasThere) {
  ButtonLayoutInput in{83, 25, 16, 16, true, 20, 13, 0, 2, 1, 3, false};
  ButtonLayout first = layoutButton(in, {});
  in.hasCaption = false;
  in.captionWidth = 0;
  // Passes the first result as the previous layout. Without it, the kept caption size could not be
  // observed.
  ButtonLayout second = layoutButton(in, first);
  EXPECT_EQ(second.captionWidth, 20);
  EXPECT_EQ(second.captionHeight, 13);
  in.hasCaption = true;
  in.iconAlign = 7;
  in.align = 5;
  ButtonLayout third = layoutButton(in, first);
  EXPECT_EQ(third.iconX, first.iconX);
  EXPECT_EQ(third.textX, first.textX);
}

}  // namespace
}  // namespace vindel::controls
