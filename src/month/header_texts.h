#pragma once

#include <cstdint>
#include <string_view>

#include "month/fixed_text.h"
#include "month/language_texts.h"

namespace myancal {

using ClockText = FixedText<96>;
using EraYearText = FixedText<24>;

// Myanmar Standard Time is UTC+6:30 whatever the device's zone; 12-hour form, no leading zeros
// but where the language writes minutes and seconds in two digits. Burmese unless given.
void format_clock(ClockText& out, std::int64_t utc_seconds);
void format_clock(ClockText& out, std::int64_t utc_seconds, const LanguageTexts& texts);

// English name of month 1..12 in capitals.
std::string_view english_month_name(int month);

// Myanmar Era (era) and Sasana (sasana) year of a displayed month; April shows both years.
void format_era_years(EraYearText& era, EraYearText& sasana, int year, int month);

}  // namespace myancal
