#pragma once

#include <string>
#include <string_view>

#include "month/holiday_days.h"
#include "month/language.h"

namespace myancal {

// One content line of an iCalendar file, folded so that no line exceeds 75 octets without
// splitting a UTF-8 sequence, each line ended by CRLF.
void append_folded_line(std::string& out, std::string_view line);

// A TEXT value with backslash, semicolon, comma and newline escaped.
std::string escape_text(std::string_view text);

struct IcsFile {
  std::string text;
  std::string_view missing_unicode;  // a Zawgyi text the Unicode table lacks, if any
};

// The holidays of the years from..to, within the holiday years, as one iCalendar file: an
// all-day event per holiday text, in Unicode Burmese with the date in English too, or in
// English alone. The same years give the same bytes, and an event the same UID in either
// language.
IcsFile holiday_calendar(int from, int to, const HolidayDays& days = HolidayDays::built_in(),
                         Lang lang = Lang::my);

}  // namespace myancal
