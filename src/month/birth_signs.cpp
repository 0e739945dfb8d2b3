#include "month/birth_signs.h"

#include <array>

#include "calendar_data/myanmar_calendar.h"
#include "month/civil_date.h"
#include "month/era_years.h"
#include "month/myanmar_new_year.h"

namespace myancal {
namespace {

// The years of the printed threshold table; each is 15 or 16.
constexpr int kFirstTableYear = 1921;
constexpr int kLastTableYear = 2000;

// Years 1921..2000 whose threshold is 15; the others of the table have 16.
// clang-format off
constexpr std::array<bool, kLastTableYear - kFirstTableYear + 1> kThresholdIs15 = {
    /*1921*/    1, 1, 0, 1, 1, 1, 0, 1, 1,
    /*1930*/ 1, 0, 1, 1, 1, 0, 1, 1, 1, 0,
    /*1940*/ 1, 1, 1, 0, 1, 1, 0, 0, 1, 1,
    /*1950*/ 0, 0, 1, 0, 0, 0, 1, 1, 0, 0,
    /*1960*/ 1, 0, 0, 1, 1, 1, 0, 0, 1, 1,
    /*1970*/ 0, 0, 1, 1, 0, 0, 1, 1, 0, 0,
    /*1980*/ 1, 0, 0, 0, 1, 0, 0, 0, 1, 0,
    /*1990*/ 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
    /*2000*/ 1,
};
// clang-format on

// The new year's day lies in April in every year of the calendar, so a threshold in April
// stands for it.
constexpr bool new_year_in_april() {
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    if (new_year_day(y).month != 4) return false;
  }
  return true;
}
static_assert(new_year_in_april());

}  // namespace

int april_threshold(int year) {
  if (year >= kFirstTableYear && year <= kLastTableYear) {
    return kThresholdIs15[static_cast<std::size_t>(year - kFirstTableYear)] ? 15 : 16;
  }
  // The day before the new year's day.
  const CivilDate new_year = new_year_day(year);
  return new_year.month == 4 ? new_year.day - 1 : new_year.month < 4 ? 0 : 30;
}

int mahabote_board(int year, int month, int day) {
  const int era_year = myanmar_era_on_1_january(year);
  const bool new_era = month > 4 || (month == 4 && day > april_threshold(year));
  return floor_mod(era_year + (new_era ? 1 : 0), 7);
}

int birth_sign_index(int board, int weekday) {
  return floor_mod(weekday - board, 7);
}

std::string_view birth_sign(int board, int weekday) {
  return kBurmeseBirthSigns[static_cast<std::size_t>(birth_sign_index(board, weekday))];
}

}  // namespace myancal
