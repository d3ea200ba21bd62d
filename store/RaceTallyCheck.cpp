/*
 * Checks the tallies of a finished race record against limits and the initial record before they
 * are used. Each tally gets its own verdict, so one rejection does not stop the others, and each
 * reason is also added to one shared list. The experience multiplier is settled first, from the
 * profile; a wrong one falls back to 1 instead of rejecting the race.
 */
#include "store/RaceTallyCheck.h"

#include <optional>

#include "store/RecordKeys.h"
#include "store/RecordText.h"

namespace rb {

namespace {

// A missing key reads as an empty text, which count() then refuses.
std::string valueOf(std::string_view record, std::string_view key) {
  return std::string(record::lookup(record, key).value_or(""));
}

std::optional<long long> count(std::string_view text) {
  // Nine digits at most keep the value at 999999999 or below, so the sum cannot overflow. Signs,
  // spaces and decimals are refused; leading zeros are allowed.
  if (text.empty() || text.size() > 9) return std::nullopt;
  long long v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

class Checker {
 public:
  Checker(std::string_view race, std::string_view initial, RaceTallies& out) : race_(race), initial_(initial), out_(out) {}

  // A count tally of the race record, at most `limit`.
  TallyVerdict tally(std::string_view name, std::string_view key, int limit) {
    TallyVerdict v;
    const std::string text = valueOf(race_, key);
    const auto n = count(text);
    if (!n) return reject(v, name, std::string(key) + " \"" + text + "\" is not a count");
    if (*n > limit) return reject(v, name, std::string(key) + " " + text + " is more than a race can give (" + std::to_string(limit) + ")");
    v.accepted = true;
    v.value = *n;
    return v;
  }

  // The experience per unit must be the initial one.
  void perUnit(TallyVerdict& v, std::string_view name, std::string_view key) {
    // Runs after tally(), and leaves a rejected verdict alone so that its first reason stands.
    if (!v.accepted) return;
    const std::string now = valueOf(race_, key);
    const std::string initial = valueOf(initial_, key);
    const auto n = count(now);
    // Compared as text, so "05" does not match an initial "5". Two missing values are equal but
    // still rejected, since neither is a count.
    if (now != initial || !n) {
      reject(v, name, std::string(key) + " \"" + now + "\" is not the initial \"" + initial + "\"");
      return;
    }
    v.perUnit = *n;
  }

  // Changes the caller's verdict in place; the value read earlier, if there was one, stays in it.
  TallyVerdict& reject(TallyVerdict& v, std::string_view name, std::string reason) {
    v.accepted = false;
    v.rejection = std::move(reason);
    out_.rejections.push_back(std::string(name) + ": " + v.rejection);
    return v;
  }

 private:
  std::string_view race_;
  std::string_view initial_;
  RaceTallies& out_;
};

}  // namespace

RaceTallies checkRaceTallies(std::string_view race, std::string_view profile, std::string_view initialRace,
                             const RaceLimits& limits) {
  RaceTallies out;
  Checker check(race, initialRace, out);

  const std::string mul4 = valueOf(profile, key::profile::experienceMultiplier);
  const bool cardHeld = valueOf(profile, key::profile::experienceCardHeld) == "1";
  const std::string cml4 = valueOf(profile, key::profile::cardMultiplier4);
  // A multiplier other than 1 needs the card held and the same text in the card's own field: "4"
  // with a held card of "4" gives 4, but without the card it gives 1 and a rejection.
  if (mul4 == "1") {
    out.multiplier = 1;
  } else if (cardHeld && mul4 == cml4 && count(mul4)) {
    out.multiplier = *count(mul4);
  } else {
    out.multiplier = 1;
    out.rejections.push_back("mul4: \"" + mul4 + "\" is neither 1 nor the held card's " + cml4);
  }

  out.gold = check.tally("gold", key::race::gold, limits.gold);
  out.airTime = check.tally("air time", key::race::airTime, limits.airTime);
  out.trapJumps = check.tally("trap jumps", key::race::trapJumps, limits.trapJumps);
  check.perUnit(out.trapJumps, "trap jumps", key::race::trapJumpExperience);
  out.stars = check.tally("stars", key::race::stars, limits.stars);
  check.perUnit(out.stars, "stars", key::race::starExperience);

  // Power-ups: three colours, one tally.
  TallyVerdict ye = check.tally("power-ups", key::race::jumpPowerUps, limits.powerUps);
  // Each colour is read only if the one before it passed, so a bad record adds one power-up
  // rejection, not three.
  TallyVerdict gr = ye.accepted ? check.tally("power-ups", key::race::protectionPowerUps, limits.powerUps) : TallyVerdict{};
  TallyVerdict bl = gr.accepted ? check.tally("power-ups", key::race::speedPowerUps, limits.powerUps) : TallyVerdict{};
  out.powerUps.accepted = ye.accepted && gr.accepted && bl.accepted;
  if (out.powerUps.accepted) {
    out.pkYe = ye.value;
    out.pkGr = gr.value;
    out.pkBl = bl.value;
    // Each colour has passed the limit alone, but they share it: with a limit of 30, counts of 20,
    // 15 and 0 pass singly and fail as 35.
    out.powerUps.value = ye.value + gr.value + bl.value;
    if (out.powerUps.value > limits.powerUps)
      check.reject(out.powerUps, "power-ups",
                   std::to_string(out.powerUps.value) + " power-ups is more than a race can give (" +
                       std::to_string(limits.powerUps) + ")");
    check.perUnit(out.powerUps, "power-ups", key::race::powerUpExperience);
  }
  return out;
}

}  // namespace rb
