#pragma once

#include <cstdint>

// Proleptic Gregorian arithmetic, right for every year the app can show.
namespace myancal {

constexpr int floor_mod(long long a, int m) {
  const long long r = a % m;
  return static_cast<int>(r < 0 ? r + m : r);
}

constexpr long long floor_div(long long a, long long m) {
  return a / m - ((a % m != 0) && ((a < 0) != (m < 0)) ? 1 : 0);
}

constexpr bool is_leap_year(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int days_in_month(int y, int m) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap_year(y) ? 29 : kDays[m - 1];
}

// 1 January = 1.
constexpr int day_of_year(int y, int m, int d) {
  constexpr int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return kBefore[m - 1] + d + (m > 2 && is_leap_year(y) ? 1 : 0);
}

// Days since 1970-01-01.
constexpr long long days_from_civil(int y, int m, int d) {
  const long long yy = m <= 2 ? y - 1 : y;
  const long long era = floor_div(yy, 400);
  const long long yoe = yy - era * 400;                                   // [0, 399]
  const long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
  return era * 146097 + doe - 719468;
}

struct CivilDate {
  int year = 1970;
  int month = 1;  // [1, 12]
  int day = 1;    // [1, 31]
};

constexpr CivilDate civil_from_days(long long z) {
  z += 719468;
  const long long era = floor_div(z, 146097);
  const long long doe = z - era * 146097;                                       // [0, 146096]
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
  const long long mp = (5 * doy + 2) / 153;                                     // [0, 11]
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);                 // [1, 31]
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);                    // [1, 12]
  const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return {static_cast<int>(y), m, d};
}

// 0 = Sunday .. 6 = Saturday.
constexpr int weekday(int y, int m, int d) {
  return floor_mod(days_from_civil(y, m, d) + 4, 7);
}

static_assert(weekday(2000, 1, 1) == 6 && weekday(2015, 2, 1) == 0 && weekday(1, 1, 1) == 1);
static_assert(days_from_civil(1970, 1, 1) == 0 && civil_from_days(-1).year == 1969);

}  // namespace myancal
