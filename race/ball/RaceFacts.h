#pragma once
// What the ball and its steering need to know about the race they are in: the level, the race
// mode and the special mission, and the analytics events they send.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "race/shared/RaceQueries.h"

namespace rb {

class Scene;

namespace race {

// The level index: the number in the race scene's name ("level_07" is 7); -1 for other scenes.
int levelIndex(const Scene& scene);
int levelIndex(std::string_view sceneName);

// The race mode, from the start sequence when it is in the scene, else from the stored mode
// switches it reads (plain record 0 "isEnmOn", "isSpecOn").
bool enemyRaceOn(const Scene& scene);
bool specialMissionOn(const Scene& scene);
// The one mission source every race component asks: the course's SpecialMission (through
// RaceMissionInfo). The kind of the mission being played, or -1 in other races and on a course
// without a mission; its collect goal (0 without a mission).
int missionType(const Scene& scene);
int courseMissionType(const Scene& scene);  // the course's kind whatever the race mode; -1 for none
int specGoal(const Scene& scene);
// A special mission race on a course that holds no mission: there is nothing to be done.
bool missionMissing(const Scene& scene);
// The reactive kind's steering, drag, water drag and trail: a reactive mission race (or the
// training course with a reactive mission).
bool reactiveMission(const Scene& scene);

// An analytics event: logged, and handed to the analytics service (the engine's Analytics).
void analyticsEvent(Scene& scene, std::string_view name, const std::vector<std::pair<std::string, std::string>>& params);

}  // namespace race
}  // namespace rb
