#include "month/header_texts.h"

#include <array>

#include "month/civil_date.h"
#include "month/era_years.h"
#include "month/texts_burmese.h"

namespace myancal {
namespace {

constexpr std::int64_t kMyanmarOffsetSeconds = 390 * 60;

constexpr std::array<std::string_view, 12> kEnglishMonth = {
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER",
};

}  // namespace

void format_clock(ClockText& out, std::int64_t utc_seconds) {
  format_clock(out, utc_seconds, kBurmeseTexts);
}

void format_clock(ClockText& out, std::int64_t utc_seconds, const LanguageTexts& texts) {
  const int second_of_day = floor_mod(utc_seconds + kMyanmarOffsetSeconds, 86400);
  const int h = second_of_day / 3600;
  int shown_hour = h > 11 ? h - 12 : h;
  if (shown_hour == 0) shown_hour = 12;
  const auto two = [&](int v) -> ClockText& {
    if (texts.clock_two_digits && v < 10) out.append("0");
    return out.append_number(v);
  };
  out.clear();
  out.append(texts.clock_prefix).append_number(shown_hour).append(":");
  two(second_of_day / 60 % 60).append(":");
  two(second_of_day % 60).append(h > 11 ? " PM" : " AM");
}

std::string_view english_month_name(int month) {
  return month >= 1 && month <= 12 ? kEnglishMonth[static_cast<std::size_t>(month - 1)]
                                   : std::string_view{};
}

void format_era_years(EraYearText& era, EraYearText& sasana, int year, int month) {
  const int mm_year = myanmar_era_on_1_january(year);
  era.clear();
  sasana.clear();
  if (month == 4) {
    era.append_number(mm_year).append("-").append_number(floor_mod(mm_year + 1, 100));
    sasana.append_number(sasana_of(mm_year))
        .append("-")
        .append_number(floor_mod(sasana_of(mm_year + 1), 100));
  } else {
    const int shown = month < 4 ? mm_year : mm_year + 1;
    era.append_number(shown);
    sasana.append_number(sasana_of(shown));
  }
}

}  // namespace myancal
