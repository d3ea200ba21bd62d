#pragma once
// What every race component asks about the race it is in: the level (index and scene name),
// the race mode and the special mission. Answered by the scene's MenuInGame and ReadyManager, and
// for the mission by the one source the ball asks too (race::missionType, SpecialMission).
#include <string>

namespace rb {

class Component;

namespace race_context {

constexpr int kMissionTeleport = 1;  // RaceMissionInfo's kinds
constexpr int kMissionCollect = 2;

int levelIndex(const Component& asker);          // 0 for level_00 ... 19 for level_19
std::string levelName(const Component& asker);   // the race scene's name
bool enemyRace(const Component& asker);
bool specialMission(const Component& asker);
int missionType(const Component& asker);         // 0 bomb ... 4 laser; -1 without a mission
int specGoal(const Component& asker);            // the collect mission's goal count
bool missionMissing(const Component& asker);     // a mission race on a course without a mission

}  // namespace race_context
}  // namespace rb
