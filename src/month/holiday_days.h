#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "month/civil_date.h"
#include "month/holiday_texts.h"

// Days announced year by year (substitute and extra days, Eid, Deepavali, Chinese New Year,
// a day moved) and the estimates for the years without an announcement, as lines of text:
//
//   DATE <tab> SLOT <tab> TEXT <tab> KIND
//
// DATE is YYYY-MM-DD within the holiday years; SLOT is HD, HD2 or HD3; TEXT is the day's
// Zawgyi text, or a key of the text table (lower-case letters and hyphens: substitute,
// offices-closed, eid, deepavali, chinese-new-year, the last with the animal of the date's
// year), or "-", which empties the slot (the old
// day of a day moved); KIND is substitute, extra, moved, eid, deepavali, chinese-new-year or
// other. A line whose first character that is not a blank is '#' is a comment; blank lines
// are skipped. The built-in files are parsed by the same code when the program is compiled.
namespace myancal {

enum class HolidaySlot : std::uint8_t { kHD, kHD2, kHD3 };

enum class HolidayKind : std::uint8_t {
  kSubstitute,
  kExtra,
  kMoved,
  kEid,
  kDeepavali,
  kChineseNewYear,
  kOther,
};

struct HolidayDay {
  std::int32_t date = 0;  // days since 1970-01-01
  HolidaySlot slot = HolidaySlot::kHD;
  HolidayKind kind = HolidayKind::kOther;
  bool estimated = false;
  std::string_view text;  // empty: the slot is emptied
  // What a key of the text table names, spelt by each language; kOwn: `text` as written.
  HolidayName name = HolidayName::kOwn;
};

inline constexpr std::size_t kMaxHolidayTextBytes = 240;

struct HolidayLine {
  enum Status : std::uint8_t { kDay, kNothing, kBad };
  Status status = kNothing;
  HolidayDay day;
  std::string_view reason;  // why a bad line is bad
};

namespace detail {

constexpr std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

constexpr int digits_value(std::string_view s) {
  int v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Well-formed UTF-8 without control characters.
constexpr bool is_plain_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80             ? 1
                    : (b & 0xE0) == 0xC0 ? 2
                    : (b & 0xF0) == 0xE0 ? 3
                    : (b & 0xF8) == 0xF0 ? 4
                                         : 0;
    if (n == 0 || (n == 2 && b < 0xC2) || i + n > s.size()) return false;
    if (n == 1 && (b < 0x20 || b == 0x7F)) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

constexpr bool is_key_like(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (!((c >= 'a' && c <= 'z') || c == '-')) return false;
  }
  return true;
}

static_assert(kFirstHolidayYear >= 1000 && kLastHolidayYear <= 9999, "four-digit years");
inline constexpr auto kOutsideYearsText = [] {
  constexpr std::string_view prefix = "the date lies outside the holiday years ";
  std::array<char, prefix.size() + 10> text{};
  std::size_t n = 0;
  for (const char c : prefix) text[n++] = c;
  const auto year = [&](int y) {
    for (int div = 1000; div > 0; div /= 10) text[n++] = static_cast<char>('0' + y / div % 10);
  };
  year(kFirstHolidayYear);
  text[n++] = '.';
  text[n++] = '.';
  year(kLastHolidayYear);
  return text;
}();
inline constexpr std::string_view kOutsideYears{kOutsideYearsText.data(), kOutsideYearsText.size()};

}  // namespace detail

constexpr HolidayLine bad_line(std::string_view reason) {
  HolidayLine l;
  l.status = HolidayLine::kBad;
  l.reason = reason;
  return l;
}

// One line, without its line break.
constexpr HolidayLine parse_holiday_line(std::string_view line) {
  const std::string_view content = detail::trim_blanks(line);
  if (content.empty() || content.front() == '#') return {};
  std::string_view fields[4];
  std::size_t n = 0;
  std::string_view rest = line;
  while (true) {
    const std::size_t tab = rest.find('\t');
    if (n == 4) return bad_line("more than four fields (DATE, SLOT, TEXT, KIND)");
    fields[n++] = detail::trim_blanks(rest.substr(0, tab));
    if (tab == std::string_view::npos) break;
    rest.remove_prefix(tab + 1);
  }
  if (n < 4) return bad_line("needs four fields separated by tabs: DATE, SLOT, TEXT, KIND");

  const std::string_view date = fields[0];
  const int y = date.size() == 10 && date[4] == '-' && date[7] == '-'
                    ? detail::digits_value(date.substr(0, 4))
                    : -1;
  const int m = y < 0 ? -1 : detail::digits_value(date.substr(5, 2));
  const int d = y < 0 ? -1 : detail::digits_value(date.substr(8, 2));
  if (y < 0 || m < 1 || m > 12 || d < 1 || d > days_in_month(y, m)) {
    return bad_line("the date is not a day YYYY-MM-DD");
  }
  if (!is_holiday_year(y)) return bad_line(detail::kOutsideYears);

  HolidayLine out;
  out.status = HolidayLine::kDay;
  out.day.date = static_cast<std::int32_t>(days_from_civil(y, m, d));

  const std::string_view slot = fields[1];
  if (slot == "HD") {
    out.day.slot = HolidaySlot::kHD;
  } else if (slot == "HD2") {
    out.day.slot = HolidaySlot::kHD2;
  } else if (slot == "HD3") {
    out.day.slot = HolidaySlot::kHD3;
  } else {
    return bad_line("the slot is not HD, HD2 or HD3");
  }

  const std::string_view text = fields[2];
  if (text == "-") {
    out.day.text = {};
  } else if (detail::is_key_like(text)) {
    const auto keyed = keyed_holiday_text(text, y);
    if (keyed.empty()) return bad_line("the text is no key of the text table");
    out.day.text = keyed;
    out.day.name = keyed_holiday_name(text);
  } else if (text.empty()) {
    return bad_line("the text is empty (\"-\" empties the slot)");
  } else if (text.size() > kMaxHolidayTextBytes) {
    return bad_line("the text is longer than 240 bytes");
  } else if (!detail::is_plain_utf8(text)) {
    return bad_line("the text is not UTF-8 or holds a control character");
  } else {
    out.day.text = text;
  }

  const std::string_view kind = fields[3];
  constexpr std::pair<std::string_view, HolidayKind> kKinds[] = {
      {"substitute", HolidayKind::kSubstitute}, {"extra", HolidayKind::kExtra},
      {"moved", HolidayKind::kMoved},           {"eid", HolidayKind::kEid},
      {"deepavali", HolidayKind::kDeepavali},   {"chinese-new-year", HolidayKind::kChineseNewYear},
      {"other", HolidayKind::kOther},
  };
  for (const auto& [name, k] : kKinds) {
    if (kind == name) {
      out.day.kind = k;
      return out;
    }
  }
  return bad_line(
      "the kind is not substitute, extra, moved, eid, deepavali, chinese-new-year or other");
}

// Order of the merged days: by date, then slot.
constexpr bool holiday_day_before(const HolidayDay& a, const HolidayDay& b) {
  return a.date != b.date ? a.date < b.date : a.slot < b.slot;
}

struct HolidayFileError {
  int line = 0;  // 1-based
  std::string_view reason;
};

// The days of a file's text, in file order, or the first bad line. Two lines for one slot
// of one day are a bad line too.
struct HolidayFileDays {
  std::vector<HolidayDay> days;
  std::vector<HolidayFileError> errors;  // every bad line, in order
};
HolidayFileDays parse_holiday_file(std::string_view text);

// The built-in files' own text, as compiled in.
std::string_view announced_holiday_file();
std::string_view estimated_holiday_file();

// The days one update writes over the rule holidays: the built-in announced days, the user's
// (which replace a built-in day's slot, and whose Eid, Deepavali or Chinese New Year stand in
// for the built-in one of that year), and the estimates of the years and kinds that nobody
// announced. Sorted by holiday_day_before, one day a slot.
class HolidayDays {
 public:
  // The built-in days only, worked out when the program is compiled.
  static const HolidayDays& built_in();
  // No days at all: the rule holidays alone.
  static const HolidayDays& rules_only();

  // The built-in days with a user's file over them; its bad lines are left out and listed.
  static HolidayDays with_user_file(std::string text, std::vector<HolidayFileError>& errors);

  std::span<const HolidayDay> days() const {
    return text_ ? std::span<const HolidayDay>(owned_) : built_in_;
  }

  // The days from `first` to `last`, days since 1970-01-01, both included.
  std::span<const HolidayDay> between(std::int32_t first, std::int32_t last) const;

 private:
  HolidayDays() = default;
  std::shared_ptr<const std::string> text_;  // a user's texts are views into it
  std::vector<HolidayDay> owned_;            // with a user's file
  std::span<const HolidayDay> built_in_;     // without one
};

}  // namespace myancal
