#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "month/language_texts.h"
#include "month/month_grid.h"

namespace myancal {

struct DayOmen {
  std::string_view DGH;  // Naga head direction
  std::string_view GB;   // Yatyaza, Pyathada, both, or empty
  Colour DB_C = kWhite;
};

namespace omen_tables {

// Directions of the Naga head, as the language tables list them.
enum Direction { kWest, kNorth, kEast, kSouth };

// By Myanmar month; First and Second Waso count as Waso.
inline constexpr std::array<Direction, 15> kNagaHead = {
    kWest, kWest,  kWest,  kNorth, kNorth, kNorth, kEast,  kEast,
    kEast, kSouth, kSouth, kSouth, kWest,  kNorth, kNorth,
};

// As the language tables list the omens.
enum Mark { kNone, kYatyaza, kPyathada, kYatyazaPyathada };

inline constexpr std::array<Colour, 4> kMarkColour = {kWhite, kBlue, kRed, kBlue};

inline constexpr Mark Y = kYatyaza, P = kPyathada, YP = kYatyazaPyathada, _ = kNone;

// The rows repeat every four months; First and Second Waso take Waso's row.
inline constexpr std::array<std::array<Mark, 7>, 4> kMarksByCycle = {{
    // Sun Mon Tue Wed Thu Fri Sat
    {_, _, _, Y, P, Y, P},   // Tagu, Wagaung, Nadaw
    {_, _, _, P, Y, P, Y},   // Kason, Tawthalin, Pyatho
    {P, P, Y, _, Y, _, _},   // Nayon, Thadingyut, Tabodwe
    {Y, _, P, YP, _, _, _},  // Waso, Tazaungmon, Tabaung
}};

}  // namespace omen_tables

// Myanmar month 1..14, weekday 0 = Sunday .. 6 = Saturday; the texts of language `t`.
constexpr DayOmen day_omen(int myanmar_month, int weekday, const LanguageTexts& t) {
  using namespace omen_tables;
  if (myanmar_month < 1 || myanmar_month > 14) return {};
  const int cycle = myanmar_month >= 13 ? 3 : (myanmar_month - 1) % 4;
  const Mark mark =
      kMarksByCycle[static_cast<std::size_t>(cycle)][static_cast<std::size_t>(weekday)];
  return {t.naga_head[static_cast<std::size_t>(kNagaHead[static_cast<std::size_t>(myanmar_month)])],
          t.omen[static_cast<std::size_t>(mark)], kMarkColour[static_cast<std::size_t>(mark)]};
}

}  // namespace myancal
