#pragma once

#include <array>
#include <string_view>

#include "month/month_grid.h"

namespace myancal {

struct DayOmen {
  std::string_view DGH;  // Naga head direction
  std::string_view GB;   // Yatyaza, Pyathada, both, or empty
  Colour DB_C = kWhite;
};

namespace omen_tables {

inline constexpr std::string_view kWest = "နဂါးေခါင္း အေနာက္သို႕";
inline constexpr std::string_view kNorth = "နဂါးေခါင္း ေျမာက္သို႕";
inline constexpr std::string_view kEast = "နဂါးေခါင္း အေရွ႕သို႕";
inline constexpr std::string_view kSouth = "နဂါးေခါင္း ေတာင္သို႕";

// By Myanmar month; First and Second Waso count as Waso.
inline constexpr std::array<std::string_view, 15> kNagaHead = {
    "",    kWest,  kWest,  kNorth, kNorth, kNorth, kEast,  kEast,
    kEast, kSouth, kSouth, kSouth, kWest,  kNorth, kNorth,
};

enum Mark { kNone, kYatyaza, kPyathada, kYatyazaPyathada };

inline constexpr DayOmen kOmen[] = {
    {"", "", kWhite},
    {"", "ရက္ရာဇာ", kBlue},
    {"", "ျပႆဒါး", kRed},
    {"", "ဇာ (လြဲ) ဒါး", kBlue},
};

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

// Myanmar month 1..14, weekday 0 = Sunday .. 6 = Saturday.
constexpr DayOmen day_omen(int myanmar_month, int weekday) {
  using namespace omen_tables;
  if (myanmar_month < 1 || myanmar_month > 14) return {};
  const int cycle = myanmar_month >= 13 ? 3 : (myanmar_month - 1) % 4;
  DayOmen omen =
      kOmen[kMarksByCycle[static_cast<std::size_t>(cycle)][static_cast<std::size_t>(weekday)]];
  omen.DGH = kNagaHead[static_cast<std::size_t>(myanmar_month)];
  return omen;
}

}  // namespace myancal
