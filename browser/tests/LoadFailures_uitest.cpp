// Every failed load of a page is said once, in the real engine against a
// loopback server: the address box keeps what the user asked for, and an
// untrusted certificate is named for what is wrong with it.
#include <glibmm/spawn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "browser/tests/RealEngineWindows.h"
#include "testing/LoopbackServer.h"

namespace vindel {
namespace {

using testing::LoopbackServer;

// The text expected for every load failure in the first test.
const std::string kLoadError =
    "Vindel klarte ikke å laste inn nettsiden! Sjekk at du er tilkoblet internett og prøv igjen.";

// A port on 127.0.0.1 that refuses connections: bound, so that no other
// process can take it while the test runs, but never listening.
class RefusingPort {
 public:
  // Binding to port 0 lets the kernel pick a free port, which getsockname then reads back.
  RefusingPort() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(socket_, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  // Closing the socket frees the port.
  ~RefusingPort() { close(socket_); }
  int port() const { return port_; }

 private:
  int socket_;
  int port_ = 0;
};

// A self-signed certificate for 127.0.0.1 (or another name), valid in the
// given period, made with openssl in `folder`.
GTlsCertificate* certificate(const std::string& folder, const std::string& altName,
                             const std::string& from, const std::string& to) {
  testing::writeFile(folder + "/ca.cnf",
                     "[ca]\ndefault_ca = d\n[d]\ndatabase = index.txt\nnew_certs_dir = .\n"
                     "serial = serial\ndefault_md = sha256\npolicy = p\nunique_subject = no\n"
                     "x509_extensions = ext\n[p]\ncommonName = supplied\n"
                     "[ext]\nsubjectAltName = " +
                         altName + "\n");
  testing::writeFile(folder + "/index.txt", "");
  testing::writeFile(folder + "/serial", "01\n");
  // Step one makes a P-256 key and a request without a passphrase. Step two self-signs the request
  // with the given start and end dates.
  const std::vector<std::vector<std::string>> steps = {
      {"openssl", "req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
       "-nodes", "-keyout", "key.pem", "-out", "req.csr", "-subj", "/CN=vindel-test"},
      {"openssl", "ca", "-batch", "-config", "ca.cnf", "-selfsign", "-keyfile", "key.pem", "-in",
       "req.csr", "-out", "cert.pem", "-startdate", from, "-enddate", to, "-notext"}};
  for (const auto& argv : steps) {
    int status = -1;
    Glib::spawn_sync(
        folder, argv,
        Glib::SPAWN_SEARCH_PATH | Glib::SPAWN_STDOUT_TO_DEV_NULL | Glib::SPAWN_STDERR_TO_DEV_NULL,
        {}, nullptr, nullptr, &status);
    // If any step exits with a status other than 0, no certificate is returned, and the caller
    // asserts on that.
    if (status != 0) return nullptr;
  }
  // The caller owns the returned reference and releases it with g_object_unref.
  return g_tls_certificate_new_from_files((folder + "/cert.pem").c_str(),
                                          (folder + "/key.pem").c_str(), nullptr);
}

class LoadFailures : public testing::RealEngineWindows {
 protected:
  std::int16_t answer(const MeldingShown& shown) override {
    // Every message is recorded and answered with 0.
    messages.push_back(shown);
    return 0;
  }

  // Opens a window on the server's start page and asks for `address` the
  // way the user does: typed into the address box, or on the command line.
  frmBrowser& ask(const std::string& address, bool commandLine) {
    // Set before open() so the new window starts with this line. It is cleared for typed rows so
    // that an earlier row's line cannot carry over.
    felles().commandLine = commandLine ? address : "";
    auto& w = open(server.url("/start"));
    if (!commandLine) {
      EXPECT_TRUE(titled(w, "Start"));
      // The typed case waits for the start page, then fills the entry and activates it, as Enter
      // would.
      w.cboAddress().get_entry()->set_text(address);
      w.cboAddress().get_entry()->activate();
    }
    return w;
  }

