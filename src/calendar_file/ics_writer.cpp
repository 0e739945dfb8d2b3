#include "calendar_file/ics_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>

#include "calendar_file/ics_texts.h"
#include "calendar_file/unicode_texts.h"
#include "calendar_file/zawgyi_texts.h"
#include "month/calendar_month.h"
#include "month/civil_date.h"
#include "month/holiday_texts.h"
#include "month/holidays.h"
#include "month/myanmar_digits.h"
#include "month/myanmar_new_year.h"
#include "month/texts.h"

namespace myancal {
namespace {

constexpr std::size_t kMaxLineOctets = 75;

// Fixed, so that two runs give the same bytes; moves only when the holiday rules change.
constexpr std::string_view kStamp = "20261223T000000Z";

struct SlotKind {
  MonthGrid::Cells<std::string_view> MonthGrid::*texts;
  std::string_view category;
  std::string_view uid_tag;
  std::uint8_t estimated_bit;  // of MonthGrid::Estimated
};

constexpr std::array<SlotKind, 3> kSlots = {{
    {&MonthGrid::HD, "Public holiday", "hd", 1},
    {&MonthGrid::HD2, "Holy or national day", "hd2", 2},
    {&MonthGrid::HD3, "Observance", "hd3", 4},
}};

// "Akya 2020-04-13 23:34, atat 2020-04-16 03:38 Myanmar Standard Time"
std::string moments_line(int year) {
  const ThingyanMoments t = thingyan_moments(year);
  char buf[96];
  std::snprintf(
      buf, sizeof buf,
      "Akya %04d-%02d-%02d %02d:%02d, atat %04d-%02d-%02d %02d:%02d Myanmar Standard Time",
      t.akya.date.year, t.akya.date.month, t.akya.date.day, t.akya.hour, t.akya.minute,
      t.atat.date.year, t.atat.date.month, t.atat.date.day, t.atat.hour, t.atat.minute);
  return buf;
}

// The last line of an estimated day's description.
constexpr std::string_view kEstimatedNote = "Estimated: not announced yet, the day may change";

bool is_utf8_continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::uint64_t fnv1a(std::string_view s) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

std::string date_value(CivilDate d) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
  return buf;
}

// Decimal digits in Myanmar digits, U+1040..U+1049.
std::string myanmar_digits(int n) {
  const std::string decimal = std::to_string(n);
  std::string out;
  for (const char c : decimal) {
    out += "\xE1\x81";
    out += static_cast<char>(0x80 + (c - '0'));
  }
  return out;
}

class Writer {
 public:
  void line(std::string_view name, std::string_view value) {
    std::string l(name);
    l += ':';
    l += value;
    append_folded_line(text_, l);
  }

  // Unicode form of a Zawgyi text; notes the first built-in one the table lacks. A user's
  // own text is written as the user wrote it: without ICU the program cannot convert it.
  std::string_view unicode(std::string_view zawgyi) {
    const auto u = unicode_text(zawgyi);
    if (u) return *u;
    if (missing_.empty()) {
      const std::vector<std::string_view> ours = zawgyi_texts_for_unicode();
      if (std::binary_search(ours.begin(), ours.end(), zawgyi)) missing_ = zawgyi;
    }
    return zawgyi;
  }

  IcsFile done() { return {std::move(text_), missing_}; }

