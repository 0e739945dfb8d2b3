#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "month/holiday_names.h"
#include "month/language.h"

// A language is one table of every text the app shows; one constant table per language
// (texts_burmese.h, texts_english.h), chosen by the shared state's language. Everything drawn
// or written is a view of a table, so a frame copies no text and a new language is a new
// table, not new code.
namespace myancal {

using TextList7 = std::array<std::string_view, 7>;
using MonthTexts = std::array<std::string_view, 15>;       // by Myanmar month; 0 no month
using CivilMonthTexts = std::array<std::string_view, 13>;  // by Gregorian month; 0 none
using HolidayTexts = std::array<std::string_view, kHolidayNameCount>;

struct LanguageTexts {
  Lang lang = Lang::my;
  std::string_view language_name;  // in the language itself, as the language button names it
  // Drawn with the Latin faces; a text with letters outside ASCII (a user's own holiday)
  // keeps the Burmese face whatever the language.
  bool latin = false;

  // The grid and the header.
  TextList7 weekday{};
  TextList7 short_weekday{};  // for narrow columns
  MonthTexts month_name{};
  MonthTexts short_month{};          // the grid's month label
  std::string_view month_separator;  // before the second and third month of the header line
  std::array<std::string_view, 16> day_number{};  // the grid's day of the fortnight, 1..15
  // After a month name: the grid's label and the panel's date ("Tagu full moon").
  std::string_view after_month_full_moon, after_month_new_moon, after_month_waxing,
      after_month_waning;
  // A day on its own, before its number where it has one ("Waxing 5", "Full moon").
  std::string_view full_moon_day, new_moon_day, waxing_day, waning_day;
  // The grid's label in two lines, the month over the day's phase, where one line is too
  // wide for a cell.
  bool stacked_label = false;
  std::string_view sasana_label, era_label;  // before the header's years
  std::string_view clock_prefix;
  bool clock_two_digits = false;  // minutes and seconds as two digits each
  std::string_view uncovered_years;

  // The omen face.
  std::array<std::string_view, 4> naga_head{};  // west, north, east, south
  std::array<std::string_view, 4> omen{};       // none, Yatyaza, Pyathada, both
  // The same as a cell shows them, a line break ('\n') where one line is too wide.
  std::array<std::string_view, 4> omen_in_cell{};
  TextList7 birth_sign{};  // as board 0 gives them, Sunday first

  // The day panel.
  std::array<std::string_view, 3> sabbath{};  // none, sabbath, sabbath eve
  std::array<std::string_view, 10> astrological_day{};
  std::string_view akya, atat;  // before the Thingyan moments
  std::string_view close, estimated, calendar_file_prefix, calendar_file_suffix;
  std::string_view saved, not_saved;

  // Holidays.
  HolidayTexts holiday{};
  std::array<std::string_view, 12> chinese_new_year{};  // the rat first

  // The buttons, the picker and the dialog.
  std::string_view to_omen_face, to_calendar_face, today, exit, hundred_years;
  std::string_view picker_year, picker_era, picker_era_separator, picker_close;
  CivilMonthTexts picker_month{};
  std::string_view picker_to_myanmar, picker_to_gregorian, picker_era_words;
  std::string_view more_app, facebook, no_internet, ok;

  // The text of a holiday on a day of Gregorian year `year`; empty for kOwn.
  constexpr std::string_view holiday_text(HolidayName name, int year) const {
    if (name == HolidayName::kChineseNewYear) {
      return chinese_new_year[static_cast<std::size_t>(((year - 2020) % 12 + 12) % 12)];
    }
    const auto i = static_cast<std::size_t>(name);
    return i < holiday.size() ? holiday[i] : std::string_view{};
  }

  // One of the four Thingyan texts.
  constexpr bool is_thingyan_text(std::string_view text) const {
    return !text.empty() && (text == holiday_text(HolidayName::kThingyanEve, 0) ||
                             text == holiday_text(HolidayName::kThingyanDescent, 0) ||
                             text == holiday_text(HolidayName::kThingyanMiddle, 0) ||
                             text == holiday_text(HolidayName::kThingyanAscent, 0));
  }
};

struct NamedHoliday {
  HolidayName name;
  std::string_view text;
};

// The holiday texts of a language by name, in any order; a name missing or given twice
// stops the compilation.
constexpr HolidayTexts holiday_table(std::initializer_list<NamedHoliday> entries) {
  HolidayTexts texts{};
  std::array<bool, kHolidayNameCount> given{};
  for (const NamedHoliday& e : entries) {
    const auto i = static_cast<std::size_t>(e.name);
    if (i >= texts.size() || given[i] || e.text.empty()) throw "a holiday named twice or empty";
    given[i] = true;
    texts[i] = e.text;
  }
  for (const bool g : given) {
    if (!g) throw "a holiday without a text";
  }
  return texts;
}

}  // namespace myancal