  // The message of the failure, once the engine has had time to say more.
  void expectOneMessage() {
    ASSERT_TRUE(testing::runUntil([&] { return !messages.empty(); }, 30000)) << "no message";
    // The extra settle gives a second message time to arrive before the count is checked.
    settle();
    ASSERT_EQ(messages.size(), 1u) << messages[0].text;
    EXPECT_EQ(messages[0].heading, "Feil ved lasting av siden");
    EXPECT_EQ(messages[0].icon, 2);
  }

  void SetUp() override {
    RealEngineWindows::SetUp();
    server.page("/start", "<title>Start</title><p>Start");
  }

  LoopbackServer server;
  std::vector<MeldingShown> messages;
};

TEST_F(LoadFailures, EveryFailedLoadIsSaidOnceAndTheAddressBoxKeepsTheAddress) {
  RefusingPort closed;
  const std::string refused = "http://127.0.0.1:" + std::to_string(closed.port()) + "/";
  const struct {
    const char* name;
    std::string address;
    bool commandLine;
  } rows[] = {
      {"refused connection, typed", refused, false},
      {"refused connection, command line", refused, true},
      {"port of another protocol, typed", "http://127.0.0.1:1/", false},
      {"port of another protocol, command line", "http://127.0.0.1:1/", true},
      {"unknown host", "http://finnes-ikke.invalid/", false},
      {"missing file", "file://" + folder.file("borte.htm"), false},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << rows[i].name);
    messages.clear();
    auto& w = ask(rows[i].address, rows[i].commandLine);
    expectOneMessage();
    // An ASSERT inside expectOneMessage returns only from that helper, so messages may still be
    // empty here.
    if (!messages.empty()) {
      EXPECT_EQ(messages[0].text, kLoadError);
    }
    EXPECT_EQ(w.addressText(), rows[i].address);
    // The status line must not claim the load finished.
    EXPECT_NE(w.lblUrl().get_text(), "Ferdig");
    delete &w;
    // Each row deletes its window and drains events before the next row opens one.
    testing::drainEvents();
  }
}

TEST_F(LoadFailures, AnUntrustedCertificateIsNamedAndThePageIsNotShown) {
  const struct {
    const char* name;
    const char* altName;
    const char *from, *to;
    std::vector<std::string> said;
  } rows[] = {
      {"made by the site itself",
       "IP:127.0.0.1",
       "20200101000000Z",
       "20991231000000Z",
       {"ikke utstedt av en kjent utsteder"}},
      {"expired", "IP:127.0.0.1", "20000101000000Z", "20010101000000Z", {"utløpt"}},
      {"for another name",
       "DNS:vert.example",
       "20200101000000Z",
       "20991231000000Z",
       {"gjelder et annet nettsted"}},
      {"not valid yet", "IP:127.0.0.1", "20900101000000Z", "20991231000000Z", {"ikke gyldig ennå"}},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << rows[i].name);
    // Each row has its own folder for the openssl files and the index.
    testing::TempDir certs;
    GTlsCertificate* cert = certificate(certs.path(), rows[i].altName, rows[i].from, rows[i].to);
    ASSERT_TRUE(cert) << "openssl could not make the certificate";
    LoopbackServer secure(cert);
    g_object_unref(cert);
    secure.page("/", "<title>Hemmelig</title>");
    messages.clear();
    auto& w = ask(secure.url("/"), false);
    expectOneMessage();
    if (!messages.empty()) {
      // The message names the host as well as the reason for the row.
      EXPECT_NE(messages[0].text.find("127.0.0.1"), std::string::npos) << messages[0].text;
      for (const auto& words : rows[i].said)
        EXPECT_NE(messages[0].text.find(words), std::string::npos) << messages[0].text;
    }
    EXPECT_NE(w.get_title(), "Vindel 2007 - Hemmelig");
    // The certificate was refused before any request for the page reached the server.
    EXPECT_FALSE(secure.asked("/")) << "the page was fetched over the untrusted connection";
    EXPECT_EQ(w.addressText(), secure.url("/"));
    delete &w;
    testing::drainEvents();
  }
}

}  // namespace
}  // namespace vindel
