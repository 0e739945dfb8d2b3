#pragma once

#include <cstdint>

namespace myancal {

// Every holiday the rules and the built-in days name; each language spells them in its table.
enum class HolidayName : std::uint8_t {
  // By Myanmar date.
  kKarenNewYear,
  kThousandMonks,
  kOvadaPatimokkha,
  kMonNational,
  kNobleBuddha,
  kAuspicious,
  kBuddha,
  kRakhineNational,
  kMahasamaya,
  kDhammacakka,
  kAnattalakkhana,
  kLovingKindness,
  kGarudhamma,
  kOfficesClosed,
  kAbhidhamma,
  kSamannaphala,
  kNationalVictory,
  kDhammaWriters,
  // By Gregorian date.
  kIndependence,
  kKachinState,
  kKayahState,
  kKarenNational,
  kUnion,
  kShanState,
  kChildren,
  kChinNational,
  kPeasants,
  kArmedForces,
  kLabour,
  kMartyrs,
  kChristmas,
  kKayahNational,
  kMonState,
  kWorldHealth,
  kMothersAndChildren,
  kFireBrigade,
  kRedCross,
  kBloodDonors,
  kWomen,
  kWorldPopulation,
  kPoliceForce,
  kTeachers,
  kFood,
  kUnitedNations,
  kKarenState,
  kDisabledPersons,
  kRakhineState,
  // Thingyan and the new year.
  kThingyanEve,
  kThingyanDescent,  // the akya day
  kThingyanMiddle,
  kThingyanAscent,  // the atat day
  kNewYearsDay,
  // Announced year by year.
  kSubstitute,
  kEid,
  kDeepavali,
  kCount,
  // Not in the name table: the animal of the year picks the text.
  kChineseNewYear = kCount,
  kOwn,  // a user's own text, shown as written in every language
};

inline constexpr int kHolidayNameCount = static_cast<int>(HolidayName::kCount);

}  // namespace myancal
