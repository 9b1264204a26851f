// The About window's version line and support mail address.
#include <gtest/gtest.h>

#include "dialogs/core/AboutTexts.h"

namespace vindel {
namespace {

TEST(AboutTexts, VersionLineJoinsThreeNumbersWithoutPadding) {
  const struct {
    int major, minor, revision;
    const char* line;
  } cases[] = {
      {3, 8, 0, "Version 3.8.0"},
      {2, 0, 0, "Version 2.0.0"},
      {10, 11, 12, "Version 10.11.12"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << cases[i].line);
    EXPECT_EQ(versionLine(cases[i].major, cases[i].minor, cases[i].revision), cases[i].line);
  }
}

TEST(AboutTexts, SupportMailOpensWithSubjectAndBody) {
  EXPECT_EQ(mailtoUri(kSupportAddress, kSupportSubject, kSupportBody),
            "mailto:support@ekvilo.example?subject=Support"
            "&body=Skriv%20inn%20meldingen%20din%20her...");
}

// Whatever an address, subject or body holds, it stays inside its own part:
// no extra recipient, header field or fragment can be slipped in.
TEST(AboutTexts, MailtoPartsAreEscapedEachOnItsOwn) {
  const struct {
    const char* address;
    const char* subject;
    const char* body;
    const char* uri;
  } cases[] = {
      {"a?cc=x@evil.example&b@ekvilo.example", "S", "B",
       "mailto:a%3Fcc%3Dx@evil.example%26b@ekvilo.example?subject=S&body=B"},
      {"post@ekvilo.example", "Hei&bcc=x@evil.example", "a=b#c",
       "mailto:post@ekvilo.example?subject=Hei%26bcc%3Dx%40evil.example&body=a%3Db%23c"},
      {"støtte@ekvilo.example", "Før", "linje 1\nlinje 2 100%",
       "mailto:st%C3%B8tte@ekvilo.example?subject=F%C3%B8r"
       "&body=linje%201%0Alinje%202%20100%25"},
      {"", "", "", "mailto:?subject=&body="},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << cases[i].address);
    EXPECT_EQ(mailtoUri(cases[i].address, cases[i].subject, cases[i].body), cases[i].uri);
  }
}

}  // namespace
}  // namespace vindel
