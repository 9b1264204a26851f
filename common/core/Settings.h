#pragma once

#include <optional>
#include <string>

#include "common/core/SettingsStore.h"

namespace vindel {

// Every section and key of the settings store, declared once. The readers
// below carry the defaults; windows never spell a key or repeat a default.
struct SettingKey {
  const char* section;
  const char* key;
};

namespace apps {
inline constexpr const char* kBrowser = "Vindel Internett";
inline constexpr const char* kTray = "VLK";
}  // namespace apps

namespace keys {
inline constexpr SettingKey kPopUpBlokkering{"FellesInnstillinger", "PopUpBlokkering"};
inline constexpr SettingKey kNyttVinduAdresse{"nyttvinduURL", "adresse"};
inline constexpr SettingKey kStartside{"startside", "homeside"};
inline constexpr SettingKey kStartsideDato{"startside", "dato"};
inline constexpr SettingKey kSokeside{"sokeside", "soke"};
inline constexpr SettingKey kSokesideDato{"sokeside", "dato"};
inline constexpr SettingKey kWidth{"storrelse", "width"};
inline constexpr SettingKey kHeight{"storrelse", "height"};
inline constexpr SettingKey kMaximized{"skjermmodus", "maximized"};
inline constexpr SettingKey kTipsDeaktivert{"dagenstips", "deaktivert"};

// The engine's own settings (the stand-in for the platform's Internet options).
inline constexpr SettingKey kJavaScript{"Nettleser", "JavaScript"};
inline constexpr SettingKey kImages{"Nettleser", "Bilder"};
inline constexpr SettingKey kCookiePolicy{"Nettleser", "Informasjonskapsler"};
inline constexpr SettingKey kTextZoom{"Nettleser", "BareTekstZoom"};
// One key "<site> <kind>" per answer in this section: what the user let a site do.
inline constexpr const char* kTillatelserSection = "Tillatelser";
// One key per site in this section: the page zoom the site was last shown at.
inline constexpr const char* kZoomSection = "Zoom";
inline constexpr SettingKey kHindreSporing{"Nettleser", "HindreSporing"};
// Set when the user asked not to be told again that pages run without a sandbox.
inline constexpr SettingKey kSandkassevarselAv{"Nettleser", "IkkeVisSandkassevarsel"};
// The folder the last page or download was saved in.
inline constexpr SettingKey kLagreMappe{"Nettleser", "LagreMappe"};

// The tray tool's start-up message (application "VLK").
inline constexpr SettingKey kMeldingAktivert{"Melding", "Aktivert"};
inline constexpr SettingKey kMeldingLinje1{"Melding", "Linje1"};
inline constexpr SettingKey kMeldingLinje2{"Melding", "Linje2"};
inline constexpr SettingKey kMeldingLinje3{"Melding", "Linje3"};
}  // namespace keys

// Truth values are stored as "True"/"False" (one writer writes "false").
// Reading ignores letter case. A number reads as the platform's conversion
// does it (0 is false, any other number true); any other text is not a truth
// value and the reader's default applies.
std::optional<bool> parseTruth(const std::string& text);
std::string truthText(bool value);

// A single-precision number as decimal text ("11970", "12345.6"), and back.
// Parsing accepts surrounding blanks and refuses anything else.
std::optional<double> parseNumber(const std::string& text);
std::string singleText(double value);

// Typed access to the browser's store with the defaults of each key.
class Settings {
 public:
  explicit Settings(SettingsStore store = SettingsStore::user(), std::string app = apps::kBrowser);

  std::optional<std::string> text(SettingKey key) const;
  std::string text(SettingKey key, const std::string& fallback) const;
  bool truth(SettingKey key, bool fallback) const;
  std::optional<double> number(SettingKey key) const;
  // The keys and values of a section whose keys are made at run time.
  std::vector<std::pair<std::string, std::string>> section(const char* name) const {
    return store_.section(app_, name);
  }
  StoreResult write(SettingKey key, const std::string& value) const;
  StoreResult writeTruth(SettingKey key, bool value) const { return write(key, truthText(value)); }

  // Keys with their browser defaults.
  bool popUpBlocking() const { return truth(keys::kPopUpBlokkering, true); }
  std::string newWindowAddress() const;  // default: the local start page, "\html\index.htm"
  std::string startPage() const;         // default: "\HTML\index.htm"
  std::string searchPage() const;        // default: "\HTML\index.htm"
  bool tipsDisabled() const { return truth(keys::kTipsDeaktivert, false); }
  int windowState() const;  // 0 normal, 2 maximised

  const SettingsStore& store() const { return store_; }
  const std::string& app() const { return app_; }

 private:
  SettingsStore store_;
  std::string app_;
};

// The local start page that the defaults point at, as a file path.
std::string localStartPage();
std::string localStartPageLower();

}  // namespace vindel
