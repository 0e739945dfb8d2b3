#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "calendar_data/myanmar_calendar.h"

namespace myancal {

// "Myanmar dates cover FIRST-LAST", from the calendar's own first and last year.
namespace detail {
inline constexpr std::string_view kCoverPrefix = "Myanmar dates cover ";
static_assert(kFirstYear >= 1000 && kLastYear <= 9999, "four-digit years");
inline constexpr auto kUncoveredYearsText = [] {
  std::array<char, kCoverPrefix.size() + 9> text{};
  std::size_t n = 0;
  for (const char c : kCoverPrefix) text[n++] = c;
  const auto year = [&](int y) {
    for (int div = 1000; div > 0; div /= 10) text[n++] = static_cast<char>('0' + y / div % 10);
  };
  year(kFirstYear);
  text[n++] = '-';
  year(kLastYear);
  return text;
}();
}  // namespace detail

inline constexpr std::string_view kUncoveredYears{detail::kUncoveredYearsText.data(),
                                                  detail::kUncoveredYearsText.size()};

}  // namespace myancal
