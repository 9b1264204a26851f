#pragma once

// Properties of the four skinned buttons (wvCommand, wvTButton, wvCheckBox,
// wvButton): what each control has, the value a newly placed control gets, how
// the values are kept in a window's form data and the order they are read in.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vindel::controls {

// The four controls, plus the older build of wvButton that the tray tool runs.
enum class ButtonKind { Command, TButton, CheckBox, Button, ButtonOld };

// How a control repeats its Click while the left button is held.
enum class RepeatSchedule { None, Steady, Accelerating };

// What sets the four controls apart; everything else is shared.
struct ButtonTraits {
  const char* className;
  const char* styleProperty;  // property name, also its bag name
  long styleDefault;
  bool focusHandling;  // FocusRectangle and the focus mark
  bool defaultView;    // DefaultView and the default-button marking
  RepeatSchedule repeat;
  bool softStyle;
  bool transparentBG;    // TransparentBG and GrayWhenDisabled
  bool tabColours;       // wvTabBorderColor, wvTabSelectedColor
  bool copyBG;           // CopyBGSource, CopyBGBoxName, public Picture
  bool mousePointer;     // MouseIcon, MousePointer
  bool alignProperties;  // Align, AlignSpace
  bool doubleClickEvent;
  bool mouseLeaveEvent;
  bool hoverTimer;           // leaving is noticed by polling the pointer
  bool spaceClicksOption;    // Space also clicks an option button
  int accessKeyOptionStyle;  // style whose option buttons click on their access key; -1 none
  bool redrawBeforeClick;
  bool redrawAfterValueTrue;
  bool foreColorStoredTranslated;
  bool followsDefaultAmbient;
};

const ButtonTraits& buttonTraits(ButtonKind kind);

// A colour as form data and the drawing helpers keep it: 0x00BBGGRR, or a
// system colour with the top bit set.
using ButtonColour = std::uint32_t;

inline constexpr ButtonColour kButtonFace = 0x8000000F;
inline constexpr ButtonColour kButtonText = 0x80000012;
inline constexpr ButtonColour kGrayText = 0x80000011;

struct ButtonFont {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  bool operator==(const ButtonFont&) const = default;
};

// Every persisted property of the family; a control uses those its traits name.
struct ButtonProps {
  bool enabled = true;
  ButtonFont font;
  std::string caption;
  long style = 0;
  bool focusRectangle = true;
  std::string picture;      // the surface's background picture (a file)
  std::string iconDefault;  // the IconDefault picture (a file)
  ButtonColour backColor = kButtonFace;
  ButtonColour foreColor = kButtonText;
  int iconAlign = 0;
  int iconSpace = 2;
  std::string toolTip;
  std::string toolTipHeader;
  int toolTipIcon = 0;
  int toolTipStyle = 0;
  int toolTipTime = 5000;
  int mode = 0;
  bool value = false;
  std::string gruppeID;
  bool repeat = false;
  int align = 1;
  int alignSpace = 3;
  bool defaultView = true;
  std::string mouseIcon;
  int mousePointer = 0;
  bool softStyle = false;
  bool transparentBG = true;
  bool grayWhenDisabled = false;
  ButtonColour tabBorderColor = 11839377;
  ButtonColour tabSelectedColor = 14763292;
  int copyBGSource = 0;
  bool operator==(const ButtonProps&) const = default;
};

// Form data of one control: bag name to value as text.
using ButtonBag = std::map<std::string, std::string>;

// One persisted property: its name, its bag name, the value a new control gets
// (empty: see the note), the default used when reading, and the designer's text.
struct ButtonPropertyInfo {
  std::string_view property;
  std::string_view bagName;
  std::string_view newValue;
  std::string_view bagDefault;
  std::string_view description;
};

// The persisted properties of a control in the order a window reads them.
std::vector<ButtonPropertyInfo> buttonProperties(ButtonKind kind);

// A freshly placed control: the caption is its name in the window, the font
// the container's.
ButtonProps newButtonProps(ButtonKind kind, std::string_view instanceName,
                           const ButtonFont& containerFont);

// Reads the bag in the control's order; values are kept as they are (no
// clamping, no colour translation). A missing or unreadable value takes the
// bag default; the font's default is the container's.
ButtonProps readButtonProps(ButtonKind kind, const ButtonBag& bag, const ButtonFont& containerFont);

// Writes every property whose value differs from its bag default.
ButtonBag writeButtonProps(ButtonKind kind, const ButtonProps& props,
                           const ButtonFont& containerFont);

}  // namespace vindel::controls

namespace vindel::skin {
class PropertyBag;
}

namespace vindel::controls {

// The text form of a window's property table.
ButtonBag ToButtonBag(const skin::PropertyBag& bag);

// Text forms used in the bag.
std::string fontText(const ButtonFont& font);
std::optional<ButtonFont> parseFontText(std::string_view text);

// The tooltip time as its setter keeps it.
int clampToolTipTime(int ms);

// The access key a caption gives: the character after the first "&", if any.
std::optional<std::string> captionAccessKey(std::string_view caption);

}  // namespace vindel::controls
