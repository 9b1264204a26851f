// The sixteen looks of the multi-style wvButton (fifteen in the older build
// the tray tool runs), the focus marks of every control and the style lists.

#include "controls/core/ButtonStyles.h"
#include "controls/core/Draw.h"

namespace vindel::controls {

using skin::FadeRect;
using skin::RGB;

namespace {

// Paints the whole button with p.back, then, when the container has a picture, copies that
// picture's top-left p.width x p.height area over it at the same place, so the container's picture
// shows behind the button.
StyleResult flatBackground(Image& image, const ButtonPaint& p) {
  image.fillRect({0, 0, p.width, p.height}, p.back);
  if (p.container.picture) image.copyFrom(*p.container.picture, 0, 0, p.width, p.height, 0, 0);
  return {};
}

// The flat styles fill with BackColor and then lay the chosen background over it.
ButtonPaint withBackground(const ButtonPaint& p) {
  // Works on a copy so the caller's ButtonPaint stays as it was; the copy differs only in
  // transparentBG.
  ButtonPaint q = p;
  q.transparentBG = false;
  return q;
}

StyleResult flat1To5(Image& image, const ButtonPaint& p, long style, int look) {
  // Look 0 is drawn here as background plus caption and icon; every other look goes to the shared
  // flat drawing, with transparentBG cleared.
  if (look == 0) {
    flatBackground(image, p);
    DrawCaptionAndIcon(image, p, p.fore, 0);
    return {};
  }
  return DrawFlatStyles0To5(image, withBackground(p), style, look);
}

StyleResult glossy15(Image& image, const ButtonPaint& p, int look) {
  // hH splits the button into an upper and a lower fade: for H = 25, H / 2.0 is 12.5 before
  // roundEven; the first fade covers rows 0 to hH, the second hH to H.
  const int W = p.width, H = p.height, hH = roundEven(H / 2.0);
  // Looks 1 and 2 have their own colour pairs; any other look (0 and 3 included) shares the top
  // fade with look 2 and the lower end colour with look 1.
  if (look == 1) {
    FadeRect(image, RGB(101, 141, 220), RGB(82, 109, 185), 0, 0, W, hH, false);
    FadeRect(image, RGB(23, 56, 157), RGB(132, 213, 243), 0, hH, W, H, false);
  } else if (look == 2) {
    FadeRect(image, RGB(68, 114, 206), RGB(46, 68, 117), 0, 0, W, hH, false);
    FadeRect(image, RGB(13, 33, 90), RGB(52, 140, 180), 0, hH, W, H, false);
  } else {
    FadeRect(image, RGB(68, 114, 206), RGB(46, 68, 117), 0, 0, W, hH, false);
    FadeRect(image, RGB(13, 33, 90), RGB(132, 213, 243), 0, hH, W, H, false);
  }
  // The same region that is framed is returned, so the button's shape follows the frame;
  // SmoothCorners runs after the frame is painted.
  const Region region = RoundButtonRegion(W, H);
  skin::FrameRegion(image, region, RGB(121, 129, 146));
  skin::SmoothCorners(image, W, H);
  DrawCaptionAndIcon(image, p, p.fore, look == 2 ? 1 : 0);
  return StyleResult::set(region);
}

// Width of the whole caption, "&" included.
int fullCaptionWidth(const ButtonPaint& p) { return skin::MeasureText(p.font, p.caption).width; }

}  // namespace

// Styles 6 to 9 go out before the switch, which has no case for them. Styles 10 and 13 share the
// small check box, with the fourth argument true only for 13. The older build gets nothing for
// style 15 and a false last argument for style 14. Any number outside 0 to 15 gives an empty
// result.
StyleResult DrawMultiButtonStyle(Image& image, const ButtonPaint& p, long style, int look) {
  if (style >= 6 && style <= 9) return DrawRoundedStyles6To9(image, p, style, look);
  switch (style) {
    case 0:
      return DrawBevelStyle0(image, p, look, false);
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
      return flat1To5(image, p, style, look);
    case 10:
    case 13:
      flatBackground(image, p);
      DrawSmallCheckBox(image, p, look, style == 13, true);
      return {};
    case 11:
      return DrawTabStyle11(image, p, look, false);
    case 12:
      flatBackground(image, p);
      DrawLinkCaption(image, p, look);
      return {};
    case 14:
      return DrawOrangeStyle14(image, withBackground(p), look, !p.olderBuild);
    case 15:
      if (p.olderBuild) return {};
      return glossy15(image, p, look);
    default:
      return {};
  }
}

StyleResult DrawButtonStyle(ButtonKind kind, Image& image, const ButtonPaint& p, long style,
                            int look) {
  // ButtonOld is the multi-style button drawn from a copy with olderBuild set, so it differs only
  // where DrawMultiButtonStyle reads olderBuild (styles 14 and 15).
  switch (kind) {
    case ButtonKind::Command:
      return DrawCommandStyle(image, p, style, look);
    case ButtonKind::TButton:
      return DrawTButtonStyle(image, p, style, look);
    case ButtonKind::CheckBox:
      return DrawCheckBoxStyle(image, p, style, look);
    case ButtonKind::Button:
      return DrawMultiButtonStyle(image, p, style, look);
    case ButtonKind::ButtonOld: {
      ButtonPaint older = p;
      older.olderBuild = true;
      return DrawMultiButtonStyle(image, older, style, look);
    }
  }
  return {};
}

// Rectangles are left, top, right, bottom. For a 100 x 30 Button, styles 0 to 5 and 11 give {5, 5,
// 95, 25} and styles 6 to 9 give {5, 5, 94, 24}. For styles 10 and 13 with iconAlign 0, the right
// edge follows the caption: a 40-pixel caption without '&' and iconSpace 4 gives roundEven(64).
// TButton gets none here, and ButtonOld gets none for style 15.
std::optional<Rect> ButtonFocusRect(ButtonKind kind, const ButtonPaint& p, long style) {
  const int W = p.width, H = p.height;
  const bool hasAmp = p.caption.find('&') != std::string::npos;
  switch (kind) {
    case ButtonKind::TButton:
      return std::nullopt;
    case ButtonKind::Command:
      if (style == 0) return Rect{5, 5, W - 5, H - 5};
      if (style == 6 || style == 7 || style == 9 || style == 10) return Rect{5, 5, W - 6, H - 6};
      return std::nullopt;
    case ButtonKind::CheckBox:
      if (style == 0 || style == 1 || style == 5 || style == 6) {
        if (p.iconAlign == 2 || p.iconAlign == 3) return Rect{0, 0, W - 15, 14};
        const int t = fullCaptionWidth(p);
        return Rect{15, 0, roundEven(t + (hasAmp ? 14 : 18) + p.iconSpace), 14};
      }
      if (style == 10) return Rect{4, 6, W - 4, H - 5};
      if (style == 15) return Rect{0, 0, W, H};
      return std::nullopt;
    case ButtonKind::Button:
    case ButtonKind::ButtonOld:
      if ((style >= 0 && style <= 5) || style == 11) return Rect{5, 5, W - 5, H - 5};
      if (style >= 6 && style <= 9) return Rect{5, 5, W - 6, H - 6};
      if (style == 10 || style == 13) {
        if (p.iconAlign != 0) return Rect{0, 0, W - 14, 13};
        const int t = fullCaptionWidth(p);
        return Rect{14, 0, roundEven(t + (hasAmp ? 14 : 20) + p.iconSpace), 13};
      }
      if (style == 12 || style == 14) return Rect{2, 2, W - 2, H - 2};
      if (style == 15 && kind == ButtonKind::Button) return Rect{3, 3, W - 4, H - 4};
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Rect> KeyboardFocusRect(ButtonKind kind, const ButtonPaint& p, long style) {
  // Only TButton has a rectangle here. Its styles 0 to 15 take the multi-style button's rectangles
  // one to one, style 17 takes style 15's (asked as Button, so the style 15 case applies) and
  // style 16 has none.
  if (kind != ButtonKind::TButton || style == 16) return std::nullopt;
  return ButtonFocusRect(ButtonKind::Button, p, style == 17 ? 15 : style);
}

// ButtonOld's list is Button's without 15. The Command and CheckBox lists are exactly the styles
// for which ButtonFocusRect has cases.
std::vector<long> ButtonStyleNumbers(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Command:
      return {0, 6, 7, 9, 10};
    case ButtonKind::TButton:
      return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    case ButtonKind::CheckBox:
      return {0, 1, 5, 6, 10, 15};
    case ButtonKind::Button:
      return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    case ButtonKind::ButtonOld:
      return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  }
  return {};
}

}  // namespace vindel::controls
