/*
 * Decides whether the engine loads an address itself, and builds the texts shown when a load
 * stops. engineShowsAddress passes typed text through completeAddress, takes its scheme with
 * schemeOf and checks it against a fixed list. certificateProblemText turns a GTlsCertificateFlags
 * mask into one sentence naming at most two problems.
 */
#include "web/core/LoadFailure.h"

#include <gio/gio.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "web/core/AddressCompletion.h"

namespace vindel {
namespace {

// The most serious first: the message names at most two, to fit its box.
struct Problem {
  // One flag bit, tested against the caller's problems mask.
  GTlsCertificateFlags flag;
  const char* text;
};

// Row order is the ranking: the loop keeps the first two set flags in this order. The last row
// also serves as the fallback text.
constexpr Problem kProblems[] = {
    {G_TLS_CERTIFICATE_BAD_IDENTITY, "gjelder et annet nettsted"},
    {G_TLS_CERTIFICATE_REVOKED, "er trukket tilbake"},
    {G_TLS_CERTIFICATE_EXPIRED, "er utløpt"},
    {G_TLS_CERTIFICATE_NOT_ACTIVATED, "er ikke gyldig ennå"},
    {G_TLS_CERTIFICATE_UNKNOWN_CA, "er ikke utstedt av en kjent utsteder"},
    {G_TLS_CERTIFICATE_INSECURE, "bruker usikker kryptering"},
    {G_TLS_CERTIFICATE_GENERIC_ERROR, "kunne ikke kontrolleres"},
};

}  // namespace

std::string schemeOf(const std::string& address) {
  if (!hasScheme(address)) return "";
  // hasScheme has already found a colon after the scheme, so find(':') cannot be npos here.
  std::string scheme = address.substr(0, address.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

bool engineShowsScheme(const std::string& scheme) {
  static const char* const kShown[] = {"http",  "https", "file",      "data",
                                       "about", "blob",  "javascript"};
  // The comparison is exact, so callers pass the lower-case result of schemeOf.
  return std::any_of(std::begin(kShown), std::end(kShown),
                     [&](const char* s) { return scheme == s; });
}

bool engineShowsAddress(const std::string& typed) {
  const std::string uri = completeAddress(typed);
  return !uri.empty() && engineShowsScheme(schemeOf(uri));
}

std::string certificateProblemText(const std::string& host, unsigned problems) {
  std::vector<const char*> named;
  for (const Problem& p : kProblems)
    if ((problems & p.flag) && named.size() < 2) named.push_back(p.text);
  // For example, EXPIRED|UNKNOWN_CA|INSECURE names the expired and unknown-issuer texts and drops
  // the third. A mask with no listed flag falls back to the generic row.
  if (named.empty()) named.push_back(kProblems[std::size(kProblems) - 1].text);
  std::string text = "Sertifikatet til " + host + " " + named[0];
  if (named.size() > 1) text += std::string(" og ") + named[1];
  return text + ". Siden ble ikke lastet inn fordi tilkoblingen ikke er sikker.";
}

std::string noProgramForSchemeText(const std::string& scheme) {
  return "Vindel fant ikke noe program som kan åpne adresser som begynner med «" + scheme +
         ":».\n\nInstaller et program for slike adresser, eller velg et i skrivebordets "
         "innstillinger for standardprogrammer.";
}

}  // namespace vindel
