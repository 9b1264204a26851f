/*
 * Table tests for turning typed text into an address and for the load-failure helpers: reading a
 * scheme, deciding which schemes and addresses the engine shows itself, and building the Norwegian
 * sentence for a failed TLS certificate check from GLib flags.
 */
#include "web/core/AddressCompletion.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include "web/core/LoadFailure.h"

namespace vindel {
namespace {

// Spaces around the text are dropped, a scheme prefix is kept as typed in any letter case, a name
// with a valid port becomes http, an absolute path becomes a percent-encoded file URL, and empty
// text stays empty.
TEST(CompleteAddress, KeepsSchemesAndTakesTheRestAsAWebHost) {
  const struct {
    const char* typed;
    const char* address;
  } rows[] = {
      {"vg.no", "http://vg.no"},
      {"  https://vg.no/a ", "https://vg.no/a"},
      {"localhost:8080", "http://localhost:8080"},
      {"localhost:8080/side", "http://localhost:8080/side"},
      {"mailto:ola@example.no", "mailto:ola@example.no"},
      {"tel:112", "tel:112"},
      {"TEL:22225555", "TEL:22225555"},
      {"sms:12345", "sms:12345"},
      {"magnet:?xt=urn:btih:abc", "magnet:?xt=urn:btih:abc"},
      {"irc:irc.example.org", "irc:irc.example.org"},
      {"vert:99999", "vert:99999"},  // no port is that high: a scheme
      {"/tmp/a b.htm", "file:///tmp/a%20b.htm"},
      {"", ""},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << rows[i].typed);
    EXPECT_EQ(completeAddress(rows[i].typed), rows[i].address);
  }
}

TEST(LoadFailure, SchemesAndTheCertificateMessage) {
  // The scheme comes back in lower case, and as an empty string when the text has none.
  EXPECT_EQ(schemeOf("MailTo:a@b.no"), "mailto");
  EXPECT_EQ(schemeOf("vg.no"), "");
  for (const char* s : {"http", "https", "file", "data", "about", "blob"})
    EXPECT_TRUE(engineShowsScheme(s)) << s;
  // Schemes outside the shown set, ftp and unknown ones included, count as not shown.
  for (const char* s : {"mailto", "tel", "sms", "irc", "magnet", "ftp", "vindel-test"})
    EXPECT_FALSE(engineShowsScheme(s)) << s;
  // What was typed, completed first: a bare name is a web address.
  for (const char* a : {"vg.no", "http://a.no/", "file:///tmp/side.htm", "about:blank"})
    EXPECT_TRUE(engineShowsAddress(a)) << a;
  // Empty text and addresses with a scheme that is not shown are refused.
  for (const char* a : {"", "mailto:ola@example.no", "tel:112", "magnet:?xt=urn:btih:0"})
    EXPECT_FALSE(engineShowsAddress(a)) << a;

  // Two flags give both reasons in one sentence, the wrong-site reason before the expiry, followed
  // by the fixed sentence saying the page was not loaded.
  EXPECT_EQ(certificateProblemText("bank.example",
                                   G_TLS_CERTIFICATE_EXPIRED | G_TLS_CERTIFICATE_BAD_IDENTITY),
            "Sertifikatet til bank.example gjelder et annet nettsted og er utløpt. Siden ble ikke "
            "lastet inn fordi tilkoblingen ikke er sikker.");
  // Three problems: the two most serious are named.
  const std::string three = certificateProblemText(
      "h", G_TLS_CERTIFICATE_UNKNOWN_CA | G_TLS_CERTIFICATE_EXPIRED | G_TLS_CERTIFICATE_REVOKED);
  // With unknown issuer, expired and revoked all set, revoked and expired are named and the issuer
  // wording is left out.
  EXPECT_NE(three.find("trukket tilbake og er utløpt"), std::string::npos) << three;
  EXPECT_EQ(three.find("utsteder"), std::string::npos) << three;
  // No flag named still says the certificate failed.
  EXPECT_NE(certificateProblemText("h", 0).find("kunne ikke kontrolleres"), std::string::npos);
}

}  // namespace
}  // namespace vindel
