/*
 * Reads and writes a page dialog's stored address and date through Settings, falling back to fixed
 * texts when none is stored, and formats the local date as day.month.year.
 */
#include "dialogs/core/PageSetting.h"

#include <glibmm/datetime.h>

#include <cstdio>

namespace vindel {

PageSettingShown readPageSetting(const Settings& settings, const PageSettingKeys& keys) {
  return {settings.text(keys.date, kNoDate), settings.text(keys.address, keys.noAddress)};
}

StoreResult storePageSetting(const Settings& settings, const PageSettingKeys& keys,
                             const std::string& address, const std::string& date) {
  if (keys.dateFirst) {
    const StoreResult dateStored = settings.write(keys.date, date);
    const StoreResult addressStored = settings.write(keys.address, address);
    // Both writes always run. The result is the date write's failure if it failed, otherwise the
    // address write's result.
    return dateStored ? addressStored : dateStored;
  }
  const StoreResult addressStored = settings.write(keys.address, address);
  const StoreResult dateStored = settings.write(keys.date, date);
  return addressStored ? dateStored : addressStored;
}

std::string shortDateText(int year, int month, int day) {
  char buffer[32];
  // Day comes first, zero-padded: year 2026, month 3, day 5 gives "05.03.2026". A year above 9999
  // just prints more digits.
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", day, month, year);
  return buffer;
}

std::string todayText() {
  auto now = Glib::DateTime::create_now_local();
  return shortDateText(now.get_year(), now.get_month(), now.get_day_of_month());
}

}  // namespace vindel
