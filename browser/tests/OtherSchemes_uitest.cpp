// Addresses the engine does not show go to the desktop's program for their
// scheme: a test-owned program, registered in the test run's own data
// folder, records what it was given.
#include <sys/stat.h>

#include <filesystem>

#include "browser/tests/RealEngineWindows.h"
#include "platform/MessageBox.h"
#include "testing/BrowserProcess.h"

namespace vindel {
namespace {

const char* const kAddresses[] = {
    "mailto:ola@example.no",   "tel:112",       "sms:12345", "irc://irc.example.org/vindel",
    "magnet:?xt=urn:btih:abc", "vindeltest:noe"};

// The desktop entry of a program that writes each address it gets on a line
// of `record`, registered as the default program of every scheme above.
void registerRecorder(const std::string& dataHome, const std::string& record) {
  // Desktop entries and mimeapps.list go in the applications folder under the given data folder,
  // where the desktop looks up scheme handlers.
  const std::string applications = dataHome + "/applications";
  std::filesystem::create_directories(applications);
  const std::string script = applications + "/vindel-testmottaker.sh";
  // The script appends its first argument plus a newline, so each address handed over becomes one
  // line of the record file.
  testing::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + record + "'\n");
  // The script must be executable for the desktop entry's Exec line to start it.
  chmod(script.c_str(), 0755);
  std::string types, defaults = "[Default Applications]\n";
  for (const char* uri : kAddresses) {
    const std::string scheme = std::string(uri).substr(0, std::string(uri).find(':'));
    types += "x-scheme-handler/" + scheme + ";";
    defaults += "x-scheme-handler/" + scheme + "=vindel-testmottaker.desktop\n";
  }
  // Exec passes a single address through %u; MimeType lists every x-scheme-handler type, each
  // ending in ';'.
  testing::writeFile(applications + "/vindel-testmottaker.desktop",
                     "[Desktop Entry]\nType=Application\nName=Testmottaker\nNoDisplay=true\n"
                     "Exec=" +
                         script + " %u\nMimeType=" + types + "\n");
  // mimeapps.list makes this entry the default for each scheme, so it is used even if other
  // programs claim them.
  testing::writeFile(applications + "/mimeapps.list", defaults);
}

// Splits the file into lines. A missing file gives an empty list, and a trailing newline adds no
// empty last line: "a\nb\n" gives {"a", "b"}.
std::vector<std::string> lines(const std::string& file) {
  std::vector<std::string> out;
  if (!testing::fileExists(file)) return out;
  std::string text = testing::readFile(file);
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    out.push_back(text.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return out;
}

class OtherSchemes : public testing::RealEngineWindows {
 protected:
  void SetUp() override {
    RealEngineWindows::SetUp();
    // The test run's own data folder: the desktop entry never reaches the user's.
    ASSERT_EQ(std::string(g_get_user_data_dir()), std::string(std::getenv("XDG_DATA_HOME")));
    registerRecorder(g_get_user_data_dir(), record);
    // Every message box is recorded and answered Ok, so a box never blocks the test.
    setMsgBoxResponderForTesting([this](const MsgBoxRequest& r) {
      boxes.push_back(r);
      return MsgResult::Ok;
    });
  }
  void TearDown() override {
    setMsgBoxResponderForTesting(nullptr);
    // Removing the registrations keeps one test's handlers out of the next.
    std::filesystem::remove_all(std::string(g_get_user_data_dir()) + "/applications");
    RealEngineWindows::TearDown();
  }
  std::int16_t answer(const MeldingShown& shown) override {
    messages.push_back(shown);
    return 0;
  }

  // Polls for up to 20 s until one line of the record equals uri exactly.
  bool recorded(const std::string& uri) {
    return testing::runUntil(
        [&] {
          auto got = lines(record);
          return std::find(got.begin(), got.end(), uri) != got.end();
        },
        20000);
  }

  // The record lives in the fixture's program folder, a member of the base class that is already
  // built when this one is initialised.
  const std::string record = folder.file("mottatt.txt");
  std::vector<MsgBoxRequest> boxes;
  std::vector<MeldingShown> messages;
};

TEST_F(OtherSchemes, ALinkOrTheAddressBoxHandsTheAddressToTheDesktopsProgram) {
  for (size_t i = 0; i < std::size(kAddresses); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << kAddresses[i]);
    const std::string uri = kAddresses[i];
    // The link is 2000 px tall, so the click at (20, 20) lands on it.
    auto& w = open(page(
        "a" + std::to_string(i) + ".htm",
        "<title>Side</title><a href='" + uri + "' style='display:block;height:2000px'>lenke</a>"));
    ASSERT_TRUE(titled(w, "Side"));
    settle(300);
    testing::clickAt(w.brwWebBrowser().widget(), 20, 20);
    EXPECT_TRUE(recorded(uri)) << "the link";
    // An unchanged title shows the hand-off did not replace the page.
    EXPECT_EQ(w.get_title(), "Vindel 2007 - Side");  // the page stays

    // Deleting the record between the two routes means the address-box check cannot pass on the
    // link's line.
    std::remove(record.c_str());
    w.cboAddress().get_entry()->set_text(uri);
    w.cboAddress().get_entry()->activate();
    EXPECT_TRUE(recorded(uri)) << "the address box";
    settle(300);
    EXPECT_EQ(w.get_title(), "Vindel 2007 - Side");
    std::remove(record.c_str());
    // open() leaves each window on the heap; deleting it here lets each row start with a single
    // window.
    delete &w;
    testing::drainEvents();
  }
  EXPECT_TRUE(messages.empty()) << messages.front().text;
  EXPECT_TRUE(boxes.empty());
}

TEST_F(OtherSchemes, APageCannotStartAProgramByItself) {
  auto& w = open(page("a.htm",
                      "<title>Side</title><script>location.href = 'vindeltest:uten-klikk'</script>"
                      "<iframe src='vindeltest:i-ramme'></iframe>"));
  ASSERT_TRUE(titled(w, "Side"));
  settle(1000);
  // Neither the script navigation nor the iframe may reach the recorder or raise a message.
  EXPECT_TRUE(lines(record).empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(OtherSchemes, WithoutAProgramForTheSchemeTheUserIsToldWhichScheme) {
  auto& w = open(page("a.htm", "<title>Side</title>"));
  ASSERT_TRUE(titled(w, "Side"));
  w.cboAddress().get_entry()->set_text("ukjentskjema:noe");
  w.cboAddress().get_entry()->activate();
  ASSERT_TRUE(testing::runUntil([&] { return !boxes.empty(); }, 20000));
  settle(300);
  ASSERT_EQ(boxes.size(), 1u);
  // The box names the unknown scheme together with its colon.
  EXPECT_NE(boxes[0].text.find("«ukjentskjema:»"), std::string::npos) << boxes[0].text;
  EXPECT_TRUE(messages.empty()) << "no load-error message";
}

// The browser program started with such an address on its command line.
TEST(OtherSchemesProgram, AnAddressOnTheCommandLineGoesToTheDesktopsProgram) {
  testing::TempDir home;
  testing::BrowserProcess browser(home.path());
  const std::string record = home.file("mottatt.txt");
  // The spawned program uses its own data folder, so the handler is registered there rather than
  // in this process's folder.
  registerRecorder(browser.folder("data"), record);
  browser.start({"mailto:ola@example.no"});
  EXPECT_TRUE(testing::runUntil(
      [&] {
        auto got = lines(record);
        return std::find(got.begin(), got.end(), "mailto:ola@example.no") != got.end();
      },
      30000));
  browser.stop();
}

}  // namespace
}  // namespace vindel
