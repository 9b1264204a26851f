#include "web/core/LoadFailure.h"

#include <gio/gio.h>

#include <algorithm>
#include <cctype>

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

struct Problem {
  GTlsCertificateFlags flag;
  const char* text;  // "%s" stands for the host
};

constexpr Problem kProblems[] = {
    {G_TLS_CERTIFICATE_EXPIRED, "Sertifikatet er utløpt."},
    {G_TLS_CERTIFICATE_NOT_ACTIVATED, "Sertifikatet er ikke gyldig ennå."},
    {G_TLS_CERTIFICATE_BAD_IDENTITY, "Sertifikatet gjelder ikke for %s, men for et annet navn."},
    {G_TLS_CERTIFICATE_UNKNOWN_CA,
     "Sertifikatet er ikke utstedt av en kjent utsteder (det kan være laget av nettstedet selv)."},
    {G_TLS_CERTIFICATE_REVOKED, "Sertifikatet er trukket tilbake av utstederen."},
    {G_TLS_CERTIFICATE_INSECURE, "Sertifikatet bruker en usikker krypteringsmetode."},
    {G_TLS_CERTIFICATE_GENERIC_ERROR, "Sertifikatet kunne ikke kontrolleres."},
};

std::string withHost(const std::string& text, const std::string& host) {
  std::string out = text;
  if (auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, host);
  return out;
}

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
  std::string text = "Vindel stanset innlastingen av " + host +
                     " fordi nettstedets sertifikat ikke kan godtas:\n\n";
  bool named = false;
  for (const Problem& p : kProblems) {
    if (!(problems & p.flag)) continue;
    text += "- " + withHost(p.text, host) + "\n";
    named = true;
  }
  if (!named) text += "- " + std::string(kProblems[std::size(kProblems) - 1].text) + "\n";
  text +=
      "\nNoen kan prøve å utgi seg for å være nettstedet, så siden er ikke lastet inn. Ikke oppgi "
      "passord eller andre opplysninger til dette nettstedet før feilen er rettet.";
  return text;
}

std::string noProgramForSchemeText(const std::string& scheme) {
  return "Vindel fant ikke noe program som kan åpne adresser som begynner med «" + scheme +
         ":».\n\nInstaller et program for slike adresser, eller velg et i skrivebordets "
         "innstillinger for standardprogrammer.";
}

}  // namespace vindel
