#include "month/holidays.h"

#include <string_view>

#include "month/civil_date.h"

namespace myancal {
namespace {

enum Slot { kHD, kHD2, kHD3 };

struct LunarRule {
  int common_row;
  int little_watat_row;
  Slot slot;
  std::string_view text;
};

struct FixedRule {
  int day_of_year;
  Slot slot;
  std::string_view text;
};

struct ShiftedRule {
  int day_of_year_div4;
  int day_of_year_other;
  Slot slot;
  std::string_view text;
};

struct ThingyanRule {
  int day_of_year;
  std::string_view text_div4;
  std::string_view text_other;
};

enum KeyKind { kDayOfYear, kTableRow };

struct YearRule {
  int year;
  KeyKind kind;
  int key;
  Slot slot;
  std::string_view text;
};

// Group A: lunar holidays by day-table row, for a common and a little watat year (0: none).
constexpr LunarRule kLunarRules[] = {
    {30, 0, kHD, "ကရင္ႏွစ္သစ္ကူး"},       // Pyatho waxing 1 (segment start), Karen New Year
    {44, 457, kHD2, "ရွင္တစ္ေထာင္ေန႔"},  // Pyatho full moon (segment start), day of the thousand monks
    {74, 487, kHD2, "ၾသ၀ါဒပါတိေမာက္ေန႔"},  // Tabodwe full moon, Ovada Patimokkha day
    {75, 488, kHD2, "မြန္အမ်ိဳးသားေန႔"},     // Tabodwe waning 1, Mon National Day
    {103, 516, kHD, "ျမတ္ဗုဒၶအခါေတာ္ေန႔"},  // Tabaung full moon, sacred day of the noble Buddha
    {133, 546, kHD2, "မဂၤလာအခါေတာ္ေန႔"},  // Tagu full moon, sacred auspicious day
    {162, 575, kHD, "ဗုဒၶအခါေတာ္ေန႔"},     // Kason full moon, Buddha Day
    {163, 576, kHD2, "ရခိုင္အမ်ိဳးသားေန႔"},    // Kason waning 1, Rakhine National Day
    {192, 605, kHD2, "မဟာသမယေန႔"},       // Nayon full moon, Mahasamaya day
    {221, 664, kHD, "ဓမၼစၾကာေန႔"},  // Waso full moon (Second Waso in watat years), Dhammacakka day
    {226, 669, kHD2,
     "အနတၲလကၡဏေန႔"},  // Waso waning 5 (Second Waso in watat years), Anattalakkhana day
    {251, 694, kHD2, "ေမတၲာအခါေတာ္ေန႔"},    // Wagaung full moon, sacred day of loving-kindness
    {280, 723, kHD2, "ဂရုဓမၼ အခါေတာ္ေန႔"},  // Tawthalin full moon, sacred Garudhamma day
    {309, 752, kHD, "အစိုးရရံုးပိတ္ရက္"},        // Thadingyut waxing 14, government offices closed
    {310, 753, kHD, "အဘိဓမၼာေန႔"},         // Thadingyut full moon, Abhidhamma day
    {311, 754, kHD, "အစိုးရရံုးပိတ္ရက္"},        // Thadingyut waning 1, government offices closed
    {338, 781, kHD, "အစိုးရရံုးပိတ္ရက္"},        // Tazaungmon waxing 14, government offices closed
    {339, 782, kHD, "သာမညဖလေန႔"},         // Tazaungmon full moon, Samannaphala day
    {349, 792, kHD, "အမ်ိဳးသားေအာင္ပြဲေန႕"},   // Tazaungmon waning 10, National Victory Day
    {369, 812, kHD2, "ဓမၼစာဆိုေတာ္မ်ားေန႔"},  // Nadaw full moon (segment end), Dhamma writers' day
    {384, 0, kHD, "ကရင္ႏွစ္သစ္ကူး"},           // Pyatho waxing 1 (segment end), Karen New Year
};

// Group B: fixed days of the year, all before 29 February.
constexpr FixedRule kFixedRules[] = {
    {1, kHD, "အစိုးရရံုးပိတ္ရက္"},         // 1 Jan, government offices closed
    {4, kHD, "လြတ္လပ္ေရးေန႔"},        // 4 Jan, Independence Day
    {10, kHD2, "ကခ်င္ (မ်ိဳး/နယ္) ေန႔"},  // 10 Jan, Kachin (national / state) day
    {15, kHD2, "ကယားျပည္နယ္ေန႔"},     // 15 Jan, Kayah State Day
    {42, kHD2, "ကရင္အမ်ိဳးသားေန႔"},     // 11 Feb, Karen National Day
    {43, kHD, "ျပည္ေထာင္စုေန႔"},       // 12 Feb, Union Day
    {38, kHD2, "ရွမ္း (မ်ိဳး/နယ္) ေန႔"},  // 7 Feb, Shan (national / state) day
    {44, kHD3, "ျမန္မာ့ကေလးမ်ားေန႔"},  // 13 Feb, Myanmar Children's Day
    {51, kHD2, "ခ်င္းအမ်ိဳးသားေန႔"},     // 20 Feb, Chin National Day
};

// Group C: fixed dates after February; the first day of the year applies when the year is
// divisible by 4.
constexpr ShiftedRule kShiftedRules[] = {
    {62, 61, kHD, "ေတာင္သူလယ္သမားေန႔"},        // 2 Mar, Peasants' Day
    {87, 86, kHD, "တပ္မေတာ္ေန႔"},             // 27 Mar, Armed Forces Day
    {122, 121, kHD, "အလုပ္သမားေန႔"},          // 1 May, Labour Day
    {201, 200, kHD, "အာဇာနည္ေန႔"},           // 19 Jul, Martyrs' Day
    {360, 359, kHD, "ခရစၥမတ္ေန႕"},           // 25 Dec, Christmas Day
    {366, 365, kHD, "အစိုးရရံုးပိတ္ရက္"},          // 31 Dec, government offices closed
    {101, 100, kHD2, "ကယားအမ်ိဳးသားေန႔"},      // 10 Apr, Kayah National Day
    {79, 78, kHD2, "မြန္ျပည္နယ္ေန႔"},          // 19 Mar, Mon State Day
    {98, 97, kHD3, "World:က်န္းမာေရးေန႔"},    // 7 Apr, World Health Day
    {121, 120, kHD3, "မိခင္ႏွင့္ ကေလးမ်ားေန႔"},   // 30 Apr, mothers' and children's day
    {126, 125, kHD3, "မီးသတ္တပ္ဖြဲ႔ေန႔"},       // 5 May, Fire Brigade Day
    {129, 128, kHD3, "ၾကက္ေျခနီေန႔"},         // 8 May, Red Cross Day
    {166, 165, kHD3, "ေသြးလွဴရွင္မ်ားေန႔"},      // 14 Jun, Blood Donors' Day
    {185, 184, kHD3, "ျမန္မာအမ်ိဳးသမီးမ်ားေန႔"},  // 3 Jul, Myanmar Women's Day
    {193, 192, kHD3, "World:လူဦးေရေန႔"},     // 11 Jul, World Population Day
    {275, 274, kHD3, "ရဲတပ္ဖြဲ႕ေန႔"},          // 1 Oct, Police Force Day
    {279, 278, kHD3, "ဆရာမ်ားေန႔"},          // 5 Oct, Teachers' Day
    {290, 289, kHD3, "စားနပ္ရိကၡာေန႔"},       // 16 Oct, Food Day
    {298, 297, kHD3, "ကုလသမဂၢေန႔"},          // 24 Oct, United Nations Day
    {312, 311, kHD2, "ကရင္ျပည္နယ္ေန႔"},        // 7 Nov, Karen State Day
    {338, 337, kHD3, "မသန္စြမ္းသူမ်ားေန႔"},     // 3 Dec, Day of Persons with Disabilities
    {350, 349, kHD2, "ရခိုင္ျပည္နယ္ေန႔"},        // 15 Dec, Rakhine State Day
};

// Group D: Thingyan and the first day of the new year, all into HD.
constexpr ThingyanRule kThingyanRules[] = {
    {103, "သႀကၤန္ အႀကိဳ", "သႀကၤန္ အႀကိဳ"},   {104, "သႀကၤန္ အက်", "သႀကၤန္ အက်"},
    {105, "သႀကၤန္ အၾကတ္", "သႀကၤန္ အၾကတ္"}, {106, "သႀကၤန္ အၾကတ္", "သႀကၤန္ အတက္"},
    {107, "သႀကၤန္ အတက္", "ႏွစ္ဆန္း(၁)ရက္"},  {108, "ႏွစ္ဆန္း(၁)ရက္", ""},
};

// Group E: rules of single years, in the order they apply.
constexpr YearRule kYearRules[] = {
    {2020, kDayOfYear, 6, kHD, "အစားထိုး ပိတ္ရက္"},    // Mon 6 Jan, substitute holiday
    {2020, kTableRow, 517, kHD, "အစားထိုး ပိတ္ရက္"},   // Mon 9 Mar, substitute holiday
    {2020, kDayOfYear, 102, kHD, "အစားထိုး ပိတ္ရက္"},  // Sat 11 Apr, substitute holiday
    {2020, kDayOfYear, 101, kHD, "အစားထိုး ပိတ္ရက္"},  // Fri 10 Apr, substitute holiday
    {2020, kDayOfYear, 202, kHD, "အစားထိုး ပိတ္ရက္"},  // Mon 20 Jul, substitute holiday
    {2020, kTableRow, 751, kHD, "အစားထိုး ပိတ္ရက္"},   // Thu 29 Oct, substitute holiday
    {2020, kTableRow, 755, kHD, "အစားထိုး ပိတ္ရက္"},   // Mon 2 Nov, substitute holiday
    {2020, kTableRow, 780, kHD, "အစားထိုး ပိတ္ရက္"},   // Fri 27 Nov, substitute holiday
    {2020, kTableRow, 783, kHD, "အစားထိုး ပိတ္ရက္"},   // Mon 30 Nov, substitute holiday
    {2020, kDayOfYear, 319, kHD,
     "ေဒပါ၀လီေန႔ (ေျပာင္းလဲႏိုင္)"},                          // Sat 14 Nov, Deepavali (date may change)
    {2020, kDayOfYear, 214, kHD, "အစ္ေန႔ (ေျပာင္းလဲႏိုင္)"},  // Sat 1 Aug, Eid day (date may change)
    {2020, kDayOfYear, 25, kHD2,
     "တရုတ္ႏွစ္ကူး(ၾကြက္ႏွစ္)"},                          // Sat 25 Jan, Chinese New Year (Year of the Rat)
    {2021, kDayOfYear, 85, kHD, "အစားထိုး ပိတ္ရက္"},   // Fri 26 Mar, substitute holiday
    {2021, kDayOfYear, 88, kHD, "အစားထိုး ပိတ္ရက္"},   // Mon 29 Mar, substitute holiday
    {2021, kDayOfYear, 109, kHD, "အစားထိုး ပိတ္ရက္"},  // Mon 19 Apr, substitute holiday
    {2021, kDayOfYear, 120, kHD, "အစားထိုး ပိတ္ရက္"},  // Fri 30 Apr, substitute holiday
    {2021, kDayOfYear, 333, kHD, "အစားထိုး ပိတ္ရက္"},  // Mon 29 Nov, substitute holiday
    {2021, kDayOfYear, 358, kHD, "အစားထိုး ပိတ္ရက္"},  // Fri 24 Dec, substitute holiday
    {2021, kDayOfYear, 308, kHD,
     "ေဒပါ၀လီေန႔ (ေျပာင္းလဲႏိုင္)"},                          // Thu 4 Nov, Deepavali (date may change)
    {2021, kDayOfYear, 201, kHD, "အစ္ေန႔ (ေျပာင္းလဲႏိုင္)"},  // Tue 20 Jul, Eid day (date may change)
    {2021, kDayOfYear, 43, kHD2,
     "တရုတ္ႏွစ္ကူး(ႏြားႏွစ္)"},  // Fri 12 Feb, Chinese New Year (Year of the Ox)
};

// Rules are applied rule by rule rather than day by day: each key names at most one day,
// and the order of the lists is the order in which the slots are overwritten.
class MonthWriter {
 public:
  MonthWriter(MonthGrid& grid, const HolidayMonth& m)
      : grid_(grid),
        first_day_of_year_(day_of_year(m.year, m.month, 1)),
        total_days_(days_in_month(m.year, m.month)),
        first_cell_(m.first_day) {}

