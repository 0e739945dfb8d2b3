#include "month/holidays.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "month/civil_date.h"
#include "month/holiday_texts.h"
#include "month/myanmar_new_year.h"
#include "month/texts.h"

namespace myancal {
namespace {

enum Slot { kHD, kHD2, kHD3 };
static_assert(kHD == static_cast<int>(HolidaySlot::kHD) &&
              kHD2 == static_cast<int>(HolidaySlot::kHD2) &&
              kHD3 == static_cast<int>(HolidaySlot::kHD3));

struct LunarRule {
  int month;  // 1..12
  int day;    // 1..30
  Slot slot;
  HolidayName name;
};

struct DateRule {
  int month;
  int day;
  Slot slot;
  HolidayName name;
};

// Group A: lunar holidays by Myanmar month and day. Month 4 (Waso) stands for Second Waso
// in a watat year. Every day of the year with that date gets the rule, so a Myanmar date that
// falls twice in a Gregorian year is marked twice.
constexpr LunarRule kLunarRules[] = {
    {10, 1, kHD, HolidayName::kKarenNewYear},       // Pyatho waxing 1, Karen New Year
    {10, 15, kHD2, HolidayName::kThousandMonks},    // Pyatho full moon, day of the thousand monks
    {11, 15, kHD2, HolidayName::kOvadaPatimokkha},  // Tabodwe full moon, Ovada Patimokkha day
    {11, 16, kHD2, HolidayName::kMonNational},      // Tabodwe waning 1, Mon National Day
    {12, 15, kHD, HolidayName::kNobleBuddha},  // Tabaung full moon, sacred day of the noble Buddha
    {1, 15, kHD2, HolidayName::kAuspicious},   // Tagu full moon, sacred auspicious day
    {2, 15, kHD, HolidayName::kBuddha},        // Kason full moon, Buddha Day
    {2, 16, kHD2, HolidayName::kRakhineNational},  // Kason waning 1, Rakhine National Day
    {3, 15, kHD2, HolidayName::kMahasamaya},       // Nayon full moon, Mahasamaya day
    {4, 15, kHD, HolidayName::kDhammacakka},       // Waso full moon, Dhammacakka day
    {4, 20, kHD2, HolidayName::kAnattalakkhana},   // Waso waning 5, Anattalakkhana day
    {5, 15, kHD2,
     HolidayName::kLovingKindness},             // Wagaung full moon, sacred day of loving-kindness
    {6, 15, kHD2, HolidayName::kGarudhamma},    // Tawthalin full moon, sacred Garudhamma day
    {7, 14, kHD, HolidayName::kOfficesClosed},  // Thadingyut waxing 14, government offices closed
    {7, 15, kHD, HolidayName::kAbhidhamma},     // Thadingyut full moon, Abhidhamma day
    {7, 16, kHD, HolidayName::kOfficesClosed},  // Thadingyut waning 1, government offices closed
    {8, 14, kHD, HolidayName::kOfficesClosed},  // Tazaungmon waxing 14, government offices closed
    {8, 15, kHD, HolidayName::kSamannaphala},   // Tazaungmon full moon, Samannaphala day
    {8, 25, kHD, HolidayName::kNationalVictory},  // Tazaungmon waning 10, National Victory Day
    {9, 15, kHD2, HolidayName::kDhammaWriters},   // Nadaw full moon, Dhamma writers' day
};

// Group B: the same dates every year.
constexpr DateRule kEveryYearRules[] = {
    {1, 1, kHD, HolidayName::kOfficesClosed},    // 1 Jan, government offices closed
    {1, 4, kHD, HolidayName::kIndependence},     // 4 Jan, Independence Day
    {1, 10, kHD2, HolidayName::kKachinState},    // 10 Jan, Kachin (national / state) day
    {1, 15, kHD2, HolidayName::kKayahState},     // 15 Jan, Kayah State Day
    {2, 11, kHD2, HolidayName::kKarenNational},  // 11 Feb, Karen National Day
    {2, 12, kHD, HolidayName::kUnion},           // 12 Feb, Union Day
    {2, 7, kHD2, HolidayName::kShanState},       // 7 Feb, Shan (national / state) day
    {2, 13, kHD3, HolidayName::kChildren},       // 13 Feb, Myanmar Children's Day
    {2, 20, kHD2, HolidayName::kChinNational},   // 20 Feb, Chin National Day
};

// Group C: more dates of every year, after the first group in the order of writes.
constexpr DateRule kMoreDateRules[] = {
    {3, 2, kHD, HolidayName::kPeasants},              // 2 Mar, Peasants' Day
    {3, 27, kHD, HolidayName::kArmedForces},          // 27 Mar, Armed Forces Day
    {5, 1, kHD, HolidayName::kLabour},                // 1 May, Labour Day
    {7, 19, kHD, HolidayName::kMartyrs},              // 19 Jul, Martyrs' Day
    {12, 25, kHD, HolidayName::kChristmas},           // 25 Dec, Christmas Day
    {12, 31, kHD, HolidayName::kOfficesClosed},       // 31 Dec, government offices closed
    {4, 10, kHD2, HolidayName::kKayahNational},       // 10 Apr, Kayah National Day
    {3, 19, kHD2, HolidayName::kMonState},            // 19 Mar, Mon State Day
    {4, 7, kHD3, HolidayName::kWorldHealth},          // 7 Apr, World Health Day
    {4, 30, kHD3, HolidayName::kMothersAndChildren},  // 30 Apr, mothers' and children's day
    {5, 5, kHD3, HolidayName::kFireBrigade},          // 5 May, Fire Brigade Day
    {5, 8, kHD3, HolidayName::kRedCross},             // 8 May, Red Cross Day
    {6, 14, kHD3, HolidayName::kBloodDonors},         // 14 Jun, Blood Donors' Day
    {7, 3, kHD3, HolidayName::kWomen},                // 3 Jul, Myanmar Women's Day
    {7, 11, kHD3, HolidayName::kWorldPopulation},     // 11 Jul, World Population Day
    {10, 1, kHD3, HolidayName::kPoliceForce},         // 1 Oct, Police Force Day
    {10, 5, kHD3, HolidayName::kTeachers},            // 5 Oct, Teachers' Day
    {10, 16, kHD3, HolidayName::kFood},               // 16 Oct, Food Day
    {10, 24, kHD3, HolidayName::kUnitedNations},      // 24 Oct, United Nations Day
    {11, 7, kHD2, HolidayName::kKarenState},          // 7 Nov, Karen State Day
    {12, 3, kHD3, HolidayName::kDisabledPersons},     // 3 Dec, Day of Persons with Disabilities
    {12, 15, kHD2, HolidayName::kRakhineState},       // 15 Dec, Rakhine State Day
};

// Group D: Thingyan and the first day of the new year, all into HD (holiday_texts.h).

// The groups write one after the other, so a later group's text replaces an earlier one's in
// the same slot; within a group no two rules meet on one day.
class MonthWriter {
 public:
  MonthWriter(MonthGrid& grid, const HolidayMonth& m, const LanguageTexts& texts)
      : texts_(texts),
        year_(m.year),
        grid_(grid),
        first_day_of_year_(day_of_year(m.year, m.month, 1)),
        total_days_(days_in_month(m.year, m.month)),
        first_cell_(m.first_day) {}

