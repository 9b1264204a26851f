#pragma once

// A click on a skinned button whose timers and pointer run on a test's clock.

#include <gtest/gtest.h>

#include "controls/ButtonWidget.h"
#include "controls/core/Clock.h"
#include "testing/GtkTestUtil.h"

namespace vindel::testing {

// Clicks the middle of the button with the clock's pointer over it, then lets
// the clock run on with the pointer gone: the next click is a click of its
// own, not the second half of a double click.
inline void click(controls::ButtonWidget& button, skin::ManualClock& clock) {
  button.setButtonClock(&clock);
  ASSERT_TRUE(runUntil([&] { return button.get_mapped(); }, 30000));
  const int x = button.get_allocated_width() / 2, y = button.get_allocated_height() / 2;
  int left = 0, top = 0;
  button.get_window()->get_origin(left, top);
  clock.setPointer({left + x, top + y});
  clickAt(button, x, y);
  clock.advance(1000);
  clock.setPointer({-10000, -10000});
  clock.advance(1000);
}

}  // namespace vindel::testing
