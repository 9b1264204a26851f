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
  const int align = in.olderBuild ? 1 : in.align;

  if (in.olderBuild) {
    // The older build centres everything and doubles the gap.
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
          out.iconX = hW - htw - hiw - S;
          break;
        case 2:
          out.iconY = hH - hih;
          out.iconX = hW + htw + S - hiw;
          break;
        default:
          break;
      }
    } else {
      out.iconY = hH - hih;
      out.iconX = hW - hiw;
    }
    if (iw < 1) {
      out.textY = hH - hth;
      out.textX = hW - htw;
    } else {
      switch (in.iconAlign) {
        case 1:
          out.textX = hW - htw;
          out.textY = hH + hih - hth + S;
          break;
        case 3:
          out.textX = hW - htw;
          out.textY = hH - hth - hih - S;
          break;
        case 0:
          out.textY = hH - hth;
          out.textX = hW + hiw + S - htw;
          break;
        case 2:
          out.textY = hH - hth;
          out.textX = hW - htw - hiw - S;
          break;
        default:
          break;
      }
    }
    return out;
  }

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
        switch (align) {
          case 0:
            out.iconX = A;
            break;
          case 1:
            out.iconX = addHalfRounded(hW - htw - hiw, -S);
            break;
          case 2:
            out.iconX = W - tw - iw - A - S;
            break;
          default:
            break;
        }
        break;
      case 2:
        out.iconY = hH - hih;
        switch (align) {
          case 0:
            out.iconX = tw + A + S;
            break;
          case 1:
            out.iconX = addHalfRounded(hW + htw - hiw, S);
            break;
          case 2:
            out.iconX = W - iw - A;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  } else {
    out.iconY = hH - hih;
    switch (align) {
      case 0:
        out.iconX = A;
        break;
      case 1:
        out.iconX = hW - hiw;
        break;
      case 2:
        out.iconX = W - iw - A;
        break;
      default:
        break;
    }
  }

  // Caption position.
  if (iw < 1) {
    out.textY = hH - hth;
    switch (align) {
      case 0:
        out.textX = A;
        break;
      case 1:
        out.textX = hW - htw;
        break;
      case 2:
        out.textX = W - tw - A;
        break;
      default:
        break;
    }
  } else {
    switch (in.iconAlign) {
      case 1:
        out.textX = hW - htw;
        out.textY = hH + hih - hth;
        break;
      case 3:
        out.textX = hW - htw;
        out.textY = hH - hth - hih;
        break;
      case 0:
        out.textY = hH - hth;
        switch (align) {
          case 0:
            out.textX = iw + A + S;
            break;
          case 1:
            out.textX = addHalfRounded(hW + hiw - htw, S);
            break;
          case 2:
            out.textX = W - tw - A;
            break;
          default:
            break;
        }
        break;
      case 2:
        out.textY = hH - hth;
        switch (align) {
          case 0:
            out.textX = A;
            break;
          case 1:
            out.textX = addHalfRounded(hW - htw - hiw, -S);
            break;
          case 2:
            out.textX = W - tw - iw - A - S;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  return out;
}

}  // namespace vindel::controls
