#pragma once
// Race scenes from course files (data/courses/level_NN.json; the format is described in
// data/courses/README.md).
//
// What the builder makes, by object name (tags in brackets):
//   "course"          root; its CourseScene component holds the parsed course and its path
//   "environment"     CourseEnvironment: the course's look (sky, fog, ambient, sun, palette);
//                     its light is put into the scene's RenderSettings as the course is built
//   "track"           the track surface (shared vertices, vertex colours), MeshCollider
//   "wall_left", "wall_right"   side walls with MeshColliders; "track_end" closes the run-out
//   "terrain_left", "terrain_right", "scenery"   looks only (trees and rocks)
//   "mountains"                                   looks only, casting no shadow
//   "game_over"       children "game_over_zone_N" [GameOver]: trigger boxes under the course
//   "start_place"     where the ball starts (on the track, one ball radius up)
//   "start_gate"      with children "light_1", "light_2", "light_3" (the countdown lights)
//   "ball" [Player]   at start_place: a SphereCollider (world radius) and a kinematic
//                     Rigidbody (world mass, continuous collision); CourseHooks::addBall adds
//                     the rest
//   "Main Camera" [MainCamera]   behind the start, looking down the course
//   one object per placed object, named by its "id", else by its kind when it is the only one
//   of its kind, else kind_N (from 0, in file order); with the kind's tag, collider and look,
//   and a CoursePlaced component holding what the file said
//
// Layers: breakable obstacles ("breakWall", "breakWall_rock") are on kObstacleLayer, and a ball
// moved to kUnbreakableBallLayer (finished, or after game over) passes through them. The balls
// that replay a path (the rival, the shadow ball, with their zones) are on kReplayBallLayer,
// which never meets kPlayerOnlyLayer: the artifact, the crystals, the speed traps, the mines and
// the rock sets' course triggers, which take whatever reaches them, are the player's.
//
// Attachment points for later work: CourseHooks. registerCourseScenes (content/SceneCatalog.cpp)
// passes one CourseHooks to every course scene; set addBall for the ball's components and an
// entry in kinds for the behaviour of a placed kind ("gold", "stop_zone", ...; "game_over_zone"
// also reaches the zones under the course). Hooks run once the whole course exists, before the
// scene starts: the kinds in file order, then the game-over zones, then addBall.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/course/Course.h"

namespace rb {

class CourseScene;
class Engine;
class GameObject;
class Scene;

inline constexpr int kObstacleLayer = 9;
inline constexpr int kUnbreakableBallLayer = 15;
inline constexpr int kPlayerOnlyLayer = 11;
inline constexpr int kReplayBallLayer = 12;

struct CourseHooks {
  using BallSetup = std::function<void(GameObject& ball, CourseScene& course)>;
  using KindSetup = std::function<void(GameObject& object, const PlacedObject& placed, CourseScene& course)>;
  BallSetup addBall;
  std::map<std::string, KindSetup, std::less<>> kinds;
};

class CourseBuilder {
 public:
  explicit CourseBuilder(std::shared_ptr<const CourseHooks> hooks = nullptr);
  // Builds the race scene of a parsed course into an empty scene.
  void build(Scene& scene, Course course) const;
  // Reads, checks and builds; throws CourseError naming the file and line of a bad value.
  void buildFromFile(Scene& scene, const std::filesystem::path& file) const;

 private:
  std::shared_ptr<const CourseHooks> hooks_;
};

// The course files' folder: data/courses of the source tree's data folder.
std::filesystem::path coursesDir();
// Registers "level_NN" for every level_NN.json in `dir`. A course that cannot be read or
// built never ends the game: its scene stays empty and the log says why.
void registerCourseScenes(Engine& engine, std::shared_ptr<const CourseHooks> hooks,
                          const std::filesystem::path& dir = coursesDir());

}  // namespace rb
