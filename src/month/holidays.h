#pragma once

#include <span>
#include <string_view>

#include "month/holiday_days.h"
#include "month/holiday_years.h"
#include "month/language.h"
#include "month/language_texts.h"
#include "month/month_grid.h"

namespace myancal {

// What fill_holidays needs to know of the displayed month.
struct HolidayMonth {
  int year = 0;
  int month = 0;      // [1, 12]
  int first_day = 0;  // weekday of the 1st, and so its cell
};

// Writes HD, HD2 and HD3 of the month's days: the rules, the lunar ones by the Myanmar dates
// (MM, MD) already in the grid, then `days` over them; a later write replaces an earlier
// one's slot.
// The texts are the language's; a user's own text is written as it stands.
void fill_holidays(MonthGrid& grid, const HolidayMonth& m, const HolidayDays& days,
                   const LanguageTexts& texts);
void fill_holidays(MonthGrid& grid, const HolidayMonth& m,
                   const HolidayDays& days = HolidayDays::built_in());

// Every text a rule or a built-in holiday day can write in a language, in rule order,
// repeats included.
std::span<const std::string_view> holiday_texts(Lang lang = Lang::my);

}  // namespace myancal
