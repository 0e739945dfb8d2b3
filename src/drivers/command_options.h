#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "drivers/option_values.h"

namespace myancal {

// The options of each command as the command line leaves them: every value already checked.

// `myancal [options]`: the app in a window.
struct WindowOptions {
  std::optional<std::int64_t> at_ms;  // the start instant; now when unset
  std::optional<std::string> zone;    // the device's time zone; the process's when unset
  bool ads_off = false;
  std::optional<std::string> holidays_file = {};  // in place of the desktop's own
  std::optional<Lang> lang = {};                  // over the settings file's; Burmese unset

  friend bool operator==(const WindowOptions&, const WindowOptions&) = default;
};

// `myancal render FILE.png [options]`: the app headless, its last frame as a PNG.
struct RenderOptions {
  std::string png;
  std::optional<std::int64_t> at_ms;
  std::optional<std::string> zone;
  int page = 0;
  long frames = 1;
  std::optional<std::string> events_file;
  std::string draw_list;  // where the last frame's draw calls go as text, when given
  bool state = false;
  bool trace_ads = false;
  bool ads_off = false;
  std::optional<std::string> holidays_file = {};  // a user's days over the built-in ones
  AreaSize size;
  Lang lang = Lang::my;

  friend bool operator==(const RenderOptions&, const RenderOptions&) = default;
};

// `myancal dump FROM TO [--details]`: months as TSV.
struct DumpOptions {
  YearMonth from, to;  // from <= to
  bool details = false;
  std::optional<std::string> holidays_file = {};
  Lang lang = Lang::my;  // of the text columns

  friend bool operator==(const DumpOptions&, const DumpOptions&) = default;
};

// `myancal ics FROM_YEAR [TO_YEAR]`: the holidays as an iCalendar file.
struct IcsOptions {
  int from_year = 0;  // [kFirstHolidayYear, to_year]
  int to_year = 0;    // [from_year, kLastHolidayYear]
  std::optional<std::string> holidays_file = {};
  Lang lang = Lang::my;  // of SUMMARY and DESCRIPTION

  friend bool operator==(const IcsOptions&, const IcsOptions&) = default;
};

// `myancal gregorian ME_YEAR MONTH DAY`: the Gregorian day of a Myanmar date. The numbers are
// the dump's: month 1..14 (13 First Waso, 14 Second Waso), day 1..15 waxing, 16..29 waning,
// 30 the new moon; whether the date exists is the command's to say.
struct GregorianOptions {
  int era_year = 0;
  int month = 0;
  int day = 0;

  friend bool operator==(const GregorianOptions&, const GregorianOptions&) = default;
};

using Command =
    std::variant<WindowOptions, RenderOptions, DumpOptions, IcsOptions, GregorianOptions>;

}  // namespace myancal
