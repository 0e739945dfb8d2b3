#include "drivers/option_values.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "drivers/digits.h"
#include "drivers/scripted_events.h"
#include "month/civil_date.h"
#include "month/holidays.h"

namespace myancal {

std::optional<std::int64_t> read_instant(std::string_view t, std::string& reason) {
  reason = "not an instant YYYY-MM-DDTHH:MM:SSZ with a year 0001..9999";
  if (t.size() != 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' ||
      t[16] != ':' || t[19] != 'Z') {
    return std::nullopt;
  }
  const auto y = parse_digits(t.substr(0, 4)), mo = parse_digits(t.substr(5, 2)),
             d = parse_digits(t.substr(8, 2));
  const auto h = parse_digits(t.substr(11, 2)), mi = parse_digits(t.substr(14, 2)),
             s = parse_digits(t.substr(17, 2));
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  if (*y < 1 || *mo < 1 || *mo > 12 || *d < 1 || *d > days_in_month(*y, *mo) || *h > 23 ||
      *mi > 59 || *s > 59) {
    return std::nullopt;
  }
  reason.clear();
  const std::int64_t seconds = days_from_civil(*y, *mo, *d) * 86400 + *h * 3600 + *mi * 60 + *s;
  return seconds * 1000;
}

std::optional<std::string> read_time_zone(std::string_view zone, std::string& reason) {
  namespace fs = std::filesystem;
  const fs::path name{std::string(zone)};
  // A NUL would cut the name short in the C library: "UTC\0../x" must not pass for UTC.
  bool safe = !zone.empty() && zone.find('\0') == std::string_view::npos && name.is_relative();
  for (const auto& part : name) safe = safe && part != ".." && part != ".";
  std::error_code ec;
  const fs::path file = fs::path("/usr/share/zoneinfo") / name;
  if (!safe || !fs::is_regular_file(file, ec)) {
    reason =
        "an unknown time zone (no such zone under /usr/share/zoneinfo; the tzdata package "
        "provides them)";
    return std::nullopt;
  }
  // The folder also holds tables such as zone.tab, which the C library would take as UTC.
  char magic[4] = {};
  if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
    if (std::fread(magic, 1, sizeof magic, f) != sizeof magic) magic[0] = 0;
    std::fclose(f);
  }
  if (std::memcmp(magic, "TZif", 4) != 0) {
    reason = "not a time-zone file (" + file.string() + " has no TZif header)";
    return std::nullopt;
  }
  reason.clear();
  return std::string(zone);
}

void use_time_zone(const std::string& zone) {
  setenv("TZ", zone.c_str(), 1);
  tzset();
}

std::optional<YearMonth> read_year_month(std::string_view text, std::string& reason) {
  reason = "not a month YYYY-MM with a year 0001..9999 and a month 01..12";
  if (text.size() != 7 || text[4] != '-') return std::nullopt;
  const auto year = parse_digits(text.substr(0, 4));
  const auto month = parse_digits(text.substr(5, 2));
  if (!year || !month || *year < 1 || *month < 1 || *month > 12) return std::nullopt;
  reason.clear();
  return YearMonth{*year, *month};
}

std::optional<int> read_holiday_year(std::string_view text, std::string& reason) {
  const auto y = text.size() == 4 ? parse_digits(text) : std::nullopt;
  if (!y || *y < kFirstHolidayYear || *y > kLastHolidayYear) {
    reason =
        "not a year " + std::to_string(kFirstHolidayYear) + ".." + std::to_string(kLastHolidayYear);
    return std::nullopt;
  }
  reason.clear();
  return y;
}

std::optional<int> read_date_number(std::string_view text, std::string& reason) {
  const auto n = text.size() <= 4 ? parse_digits(text) : std::nullopt;
  if (!n) {
    reason = "not a whole number of at most four digits";
    return std::nullopt;
  }
  reason.clear();
  return n;
}

std::optional<bool> read_ads_off(std::string_view text, std::string& reason) {
  if (text != "on" && text != "off") {
    reason = "ads are on or off";
    return std::nullopt;
  }
  reason.clear();
  return text == "off";
}

std::optional<Lang> read_lang(std::string_view text, std::string& reason) {
  const std::optional<Lang> lang = parse_lang(text);
  reason = lang ? "" : "the language is my (Burmese) or en (English)";
  return lang;
}

std::optional<int> read_page(std::string_view text, std::string& reason) {
  if (text != "0" && text != "1") {
    reason = "the page is 0 or 1";
    return std::nullopt;
  }
  reason.clear();
  return text == "1" ? 1 : 0;
}

std::optional<long> read_frames(std::string_view text, std::string& reason) {
  long frames = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
  if (ec != std::errc() || end != text.data() + text.size() || frames < 1 ||
      frames > kMaxScriptedFrames) {
    reason = "not a whole number from 1 to " + std::to_string(kMaxScriptedFrames);
    return std::nullopt;
  }
  reason.clear();
  return frames;
}

std::optional<AreaSize> read_area_size(std::string_view text, std::string& reason) {
  const auto side = [](std::string_view s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() && out >= 320 &&
           out <= 7680;
  };
  const std::size_t cross = text.find('x');
  AreaSize size;
  if (cross == std::string_view::npos || !side(text.substr(0, cross), size.width) ||
      !side(text.substr(cross + 1), size.height)) {
    reason = "not WIDTHxHEIGHT within 320x320..7680x7680";
    return std::nullopt;
  }
  reason.clear();
  return size;
}

std::optional<std::string> read_text(std::string_view text, std::string& reason) {
  reason.clear();
  return std::string(text);
}

}  // namespace myancal
