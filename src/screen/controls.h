#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "screen/layout.h"

namespace myancal {

// The names of the controls, as the README names them: lower case, words joined by dashes.
namespace control_names {
// The calendar face.
inline constexpr std::string_view kPageToggle = "page-toggle";
inline constexpr std::string_view kToday = "today";
inline constexpr std::string_view kExit = "exit";
inline constexpr std::string_view kHundredYears = "hundred-years";
inline constexpr std::string_view kLanguage = "language";
inline constexpr std::string_view kMoreApp = "more-app";
inline constexpr std::string_view kFacebook = "facebook";
// The picker while it is open; the day's row in its Myanmar-date mode only.
inline constexpr std::string_view kBackTenYears = "back-ten-years";
inline constexpr std::string_view kBackOneYear = "back-one-year";
inline constexpr std::string_view kPreviousMonth = "previous-month";
inline constexpr std::string_view kNextMonth = "next-month";
inline constexpr std::string_view kForwardOneYear = "forward-one-year";
inline constexpr std::string_view kForwardTenYears = "forward-ten-years";
inline constexpr std::string_view kOk = "ok";
inline constexpr std::string_view kMyanmarCalendar = "myanmar-calendar";  // the mode's switch
inline constexpr std::string_view kPreviousDay = "previous-day";
inline constexpr std::string_view kNextDay = "next-day";
// The day panel, the dialog, the interstitial.
inline constexpr std::string_view kClose = "close";  // the panel's and the interstitial's
inline constexpr std::string_view kCalendarFile = "calendar-file";
inline constexpr std::string_view kDialogOk = "dialog-ok";
}  // namespace control_names

// A control that can be pressed now: its name and its hit area in canvas px.
struct Control {
  std::string_view name;
  float x = 0, y = 0, w = 0, h = 0;
};

// The controls of one moment, filled in place: no allocation, a fixed capacity.
class ControlList {
 public:
  static constexpr std::size_t kCapacity = 32;

  void clear() { count_ = 0; }
  // Left out past the capacity, which holds every control the app has at once.
  void add(std::string_view name, const Rect& r) {
    if (count_ < kCapacity) items_[count_++] = {name, r.x, r.y, r.w, r.h};
  }
  std::size_t size() const { return count_; }
  std::span<const Control> items() const { return {items_.data(), count_}; }
  const Control* begin() const { return items_.data(); }
  const Control* end() const { return items_.data() + count_; }

 private:
  std::array<Control, kCapacity> items_{};
  std::size_t count_ = 0;
};

}  // namespace myancal