  // d: 0-based day of the displayed month; days outside it are ignored.
  void write_day(long long d, Slot slot, std::string_view text, bool estimated = false) {
    if (d < 0 || d >= total_days_) return;
    const auto cell = static_cast<std::size_t>(first_cell_ + d);
    (slot == kHD ? grid_.HD : slot == kHD2 ? grid_.HD2 : grid_.HD3)[cell] = text;
    const auto bit = static_cast<std::uint8_t>(1u << slot);
    std::uint8_t& marks = grid_.Estimated[cell];
    marks = static_cast<std::uint8_t>(estimated && !text.empty() ? marks | bit : marks & ~bit);
  }

  // The first empty slot from `slot` on, or `slot` itself when every one is taken.
  Slot free_slot(long long d, Slot slot) const {
    if (d < 0 || d >= total_days_) return slot;
    const auto cell = static_cast<std::size_t>(first_cell_ + d);
    for (int s = slot; s <= kHD3; ++s) {
      const auto& texts = s == kHD ? grid_.HD : s == kHD2 ? grid_.HD2 : grid_.HD3;
      if (texts[cell].empty()) return static_cast<Slot>(s);
    }
    return slot;
  }

  void write_day(long long d, Slot slot, HolidayName name) {
    write_day(d, slot, texts_.holiday_text(name, year_));
  }

  int total_days() const { return total_days_; }
  int first_day_of_year() const { return first_day_of_year_; }
  const LanguageTexts& texts() const { return texts_; }

