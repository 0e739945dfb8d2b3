#include "month/astrological_days.h"

#include "calendar_data/day_table.h"
#include "calendar_data/year_codes.h"
#include "month/civil_date.h"

namespace myancal {

std::optional<MyanmarDay> myanmar_day(int year, int month, int day) {
  const auto code = year_code(year);
  if (!code) return std::nullopt;
  const int row = day_of_year(year, month, day) + table_offset(split_year_code(*code));
  // Every segment ends on a new moon, so the walk stays inside the day's segment.
  int last = row;
  while (day_row(last).mi != 30) ++last;
  const DayRow& r = day_row(row);
  return MyanmarDay{r.mi, r.mm, day_row(last - 1).mi == 29 ? 30 : 29, r.mei};
}

DayMarks day_marks(int year, int month, int day) {
  const auto m = myanmar_day(year, month, day);
  if (!m) return {};
  return day_marks(m->day(), m->month_length, m->mm, weekday(year, month, day));
}

}  // namespace myancal
