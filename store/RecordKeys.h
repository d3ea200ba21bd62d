#pragma once
// Every key of the stored records, grouped by record, with what its value holds. Values are
// text: integers are plain digits (read with intParse::ParseFast), numbers are decimal text
// with "." ("85.24"), flags "0" or "1", codes small digits; a time of "999" holds no time yet.
// The initial contents (data/store/default_state.txt) hold every key listed here, which a test
// checks, so a misspelt key fails a test rather than a player.
//
// A key of a record with a fixed number (GameKey, PlainKey) carries that number; a key of a
// record kind with many records (levels, balls, recordings) is combined with the record's
// number (LevelKey::of, BallKey::in, RecordingKey::of). Every key also converts to its text,
// for the record helpers that take a record number and a key. Keys built from a number
// (goal(7) is "gl07") are texts: a GameKey or PlainKey holds a view, so one made from a built
// key is used in the same expression, Records::getInt(GameKey{record::kGoalStates, goal(7)}),
// or from a named std::string.
#include <array>
#include <string>
#include <string_view>

#include "store/RecordNumbers.h"

namespace rb {

struct GameKey {
  int record;
  std::string_view name;
  constexpr operator std::string_view() const noexcept { return name; }
};

struct PlainKey {
  int record;
  std::string_view name;
  constexpr operator std::string_view() const noexcept { return name; }
};

// A key of the level records 7 + L.
struct LevelKey {
  std::string_view name;
  constexpr GameKey of(int levelIndex) const noexcept { return {record::level(levelIndex), name}; }
  constexpr operator std::string_view() const noexcept { return name; }
};

// A key of the ball parameter records 27-31.
struct BallKey {
  std::string_view name;
  constexpr GameKey in(int ballRecord) const noexcept { return {ballRecord, name}; }
  constexpr operator std::string_view() const noexcept { return name; }
};

// A key of the recording records 3 + L and 23 + L.
struct RecordingKey {
  std::string_view name;
  constexpr PlainKey of(int recordingRecord) const noexcept { return {recordingRecord, name}; }
  constexpr operator std::string_view() const noexcept { return name; }
};

namespace key {

// Game record 0: the race in progress (reset to its initial contents at every scene start).
namespace race {
inline constexpr GameKey time{record::kRace, "time"};    // number, 3 decimals: time of the race just finished, s
inline constexpr GameKey delta{record::kRace, "delta"};  // number: level time at which the race clock started, s
inline constexpr GameKey gold{record::kRace, "gold"};    // integer: gold picked up
inline constexpr GameKey experience{record::kRace, "exp"};  // integer: experience shown, already times "mul4"
inline constexpr GameKey airTime{record::kRace, "all_trees"};        // integer: air-time units earned
inline constexpr GameKey trapJumps{record::kRace, "all_trap_jump"};  // integer: trap jumps made
inline constexpr GameKey trapJumpExperience{record::kRace, "ex_trap_jump"};  // integer, initial: per trap jump
inline constexpr GameKey speedTraps{record::kRace, "trap_speed"};            // integer: speed traps passed
inline constexpr GameKey speedTrapExperience{record::kRace, "ex_trap_speed"};  // integer, initial: per speed trap
inline constexpr GameKey jumpPowerUps{record::kRace, "pk_ye"};        // integer: yellow power-ups picked up
inline constexpr GameKey protectionPowerUps{record::kRace, "pk_gr"};  // integer: green power-ups picked up
inline constexpr GameKey speedPowerUps{record::kRace, "pk_bl"};       // integer: blue power-ups picked up
inline constexpr GameKey powerUpExperience{record::kRace, "ex_pk_act"};  // integer, initial: per power-up
inline constexpr GameKey stars{record::kRace, "all_stars"};              // integer: stars picked up
inline constexpr GameKey starExperience{record::kRace, "ex_stars"};      // integer, initial: per star
inline constexpr GameKey artifactTaken{record::kRace, "getArt"};  // flag: the level's artifact was picked up
inline constexpr GameKey protectionOn{record::kRace, "isPrt"};    // flag: protection is active
inline constexpr GameKey protectionRadius{record::kRace, "getPrt"};  // number, initial: protection collider radius

inline constexpr std::array all{time,         delta,          gold,          experience,   airTime,
                                trapJumps,    trapJumpExperience, speedTraps, speedTrapExperience, jumpPowerUps,
                                protectionPowerUps, speedPowerUps, powerUpExperience, stars, starExperience,
                                artifactTaken, protectionOn,  protectionRadius};
}  // namespace race

// Game record 1: the profile.
namespace profile {
inline constexpr GameKey gold{record::kProfile, "gold"};        // integer: gold balance
inline constexpr GameKey experience{record::kProfile, "exp"};   // integer: total experience
inline constexpr GameKey playerLevel{record::kProfile, "lvl"};  // integer: player level
inline constexpr GameKey experienceStep{record::kProfile, "apk"};  // integer, initial: experience-curve step
inline constexpr GameKey goldMedalLevels{record::kProfile, "all_mdl"};  // integer: levels with a gold medal
inline constexpr GameKey enemyWinLevels{record::kProfile, "all_ens"};   // integer: levels whose enemy race was won
inline constexpr GameKey specialMissionLevels{record::kProfile, "all_spc"};  // integer: special missions completed
inline constexpr GameKey artifacts{record::kProfile, "artfct"};    // integer: artifacts found
inline constexpr GameKey airTime{record::kProfile, "all_trees"};   // integer: total air-time units, times "mul4"
inline constexpr GameKey trapJumps{record::kProfile, "trap_jump"};  // integer: total trap jumps
inline constexpr GameKey jumpPowerUps{record::kProfile, "pk_ye"};   // integer: total yellow power-ups
inline constexpr GameKey protectionPowerUps{record::kProfile, "pk_gr"};  // integer: total green power-ups
inline constexpr GameKey speedPowerUps{record::kProfile, "pk_bl"};       // integer: total blue power-ups
inline constexpr GameKey stars{record::kProfile, "all_stars"};           // integer: total stars
// Booster cards 1-3: integer stocks (one used per race); 4 (experience) and 5 (unbreakable
// ball): flags "1" once held for good.
inline constexpr GameKey cardStock1{record::kProfile, "crtv1"};
inline constexpr GameKey cardStock2{record::kProfile, "crtv2"};
inline constexpr GameKey cardStock3{record::kProfile, "crtv3"};
inline constexpr GameKey experienceCardHeld{record::kProfile, "crtv4"};
inline constexpr GameKey unbreakableCardHeld{record::kProfile, "crtv5"};
// The multiplier each card carries: numbers for cards 1-3, an integer for card 4 (initial).
inline constexpr GameKey cardMultiplier1{record::kProfile, "cml1"};
inline constexpr GameKey cardMultiplier2{record::kProfile, "cml2"};
inline constexpr GameKey cardMultiplier3{record::kProfile, "cml3"};
inline constexpr GameKey cardMultiplier4{record::kProfile, "cml4"};
// Multipliers in force for the race, "1" without a card: numbers for steering force,
// power-up duration and ability recharge time, an integer for experience.
inline constexpr GameKey steeringMultiplier{record::kProfile, "mul1"};
inline constexpr GameKey powerUpTimeMultiplier{record::kProfile, "mul2"};
inline constexpr GameKey rechargeMultiplier{record::kProfile, "mul3"};
inline constexpr GameKey experienceMultiplier{record::kProfile, "mul4"};
inline constexpr GameKey cardsPerPurchase{record::kProfile, "crtc"};    // integer, initial
inline constexpr GameKey rechargeTime{record::kProfile, "abl_tm"};      // number, initial: ability recharge, s
// Shop (initial): integer price steps of the upgrade items (price = step x (level + 1)),
// prices of a card pack 1-3 and of balls 2 and 3.
inline constexpr GameKey priceStep1{record::kProfile, "mag_1"};
inline constexpr GameKey priceStep2{record::kProfile, "mag_2"};
inline constexpr GameKey priceStep3{record::kProfile, "mag_3"};
inline constexpr GameKey priceStep4{record::kProfile, "mag_4"};
inline constexpr GameKey priceStep5a{record::kProfile, "mag_5a"};
inline constexpr GameKey priceStep5b{record::kProfile, "mag_5b"};
inline constexpr GameKey priceStep5c{record::kProfile, "mag_5c"};
inline constexpr GameKey priceStep5d{record::kProfile, "mag_5d"};
inline constexpr GameKey cardPackPrice1{record::kProfile, "mag_6"};
inline constexpr GameKey cardPackPrice2{record::kProfile, "mag_7"};
inline constexpr GameKey cardPackPrice3{record::kProfile, "mag_8"};
inline constexpr GameKey ballPrice2{record::kProfile, "mag_010"};
inline constexpr GameKey ballPrice3{record::kProfile, "mag_011"};
// Shop (initial): numbers, the change of a ball parameter per upgrade level.
inline constexpr GameKey upgradeStep1{record::kProfile, "itm_1"};
inline constexpr GameKey upgradeStep2{record::kProfile, "itm_2"};
inline constexpr GameKey upgradeStep3{record::kProfile, "itm_3"};
inline constexpr GameKey upgradeStep4{record::kProfile, "itm_4"};
inline constexpr GameKey upgradeStep5a{record::kProfile, "itm_5a"};
inline constexpr GameKey upgradeStep5b{record::kProfile, "itm_5b"};
inline constexpr GameKey upgradeStep5c{record::kProfile, "itm_5c"};
inline constexpr GameKey upgradeStep5d{record::kProfile, "itm_5d"};
// Text of the upgrade popup: header id, price text, level text.
inline constexpr GameKey popupHeader{record::kProfile, "pop_h"};
inline constexpr GameKey popupPrice{record::kProfile, "pop_c"};
inline constexpr GameKey popupLevel{record::kProfile, "pop_l"};

inline constexpr std::array all{
    gold,          experience,    playerLevel,   experienceStep, goldMedalLevels, enemyWinLevels,
    specialMissionLevels, artifacts, airTime,    trapJumps,     jumpPowerUps,  protectionPowerUps,
    speedPowerUps, stars,         cardStock1,    cardStock2,    cardStock3,    experienceCardHeld,
    unbreakableCardHeld, cardMultiplier1, cardMultiplier2, cardMultiplier3, cardMultiplier4,
    steeringMultiplier, powerUpTimeMultiplier, rechargeMultiplier, experienceMultiplier,
    cardsPerPurchase, rechargeTime, priceStep1,  priceStep2,    priceStep3,    priceStep4,
    priceStep5a,   priceStep5b,   priceStep5c,   priceStep5d,   cardPackPrice1, cardPackPrice2,
    cardPackPrice3, ballPrice2,   ballPrice3,    upgradeStep1,  upgradeStep2,  upgradeStep3,
    upgradeStep4,  upgradeStep5a, upgradeStep5b, upgradeStep5c, upgradeStep5d, popupHeader,
    popupPrice,    popupLevel};

// Booster card 1-5's stock or held flag ("crtv" + card), the multiplier it carries ("cml" +
// card, 1-4) and the multiplier in force ("mul" + card, 1-4).
std::string cardStock(int card);
std::string cardMultiplier(int card);
std::string multiplierInForce(int card);
}  // namespace profile

// Game records 2, 3, 4: one entry per goal 0-39, "gl" and two digits. Rewards are integers
// (gold), states codes ("0" open, "1" reached, "2" reached and reported to the games service),
// targets integers.
inline constexpr int kGoalCount = 40;
std::string goal(int goalNumber);

// Game record 5: one entry per stage 0-7, "st_avl" and the stage digit. The value is a digit
// string: character 0 "1" once the stage is open, characters 1-4 "1" once that task is done.
inline constexpr int kStageCount = 8;
std::string stageTasks(int stage);

// Game record 6: flags.
namespace flags {
inline constexpr GameKey ballInUse{record::kFlags, "pl_ball1"};  // record number "28"-"31"; "27" for the fixed ball
inline constexpr GameKey ownBall{record::kFlags, "pl_ball2"};  // record number: the player's choice while "27" is in use
inline constexpr GameKey ball2Bought{record::kFlags, "pl_buy1"};  // code: "0" not bought, "1" bought, "2" also selected
inline constexpr GameKey ball3Bought{record::kFlags, "pl_buy2"};  // code, as ball 2
inline constexpr GameKey ball4Available{record::kFlags, "pl_buy3"};  // flag, initial "1"
inline constexpr GameKey levelGained{record::kFlags, "lvl_new"};  // flag: a level-up reward waits
inline constexpr GameKey goldPerLevel{record::kFlags, "lvl_mult"};  // integer, initial: gold per player level
inline constexpr GameKey mapUpdate{record::kFlags, "lvl_upd"};  // text: "no" or the 7-character pending map update
inline constexpr GameKey stagesUnlocked{record::kFlags, "stgs_unlck"};  // integer: stage unlock animations played
inline constexpr GameKey levelsUnlocked{record::kFlags, "lvls_unlck"};  // integer: highest level unlock played
inline constexpr GameKey freeCardTaken{record::kFlags, "freeImp"};     // flag
inline constexpr GameKey freeUpgradeTaken{record::kFlags, "freeUpg"};  // flag
inline constexpr GameKey cardBought{record::kFlags, "imp_buy"};        // flag
inline constexpr GameKey goldBought{record::kFlags, "gld_buy"};        // flag, initial "1": condition of goal 24
inline constexpr GameKey followUsPaid{record::kFlags, "followUs"};     // flag
inline constexpr GameKey followUsReward{record::kFlags, "flUsCost"};   // integer, initial: gold for following

inline constexpr std::array all{ballInUse,    ownBall,        ball2Bought,   ball3Bought,     ball4Available,
                                levelGained,  goldPerLevel,   mapUpdate,     stagesUnlocked,  levelsUnlocked,
                                freeCardTaken, freeUpgradeTaken, cardBought, goldBought,      followUsPaid,
                                followUsReward};
}  // namespace flags

// Game records 7 + L: one level each.
namespace level {
inline constexpr LevelKey bestTime{"time"};     // number, 3 decimals: best time, s; "999" never finished
inline constexpr LevelKey goldTime{"t1"};       // number, initial: gold limit, s
inline constexpr LevelKey silverTime{"t2"};     // number, initial: silver limit, s (a special mission's limit)
inline constexpr LevelKey bronzeTime{"t3"};     // number, initial: bronze limit, s
inline constexpr LevelKey goldExperience{"ex1"};    // integer, initial: gold finish, won enemy race, mission
inline constexpr LevelKey silverExperience{"ex2"};  // integer, initial: silver finish, lost enemy race
inline constexpr LevelKey bronzeExperience{"ex3"};  // integer, initial: bronze finish
inline constexpr LevelKey enemyTime{"etme"};        // number: the enemy ball's finishing time, s
// "0" no gold yet; "1" gold won, enemy race open; "2" enemy race won, not yet shown; "3" shown.
inline constexpr LevelKey enemyRace{"enm"};
inline constexpr LevelKey specialMission{"spec"};  // "0" not completed; "1" completed, not yet shown; "2" shown
inline constexpr LevelKey artifact{"artfct"};      // "0" not found; "1" found, not yet shown; "2" shown

inline constexpr std::array all{bestTime,       goldTime,         silverTime,       bronzeTime,
                                goldExperience, silverExperience, bronzeExperience, enemyTime,
                                enemyRace,      specialMission,   artifact};
}  // namespace level

// Game records 27-31: ball parameters (numbers unless said otherwise).
namespace ball {
inline constexpr BallKey drag{"drag"};            // 27, 28: linear drag
inline constexpr BallKey steering{"speed_rot"};   // 27, 28: steering force
inline constexpr BallKey guardRadius{"stop_speed"};  // 27, 28: protection collider radius with no protection on
inline constexpr BallKey startPush{"speed_start"};   // 27, 28: start push
inline constexpr BallKey dragLevel{"x_dr"};          // 28, integer: upgrade level of "drag"
inline constexpr BallKey steeringLevel{"x_sp_rot"};  // 28, integer: upgrade level of "speed_rot"
inline constexpr BallKey guardRadiusLevel{"x_st_sp"};  // 28, integer: upgrade level of "stop_speed"
inline constexpr BallKey startPushLevel{"x_sp_str"};   // 28, integer: upgrade level of "speed_start"
inline constexpr BallKey abilityTime{"abil_time"};     // 27-31: ability duration, s
inline constexpr BallKey abilityLevel{"x_abil"};       // 27-31, integer: ability upgrade level

inline constexpr std::array fixedBall{drag, steering, guardRadius, startPush, abilityTime, abilityLevel};
inline constexpr std::array playerBall{drag,          steering,       guardRadius,      startPush,      dragLevel,
                                       steeringLevel, guardRadiusLevel, startPushLevel, abilityTime,    abilityLevel};
inline constexpr std::array otherBalls{abilityTime, abilityLevel};
}  // namespace ball

// Plain record 0: settings and mode switches.
namespace settings {
inline constexpr PlainKey control{record::kSettings, "control"};  // code: steering scheme "1" or "2"
inline constexpr PlainKey quality{record::kSettings, "quality"};  // code: graphics quality "0"-"2"
inline constexpr PlainKey shadows{record::kSettings, "shadows"};  // flag
inline constexpr PlainKey soundVolume{record::kSettings, "vol_snd"};  // number 0-1: the overall volume
inline constexpr PlainKey musicVolume{record::kSettings, "vol_msc"};  // number 0-1: the music's own volume
inline constexpr PlainKey language{record::kSettings, "lang"};        // text: "English" or "Russian"
// Code: tutorial stage, "0" new player; "1", "2", "3", "4" later stages.
inline constexpr PlainKey tutorialStage{record::kSettings, "first"};
inline constexpr PlainKey enemyRaceOn{record::kSettings, "isEnmOn"};        // flag: an enemy race is played
inline constexpr PlainKey specialMissionOn{record::kSettings, "isSpecOn"};  // flag: a special mission is played
inline constexpr PlainKey selectedStage{record::kSettings, "sel_stage"};    // integer "0"-"7"
inline constexpr PlainKey previousBestTime{record::kSettings, "lvl_time_old"};  // number: the best time just beaten
inline constexpr PlainKey signedIn{record::kSettings, "gp_log"};    // flag: signed in to the games service
inline constexpr PlainKey experienceReported{record::kSettings, "gpExp"};  // flag: "0" experience not yet reported
inline constexpr PlainKey reminderDays{record::kSettings, "noteCnt"};     // integer: days until the reminder
inline constexpr PlainKey optionsPage{record::kSettings, "set_page"};     // integer: last options page shown
inline constexpr PlainKey timeOfDay{record::kSettings, "dayTime"};        // code: sky lighting variant
inline constexpr PlainKey dataUpgrade{record::kSettings, "updData"};      // integer: data-upgrade marker

inline constexpr std::array all{control,    quality,          shadows,       soundVolume,  musicVolume,
                                language,   tutorialStage,    enemyRaceOn,   specialMissionOn,
                                selectedStage, previousBestTime, signedIn,   experienceReported,
                                reminderDays, optionsPage,    timeOfDay,     dataUpgrade};
}  // namespace settings

// Plain records 1 (medals: "0" gold, "1" silver, "2" bronze, "3" none) and 2 (leaderboard
// flags: "0" the best time waits to be posted, "1" posted): the two-digit level index.
std::string levelEntry(int levelIndex);

// Plain records 3 + L and 23 + L: a ghost recording, points "r" and three digits, then these.
namespace recording {
inline constexpr RecordingKey pointCount{"count"};  // integer
inline constexpr RecordingKey time{"time"};         // number: the recorded run's time, s; "999" none
// Point 0-999 of the recording, "r" and three digits.
std::string point(int pointNumber);
}  // namespace recording

// Plain record 23: loading tips and hint counters.
namespace hints {
inline constexpr int kTipCount = 36;
// Loading tip 1-36, two digits: "0" new, "1" in the rotation, "5" waiting for its level.
std::string tip(int tipNumber);
// Integer: times the in-race hint 1-9 was triggered ("hlp" + number).
std::string hintCounter(int hintNumber);
inline constexpr PlainKey ghostHintShown{record::kHints, "shHelp"};  // integer
inline constexpr PlainKey enemyHintShown{record::kHints, "enmHelp"};  // integer
}  // namespace hints

}  // namespace key
}  // namespace rb
