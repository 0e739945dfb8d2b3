#pragma once

#include <cstdint>
#include <iosfwd>

#include "drivers/command_options.h"
#include "month/holiday_days.h"

namespace myancal {

// Builds the months from..to one update each, as a user stepping month by month would see
// them, and writes them as TSV. details adds the sabbath and the astrological days of each day.
void write_dump(std::ostream& out, YearMonth from, YearMonth to, std::int64_t utc_seconds,
                bool details = false, const HolidayDays& holidays = HolidayDays::built_in(),
                Lang lang = Lang::my);

// `myancal dump FROM TO [--details] [--holidays FILE]`; returns the exit status.
int run_dump(const DumpOptions& o, std::ostream& out, std::ostream& err);

}  // namespace myancal