  void write(int day_of_year, Slot slot, std::string_view text) {
    const int d = day_of_year - first_day_of_year_;  // 0-based day of the month
    if (text.empty() || d < 0 || d >= total_days_) return;
    const auto cell = static_cast<std::size_t>(first_cell_ + d);
    (slot == kHD ? grid_.HD : slot == kHD2 ? grid_.HD2 : grid_.HD3)[cell] = text;
  }

 private:
  MonthGrid& grid_;
  int first_day_of_year_;
  int total_days_;
  int first_cell_;
};

}  // namespace

void fill_holidays(MonthGrid& grid, const HolidayMonth& m) {
  if (!is_holiday_year(m.year)) return;
  MonthWriter out(grid, m);
  const bool div4 = m.year % 4 == 0;

  for (const LunarRule& r : kLunarRules) {
    const int row = m.Myear_type == 1 ? r.common_row : m.Myear_type == 2 ? r.little_watat_row : 0;
    if (row != 0) out.write(row - m.Dff, r.slot, r.text);
  }
  for (const FixedRule& r : kFixedRules) out.write(r.day_of_year, r.slot, r.text);
  for (const ShiftedRule& r : kShiftedRules) {
    out.write(div4 ? r.day_of_year_div4 : r.day_of_year_other, r.slot, r.text);
  }
  for (const ThingyanRule& r : kThingyanRules) {
    out.write(r.day_of_year, kHD, div4 ? r.text_div4 : r.text_other);
  }
  for (const YearRule& r : kYearRules) {
    if (r.year != m.year) continue;
    out.write(r.kind == kDayOfYear ? r.key : r.key - m.Dff, r.slot, r.text);
  }
}

}  // namespace myancal
