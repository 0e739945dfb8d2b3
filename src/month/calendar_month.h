#pragma once

#include <cstdint>
#include <string_view>

#include "month/fixed_text.h"
#include "month/header_texts.h"
#include "month/holiday_days.h"
#include "month/language_texts.h"
#include "month/month_grid.h"

namespace myancal {

// The Calendar object's month state: what one update computes from the displayed month
// and the current instant. Only Generate carries over from one update to the next.
struct CalendarMonth {
  int Generate = 1;  // 1: the next update asks to keep the screen awake

  bool Has_myanmar = false;  // the displayed year lies in the calendar's years

  // The days announced and estimated over the rule holidays; none: the built-in ones.
  const HolidayDays* holidays = nullptr;

  int Show = 0;  // holidays are known for the displayed year
  int First_day = 0;
  int Total_days = 0;
  int D_index = 0;

  int Myanmar_Month01 = 0;
  int Myanmar_Month02 = 0;
  int Myanmar_Month03 = 0;
  FixedText<192> Myanmar_Month_Text;

  MonthGrid grid;

  ClockText time;
  std::string_view D_Month_Text;
  EraYearText MyanmarYear02;  // Myanmar Era
  EraYearText MyanmarYear01;  // Sasana
};

// Shown in place of the Myanmar months of a year outside the calendar's years.
std::string_view uncovered_years_text();

// Rebuilds everything the calendar screen shows for D_Year / D_Month (1..12), its texts views
// of the language's table (Burmese unless given). Returns true when the screen is to be kept
// awake now.
bool update_calendar_month(CalendarMonth& c, int D_Year, int D_Month, std::int64_t utc_seconds,
                           const LanguageTexts& texts);
bool update_calendar_month(CalendarMonth& c, int D_Year, int D_Month, std::int64_t utc_seconds);

}  // namespace myancal
