#pragma once

#include <array>
#include <string_view>

namespace myancal {

// The signs board 0 gives to Sunday .. Saturday, in Burmese.
inline constexpr std::array<std::string_view, 7> kBurmeseBirthSigns = {
    "ပုတိဖြား",     // Puti
    "သိုက္ဖြား",     // Thike
    "မရဏဖြား",    // Marana
    "အဓိပတိဖြား",   // Adhipati
    "ရာဇဖြား",    // Yaza
    "အထြန္းဖြား",  // Ahtun
    "ဘဂၤဖြား",    // Binga
};

// April threshold of the birth signs: days of April after it count under the new era year.
// The printed table's for 1921..2000, else the day before the calculated new year's day.
int april_threshold(int year);

// Mahabote board of a day: the era year in force on it, mod 7, in 0..6.
int mahabote_board(int year, int month, int day);

// Sign of a person born on that day, as the index of the signs of board 0; weekday 0 = Sunday.
int birth_sign_index(int board, int weekday);

// The same in Burmese.
std::string_view birth_sign(int board, int weekday);

}  // namespace myancal
