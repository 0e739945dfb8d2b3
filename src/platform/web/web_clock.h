#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace myancal {

// The browser's clock and its local date, optionally shifted to have started at an instant.
class WebClock final : public Clock {
 public:
  WebClock() = default;
  explicit WebClock(std::int64_t start_utc_ms);
  std::int64_t now_utc_ms() override;
  LocalDate local_today() override;

 private:
  std::int64_t offset_ms_ = 0;
};

}  // namespace myancal
