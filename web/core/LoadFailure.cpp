#include "web/core/LoadFailure.h"

#include <gio/gio.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "web/core/AddressCompletion.h"

namespace vindel {
namespace {

// Ports of other protocols that a browser refuses to connect to.
constexpr int kRefusedPorts[] = {
    1,    7,    9,    11,   13,   15,   17,   19,   20,   21,   22,   23,   25,   37,
    42,   43,   53,   69,   77,   79,   87,   95,   101,  102,  103,  104,  109,  110,
    111,  113,  115,  117,  119,  123,  135,  137,  139,  143,  161,  179,  389,  427,
    465,  512,  513,  514,  515,  526,  530,  531,  532,  540,  548,  554,  556,  563,
    587,  601,  636,  989,  990,  993,  995,  1719, 1720, 1723, 2049, 3659, 4045, 4190,
    5060, 5061, 6000, 6566, 6665, 6666, 6667, 6668, 6669, 6679, 6697, 10080};

// The most serious first: the message names at most two, to fit its box.
struct Problem {
  GTlsCertificateFlags flag;
  const char* text;
};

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
  std::string scheme = address.substr(0, address.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

bool engineShowsScheme(const std::string& scheme) {
  static const char* const kShown[] = {"http",  "https", "file",      "data",
                                       "about", "blob",  "javascript"};
  return std::any_of(std::begin(kShown), std::end(kShown),
                     [&](const char* s) { return scheme == s; });
}

bool refusedPort(int port) {
  return std::binary_search(std::begin(kRefusedPorts), std::end(kRefusedPorts), port);
}

int connectionPort(const std::string& address) {
  const std::string scheme = schemeOf(address);
  if (scheme != "http" && scheme != "https") return 0;
  GUri* uri = g_uri_parse(address.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!uri) return 0;
  int port = g_uri_get_port(uri);
  g_uri_unref(uri);
  if (port < 0) port = scheme == "https" ? 443 : 80;
  return port;
}

std::string certificateProblemText(const std::string& host, unsigned problems) {
  std::vector<const char*> named;
  for (const Problem& p : kProblems)
    if ((problems & p.flag) && named.size() < 2) named.push_back(p.text);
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
