#include "month/calendar_month.h"

#include <array>
#include <optional>

#include "calendar_data/myanmar_calendar.h"
#include "month/birth_signs.h"
#include "month/civil_date.h"
#include "month/day_omens.h"
#include "month/holidays.h"
#include "month/myanmar_digits.h"
#include "month/myanmar_month_names.h"
#include "month/myanmar_new_year.h"
#include "month/texts.h"

namespace myancal {
namespace {

void clear_first_pass(MonthGrid& g) {
  g.ED.fill(0);
  g.MD.fill(0);
  g.MM.fill(0);
  g.MDe.fill({});
  g.DGH.fill({});
  g.GB.fill({});
  g.DB_C.fill(kWhite);
}

void clear_second_pass(MonthGrid& g) {
  g.D_Birth_Text.fill({});
  g.HD.fill({});
  g.HD2.fill({});
  g.HD3.fill({});
  g.Estimated.fill(0);
}

// Each slot takes the first Myanmar month that differs from the slots before it.
void note_header_month(CalendarMonth& c, int m) {
  if (c.Myanmar_Month01 == 0) c.Myanmar_Month01 = m;
  if (c.Myanmar_Month02 == 0) {
    c.Myanmar_Month02 = m;
    if (c.Myanmar_Month02 == c.Myanmar_Month01) c.Myanmar_Month02 = 0;
  }
  if (c.Myanmar_Month03 == 0) {
    c.Myanmar_Month03 = m;
    if (c.Myanmar_Month03 == c.Myanmar_Month01) c.Myanmar_Month03 = 0;
    if (c.Myanmar_Month03 == c.Myanmar_Month02) c.Myanmar_Month03 = 0;
  }
}

// The month of the 1st, then the separator and each further month the Gregorian month reaches.
void build_header_line(CalendarMonth& c, const LanguageTexts& t) {
  const auto name = [&](int m) { return t.month_name[static_cast<std::size_t>(m)]; };
  c.Myanmar_Month_Text.clear();
  c.Myanmar_Month_Text.append(name(c.Myanmar_Month01));
  for (const int m : {c.Myanmar_Month02, c.Myanmar_Month03}) {
    if (m != 0) c.Myanmar_Month_Text.append(t.month_separator).append(name(m));
  }
}

// The grid's text of a day number mi (1..15 waxing, 16..29 waning): the day of its half.
// A new moon (30) has none; the grid draws its label instead.
std::string_view day_text(int mi, const LanguageTexts& t) {
  return mi >= 1 && mi <= 15  ? t.day_number[static_cast<std::size_t>(mi)]
         : mi > 15 && mi < 30 ? t.day_number[static_cast<std::size_t>(mi - 15)]
                              : std::string_view{};
}

void fill_grid(CalendarMonth& c, int year, int month, const LanguageTexts& t) {
  MonthGrid& g = c.grid;
  c.Myanmar_Month01 = c.Myanmar_Month02 = c.Myanmar_Month03 = 0;
  const int first_doy = day_of_year(year, month, 1);
  // The first day's Myanmar date is reckoned, the others follow it day by day.
  std::optional<LunarDay> lunar;
  if (year >= kFirstYear && year <= kLastYear) lunar = lunar_day(jdn_from_civil(year, month, 1));
  c.Has_myanmar = lunar.has_value();
  for (int d = 1; d <= c.Total_days; ++d) {
    const auto i = static_cast<std::size_t>(c.First_day + d - 1);
    g.ED[i] = d;
    c.D_index = first_doy + d - 1;
    if (!lunar) continue;  // no Myanmar date rather than a wrong one
    if (d > 1) next_lunar_day(*lunar);
    const int mi = lunar->mi();
    g.MD[i] = mi;
    g.MDe[i] = day_text(mi, t);
    g.MM[i] = lunar->month;
    const DayOmen omen = day_omen(lunar->month, static_cast<int>(i % 7), t);
    g.DGH[i] = omen.DGH;
    g.GB[i] = omen.GB;
    g.DB_C[i] = omen.DB_C;
    note_header_month(c, lunar->month);
  }
  if (c.Has_myanmar) {
    build_header_line(c, t);
  } else {
    c.Myanmar_Month_Text.clear();
    c.Myanmar_Month_Text.append(t.uncovered_years);
  }
}

// The board changes at most once in a month, after the April threshold.
void fill_birth_signs(CalendarMonth& c, int year, int month, const LanguageTexts& t) {
  const int threshold = month == 4 ? april_threshold(year) : c.Total_days;
  const int board_before = mahabote_board(year, month, 1);
  const int board_after = mahabote_board(year, month, c.Total_days);
  for (int d = 1; d <= c.Total_days; ++d) {
    const int i = c.First_day + d - 1;
    const int sign = birth_sign_index(d > threshold ? board_after : board_before, i % 7);
    c.grid.D_Birth_Text[static_cast<std::size_t>(i)] = t.birth_sign[static_cast<std::size_t>(sign)];
  }
}

}  // namespace

std::string_view uncovered_years_text() {
  return kUncoveredYears;
}

bool update_calendar_month(CalendarMonth& c, int D_Year, int D_Month, std::int64_t utc_seconds) {
  return update_calendar_month(c, D_Year, D_Month, utc_seconds, kBurmeseTexts);
}

bool update_calendar_month(CalendarMonth& c, int D_Year, int D_Month, std::int64_t utc_seconds,
                           const LanguageTexts& t) {
  format_clock(c.time, utc_seconds, t);
  c.Show = is_holiday_year(D_Year) ? 1 : 0;
  const bool keep_awake = c.Generate == 1;

  c.First_day = weekday(D_Year, D_Month, 1);
  c.Total_days = days_in_month(D_Year, D_Month);
  clear_first_pass(c.grid);
  fill_grid(c, D_Year, D_Month, t);

  clear_second_pass(c.grid);
  fill_birth_signs(c, D_Year, D_Month, t);
  if (c.Show == 1) {
    fill_holidays(c.grid, {D_Year, D_Month, c.First_day},
                  c.holidays ? *c.holidays : HolidayDays::built_in(), t);
  }

  c.D_Month_Text = english_month_name(D_Month);
  format_era_years(c.MyanmarYear02, c.MyanmarYear01, D_Year, D_Month);
  c.Generate = 0;
  return keep_awake;
}

}  // namespace myancal
