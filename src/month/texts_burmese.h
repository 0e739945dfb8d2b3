#pragma once

#include "month/astrological_days.h"
#include "month/birth_signs.h"
#include "month/calendar_texts.h"
#include "month/control_texts.h"
#include "month/coverage_text.h"
#include "month/holiday_texts.h"
#include "month/language_texts.h"
#include "month/myanmar_digits.h"
#include "month/myanmar_month_names.h"

// Burmese, in Zawgyi: the app's first language. Where a text lives in a header of its own,
// the table points to it, so that the calendar file and the tests spell it the same.
namespace myancal {

namespace burmese_detail {

inline constexpr std::size_t kBurmeseComma = std::string_view("\u104A").size();
static_assert(calendar_texts::kFullMoon.starts_with("\u104A") &&
              calendar_texts::kNewMoon.starts_with("\u104A") &&
              calendar_texts::kWaxing.starts_with("\u104A") &&
              calendar_texts::kWaning.starts_with("\u104A"));
static_assert(control_texts::kGregorianYear.ends_with(" -"));

constexpr std::array<std::string_view, 3> sabbath_names() {
  std::array<std::string_view, 3> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kSabbathName[i].burmese;
  return names;
}

constexpr std::array<std::string_view, 10> astrological_day_names() {
  std::array<std::string_view, 10> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kAstrologicalDayName[i].burmese;
  return names;
}

inline constexpr std::array<std::string_view, 4> kOmens = {"", "ရက္ရာဇာ", "ျပႆဒါး", "ဇာ (လြဲ) ဒါး"};

}  // namespace burmese_detail

inline constexpr LanguageTexts kBurmeseTexts{
    .lang = Lang::my,
    .language_name = control_texts::kToBurmese,
    .latin = false,
    .weekday = calendar_texts::kDay,
    .short_weekday = calendar_texts::kShortDay,
    .month_name = kMyanmarMonthName,
    .short_month = calendar_texts::kShortMonth,
    .month_separator = kMonthSeparator,
    .day_number = kMyanmarDayNumber,
    .after_month_full_moon = calendar_texts::kFullMoon,
    .after_month_new_moon = calendar_texts::kNewMoon,
    .after_month_waxing = calendar_texts::kWaxing,
    .after_month_waning = calendar_texts::kWaning,
    .full_moon_day = calendar_texts::kFullMoon.substr(burmese_detail::kBurmeseComma),
    .new_moon_day = calendar_texts::kNewMoon.substr(burmese_detail::kBurmeseComma),
    .waxing_day = calendar_texts::kWaxing.substr(burmese_detail::kBurmeseComma),
    .waning_day = calendar_texts::kWaning.substr(burmese_detail::kBurmeseComma),
    .stacked_label = false,
    .sasana_label = calendar_texts::kSasanaLabel,
    .era_label = calendar_texts::kEraLabel,
    .clock_prefix = calendar_texts::kClockPrefix,
    .clock_two_digits = false,
    .uncovered_years = kUncoveredYears,
    .naga_head = {"နဂါးေခါင္း အေနာက္သို႕", "နဂါးေခါင္း ေျမာက္သို႕", "နဂါးေခါင္း အေရွ႕သို႕", "နဂါးေခါင္း ေတာင္သို႕"},
    .omen = burmese_detail::kOmens,
    .omen_in_cell = burmese_detail::kOmens,
    .birth_sign = kBurmeseBirthSigns,
    .sabbath = burmese_detail::sabbath_names(),
    .astrological_day = burmese_detail::astrological_day_names(),
    .akya = kThingyanDescent,
    .atat = kThingyanAscent,
    .close = "Close",
    .estimated = "  estimated",
    .calendar_file_prefix = "Add ",
    .calendar_file_suffix = " holidays to calendar",
    .saved = "Saved: ",
    .not_saved = "Not saved: ",
    .holiday = holiday_table({
        {HolidayName::kKarenNewYear, "ကရင္ႏွစ္သစ္ကူး"},
        {HolidayName::kThousandMonks, "ရွင္တစ္ေထာင္ေန႔"},
        {HolidayName::kOvadaPatimokkha, "ၾသ၀ါဒပါတိေမာက္ေန႔"},
        {HolidayName::kMonNational, "မြန္အမ်ိဳးသားေန႔"},
        {HolidayName::kNobleBuddha, "ျမတ္ဗုဒၶအခါေတာ္ေန႔"},
        {HolidayName::kAuspicious, "မဂၤလာအခါေတာ္ေန႔"},
        {HolidayName::kBuddha, "ဗုဒၶအခါေတာ္ေန႔"},
        {HolidayName::kRakhineNational, "ရခိုင္အမ်ိဳးသားေန႔"},
        {HolidayName::kMahasamaya, "မဟာသမယေန႔"},
        {HolidayName::kDhammacakka, "ဓမၼစၾကာေန႔"},
        {HolidayName::kAnattalakkhana, "အနတၲလကၡဏေန႔"},
        {HolidayName::kLovingKindness, "ေမတၲာအခါေတာ္ေန႔"},
        {HolidayName::kGarudhamma, "ဂရုဓမၼ အခါေတာ္ေန႔"},
        {HolidayName::kOfficesClosed, "အစိုးရရံုးပိတ္ရက္"},
        {HolidayName::kAbhidhamma, "အဘိဓမၼာေန႔"},
        {HolidayName::kSamannaphala, "သာမညဖလေန႔"},
        {HolidayName::kNationalVictory, "အမ်ိဳးသားေအာင္ပြဲေန႕"},
        {HolidayName::kDhammaWriters, "ဓမၼစာဆိုေတာ္မ်ားေန႔"},
        {HolidayName::kIndependence, "လြတ္လပ္ေရးေန႔"},
        {HolidayName::kKachinState, "ကခ်င္ (မ်ိဳး/နယ္) ေန႔"},
        {HolidayName::kKayahState, "ကယားျပည္နယ္ေန႔"},
        {HolidayName::kKarenNational, "ကရင္အမ်ိဳးသားေန႔"},
        {HolidayName::kUnion, "ျပည္ေထာင္စုေန႔"},
        {HolidayName::kShanState, "ရွမ္း (မ်ိဳး/နယ္) ေန႔"},
        {HolidayName::kChildren, "ျမန္မာ့ကေလးမ်ားေန႔"},
        {HolidayName::kChinNational, "ခ်င္းအမ်ိဳးသားေန႔"},
        {HolidayName::kPeasants, "ေတာင္သူလယ္သမားေန႔"},
        {HolidayName::kArmedForces, "တပ္မေတာ္ေန႔"},
        {HolidayName::kLabour, "အလုပ္သမားေန႔"},
        {HolidayName::kMartyrs, "အာဇာနည္ေန႔"},
        {HolidayName::kChristmas, "ခရစၥမတ္ေန႕"},
        {HolidayName::kKayahNational, "ကယားအမ်ိဳးသားေန႔"},
        {HolidayName::kMonState, "မြန္ျပည္နယ္ေန႔"},
        {HolidayName::kWorldHealth, "World:က်န္းမာေရးေန႔"},
        {HolidayName::kMothersAndChildren, "မိခင္ႏွင့္ ကေလးမ်ားေန႔"},
        {HolidayName::kFireBrigade, "မီးသတ္တပ္ဖြဲ႔ေန႔"},
        {HolidayName::kRedCross, "ၾကက္ေျခနီေန႔"},
        {HolidayName::kBloodDonors, "ေသြးလွဴရွင္မ်ားေန႔"},
        {HolidayName::kWomen, "ျမန္မာအမ်ိဳးသမီးမ်ားေန႔"},
        {HolidayName::kWorldPopulation, "World:လူဦးေရေန႔"},
        {HolidayName::kPoliceForce, "ရဲတပ္ဖြဲ႕ေန႔"},
        {HolidayName::kTeachers, "ဆရာမ်ားေန႔"},
        {HolidayName::kFood, "စားနပ္ရိကၡာေန႔"},
        {HolidayName::kUnitedNations, "ကုလသမဂၢေန႔"},
        {HolidayName::kKarenState, "ကရင္ျပည္နယ္ေန႔"},
        {HolidayName::kDisabledPersons, "မသန္စြမ္းသူမ်ားေန႔"},
        {HolidayName::kRakhineState, "ရခိုင္ျပည္နယ္ေန႔"},
        {HolidayName::kThingyanEve, kThingyanEve},
        {HolidayName::kThingyanDescent, kThingyanDescent},
        {HolidayName::kThingyanMiddle, kThingyanMiddle},
        {HolidayName::kThingyanAscent, kThingyanAscent},
        {HolidayName::kNewYearsDay, kNewYearsDay},
        {HolidayName::kSubstitute, kSubstituteHoliday},
        {HolidayName::kEid, kEidDay},
        {HolidayName::kDeepavali, kDeepavaliDay},
    }),
    .chinese_new_year = kChineseNewYearTexts,
    .to_omen_face = control_texts::kToOmenFace,
    .to_calendar_face = control_texts::kToCalendarFace,
    .today = control_texts::kToday,
    .exit = control_texts::kExit,
    .hundred_years = control_texts::kHundredYears,
    .picker_year = control_texts::kGregorianYear,
    .picker_era = control_texts::kMyanmarEra,
    .picker_era_separator = control_texts::kEraSeparator,
    .picker_close = control_texts::kClose,
    .picker_month = control_texts::kMonthName,
    .picker_to_myanmar = control_texts::kToCalendarFace,
    .picker_to_gregorian =
        control_texts::kGregorianYear.substr(0, control_texts::kGregorianYear.size() - 2),
    .picker_era_words =
        control_texts::kMyanmarEra.substr(control_texts::kMyanmarEra.find("( ") + 2),
    .more_app = control_texts::kMoreApp,
    .facebook = control_texts::kFacebook,
    .no_internet = control_texts::kNoInternet,
    .ok = "OK",
};

}  // namespace myancal
