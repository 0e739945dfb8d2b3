#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "month/calendar_month.h"
#include "month/holidays.h"
#include "month/texts.h"

namespace myancal {
namespace {

// Every text of a table, named, so two tables can be compared text by text.
std::vector<std::pair<std::string, std::string_view>> all_texts(const LanguageTexts& t) {
  std::vector<std::pair<std::string, std::string_view>> out;
  const auto add = [&](const std::string& name, std::string_view text) {
    out.emplace_back(name, text);
  };
  const auto list = [&](const std::string& name, const auto& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      add(name + "[" + std::to_string(i) + "]", texts[i]);
  };
  add("language_name", t.language_name);
  list("weekday", t.weekday);
  list("short_weekday", t.short_weekday);
  list("month_name", t.month_name);
  list("short_month", t.short_month);
  add("month_separator", t.month_separator);
  list("day_number", t.day_number);
  for (const auto& [name, text] : {std::pair{"after_month_full_moon", t.after_month_full_moon},
                                   {"after_month_new_moon", t.after_month_new_moon},
                                   {"after_month_waxing", t.after_month_waxing},
                                   {"after_month_waning", t.after_month_waning},
                                   {"full_moon_day", t.full_moon_day},
                                   {"new_moon_day", t.new_moon_day},
                                   {"waxing_day", t.waxing_day},
                                   {"waning_day", t.waning_day},
                                   {"sasana_label", t.sasana_label},
                                   {"era_label", t.era_label},
                                   {"clock_prefix", t.clock_prefix},
                                   {"uncovered_years", t.uncovered_years},
                                   {"akya", t.akya},
                                   {"atat", t.atat},
                                   {"close", t.close},
                                   {"estimated", t.estimated},
                                   {"calendar_file_prefix", t.calendar_file_prefix},
                                   {"calendar_file_suffix", t.calendar_file_suffix},
                                   {"saved", t.saved},
                                   {"not_saved", t.not_saved},
                                   {"to_omen_face", t.to_omen_face},
                                   {"to_calendar_face", t.to_calendar_face},
                                   {"today", t.today},
                                   {"exit", t.exit},
                                   {"hundred_years", t.hundred_years},
                                   {"picker_year", t.picker_year},
                                   {"picker_era", t.picker_era},
                                   {"picker_era_separator", t.picker_era_separator},
                                   {"picker_close", t.picker_close},
                                   {"picker_to_myanmar", t.picker_to_myanmar},
                                   {"picker_to_gregorian", t.picker_to_gregorian},
                                   {"picker_era_words", t.picker_era_words},
                                   {"more_app", t.more_app},
                                   {"facebook", t.facebook},
                                   {"no_internet", t.no_internet},
                                   {"ok", t.ok}}) {
    add(name, text);
  }
  list("naga_head", t.naga_head);
  list("omen", t.omen);
  list("birth_sign", t.birth_sign);
  list("sabbath", t.sabbath);
  list("astrological_day", t.astrological_day);
  list("holiday", t.holiday);
  list("chinese_new_year", t.chinese_new_year);
  list("picker_month", t.picker_month);
  return out;
}

bool ascii(std::string_view s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// A second language has a text wherever Burmese has one, and nothing where Burmese has none;
// English is all ASCII, so that the Latin face draws every letter of it.
TEST(LanguageTexts, EnglishHasATextWhereverBurmeseHasOneAndOnlyAscii) {
  const auto burmese = all_texts(kBurmeseTexts);
  const auto english = all_texts(kEnglishTexts);
  ASSERT_EQ(burmese.size(), english.size());
  for (std::size_t i = 0; i < burmese.size(); ++i) {
    SCOPED_TRACE(burmese[i].first);
    EXPECT_EQ(burmese[i].second.empty(), english[i].second.empty()) << english[i].second;
    EXPECT_TRUE(ascii(english[i].second)) << english[i].second;
  }
  EXPECT_TRUE(kEnglishTexts.latin);
  EXPECT_FALSE(kBurmeseTexts.latin);
  EXPECT_EQ(&texts_of(Lang::en), &kEnglishTexts);
  EXPECT_EQ(&texts_of(Lang::my), &kBurmeseTexts);
}

// No two holidays share an English name, as none share a Burmese one: the panel, the dump
// and the calendar file tell them apart.
TEST(LanguageTexts, HolidayNamesAreDistinctInEachLanguage) {
  for (const LanguageTexts* t : {&kBurmeseTexts, &kEnglishTexts}) {
    SCOPED_TRACE(lang_code(t->lang));
    for (std::size_t a = 0; a < t->holiday.size(); ++a) {
      for (std::size_t b = a + 1; b < t->holiday.size(); ++b) {
        EXPECT_NE(t->holiday[a], t->holiday[b]) << a << " " << b;
      }
    }
  }
}

struct DayTexts {
  std::string_view MDe, DGH, GB, birth, HD, HD2, HD3;
};

DayTexts day_in(const LanguageTexts& t, int y, int m, int d, CalendarMonth& c) {
  update_calendar_month(c, y, m, 0, t);
  const auto i = static_cast<std::size_t>(c.First_day + d - 1);
  const MonthGrid& g = c.grid;
  return {g.MDe[i], g.DGH[i], g.GB[i], g.D_Birth_Text[i], g.HD[i], g.HD2[i], g.HD3[i]};
}

// The English month is the Burmese one, word for word from the English table.
TEST(LanguageTexts, AnEnglishMonthCarriesTheEnglishTexts) {
  struct Case {
    const char* name;
    int y, m, d;
    DayTexts expected;
  };
  const Case cases[] = {
      {"a Thingyan day",
       2020,
       4,
       15,
       {"8", "Naga head: west", "Yatyaza", "Thike", "Thingyan Akyat", "", ""}},
      {"the full moon of Tagu",
       2020,
       4,
       7,
       {"15", "Naga head: west", "", "Puti", "", "Auspicious Day", "World Health Day"}},
      {"Union Day and an announced Chinese New Year",
       2021,
       2,
       12,
       {"1", "Naga head: south", "", "Marana", "Union Day", "Chinese New Year (Ox)", ""}},
      {"the first of Kason", 2020, 4, 22, {"1", "Naga head: west", "Pyathada", "Puti", "", "", ""}},
      {"an estimated Eid moved aside by the akya day",
       2030,
       4,
       14,
       {"12", "Naga head: west", "", "Marana", "Thingyan Akya", "Eid al-Adha (may change)", ""}},
  };
  CalendarMonth english, burmese;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DayTexts got = day_in(kEnglishTexts, c.y, c.m, c.d, english);
    EXPECT_EQ(got.MDe, c.expected.MDe);
    EXPECT_EQ(got.DGH, c.expected.DGH);
    EXPECT_EQ(got.GB, c.expected.GB);
    EXPECT_EQ(got.birth, c.expected.birth);
    EXPECT_EQ(got.HD, c.expected.HD);
    EXPECT_EQ(got.HD2, c.expected.HD2);
    EXPECT_EQ(got.HD3, c.expected.HD3);
    // The same days and slots in Burmese: only the language differs.
    const DayTexts mine = day_in(kBurmeseTexts, c.y, c.m, c.d, burmese);
    EXPECT_EQ(mine.HD.empty(), got.HD.empty());
    EXPECT_EQ(mine.HD2.empty(), got.HD2.empty());
    EXPECT_EQ(mine.HD3.empty(), got.HD3.empty());
    EXPECT_EQ(english.grid.MD, burmese.grid.MD);
    EXPECT_EQ(english.grid.Estimated, burmese.grid.Estimated);
  }
}

TEST(LanguageTexts, TheEnglishHeaderAndClock) {
  struct Case {
    int y, m;
    std::int64_t utc_seconds;
    const char* months;
    const char* clock;
  };
  const Case cases[] = {
      {2020, 4, 1586919600, "Tagu / Kason", "Myanmar Standard Time 9:30:00 AM"},
      {2020, 7, 1586919600 + 3 * 3600 + 5, "First Waso / Second Waso",
       "Myanmar Standard Time 12:30:05 PM"},
      {1582, 1, 0, "Myanmar dates cover 1583-2138", "Myanmar Standard Time 6:30:00 AM"},
  };
  CalendarMonth c;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.months);
    update_calendar_month(c, k.y, k.m, k.utc_seconds, kEnglishTexts);
    EXPECT_EQ(c.Myanmar_Month_Text.view(), k.months);
    EXPECT_EQ(c.time.view(), k.clock);
  }
  update_calendar_month(c, 2020, 4, 0, kEnglishTexts);
  EXPECT_EQ(c.MyanmarYear02.view(), "1381-82");
  EXPECT_EQ(c.MyanmarYear01.view(), "2563-64");
}

