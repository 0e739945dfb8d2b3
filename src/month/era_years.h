#pragma once

namespace myancal {

// The Myanmar Era year in force on 1 January of Gregorian year Y is Y - 639; the next one
// begins at the new year in April. The Sasana (Buddhist Era) year runs 1182 ahead of it.
inline constexpr int kMyanmarEraOffset = 639;
inline constexpr int kSasanaAheadOfMyanmarEra = 1182;

constexpr int myanmar_era_on_1_january(int gregorian_year) {
  return gregorian_year - kMyanmarEraOffset;
}
constexpr int sasana_of(int myanmar_era_year) {
  return myanmar_era_year + kSasanaAheadOfMyanmarEra;
}

static_assert(myanmar_era_on_1_january(2020) == 1381 && sasana_of(1381) == 2563);

}  // namespace myancal
