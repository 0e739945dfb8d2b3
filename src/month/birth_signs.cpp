#include "month/birth_signs.h"

#include <array>

#include "calendar_data/year_codes.h"
#include "month/civil_date.h"
#include "month/era_years.h"

namespace myancal {
namespace {

// The signs board 0 gives to Sunday .. Saturday.
constexpr std::array<std::string_view, 7> kSigns = {
    "ပုတိဖြား",     // Puti
    "သိုက္ဖြား",     // Thike
    "မရဏဖြား",    // Marana
    "အဓိပတိဖြား",   // Adhipati
    "ရာဇဖြား",    // Yaza
    "အထြန္းဖြား",  // Ahtun
    "ဘဂၤဖြား",    // Binga
};

}  // namespace

int mahabote_board(int year, int month, int day) {
  const int era_year = myanmar_era_on_1_january(year);
  const bool new_era = month > 4 || (month == 4 && day > april_threshold(year));
  return floor_mod(era_year + (new_era ? 1 : 0), 7);
}

std::string_view birth_sign(int board, int weekday) {
  return kSigns[static_cast<std::size_t>(floor_mod(weekday - board, 7))];
}

}  // namespace myancal