 private:
  std::string text_;
  std::string_view missing_;
};

// "Tagu waxing 5, Myanmar Era 1382".
std::string english_date(int mm, int mi, int era_year) {
  std::string english(ics_texts::kEnglishMonth[static_cast<std::size_t>(mm)]);
  if (mi == 15) {
    english += " full moon";
  } else if (mi == 30) {
    english += " new moon";
  } else {
    const bool waxing = mi < 15;
    english += waxing ? " waxing " : " waning ";
    english += std::to_string(waxing ? mi : mi - 15);
  }
  return english + ", Myanmar Era " + std::to_string(era_year);
}

// "<month> <day>၊ <era> <year>" in Burmese, then the same in English on a line of its own.
std::string description(Writer& w, int mm, int mi, int era_year) {
  const auto m = static_cast<std::size_t>(mm);
  std::string burmese(w.unicode(kMyanmarMonthName[m]));
  burmese += ' ';
  if (mi == 15) {
    burmese += w.unicode(ics_texts::kFullMoon);
  } else if (mi == 30) {
    burmese += w.unicode(ics_texts::kNewMoon);
  } else {
    const bool waxing = mi < 15;
    const int n = waxing ? mi : mi - 15;
    burmese += w.unicode(waxing ? ics_texts::kWaxing : ics_texts::kWaning);
    burmese += ' ';
    burmese += kMyanmarDayNumber[static_cast<std::size_t>(n)];
  }
  burmese += "\u104A ";
  burmese += w.unicode(ics_texts::kEra);
  burmese += ' ';
  burmese += myanmar_digits(era_year);
  return burmese + "\n" + english_date(mm, mi, era_year);
}

// `uid_text` names the event whatever the language of its summary, so that a file in one
// language updates the events another one added.
void write_event(Writer& w, CivilDate date, const SlotKind& slot, std::string_view summary,
                 std::string_view details, std::string_view uid_text) {
  const std::string day = date_value(date);
  char hash[24];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(uid_text)));
  w.line("BEGIN", "VEVENT");
  w.line("UID", day + "-" + std::string(slot.uid_tag) + "-" + hash + "@myancal");
  w.line("DTSTAMP", kStamp);
  w.line("DTSTART;VALUE=DATE", day);
  const long long next = days_from_civil(date.year, date.month, date.day) + 1;
  w.line("DTEND;VALUE=DATE", date_value(civil_from_days(next)));
  w.line("SUMMARY", escape_text(summary));
  w.line("DESCRIPTION", escape_text(details));
  w.line("CATEGORIES", escape_text(slot.category));
  w.line("TRANSP", "TRANSPARENT");
  w.line("END", "VEVENT");
}

}  // namespace

void append_folded_line(std::string& out, std::string_view line) {
  std::size_t limit = kMaxLineOctets;  // a continuation line's leading blank counts
  while (line.size() > limit) {
    std::size_t cut = limit;
    while (cut > 0 && is_utf8_continuation(line[cut])) --cut;
    if (cut == 0) cut = limit;  // not UTF-8: cut anywhere rather than loop
    out.append(line.substr(0, cut));
    out.append("\r\n ");
    line.remove_prefix(cut);
    limit = kMaxLineOctets - 1;
  }
  out.append(line);
  out.append("\r\n");
}

std::string escape_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

IcsFile holiday_calendar(int from, int to, const HolidayDays& days, Lang lang) {
  const bool english = lang == Lang::en;
  const LanguageTexts& texts = texts_of(lang);
  Writer w;
  w.line("BEGIN", "VCALENDAR");
  w.line("VERSION", "2.0");
  w.line("PRODID", "-//myancal//Myanmar calendar holidays//EN");
  w.line("CALSCALE", "GREGORIAN");
  w.line("METHOD", "PUBLISH");
  w.line("X-WR-CALNAME",
         escape_text("Myanmar holidays " + std::to_string(from) + "-" + std::to_string(to)));
  // The Burmese month names the events in every language.
  CalendarMonth c, burmese;
  c.holidays = burmese.holidays = &days;
  for (int y = from; y <= to; ++y) {
    for (int m = 1; m <= 12; ++m) {
      update_calendar_month(c, y, m, 0, texts);
      if (english) update_calendar_month(burmese, y, m, 0, kBurmeseTexts);
      const MonthGrid& named = english ? burmese.grid : c.grid;
      for (int d = 1; d <= c.Total_days; ++d) {
        const auto i = static_cast<std::size_t>(c.First_day + d - 1);
        std::string details;
        for (const SlotKind& slot : kSlots) {
          const std::string_view text = (c.grid.*slot.texts)[i];
          if (text.empty()) continue;
          if (details.empty()) {
            const int era = myanmar_era_year(y, m, d);
            details = english ? english_date(c.grid.MM[i], c.grid.MD[i], era)
                              : description(w, c.grid.MM[i], c.grid.MD[i], era);
          }
          // What the day's own notes say comes first; the Myanmar date closes the text.
          std::string about;
          if (texts.is_thingyan_text(text) && is_thingyan_day(y, m, d)) {
            about += moments_line(y) + "\n";
          }
          if ((c.grid.Estimated[i] & slot.estimated_bit) != 0) {
            about += std::string(kEstimatedNote) + "\n";
          }
          about += details;
          const std::string_view uid_text = w.unicode((named.*slot.texts)[i]);
          write_event(w, {y, m, d}, slot, english ? text : w.unicode(text), about, uid_text);
        }
      }
    }
  }
  w.line("END", "VCALENDAR");
  return w.done();
}

}  // namespace myancal
