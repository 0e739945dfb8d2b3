#pragma once

#include <string_view>

#include "month/month_grid.h"

namespace myancal {

struct DayOmen {
  std::string_view DGH;  // Naga head direction
  std::string_view GB;   // Yatyaza, Pyathada, both, or empty
  Colour DB_C = kWhite;
};

// Myanmar month 1..14, weekday 0 = Sunday .. 6 = Saturday.
DayOmen day_omen(int myanmar_month, int weekday);

}  // namespace myancal
