#pragma once
// A small race course for the ball's tests, on real physics: flat ground running downhill
// along -z, the rigged ball and the race buttons, plus whatever a test adds (walls, water
// zones, a ledge). The scene's name sets the level index and so the ball's parameters.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace rb {

class ControlManager;
class GameObject;
class Rigidbody;
class player_control;

struct LabSetup {
  std::string sceneName = "level_03";  // an ordinary race
  glm::vec3 ballAt{0.0f, 5.0f, 0.0f};
  float groundY = 0.0f;
  bool ground = true;
  std::function<void(Scene&)> extras;  // more objects, built with the scene
  bool gameCourse = false;  // load the game's own course of that name instead of the lab
};

class BallLab {
 public:
  static constexpr Ticks kFrameTicks = 16'667;  // 60 frames a second

  // Builds and loads the scene: the record store starts afresh (a new player's state), the
  // components are awake and none has started. Set records now, before the first frame.
  explicit BallLab(LabSetup setup = {});
  ~BallLab();

  Engine& engine() { return engine_; }
  Scene& scene() { return engine_.currentScene(); }
  player_control& ball();
  Rigidbody& body();
  ControlManager& buttons();

  void frames(int count);
  void seconds(double gameSeconds);
  // Sets the ball rolling on level ground at this velocity (spinning to match, not sliding).
  void roll(glm::vec3 velocity);
  // Past the ball's parameter read (1 s after the scene starts), then releases it.
  void release();

  // Objects for the extras.
  static GameObject& box(Scene& scene, const char* name, glm::vec3 at, glm::vec3 size, const char* tag = "Untagged",
                         bool trigger = false);

 private:
  struct Holder;
  Engine engine_;
  std::unique_ptr<Holder> holder_;  // the record store's files, gone before the engine
};

// Record-store access for tests.
std::string gameValue(int record, const std::string& key);
void setGameValue(int record, const std::string& key, const std::string& value);
void setPlainValue(int record, const std::string& key, const std::string& value);

}  // namespace rb
