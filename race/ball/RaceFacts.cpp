/*
 * Answers questions about the current race without keeping state of its own: the level from the
 * scene's name, the mode from a component or the stored settings, the mission from the course's
 * component. missionType, missionMissing and reactiveMission build on the two mode queries, where
 * an enemy race overrides the special mission. Analytics events are logged even when no analytics
 * service is registered.
 */
#include "race/ball/RaceFacts.h"

#include <charconv>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "race/ball/BallRecords.h"
#include "services/Analytics.h"

namespace rb::race {

int levelIndex(std::string_view sceneName) {
  constexpr std::string_view prefix = "level_";
  if (!sceneName.starts_with(prefix) || sceneName.size() != prefix.size() + 2) return -1;
  int index = -1;
  const char* begin = sceneName.data() + prefix.size();
  auto [end, ec] = std::from_chars(begin, sceneName.data() + sceneName.size(), index);
  // The number must fill the whole suffix: "level_1a" parses as 1 but stops at the a, so it gives
  // -1. "level_7" has already failed the length test.
  if (ec != std::errc() || end != sceneName.data() + sceneName.size()) return -1;
  return index;
}

int levelIndex(const Scene& scene) { return levelIndex(scene.name()); }

bool enemyRaceOn(const Scene& scene) {
  // A mode source in the scene decides even when it says no; the stored switch is read only
  // without one.
  if (const auto* mode = scene.findComponent<RaceModeSource>()) return mode->getEnmOn();
  return ballrec::plain(record::kSettings, key::settings::enemyRaceOn) == "1";
}

bool specialMissionOn(const Scene& scene) {
  if (const auto* mode = scene.findComponent<RaceModeSource>()) return mode->getSpecOn();
  return ballrec::plain(record::kSettings, key::settings::specialMissionOn) == "1";
}

int courseMissionType(const Scene& scene) {
  const auto* mission = scene.findComponent<RaceMissionInfo>();
  return mission != nullptr ? mission->getMissionType() : -1;
}

int missionType(const Scene& scene) {
  if (!specialMissionOn(scene) || enemyRaceOn(scene)) return -1;
  return courseMissionType(scene);
}

int specGoal(const Scene& scene) {
  const auto* mission = scene.findComponent<RaceMissionInfo>();
  return mission != nullptr ? mission->getSpecGoal() : 0;
}

bool missionMissing(const Scene& scene) {
  return specialMissionOn(scene) && !enemyRaceOn(scene) && scene.findComponent<RaceMissionInfo>() == nullptr;
}

// The training course plays with the fixed ball too, so its reactive kind holds there as well.
bool reactiveMission(const Scene& scene) {
  // Asks courseMissionType because missionType gives -1 on level 0 while the special mission is
  // off.
  const bool fixedBallRace = levelIndex(scene) == 0 || (specialMissionOn(scene) && !enemyRaceOn(scene));
  return fixedBallRace && courseMissionType(scene) == RaceMissionInfo::Reactive;
}

void analyticsEvent(Scene& scene, std::string_view name, const std::vector<std::pair<std::string, std::string>>& params) {
  std::string line = "analytics " + std::string(name);
  for (const auto& [key, value] : params) line += " " + key + "=" + value;
  scene.engine().log().info(line);
  if (Analytics* analytics = scene.engine().services().find<Analytics>()) analytics->customEvent(name, params);
}

}  // namespace rb::race
