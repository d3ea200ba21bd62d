#pragma once
// The race-end commit's anti-tamper check. Every tally of the race record is checked before it
// is added to the profile; a tally that no race can produce is rejected (not committed):
//   - a count must be plain decimal digits, at most 9 of them (no sign, no point, no spaces),
//     and at most the per-race limit of the configuration (store.raceLimits);
//   - the experience a trap jump, power-up or star is worth ("ex_trap_jump", "ex_pk_act",
//     "ex_stars") only ever comes from the initial race record: a changed value rejects the
//     tally it multiplies;
//   - the experience multiplier "mul4" is "1", or the double-experience card's "cml4" while
//     that card is held ("crtv4" "1"); anything else is rejected and 1 is used instead.
#include <string>
#include <string_view>
#include <vector>

#include "store/StoreConfig.h"

namespace rb {

struct TallyVerdict {
  bool accepted = false;
  long long value = 0;     // the count (power-ups: the sum of the three colours)
  long long perUnit = 0;   // experience per unit, where the tally has one
  std::string rejection;   // why it was rejected, for the report
};

struct RaceTallies {
  long long multiplier = 1;
  TallyVerdict gold, airTime, trapJumps, powerUps, stars;
  long long pkYe = 0, pkGr = 0, pkBl = 0;
  std::vector<std::string> rejections;  // "tally: reason", one per rejected item
};

RaceTallies checkRaceTallies(std::string_view race, std::string_view profile, std::string_view initialRace,
                             const RaceLimits& limits);

}  // namespace rb
