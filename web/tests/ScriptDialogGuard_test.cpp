/*
 * Tests the guard that a page's script dialogs pass through: each call to next gets a time in
 * milliseconds and decides whether the dialog is shown, shown with an offer to stop more, or
 * suppressed, while stop and newPage change that state.
 */
#include "web/core/ScriptDialogGuard.h"

#include <gtest/gtest.h>

namespace vindel {
namespace {

using D = ScriptDialogGuard::Decision;

// Dialogs at 0, 1000 and 2000 ms make the third one carry the offer; after stop every dialog is
// suppressed, however late, until newPage.
TEST(ScriptDialogGuardTest, ThreeInARowBringTheOfferAndStoppingLastsUntilTheNextPage) {
  ScriptDialogGuard guard;
  EXPECT_EQ(guard.next(0), D::Show);
  EXPECT_EQ(guard.next(1000), D::Show);
  EXPECT_EQ(guard.next(2000), D::ShowAndOffer);
  guard.stop();
  EXPECT_EQ(guard.next(2100), D::Suppress);
  EXPECT_EQ(guard.next(60000), D::Suppress);
  guard.newPage();
  EXPECT_EQ(guard.next(60100), D::Show);
}

TEST(ScriptDialogGuardTest, DialogsFarApartNeverBringTheOffer) {
  ScriptDialogGuard guard;
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(::testing::Message() << "dialog " << i);
    // A spacing just over half of kWithinMs puts each third dialog more than kWithinMs after the
    // first of its three, so no run of three ever forms.
    EXPECT_EQ(guard.next(i * (ScriptDialogGuard::kWithinMs / 2 + 1)), D::Show);
  }
}

TEST(ScriptDialogGuardTest, RefusingTheOfferAsksAgainAfterTheNextRun) {
  ScriptDialogGuard guard;
  guard.next(0);
  guard.next(10);
  EXPECT_EQ(guard.next(20), D::ShowAndOffer);
  // Calling next again without stop counts as refusing, and the count starts over: the dialogs at
  // 30 and 40 ms are plain, and the one at 50 ms offers again.
  EXPECT_EQ(guard.next(30), D::Show);
  EXPECT_EQ(guard.next(40), D::Show);
  EXPECT_EQ(guard.next(50), D::ShowAndOffer);
}

}  // namespace
}  // namespace vindel
