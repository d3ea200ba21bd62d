#pragma once
// How the ball and its steering reach the parts of a race that live in other components: the
// race camera, the in-race menu, the start sequence, the special mission, the power-up effects,
// the score counters, the music and the analytics service.
//
// Commands go by name through the engine's named operations ("CameraFollow" "setLeft"), so the
// serving component only binds the operation; when no such component is in the scene (or it
// does not bind the name) the command is skipped and the ball goes on. Queries with a result
// go through the small interfaces below, which the serving component implements.
//
// The commands sent, by class:
//   CameraFollow      setLeft, setRight, stopTurn, playerBreak, setSpeed, setTimeBool (scale, after),
//                     setTimeBoolAbil (scale, after), setTimeFov (seconds), enableUpdate
//   MenuInGame        setGameOver (broken), setMenu, setMenuReady
//   player_teleport   setTeleport
//   player_boom       setWater, stopWater, setAbil4, Stop4
//   player_protected, player_jump, player_speed   setAbility
//   player_speed      setAbilityTime, stopAbility
//   IngameScoresShow  setExp (amount), resetAllScores
//   IngameScores      updateEx
//   AudioManager      playPlBreak, muteMusic, playWater, stopWater
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/CallArgs.h"
#include "race/shared/RaceQueries.h"

namespace rb {

class Scene;

namespace race {

// Runs CLASS.OPERATION on the scene's component of that class; false when there is none.
bool send(Scene& scene, std::string_view className, std::string_view operation, const CallArgs& args = {});

// Formats numbers for send().
CallArgs args(std::initializer_list<double> values);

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

template <class Interface>
Interface* find(const Scene& scene);

}  // namespace race
}  // namespace rb

template <class Interface>
Interface* rb::race::find(const Scene& scene) {
  return findRaceInfo<Interface>(scene);
}
