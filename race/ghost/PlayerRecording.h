#pragma once
// The player's ghost run: from the release the ball's position is sampled every 0.25 s of race
// time; a run that qualifies (GameTimer::shouldRecord) replaces the level's stored run (plain
// record L + 3, L + 23 for special missions). The stored run is loaded at scene start and
// replayed by the shadow ball from the release over its stored time; a stored run that ended
// in game over on a never-finished level also shows the break marker where it ended.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/flow/RaceRecords.h"
#include "race/ghost/RecordingText.h"
#include "race/shared/RaceRecorder.h"

namespace rb {

class SplineController;

class PlayerRecording : public Component, public SingleInstance<PlayerRecording>, public RaceRecorder {
  RB_COMPONENT(PlayerRecording)

 public:
  static constexpr double kSamplePeriod = 0.25;  // s of race time between samples
  static constexpr double kLoadDelay = 0.15;     // s after the scene start, with the ready panel
  static constexpr int kShortestRun = 2;         // samples: the path follower needs two points

  GameObject* ball = nullptr;                // the sampled ball; the player's ball when not set
  std::vector<glm::vec3> pl_record;          // this race's samples
  SplineController* spl_cont = nullptr;      // moves the shadow ball
  std::vector<GameObject*> pl_record_obj;    // the shadow path's control points, in sample order
  GameObject* lastBreakPoint = nullptr;      // marks where a stored early-ended run ended
  glm::vec3 vector_value{0.0f};
  glm::vec3 break_vector{0.0f};
  bool isLast = false;
  bool isBreakPoint = false;
  bool isBreak = false;
  int plusIndex = 3;

  PlayerRecording();
  void awake() override;
  void start() override;

  void startRecord() override;
  void lastRecord() override;   // stop at the next tick
  void isBreakLast() override;  // the ball's position now is where this run broke off
  int getPlusIndex() const { return plusIndex; }
  void getRecording();
  void saveRecording();

  int recordNumber() const;  // plain record L + plusIndex
  int storedCount() const;   // samples of the stored run, 0 without one (or with a damaged one)
  bool recording() const { return recording_; }
  bool replaying() const;

 private:
  void tick();
  void stop();
  void replay();
  glm::vec3 ballPosition() const;
  GameObject& controlPoint(std::size_t index);  // the set grows to any stored run's length

  std::optional<RaceRecords> records_;
  std::optional<StoredRun> stored_;  // read with the ready panel, replaced by a run this race stores
  bool started_ = false;
  bool recording_ = false;
};

}  // namespace rb
