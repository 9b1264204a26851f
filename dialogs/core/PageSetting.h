#pragma once

// What the start page and search page dialogs read and store. The two
// dialogs differ only in their keys, their texts and the order in which they
// write the address and the date.

#include <string>

#include "common/core/Settings.h"

namespace vindel {

struct PageSettingKeys {
  SettingKey address;
  SettingKey date;
  // Shown (and offered for editing) when no address is stored.
  const char* noAddress;
  // The search page dialog has always written the date before the address.
  bool dateFirst;
};

inline constexpr const char* kNoDate = "Ingen dato";

struct PageSettingShown {
  std::string date;
  std::string address;
};

PageSettingShown readPageSetting(const Settings& settings, const PageSettingKeys& keys);

// Stores the address exactly as given and the date text, in the dialog's
// order. The first failure, if either write failed.
StoreResult storePageSetting(const Settings& settings, const PageSettingKeys& keys,
                             const std::string& address, const std::string& date);

// A date as the dialogs store and show it: "05.03.2026". Nothing ever
// parses it back.
std::string shortDateText(int year, int month, int day);
// Today's date in the local time zone, in that form.
std::string todayText();

}  // namespace vindel