// A user's own text stays as written in every language; a keyed one is the language's.
TEST(LanguageTexts, OwnTextsStayAndKeyedOnesAreTranslated) {
  std::vector<HolidayFileError> errors;
  const HolidayDays days = HolidayDays::with_user_file(
      "2020-04-20\tHD3\tMy birthday\tother\n2020-04-21\tHD3\tsubstitute\tsubstitute\n", errors);
  ASSERT_TRUE(errors.empty());
  CalendarMonth c;
  c.holidays = &days;
  update_calendar_month(c, 2020, 4, 0, kEnglishTexts);
  EXPECT_EQ(c.grid.HD3[static_cast<std::size_t>(c.First_day + 19)], "My birthday");
  EXPECT_EQ(c.grid.HD3[static_cast<std::size_t>(c.First_day + 20)], "Substitute holiday");
  update_calendar_month(c, 2020, 4, 0, kBurmeseTexts);
  EXPECT_EQ(c.grid.HD3[static_cast<std::size_t>(c.First_day + 19)], "My birthday");
  EXPECT_EQ(c.grid.HD3[static_cast<std::size_t>(c.First_day + 20)], kSubstituteHoliday);
}

// The lists the fonts and the Unicode table are made from hold what the grid can show.
TEST(LanguageTexts, TheHolidayListsHoldEveryNameOfTheirLanguage) {
  for (const LanguageTexts* t : {&kBurmeseTexts, &kEnglishTexts}) {
    SCOPED_TRACE(lang_code(t->lang));
    const auto listed = holiday_texts(t->lang);
    for (const std::string_view name : t->holiday) {
      EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
    }
    for (const std::string_view name : t->chinese_new_year) {
      EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
    }
  }
}

}  // namespace
}  // namespace myancal
