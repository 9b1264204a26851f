#include "controls/core/ButtonLayout.h"

#include <cmath>

namespace vindel::controls {

int roundEven(double x) { return static_cast<int>(std::nearbyint(x)); }

int addHalfRounded(int a, int b) {
  // 2a + b is exact; halving it with a tie to even gives the rounded sum.
  long twice = 2L * a + b;
  long q = twice / 2;
  long r = twice % 2;
  if (r == 0) return static_cast<int>(q);
  // A tie: the exact value is q + r/2 with |r| = 1; choose the even neighbour.
  long lo = r > 0 ? q : q - 1;
  return static_cast<int>(lo % 2 == 0 ? lo : lo + 1);
}

ButtonLayout layoutButton(const ButtonLayoutInput& in, const ButtonLayout& previous) {
  ButtonLayout out = previous;
  const int W = in.width, H = in.height, S = in.iconSpace, A = in.alignSpace;
  out.iconWidth = in.iconWidth;
  out.iconHeight = in.iconHeight;
  if (in.hasCaption) {
    out.captionWidth = in.captionWidth;
    out.captionHeight = in.captionHeight;
  }
  const int iw = out.iconWidth, ih = out.iconHeight;
  const int tw = out.captionWidth, th = out.captionHeight;
  const int hW = halfDown(W), hH = halfDown(H), hiw = halfDown(iw), hih = halfDown(ih);
  const int htw = halfDown(tw), hth = halfDown(th);
  // The older build centres everything, puts the whole gap beside the icon
  // where the current one puts half of it, and the gap also between an icon
  // above or below and the caption.
  const int align = in.olderBuild ? 1 : in.align;
  auto besideIcon = [&](int base, int gap) {
    return in.olderBuild ? base + gap : addHalfRounded(base, gap);
  };
  const int stackedGap = in.olderBuild ? S : 0;
  // Left edge, centre and right edge of a run of the given width.
  auto alongAlign = [&](int& x, int left, int centre, int right) {
    switch (align) {
      case 0:
        x = left;
        break;
      case 1:
        x = centre;
        break;
      case 2:
        x = right;
        break;
      default:
        break;
    }
  };

  // Icon position.
  if (in.hasCaption) {
    switch (in.iconAlign) {
      case 1:
        out.iconX = hW - hiw;
        out.iconY = hH - hih - hth - S;
        break;
      case 3:
        out.iconX = hW - hiw;
        out.iconY = hH + hth + S - hih;
        break;
      case 0:
        out.iconY = hH - hih;
        alongAlign(out.iconX, A, besideIcon(hW - htw - hiw, -S), W - tw - iw - A - S);
        break;
      case 2:
        out.iconY = hH - hih;
        alongAlign(out.iconX, tw + A + S, besideIcon(hW + htw - hiw, S), W - iw - A);
        break;
      default:
        break;
    }
  } else {
    out.iconY = hH - hih;
    alongAlign(out.iconX, A, hW - hiw, W - iw - A);
  }

  // Caption position.
  if (iw < 1) {
    out.textY = hH - hth;
    alongAlign(out.textX, A, hW - htw, W - tw - A);
  } else {
    switch (in.iconAlign) {
      case 1:
        out.textX = hW - htw;
        out.textY = hH + hih - hth + stackedGap;
        break;
      case 3:
        out.textX = hW - htw;
        out.textY = hH - hth - hih - stackedGap;
        break;
      case 0:
        out.textY = hH - hth;
        alongAlign(out.textX, iw + A + S, besideIcon(hW + hiw - htw, S), W - tw - A);
        break;
      case 2:
        out.textY = hH - hth;
        alongAlign(out.textX, A, besideIcon(hW - htw - hiw, -S), W - tw - iw - A - S);
        break;
      default:
        break;
    }
  }
  return out;
}

}  // namespace vindel::controls
