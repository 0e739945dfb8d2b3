#pragma once

#include <array>
#include <string_view>

// Fixed texts of the buttons and the picker (Burmese in Zawgyi).
namespace myancal::control_texts {

inline constexpr std::string_view kToOmenFace = "ရက္ရာဇာ/ျပႆဒါး";
inline constexpr std::string_view kToCalendarFace = "ျမန္မာ ျပကၡဒိန္";
inline constexpr std::string_view kToday = "Today ";
inline constexpr std::string_view kExit = "Exit";
// The language button names the language the next press brings up, in that language.
inline constexpr std::string_view kToEnglish = "English";
inline constexpr std::string_view kToBurmese = "ျမန္မာ";
static_assert(kToCalendarFace.starts_with(kToBurmese));
inline constexpr std::string_view kHundredYears = "ႏွစ္တစ္ရာ";

inline constexpr std::string_view kGregorianYear = "ခရစ္ႏွစ္ -";
inline constexpr std::string_view kMyanmarEra = "  ( ျမန္မာ သကၠရစ္ -";
inline constexpr std::string_view kEraSeparator = " _ ";
inline constexpr std::string_view kClose = ")";

// Burmese names of the Gregorian months, 1..12.
inline constexpr std::array<std::string_view, 13> kMonthName = {
    "",     "ဇန္န၀ါရီလ", "ေဖေဖာ္၀ါရီလ", "မတ္လ",      "ဧၿပီလ",   "ေမလ",    "ဇြန္လ",
    "ဇူလွိဳင္လ", "ၾသဂုတ္လ",   "စက္တင္ဘာ",    "ေအာက္တိုဘာလ", "ႏို၀င္ဘာလ", "ဒီဇင္ဘာလ",
};

inline constexpr std::string_view kMoreApp = " MoreApp ";
inline constexpr std::string_view kFacebook = " Facebook ";
inline constexpr std::string_view kNoInternet =
    " No Internet! Please turn on Wifi or Mobile Network.";

}  // namespace myancal::control_texts
