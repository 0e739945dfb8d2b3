#include "platform/web/web_clock.h"

#include <emscripten.h>

namespace myancal {
namespace {

// clang-format off
// The local date of an instant in the browser's own time zone, as yyyymmdd.
EM_JS(int, page_local_date, (double utc_ms), {
  var d = new Date(utc_ms);
  return d.getFullYear() * 10000 + (d.getMonth() + 1) * 100 + d.getDate();
});
EM_JS(double, page_now_ms, (), { return Date.now(); });
// clang-format on

std::int64_t browser_now_ms() {
  return static_cast<std::int64_t>(page_now_ms());
}

}  // namespace

WebClock::WebClock(std::int64_t start_utc_ms) : offset_ms_(start_utc_ms - browser_now_ms()) {}

std::int64_t WebClock::now_utc_ms() {
  return browser_now_ms() + offset_ms_;
}

LocalDate WebClock::local_today() {
  const int ymd = page_local_date(static_cast<double>(now_utc_ms()));
  return {ymd / 10000, ymd / 100 % 100, ymd % 100};
}

}  // namespace myancal
