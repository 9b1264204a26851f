#pragma once

// Where a button puts its icon and caption, in pixels of its surface.

namespace vindel::controls {

struct ButtonLayoutInput {
  int width = 0;   // W
  int height = 0;  // H
  int iconWidth = 0;
  int iconHeight = 0;
  bool hasCaption = false;
  int captionWidth = 0;  // measured without the "&" marks
  int captionHeight = 0;
  int iconAlign = 0;        // 0 left of the caption, 1 above, 2 right, 3 below
  int iconSpace = 2;        // S
  int align = 1;            // 0 left, 1 centre, 2 right
  int alignSpace = 3;       // A
  bool olderBuild = false;  // always centred; the gap is doubled (tray tool's wvButton)
};

struct ButtonLayout {
  int iconWidth = 0;
  int iconHeight = 0;
  int captionWidth = 0;
  int captionHeight = 0;
  int iconX = 0;
  int iconY = 0;
  int textX = 0;
  int textY = 0;
  bool operator==(const ButtonLayout&) const = default;
};

// Lays out from the previous layout: an empty caption keeps the caption size
// measured before, and an IconAlign or Align outside its range keeps the
// position it would have set.
ButtonLayout layoutButton(const ButtonLayoutInput& in, const ButtonLayout& previous);

// x / 2 with the fraction dropped.
inline int halfDown(int x) { return x / 2; }

// (a + b / 2), rounded to the nearest whole number with a tie to even.
int addHalfRounded(int a, int b);

// round(x) with a tie to even.
int roundEven(double x);

}  // namespace vindel::controls
