/*
 * Tests default-browser registration through GIO. SetUp makes a temporary program folder holding
 * an executable and its own desktop entry, and makes it the program folder. isDefaultBrowser and
 * makeDefaultBrowser are then checked against the mimeapps.list in the user configuration folder.
 * TearDown restores the shared test program folder so later tests do not see the temporary one.
 */
#include "platform/DefaultBrowser.h"

#include <gio/gdesktopappinfo.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/ProgramFolder.h"
#include "testing/TempDir.h"
#include "testing/TestProgramFolder.h"

namespace vindel {
namespace {

namespace fs = std::filesystem;

// A program folder of the test's own with a program and its desktop entry;
// the user's applications and associations are the test's own folders.
class DefaultBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copying /bin/true gives the entry's Exec a real executable file to name.
    fs::copy_file("/bin/true", folder.file("vindel"));
    writeEntry(folder.file("vindel.desktop"), folder.file("vindel"));
    setProgramFolderForTesting(folder.path());
  }
  void TearDown() override { setProgramFolderForTesting(testing::testProgramFolder()); }

  // Writes a minimal application entry claiming HTML and the http and https schemes. The program
  // path is quoted in Exec so a path with blanks stays one word, and %u passes one address.
  static void writeEntry(const std::string& path, const std::string& program) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "[Desktop Entry]\nType=Application\nName=Vindel Internett\nExec=\""
                        << program
                        << "\" %u\nMimeType=text/html;x-scheme-handler/http;"
                           "x-scheme-handler/https;\n";
  }
  // Reads the whole associations file as one string; a missing file gives an empty string.
  static std::string associations() {
    std::ifstream in(std::string(g_get_user_config_dir()) + "/mimeapps.list");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  testing::TempDir folder;
};

// With no installed entry, the folder's own entry is registered under the name
// vindel-mappe.desktop for every browser content type. An empty string from makeDefaultBrowser
// means it succeeded.
TEST_F(DefaultBrowserTest, AProgramFolderRegistersItsOwnEntryForWebAddressesAndPages) {
  EXPECT_FALSE(isDefaultBrowser());
  EXPECT_EQ(makeDefaultBrowser(), "");
  EXPECT_TRUE(isDefaultBrowser());
  const std::string list = associations();
  for (const char* type : kBrowserContentTypes) {
    SCOPED_TRACE(type);
    EXPECT_NE(list.find(std::string(type) + "=vindel-mappe.desktop"), std::string::npos) << list;
  }
}

// When the user's applications hold an entry named no.ekvilo.Vindel.desktop that runs this
// folder's program, that entry is the one put into the associations.
TEST_F(DefaultBrowserTest, AnInstalledEntryOfThisProgramIsTheOneRegistered) {
  writeEntry(std::string(g_get_user_data_dir()) + "/applications/no.ekvilo.Vindel.desktop",
             folder.file("vindel"));
  EXPECT_EQ(makeDefaultBrowser(), "");
  EXPECT_TRUE(isDefaultBrowser());
  EXPECT_NE(associations().find("x-scheme-handler/https=no.ekvilo.Vindel.desktop"),
            std::string::npos);
}

// Another program's entry is made the default for every browser type through GIO itself.
// isDefaultBrowser must still answer no.
TEST_F(DefaultBrowserTest, AnotherProgramsEntryIsNotThisBrowser) {
  const std::string other = folder.file("annen");
  fs::copy_file("/bin/true", other);
  writeEntry(std::string(g_get_user_data_dir()) + "/applications/annen.desktop", other);
  // The entry is checked for null before use because loading it can fail, and it is released once
  // the defaults are set.
  GAppInfo* entry = G_APP_INFO(g_desktop_app_info_new("annen.desktop"));
  ASSERT_NE(entry, nullptr);
  for (const char* type : kBrowserContentTypes)
    g_app_info_set_as_default_for_type(entry, type, nullptr);
  g_object_unref(entry);
  EXPECT_FALSE(isDefaultBrowser());
}

}  // namespace
}  // namespace vindel
