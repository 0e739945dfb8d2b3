#pragma once

#include <array>
#include <string_view>

// Fixed texts of the calendar screen (Burmese in Zawgyi).
namespace myancal::calendar_texts {

inline constexpr std::string_view kSasanaLabel = "သာသနာ-";
inline constexpr std::string_view kEraLabel = " သကၠရာဇ္-";
inline constexpr std::string_view kClockPrefix = "ျမန္မာ စံေတာ္ခ်ိန္ - ";

inline constexpr std::array<std::string_view, 7> kDay = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};

// For columns too narrow for the whole names.
inline constexpr std::array<std::string_view, 7> kShortDay = {
    "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat",
};

// Short month names by Myanmar month number; 0 is no month.
inline constexpr std::array<std::string_view, 15> kShortMonth = {
    "",    "ခူး", "ဆုန္",  "ယုန္", "ဆုိ",     "ေခါင္", "လင္း",  "ကၽြတ္",
    "မုန္း", "နတ္", "ျပာ", "ပို႔", "ေပါင္း", "(ပ)ဆုိ", "(ဒု)ဆုိ",
};

inline constexpr std::string_view kFullMoon = "၊လျပည့္";
inline constexpr std::string_view kNewMoon = "၊လကြယ္";
inline constexpr std::string_view kWaxing = "၊ဆန္း ";
inline constexpr std::string_view kWaning = "၊ဆုတ္ ";

}  // namespace myancal::calendar_texts
