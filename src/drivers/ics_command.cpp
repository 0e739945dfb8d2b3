#include "drivers/ics_command.h"

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include "calendar_file/ics_writer.h"
#include "drivers/holiday_file.h"
#include "drivers/output_file.h"

namespace myancal {

int run_ics(const IcsOptions& o, std::ostream& out, std::ostream& err) {
  std::vector<std::string> problems;
  const auto holidays = command_holidays(o.holidays_file, "ics", problems);
  if (!holidays) {
    for (const std::string& p : problems) err << p << '\n';
    return 2;
  }
  const IcsFile file = holiday_calendar(o.from_year, o.to_year, *holidays, o.lang);
  if (!file.missing_unicode.empty()) {
    err << "myancal ics: the Unicode table lacks a text; regenerate "
           "src/calendar_file/unicode_table.inc\n";
    return 1;
  }
  errno = 0;
  out.write(file.text.data(), static_cast<std::streamsize>(file.text.size()));
  out.flush();
  if (!out) {
    const int reason = errno;
    err << "myancal ics: cannot write the calendar to standard output: "
        << write_error_reason(reason) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace myancal
