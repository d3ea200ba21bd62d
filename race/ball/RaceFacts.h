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
// The mission kind, or -1 when no special mission component is in the scene.
int missionType(const Scene& scene);
bool reactiveMission(const Scene& scene);

// An analytics event: logged, and handed to the analytics service (the engine's Analytics).
void analyticsEvent(Scene& scene, std::string_view name, const std::vector<std::pair<std::string, std::string>>& params);

}  // namespace race
}  // namespace rb
