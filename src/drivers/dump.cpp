#include "drivers/dump.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "drivers/holiday_file.h"
#include "drivers/output_file.h"
#include "month/astrological_days.h"
#include "month/calendar_month.h"
#include "month/myanmar_new_year.h"
#include "month/texts.h"

namespace myancal {
namespace {

std::string colour_text(Colour c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return buf;
}

std::string padded(int v, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, v);
  return buf;
}

// The sabbath column, the astrological days comma separated, then the slots whose text is an
// estimate.
void write_details(std::ostream& out, YearMonth ym, int day, std::uint8_t estimated) {
  const DayMarks marks = day_marks(ym.year, ym.month, day);
  out << '\t' << kSabbathName[static_cast<std::size_t>(marks.sabbath)].english << '\t';
  const char* separator = "";
  for (int d = 0; d < kAstrologicalDayCount; ++d) {
    if (!marks.has(static_cast<AstrologicalDay>(d))) continue;
    out << separator << kAstrologicalDayName[static_cast<std::size_t>(d)].english;
    separator = ",";
  }
  out << '\t';
  separator = "";
  for (const auto& [bit, name] : {std::pair{1, "HD"}, std::pair{2, "HD2"}, std::pair{4, "HD3"}}) {
    if ((estimated & bit) == 0) continue;
    out << separator << name;
    separator = ",";
  }
}

std::string moment_text(const MmtMinute& m) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", m.date.year, m.date.month, m.date.day,
                m.hour, m.minute);
  return buf;
}

// On the Thingyan days, when the old year leaves and the new one arrives, in Myanmar Standard
// Time; empty on the others.
void write_thingyan_moments(std::ostream& out, YearMonth ym, int day) {
  out << '\t';
  if (!is_thingyan_day(ym.year, ym.month, day)) return;
  const ThingyanMoments t = thingyan_moments(ym.year);
  out << "Akya " << moment_text(t.akya) << ",Atat " << moment_text(t.atat);
}

void write_month(std::ostream& out, const CalendarMonth& c, YearMonth ym, bool details) {
  const std::string prefix = padded(ym.year, 4) + "-" + padded(ym.month, 2);
  out << "#month " << prefix << '\t' << c.Myanmar_Month_Text.view() << '\t' << c.D_Month_Text
      << '\t' << c.MyanmarYear02.view() << '\t' << c.MyanmarYear01.view() << '\n';
  const MonthGrid& g = c.grid;
  for (int d = 1; d <= c.Total_days; ++d) {
    const auto i = static_cast<std::size_t>(c.First_day + d - 1);
    out << prefix << '-' << padded(d, 2) << '\t' << i << '\t' << g.ED[i] << '\t' << g.MD[i] << '\t'
        << g.MDe[i] << '\t' << g.MM[i] << '\t' << g.DGH[i] << '\t' << g.GB[i] << '\t'
        << colour_text(g.DB_C[i]) << '\t' << g.D_Birth_Text[i] << '\t' << g.HD[i] << '\t'
        << g.HD2[i] << '\t' << g.HD3[i];
    if (details) {
      write_details(out, ym, d, g.Estimated[i]);
      write_thingyan_moments(out, ym, d);
    }
    out << '\n';
  }
}

}  // namespace

void write_dump(std::ostream& out, YearMonth from, YearMonth to, std::int64_t utc_seconds,
                bool details, const HolidayDays& holidays, Lang lang) {
  CalendarMonth c;
  c.holidays = &holidays;
  for (YearMonth ym = from; ym <= to;) {
    update_calendar_month(c, ym.year, ym.month, utc_seconds, texts_of(lang));
    write_month(out, c, ym, details);
    if (!out) return;
    if (++ym.month > 12) {
      ym.month = 1;
      ++ym.year;
    }
  }
}

int run_dump(const DumpOptions& o, std::ostream& out, std::ostream& err) {
  std::vector<std::string> problems;
  const auto holidays = command_holidays(o.holidays_file, "dump", problems);
  if (!holidays) {
    for (const std::string& p : problems) err << p << '\n';
    return 2;
  }
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::system_clock::now().time_since_epoch());
  errno = 0;
  write_dump(out, o.from, o.to, now.count(), o.details, *holidays, o.lang);
  out.flush();
  if (!out) {
    const int reason = errno;
    err << "myancal dump: cannot write the months: " << write_error_reason(reason) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace myancal
