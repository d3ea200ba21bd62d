#pragma once
// The numbers of the stored records, named once. L is a level index 0-19 (scenes level_00 to
// level_19); a ball is 1-4.
//
//   game records                          plain records
//   0       the race in progress          0       settings and mode switches
//   1       profile (balances, totals)    1       best medal of each level
//   2, 3, 4 goal rewards, states, targets 2       leaderboard flags
//   5       stage tasks                   3 + L   ghost recording of level L
//   6       flags                         23      loading tips and hint counters
//   7 + L   level record of level L       23 + L  special-mission recording of level L (1-19)
//   27      the fixed ball (training, special missions)
//   28-31   balls 1-4 (28 also holds the upgradable physics shared by all balls)
namespace rb::record {

// Game records.
inline constexpr int kRace = 0;
inline constexpr int kProfile = 1;
inline constexpr int kGoalRewards = 2;
inline constexpr int kGoalStates = 3;
inline constexpr int kGoalTargets = 4;
inline constexpr int kStageTasks = 5;
inline constexpr int kFlags = 6;
inline constexpr int kFirstLevel = 7;
inline constexpr int kLevelCount = 20;
inline constexpr int kLastLevel = kFirstLevel + kLevelCount - 1;  // level_19's record
inline constexpr int kFixedBall = 27;
inline constexpr int kPlayerBall = 28;  // ball 1, and the physics every ball shares
inline constexpr int kBallCount = 4;
inline constexpr int kSlowTimeBall = 31;  // ball 4

// Plain records.
inline constexpr int kSettings = 0;
inline constexpr int kMedals = 1;
inline constexpr int kLeaderboardFlags = 2;
inline constexpr int kFirstRecording = 3;
inline constexpr int kHints = 23;
inline constexpr int kSpecialRecordingBase = 23;  // + L, L 1-19: record 23 itself holds the hints

// The level record of level index L.
constexpr int level(int levelIndex) { return kFirstLevel + levelIndex; }
// The ball parameter record of ball 1-4.
constexpr int ball(int ballNumber) { return kPlayerBall + ballNumber - 1; }
// The ghost recording of level L: ordinary races, or special missions (L 1-19).
constexpr int recording(int levelIndex, bool specialMission = false) {
  return (specialMission ? kSpecialRecordingBase : kFirstRecording) + levelIndex;
}

}  // namespace rb::record
