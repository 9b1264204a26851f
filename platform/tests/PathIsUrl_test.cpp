/*
 * Tests PathIsURL. Text counts as a URL only when it starts with a scheme of at least two ASCII
 * letters, digits or '+', '-', '.', followed by a colon. A one-letter drive such as "c:" fails,
 * and so does text with a blank, a non-ASCII letter or a slash before the colon.
 */
#include "platform/core/PathIsUrl.h"

#include <gtest/gtest.h>

namespace vindel {
namespace {

TEST(PathIsUrl, SchemeOfTwoOrMoreCharactersThenAColon) {
  struct {
    const char* text;
    bool url;
  } cases[] = {
      {"http://vg.no", true},
      {"https://www.nrk.no/nyheter/", true},
      {"file:///home/kari/side.htm", true},
      {"ftp://ftp.uninett.no/", true},
      {"mailto:kari@example.no", true},
      {"http://", true},
      {"ab:", true},
      {"svn+ssh://host/repo", true},
      {"x-y.z+1:rest", true},
      {"c:\\x", false},
      {"C:/Users", false},
      {"vg.no", false},
      {"www.vg.no/side", false},
      {"", false},
      {":", false},
      {"http", false},
      {" http://vg.no", false},
      {"ht tp://vg.no", false},
      {"blå:x", false},
      {"/home/kari:x", false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " [" << cases[i].text << "]");
    EXPECT_EQ(PathIsURL(cases[i].text), cases[i].url);
  }
}

}  // namespace
}  // namespace vindel
