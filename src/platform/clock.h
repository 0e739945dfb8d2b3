#pragma once

#include <cstdint>

namespace myancal {

struct LocalDate {
  int year = 1970;
  int month = 1;  // [1, 12]
  int day = 1;    // [1, 31]
};

class Clock {
 public:
  virtual ~Clock() = default;
  // The current instant, UTC, in milliseconds since 1970 (negative before).
  virtual std::int64_t now_utc_ms() = 0;
  // The device's date in its own time zone.
  virtual LocalDate local_today() = 0;
};

}  // namespace myancal
