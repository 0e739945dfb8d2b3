#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "month/language.h"

namespace myancal {

// The values a user types, on the command line and in the page's address alike. Each reader
// gives the value, or none and, in `reason`, what the text should have been.

struct YearMonth {
  int year = 0;   // [1, 9999]
  int month = 0;  // [1, 12]

  friend bool operator==(YearMonth a, YearMonth b) = default;
  friend bool operator<=(YearMonth a, YearMonth b) {
    return a.year < b.year || (a.year == b.year && a.month <= b.month);
  }
};

// "YYYY-MM-DDTHH:MM:SSZ", years 0001..9999, as milliseconds since 1970 (negative before).
std::optional<std::int64_t> read_instant(std::string_view text, std::string& reason);

// The name of a zone file under /usr/share/zoneinfo; a name that could reach outside that
// folder is refused.
std::optional<std::string> read_time_zone(std::string_view text, std::string& reason);
// Makes a zone that read_time_zone accepted the process's time zone.
void use_time_zone(const std::string& zone);

// "YYYY-MM", a four-digit year 0001..9999 and a month 01..12; nothing else.
std::optional<YearMonth> read_year_month(std::string_view text, std::string& reason);

// A year of the holiday tables, four digits.
std::optional<int> read_holiday_year(std::string_view text, std::string& reason);

// A whole number of at most four digits 0..9, nothing else: a part of a Myanmar date.
std::optional<int> read_date_number(std::string_view text, std::string& reason);

// "on" or "off"; true for off.
std::optional<bool> read_ads_off(std::string_view text, std::string& reason);

// The language of every text: "my" Burmese, "en" English.
std::optional<Lang> read_lang(std::string_view text, std::string& reason);

// The face the app starts on: "0" the calendar, "1" the omens.
std::optional<int> read_page(std::string_view text, std::string& reason);

// A count of frames, 1..kMaxScriptedFrames.
std::optional<long> read_frames(std::string_view text, std::string& reason);

// The drawing area a headless run has; its shape picks the layout.
struct AreaSize {
  int width = 1918;
  int height = 1080;

  friend bool operator==(AreaSize, AreaSize) = default;
};

// "WxH", each side a whole number 320..7680.
std::optional<AreaSize> read_area_size(std::string_view text, std::string& reason);

// Any text, such as a file's name.
std::optional<std::string> read_text(std::string_view text, std::string& reason);

}  // namespace myancal
