#include "app/clocks.h"

#include <chrono>
#include <ctime>

#include "month/civil_date.h"

namespace myancal {
std::int64_t steady_now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::int64_t system_now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

LocalDate local_date_of(std::int64_t utc_ms) {
  const auto seconds = static_cast<std::time_t>(floor_div(utc_ms, 1000));
  std::tm local{};
  if (!localtime_r(&seconds, &local)) {
    const CivilDate d = civil_from_days(floor_div(utc_ms, 86400000));
    return {d.year, d.month, d.day};
  }
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

RunningClock::RunningClock(std::int64_t start_utc_ms)
    : offset_ms_(start_utc_ms - system_now_ms()) {}

std::int64_t RunningClock::now_utc_ms() {
  return system_now_ms() + offset_ms_;
}

}  // namespace myancal
