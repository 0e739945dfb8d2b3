#pragma once

#include <array>
#include <string_view>

#include "month/holiday_names.h"
#include "month/holiday_years.h"

// The texts that a line of a holiday file may name by a key instead of spelling them.
namespace myancal {

inline constexpr std::string_view kSubstituteHoliday = "အစားထိုး ပိတ္ရက္";
inline constexpr std::string_view kOfficesClosed = "အစိုးရရံုးပိတ္ရက္";
inline constexpr std::string_view kEidDay = "အစ္ေန႔ (ေျပာင္းလဲႏိုင္)";            // date may change
inline constexpr std::string_view kDeepavaliDay = "ေဒပါ၀လီေန႔ (ေျပာင္းလဲႏိုင္)";  // date may change

// "Chinese New Year (Year of the ...)", the rat first; generated from the animals' Unicode
// words by tools/holiday_estimates_gen.cpp.
inline constexpr std::array<std::string_view, 12> kChineseNewYearTexts = {
#include "month/chinese_new_year_texts.inc"
};

// The animal of the Chinese year that begins in Gregorian `year` (2020 the rat).
constexpr std::string_view chinese_new_year_text(int year) {
  return kChineseNewYearTexts[static_cast<std::size_t>(((year - 2020) % 12 + 12) % 12)];
}

// Thingyan and the first day of the new year.
inline constexpr std::string_view kThingyanEve = "သႀကၤန္ အႀကိဳ";
inline constexpr std::string_view kThingyanDescent = "သႀကၤန္ အက်";  // the akya day
inline constexpr std::string_view kThingyanMiddle = "သႀကၤန္ အၾကတ္";
inline constexpr std::string_view kThingyanAscent = "သႀကၤန္ အတက္";  // the atat day
inline constexpr std::string_view kNewYearsDay = "ႏွစ္ဆန္း(၁)ရက္";

constexpr bool is_thingyan_text(std::string_view text) {
  return text == kThingyanEve || text == kThingyanDescent || text == kThingyanMiddle ||
         text == kThingyanAscent;
}

struct HolidayTextKey {
  std::string_view key;
  std::string_view text;
  HolidayName name;
};

inline constexpr std::array<HolidayTextKey, 4> kHolidayTextKeys = {{
    {"substitute", kSubstituteHoliday, HolidayName::kSubstitute},
    {"offices-closed", kOfficesClosed, HolidayName::kOfficesClosed},
    {"eid", kEidDay, HolidayName::kEid},
    {"deepavali", kDeepavaliDay, HolidayName::kDeepavali},
}};

// The holiday a key names; kOwn for no key.
constexpr HolidayName keyed_holiday_name(std::string_view key) {
  if (key == "chinese-new-year") return HolidayName::kChineseNewYear;
  for (const HolidayTextKey& k : kHolidayTextKeys) {
    if (k.key == key) return k.name;
  }
  return HolidayName::kOwn;
}

// The text a key stands for on a day of Gregorian year `year`; empty for no key.
constexpr std::string_view keyed_holiday_text(std::string_view key, int year) {
  if (key == "chinese-new-year") return chinese_new_year_text(year);
  for (const HolidayTextKey& k : kHolidayTextKeys) {
    if (k.key == key) return k.text;
  }
  return {};
}

}  // namespace myancal
