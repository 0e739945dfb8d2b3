#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "month/calendar_month.h"

namespace myancal {
namespace {

using Slot = MonthGrid::Cells<std::string_view> MonthGrid::*;

struct HolidayCase {
  int y, m, d;
  Slot slot;
  std::string_view text;
};

std::string_view slot_of(int y, int m, int d, Slot slot) {
  CalendarMonth c;
  update_calendar_month(c, y, m, 0);
  return (c.grid.*slot)[static_cast<std::size_t>(c.First_day + d - 1)];
}

void expect_cases(const HolidayCase* begin, const HolidayCase* end) {
  for (const HolidayCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(std::to_string(c->y) + "-" + std::to_string(c->m) + "-" + std::to_string(c->d));
    EXPECT_EQ(slot_of(c->y, c->m, c->d, c->slot), c->text);
  }
}

TEST(Holidays, LunarHolidaysFallOnTheirGregorianDates) {
  const HolidayCase cases[] = {
      {2019, 1, 6, &MonthGrid::HD, "ကရင္ႏွစ္သစ္ကူး"},          // Pyatho waxing 1 (segment start)
      {2021, 1, 13, &MonthGrid::HD, "ကရင္ႏွစ္သစ္ကူး"},         // Pyatho waxing 1 (segment start)
      {2019, 1, 20, &MonthGrid::HD2, "ရွင္တစ္ေထာင္ေန႔"},      // Pyatho full moon (segment start)
      {2020, 1, 9, &MonthGrid::HD2, "ရွင္တစ္ေထာင္ေန႔"},       // Pyatho full moon (segment start)
      {2021, 1, 27, &MonthGrid::HD2, "ရွင္တစ္ေထာင္ေန႔"},      // Pyatho full moon (segment start)
      {2019, 2, 19, &MonthGrid::HD2, "ၾသ၀ါဒပါတိေမာက္ေန႔"},  // Tabodwe full moon
      {2020, 2, 8, &MonthGrid::HD2, "ၾသ၀ါဒပါတိေမာက္ေန႔"},   // Tabodwe full moon
      {2021, 2, 26, &MonthGrid::HD2, "ၾသ၀ါဒပါတိေမာက္ေန႔"},  // Tabodwe full moon
      // Tabodwe waning 1; in 2019 Chin National Day, a later group, takes the same slot.
      {2019, 2, 20, &MonthGrid::HD2, "ခ်င္းအမ်ိဳးသားေန႔"},
      {2020, 2, 9, &MonthGrid::HD2, "မြန္အမ်ိဳးသားေန႔"},     // Tabodwe waning 1
      {2021, 2, 27, &MonthGrid::HD2, "မြန္အမ်ိဳးသားေန႔"},    // Tabodwe waning 1
      {2019, 3, 20, &MonthGrid::HD, "ျမတ္ဗုဒၶအခါေတာ္ေန႔"},  // Tabaung full moon
      {2020, 3, 8, &MonthGrid::HD, "ျမတ္ဗုဒၶအခါေတာ္ေန႔"},   // Tabaung full moon
      // Tabaung full moon; in 2021 Armed Forces Day, a later group, takes the same slot.
      {2021, 3, 27, &MonthGrid::HD, "တပ္မေတာ္ေန႔"},
      {2019, 4, 19, &MonthGrid::HD2, "မဂၤလာအခါေတာ္ေန႔"},  // Tagu full moon
      {2020, 4, 7, &MonthGrid::HD2, "မဂၤလာအခါေတာ္ေန႔"},   // Tagu full moon
      {2021, 4, 26, &MonthGrid::HD2, "မဂၤလာအခါေတာ္ေန႔"},  // Tagu full moon
      {2019, 5, 18, &MonthGrid::HD, "ဗုဒၶအခါေတာ္ေန႔"},     // Kason full moon
      {2020, 5, 6, &MonthGrid::HD, "ဗုဒၶအခါေတာ္ေန႔"},      // Kason full moon
      {2021, 5, 25, &MonthGrid::HD, "ဗုဒၶအခါေတာ္ေန႔"},     // Kason full moon
      {2019, 5, 19, &MonthGrid::HD2, "ရခိုင္အမ်ိဳးသားေန႔"},    // Kason waning 1
      {2020, 5, 7, &MonthGrid::HD2, "ရခိုင္အမ်ိဳးသားေန႔"},     // Kason waning 1
      {2021, 5, 26, &MonthGrid::HD2, "ရခိုင္အမ်ိဳးသားေန႔"},    // Kason waning 1
      {2019, 6, 17, &MonthGrid::HD2, "မဟာသမယေန႔"},       // Nayon full moon
      {2020, 6, 5, &MonthGrid::HD2, "မဟာသမယေန႔"},        // Nayon full moon
      {2021, 6, 24, &MonthGrid::HD2, "မဟာသမယေန႔"},       // Nayon full moon
      {2019, 7, 16, &MonthGrid::HD, "ဓမၼစၾကာေန႔"},   // Waso full moon (Second Waso in watat years)
      {2020, 8, 3, &MonthGrid::HD, "ဓမၼစၾကာေန႔"},    // Waso full moon (Second Waso in watat years)
      {2021, 7, 23, &MonthGrid::HD, "ဓမၼစၾကာေန႔"},   // Waso full moon (Second Waso in watat years)
      {2019, 7, 21, &MonthGrid::HD2, "အနတၲလကၡဏေန႔"},  // Waso waning 5 (Second Waso in watat years)
      {2020, 8, 8, &MonthGrid::HD2, "အနတၲလကၡဏေန႔"},   // Waso waning 5 (Second Waso in watat years)
      {2021, 7, 28, &MonthGrid::HD2, "အနတၲလကၡဏေန႔"},  // Waso waning 5 (Second Waso in watat years)
      {2019, 8, 15, &MonthGrid::HD2, "ေမတၲာအခါေတာ္ေန႔"},     // Wagaung full moon
      {2020, 9, 2, &MonthGrid::HD2, "ေမတၲာအခါေတာ္ေန႔"},      // Wagaung full moon
      {2021, 8, 22, &MonthGrid::HD2, "ေမတၲာအခါေတာ္ေန႔"},     // Wagaung full moon
      {2019, 9, 13, &MonthGrid::HD2, "ဂရုဓမၼ အခါေတာ္ေန႔"},   // Tawthalin full moon
      {2020, 10, 1, &MonthGrid::HD2, "ဂရုဓမၼ အခါေတာ္ေန႔"},   // Tawthalin full moon
      {2021, 9, 20, &MonthGrid::HD2, "ဂရုဓမၼ အခါေတာ္ေန႔"},   // Tawthalin full moon
      {2019, 10, 12, &MonthGrid::HD, "အစိုးရရံုးပိတ္ရက္"},        // Thadingyut waxing 14
      {2020, 10, 30, &MonthGrid::HD, "အစိုးရရံုးပိတ္ရက္"},        // Thadingyut waxing 14
      {2021, 10, 19, &MonthGrid::HD, "အစိုးရရံုးပိတ္ရက္"},        // Thadingyut waxing 14
      {2019, 10, 13, &MonthGrid::HD, "အဘိဓမၼာေန႔"},         // Thadingyut full moon
      {2020, 10, 31, &MonthGrid::HD, "အဘိဓမၼာေန႔"},         // Thadingyut full moon
      {2021, 10, 20, &MonthGrid::HD, "အဘိဓမၼာေန႔"},         // Thadingyut full moon
      {2019, 10, 14, &MonthGrid::HD, "အစိုးရရံုးပိတ္ရက္"},        // Thadingyut waning 1
      {2020, 11, 1, &MonthGrid::HD, "အစိုးရရံုးပိတ္ရက္"},         // Thadingyut waning 1
      {2021, 10, 21, &MonthGrid::HD, "အစိုးရရံုးပိတ္ရက္"},        // Thadingyut waning 1
      {2019, 11, 10, &MonthGrid::HD, "အစိုးရရံုးပိတ္ရက္"},        // Tazaungmon waxing 14
      {2020, 11, 28, &MonthGrid::HD, "အစိုးရရံုးပိတ္ရက္"},        // Tazaungmon waxing 14
      {2021, 11, 17, &MonthGrid::HD, "အစိုးရရံုးပိတ္ရက္"},        // Tazaungmon waxing 14
      {2019, 11, 11, &MonthGrid::HD, "သာမညဖလေန႔"},         // Tazaungmon full moon
      {2020, 11, 29, &MonthGrid::HD, "သာမညဖလေန႔"},         // Tazaungmon full moon
      {2021, 11, 18, &MonthGrid::HD, "သာမညဖလေန႔"},         // Tazaungmon full moon
      {2019, 11, 21, &MonthGrid::HD, "အမ်ိဳးသားေအာင္ပြဲေန႕"},   // Tazaungmon waning 10
      {2020, 12, 9, &MonthGrid::HD, "အမ်ိဳးသားေအာင္ပြဲေန႕"},    // Tazaungmon waning 10
      {2021, 11, 28, &MonthGrid::HD, "အမ်ိဳးသားေအာင္ပြဲေန႕"},   // Tazaungmon waning 10
      {2019, 12, 11, &MonthGrid::HD2, "ဓမၼစာဆိုေတာ္မ်ားေန႔"},  // Nadaw full moon (segment end)
      {2020, 12, 29, &MonthGrid::HD2, "ဓမၼစာဆိုေတာ္မ်ားေန႔"},  // Nadaw full moon (segment end)
      {2021, 12, 18, &MonthGrid::HD2, "ဓမၼစာဆိုေတာ္မ်ားေန႔"},  // Nadaw full moon (segment end)
      {2019, 12, 26, &MonthGrid::HD, "ကရင္ႏွစ္သစ္ကူး"},         // Pyatho waxing 1 (segment end)
  };
  expect_cases(std::begin(cases), std::end(cases));
}

std::string with_vowel_before_la(std::string_view text) {
  std::string s(text);
  s.insert(s.find("\u101C"), "\u1031");
  return s;
}

TEST(Holidays, LaterGroupsWinAndOtherSlotsStay) {
  static const std::string kMothersAndChildren = with_vowel_before_la("မိခင္ႏွင့္ ကလးမ်ားေန႔");
  const HolidayCase cases[] = {
      {2019, 2, 20, &MonthGrid::HD2, "ခ်င္းအမ်ိဳးသားေန႔"},  // Chin National Day over Mon National Day
      {2021, 3, 27, &MonthGrid::HD, "တပ္မေတာ္ေန႔"},      // Armed Forces Day over the full moon
      {2020, 4, 7, &MonthGrid::HD2, "မဂၤလာအခါေတာ္ေန႔"},
      {2020, 4, 7, &MonthGrid::HD3, "World:က်န္းမာေရးေန႔"},
      {2020, 4, 10, &MonthGrid::HD, "အစားထိုး ပိတ္ရက္"},
      {2020, 4, 10, &MonthGrid::HD2, "ကယားအမ်ိဳးသားေန႔"},
      {2020, 10, 1, &MonthGrid::HD2, "ဂရုဓမၼ အခါေတာ္ေန႔"},
      {2020, 10, 1, &MonthGrid::HD3, "ရဲတပ္ဖြဲ႕ေန႔"},
      {2021, 2, 12, &MonthGrid::HD, "ျပည္ေထာင္စုေန႔"},
      {2021, 2, 12, &MonthGrid::HD2, "တရုတ္ႏွစ္ကူး(ႏြားႏွစ္)"},
      {2021, 4, 30, &MonthGrid::HD, "အစားထိုး ပိတ္ရက္"},
      {2021, 4, 30, &MonthGrid::HD3, kMothersAndChildren},
      {2019, 4, 30, &MonthGrid::HD3, kMothersAndChildren},
  };
  expect_cases(std::begin(cases), std::end(cases));
}

TEST(Holidays, FixedDatesAndThingyanInEachVariant) {
  const HolidayCase cases[] = {
      {2019, 12, 31, &MonthGrid::HD, "အစိုးရရံုးပိတ္ရက္"},  // day 365
      {2020, 12, 31, &MonthGrid::HD, "အစိုးရရံုးပိတ္ရက္"},  // day 366
      {2021, 12, 31, &MonthGrid::HD, "အစိုးရရံုးပိတ္ရက္"},
      {2019, 4, 17, &MonthGrid::HD, "ႏွစ္ဆန္း(၁)ရက္"},  // first day of the new year
      {2020, 4, 17, &MonthGrid::HD, "ႏွစ္ဆန္း(၁)ရက္"},
      {2021, 4, 17, &MonthGrid::HD, "ႏွစ္ဆန္း(၁)ရက္"},
      {2020, 4, 12, &MonthGrid::HD, "သႀကၤန္ အႀကိဳ"},  // Thingyan eve only in 2020
      {2019, 4, 12, &MonthGrid::HD, ""},
      {2019, 4, 13, &MonthGrid::HD, "သႀကၤန္ အႀကိဳ"},
      {2020, 4, 15, &MonthGrid::HD, "သႀကၤန္ အၾကတ္"},
      {2019, 4, 16, &MonthGrid::HD, "သႀကၤန္ အတက္"},
      {2020, 4, 11, &MonthGrid::HD, "အစားထိုး ပိတ္ရက္"},
      {2020, 3, 9, &MonthGrid::HD, "အစားထိုး ပိတ္ရက္"},  // keyed by its day-table row
      {2020, 11, 30, &MonthGrid::HD, "အစားထိုး ပိတ္ရက္"},
      {2020, 1, 25, &MonthGrid::HD2, "တရုတ္ႏွစ္ကူး(ၾကြက္ႏွစ္)"},
      {2019, 2, 13, &MonthGrid::HD3, "ျမန္မာ့ကေလးမ်ားေန႔"},
      {2020, 3, 2, &MonthGrid::HD, "ေတာင္သူလယ္သမားေန႔"},
      {2021, 3, 2, &MonthGrid::HD, "ေတာင္သူလယ္သမားေန႔"},
      {2021, 3, 1, &MonthGrid::HD, ""},
      {2019, 1, 6, &MonthGrid::HD, "ကရင္ႏွစ္သစ္ကူး"},  // Karen New Year twice in 2019
      {2019, 12, 26, &MonthGrid::HD, "ကရင္ႏွစ္သစ္ကူး"},
  };
  expect_cases(std::begin(cases), std::end(cases));
}

int holiday_texts_in(int y, std::string_view text = {}) {
  int n = 0;
  CalendarMonth c;
  for (int m = 1; m <= 12; ++m) {
    update_calendar_month(c, y, m, 0);
    for (std::size_t i = 0; i < kGridCells; ++i) {
      for (const auto* s : {&c.grid.HD[i], &c.grid.HD2[i], &c.grid.HD3[i]}) {
        if (!s->empty() && (text.empty() || *s == text)) ++n;
      }
    }
  }
  return n;
}

TEST(Holidays, OnlyTheHolidayYearsHaveAny) {
  for (const int y : {1921, 2000, 2018, 2022, 2060}) EXPECT_EQ(holiday_texts_in(y), 0) << y;
  for (const int y : {2019, 2020, 2021}) EXPECT_GT(holiday_texts_in(y), 50) << y;
  EXPECT_EQ(holiday_texts_in(2019, "ကရင္ႏွစ္သစ္ကူး"), 2);
  EXPECT_EQ(holiday_texts_in(2020, "ကရင္ႏွစ္သစ္ကူး"), 0);
  EXPECT_EQ(holiday_texts_in(2021, "ကရင္ႏွစ္သစ္ကူး"), 1);
}

}  // namespace
}  // namespace myancal
