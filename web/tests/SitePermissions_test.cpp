/*
 * Tests how a page's permission requests are asked, answered and stored. PermissionAsker shows one
 * question at a time through a Display, hands each answer to the request's callback, and keeps it
 * in SitePermissions over the settings store, so a later asker on the same store answers at once.
 * Requests are made by a fixture that writes each answer into a list.
 */
#include "web/core/SitePermissions.h"

#include <gtest/gtest.h>

#include <set>

#include "common/core/SettingsStore.h"
#include "testing/TempDir.h"

namespace vindel {
namespace {

// Keeps the question on screen so tests can read it; done clears it, so an empty string means
// nothing is asked.
struct RecordingDisplay : PermissionAsker::Display {
  void ask(const std::string& question) override { shown = question; }
  void done() override { shown.clear(); }
  std::string shown;
};

class SitePermissionsTest : public ::testing::Test {
 protected:
  // Each call opens a fresh Settings on the same folder, so answers stored by one asker must come
  // back from disk for the next.
  Settings settings() const { return Settings(SettingsStore(store.path())); }
  // The callback records "site kind ja" or "site kind nei", so tests can check each answer, its
  // order and how often it was given.
  PermissionAsker::Request request(const std::string& site, const std::string& kind) {
    return {site, kind, [this, site, kind](bool allow) {
              answers.push_back(site + " " + kind + (allow ? " ja" : " nei"));
            }};
  }

  testing::TempDir store;
  RecordingDisplay display;
  std::vector<std::string> answers;
};

TEST_F(SitePermissionsTest, AnAnswerIsGivenRememberedAndNotAskedAgain) {
  PermissionAsker asker(display, SitePermissions(settings()));
  asker.request(request("www.yr.no", "geolocation"));
  EXPECT_EQ(display.shown, "«www.yr.no» vil vite hvor du er.");
  EXPECT_TRUE(answers.empty());
  asker.decide(true);
  EXPECT_EQ(answers, (std::vector<std::string>{"www.yr.no geolocation ja"}));
  EXPECT_EQ(display.shown, "");

  // Another window, another run: the stored answer comes without a question.
  PermissionAsker later(display, SitePermissions(settings()));
  // The stored answer is given through the callback at once, with nothing shown; a different kind
  // for the same site is still asked.
  later.request(request("www.yr.no", "geolocation"));
  EXPECT_EQ(display.shown, "");
  EXPECT_EQ(answers.back(), "www.yr.no geolocation ja");
  later.request(request("www.yr.no", "notifications"));
  EXPECT_EQ(display.shown, "«www.yr.no» vil vise varsler på skrivebordet.");
}

// Two identical requests wait on one question and both get the refusal; the other site's question
// only shows once the first is decided.
TEST_F(SitePermissionsTest, OneQuestionAtATimeAndLikeRequestsShareTheAnswer) {
  PermissionAsker asker(display, SitePermissions(settings()));
  asker.request(request("a.no", "camera"));
  asker.request(request("a.no", "camera"));
  asker.request(request("b.no", "clipboard"));
  EXPECT_EQ(display.shown, "«a.no» vil bruke kameraet ditt.");
  asker.decide(false);
  EXPECT_EQ(answers, (std::vector<std::string>{"a.no camera nei", "a.no camera nei"}));
  EXPECT_EQ(display.shown, "«b.no» vil lese det du har kopiert.");
}

// Leaving the page refuses the pending question, but the refusal is not stored, so the same
// request is asked again.
TEST_F(SitePermissionsTest, LeavingThePageRefusesWhatWasNotAnsweredWithoutRememberingIt) {
  PermissionAsker asker(display, SitePermissions(settings()));
  asker.request(request("a.no", "microphone"));
  asker.pageChanged();
  EXPECT_EQ(answers, (std::vector<std::string>{"a.no microphone nei"}));
  EXPECT_FALSE(asker.asking());
  EXPECT_EQ(display.shown, "");
  asker.request(request("a.no", "microphone"));
  EXPECT_EQ(display.shown, "«a.no» vil bruke mikrofonen din.");
}

// all() lists answers sorted by site, then by kind, whatever order they were stored in.
TEST_F(SitePermissionsTest, RememberedAnswersAreListedAndCanBeForgotten) {
  SitePermissions permissions(settings());
  permissions.remember("b.no", "notifications", false);
  permissions.remember("a.no", "geolocation", true);
  permissions.remember("a.no", "camera", false);
  EXPECT_EQ(permissions.all(), (std::vector<SiteAnswer>{{"a.no", "camera", false},
                                                        {"a.no", "geolocation", true},
                                                        {"b.no", "notifications", false}}));
  permissions.forget("a.no", "geolocation");
  EXPECT_FALSE(permissions.answer("a.no", "geolocation"));
  EXPECT_EQ(permissions.all().size(), 2u);
}

// Each known kind maps to itself, and inserting into the set proves every question text is
// different; an unknown kind gets the general wording.
TEST(PermissionWords, EveryKindHasItsOwnWordsAndAnUnknownOneTheGeneral) {
  const char* kinds[] = {"geolocation",       "notifications", "camera",    "microphone",
                         "camera-microphone", "screen",        "clipboard", "pointer-lock",
                         "device-info",       "website-data"};
  std::set<std::string> questions;
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    EXPECT_STREQ(permissionKind(kind).kind, kind);
    EXPECT_TRUE(questions.insert(permissionQuestion("x.no", kind)).second);
  }
  EXPECT_EQ(permissionQuestion("x.no", "noe-nytt"), "«x.no» ber om en tillatelse.");
}

}  // namespace
}  // namespace vindel