 private:
  const LanguageTexts& texts_;
  int year_;
  MonthGrid& grid_;
  int first_day_of_year_;
  int total_days_;
  int first_cell_;
};

// Index + 1 of the lunar rule of each Myanmar month 1..12 and day 1..30; 0 for none.
constexpr auto kLunarRuleAt = [] {
  std::array<std::array<std::uint8_t, 31>, 13> at{};
  std::uint8_t n = 0;
  for (const LunarRule& r : kLunarRules) {
    auto& entry = at[static_cast<std::size_t>(r.month)][static_cast<std::size_t>(r.day)];
    if (entry != 0) throw "two lunar rules on one Myanmar date";
    entry = ++n;
  }
  return at;
}();

void write_lunar_holidays(MonthWriter& out, const MonthGrid& grid, const HolidayMonth& m) {
  for (int d = 0; d < out.total_days(); ++d) {
    const auto cell = static_cast<std::size_t>(m.first_day + d);
    const int mm = grid.MM[cell];
    if (mm == 0 || mm == kFirstWaso) continue;  // First Waso has no holidays
    const int month = mm == kSecondWaso ? 4 : mm;
    const int rule =
        kLunarRuleAt[static_cast<std::size_t>(month)][static_cast<std::size_t>(grid.MD[cell])];
    if (rule == 0) continue;
    const LunarRule& r = kLunarRules[rule - 1];
    out.write_day(d, r.slot, r.name);
  }
}

void write_date_rules(MonthWriter& out, const HolidayMonth& m, std::span<const DateRule> rules) {
  for (const DateRule& r : rules) {
    if (r.month == m.month) out.write_day(r.day - 1, r.slot, r.name);
  }
}

// From the eve to the new year's day, Thingyan lies inside April in every holiday year.
constexpr bool thingyan_inside_april() {
  for (int y = kFirstHolidayYear; y <= kLastHolidayYear; ++y) {
    const ThingyanDays t = thingyan_days(y);
    if (t.akya_jdn - 1 < jdn_from_civil(y, 4, 1) || t.atat_jdn + 1 > jdn_from_civil(y, 4, 30)) {
      return false;
    }
  }
  return true;
}
static_assert(thingyan_inside_april());

void write_thingyan(MonthWriter& out, const HolidayMonth& m) {
  if (m.month != 4) return;
  const ThingyanDays t = thingyan_days(m.year);
  const long long first = jdn_from_civil(m.year, m.month, 1);
  out.write_day(t.akya_jdn - 1 - first, kHD, HolidayName::kThingyanEve);
  out.write_day(t.akya_jdn - first, kHD, HolidayName::kThingyanDescent);
  for (long long j = t.akya_jdn + 1; j < t.atat_jdn; ++j) {
    out.write_day(j - first, kHD, HolidayName::kThingyanMiddle);
  }
  out.write_day(t.atat_jdn - first, kHD, HolidayName::kThingyanAscent);
  out.write_day(t.atat_jdn + 1 - first, kHD, HolidayName::kNewYearsDay);
}

void write_announced_days(MonthWriter& out, const HolidayMonth& m,
                          std::span<const HolidayDay> days) {
  const long long first = days_from_civil(m.year, m.month, 1);
  for (const HolidayDay& d : days) {
    // An estimate moves aside rather than hide a rule holiday (Eid on a Thingyan day).
    const Slot given = static_cast<Slot>(d.slot);
    const Slot slot = d.estimated ? out.free_slot(d.date - first, given) : given;
    // A named day is spelt by the language; a user's own text stays as written.
    const std::string_view text =
        d.name == HolidayName::kOwn ? d.text : out.texts().holiday_text(d.name, m.year);
    out.write_day(d.date - first, slot, text, d.estimated);
  }
}

}  // namespace

std::span<const std::string_view> holiday_texts(Lang lang) {
  const auto list = [](const LanguageTexts& texts) {
    std::vector<std::string_view> t;
    const auto add = [&](HolidayName name) { t.push_back(texts.holiday_text(name, 0)); };
    for (const LunarRule& r : kLunarRules) add(r.name);
    for (const DateRule& r : kEveryYearRules) add(r.name);
    for (const DateRule& r : kMoreDateRules) add(r.name);
    for (const HolidayName name :
         {HolidayName::kThingyanEve, HolidayName::kThingyanDescent, HolidayName::kThingyanMiddle,
          HolidayName::kThingyanAscent, HolidayName::kNewYearsDay, HolidayName::kSubstitute,
          HolidayName::kOfficesClosed, HolidayName::kEid, HolidayName::kDeepavali}) {
      add(name);
    }
    t.insert(t.end(), texts.chinese_new_year.begin(), texts.chinese_new_year.end());
    for (const HolidayDay& d : HolidayDays::built_in().days()) {
      if (d.name == HolidayName::kOwn && !d.text.empty()) t.push_back(d.text);
    }
    return t;
  };
  static const std::vector<std::string_view> burmese = list(kBurmeseTexts);
  static const std::vector<std::string_view> english = list(kEnglishTexts);
  return lang == Lang::en ? english : burmese;
}

void fill_holidays(MonthGrid& grid, const HolidayMonth& m, const HolidayDays& days,
                   const LanguageTexts& texts) {
  if (!is_holiday_year(m.year)) return;
  MonthWriter out(grid, m, texts);
  write_lunar_holidays(out, grid, m);
  write_date_rules(out, m, kEveryYearRules);
  write_date_rules(out, m, kMoreDateRules);
  write_thingyan(out, m);
  const auto first = static_cast<std::int32_t>(days_from_civil(m.year, m.month, 1));
  write_announced_days(out, m, days.between(first, first + out.total_days() - 1));
}

void fill_holidays(MonthGrid& grid, const HolidayMonth& m, const HolidayDays& days) {
  fill_holidays(grid, m, days, kBurmeseTexts);
}

}  // namespace myancal
