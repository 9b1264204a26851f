/*
 * Tests reading and writing the start-up message through the settings of a temporary folder. When
 * nothing is stored, the start-up reader returns empty lines while the editor reader offers sample
 * lines. Saved values read back unchanged, including spaces, brackets and tabs. The activation
 * flag accepts several spellings of true.
 */
#include "tray/core/StartupMessage.h"

#include <gtest/gtest.h>

#include "testing/TempDir.h"
#include "tray/tests/StartupMessagePrinter.h"

namespace vindel::tray {
namespace {

using testing::TempDir;

class StartupMessageTest : public ::testing::Test {
 protected:
  // Builds a new Settings on the temp folder for each use, scoped to the tray tool.
  Settings settings() const { return Settings(SettingsStore(dir.path()), apps::kTray); }
  std::optional<std::string> stored(SettingKey key) const { return settings().text(key); }

  TempDir dir;
};

TEST_F(StartupMessageTest, NothingStoredGivesAnEmptyMessageAtStartAndSampleLinesInTheEditor) {
  const StartupMessage atStart = readStartupMessage(settings());
  EXPECT_FALSE(atStart.enabled);
  EXPECT_EQ(atStart.lines, (std::array<std::string, 3>{"", "", ""}));

  const StartupMessage inEditor = readEditorMessage(settings());
  EXPECT_FALSE(inEditor.enabled);
  EXPECT_EQ(inEditor.lines,
            (std::array<std::string, 3>{"Første linje", "Andre linje", "Tredje linje"}));
}

TEST_F(StartupMessageTest, SavedMessageReadsBackAndIsStoredAsTheToolWritesIt) {
  // The second and third lines carry leading spaces, = [ ] ; and a tab, all of which must come
  // back unchanged.
  const StartupMessage message{true, {"God morgen", "  = [Melding] ;", "æøå\tÆØÅ"}};
  ASSERT_TRUE(writeStartupMessage(settings(), message));

  EXPECT_EQ(readStartupMessage(settings()), message);
  EXPECT_EQ(readEditorMessage(settings()), message);
  // The flag is stored as the text True.
  EXPECT_EQ(stored(keys::kMeldingAktivert), "True");
  // The tool's own store, not the browser's.
  EXPECT_FALSE(Settings(SettingsStore(dir.path())).text(keys::kMeldingLinje1).has_value());
}

TEST_F(StartupMessageTest, SwitchingOffKeepsTheLines) {
  writeStartupMessage(settings(), {true, {"a", "b", "c"}});
  ASSERT_TRUE(writeStartupMessage(settings(), {false, {"a", "b", "c"}}));
  EXPECT_EQ(stored(keys::kMeldingAktivert), "False");
  EXPECT_EQ(readStartupMessage(settings()), (StartupMessage{false, {"a", "b", "c"}}));
}

TEST_F(StartupMessageTest, EmptyLinesStayEmptyInTheEditor) {
  writeStartupMessage(settings(), {true, {"", "", ""}});
  EXPECT_EQ(readEditorMessage(settings()).lines, (std::array<std::string, 3>{"", "", ""}));
}

TEST_F(StartupMessageTest, ActivationReadsAnyTruthValueAndNothingElse) {
  const struct {
    const char* stored;
    bool enabled;
  } cases[] = {{"True", true}, {"true", true}, {"-1", true}, {"False", false},
               {"0", false},   {"ja", false},  {"", false}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].stored);
    settings().write(keys::kMeldingAktivert, cases[i].stored);
    EXPECT_EQ(readStartupMessage(settings()).enabled, cases[i].enabled);
  }
}

TEST_F(StartupMessageTest, UnwritableStoreIsReportedAsAFailure) {
  testing::writeFile(dir.file("blocked"), "a file where the folder should be");
  const Settings blocked(SettingsStore(dir.file("blocked")), apps::kTray);
  EXPECT_FALSE(writeStartupMessage(blocked, {true, {"a", "b", "c"}}));
}

TEST(StartupMessageText, LinesAreJoinedBySingleLineFeeds) {
  EXPECT_EQ(startupMessageText({true, {"a", "b", "c"}}), "a\nb\nc");
  EXPECT_EQ(startupMessageText({true, {"", "", ""}}), "\n\n");
}

}  // namespace
}  // namespace vindel::tray
