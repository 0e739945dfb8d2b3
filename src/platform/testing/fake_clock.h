#pragma once

#include "platform/clock.h"

namespace myancal {

// A clock that stands still until told otherwise.
class FakeClock final : public Clock {
 public:
  std::int64_t now_ms = 0;
  LocalDate today;

  std::int64_t now_utc_ms() override { return now_ms; }
  LocalDate local_today() override { return today; }
};

}  // namespace myancal
