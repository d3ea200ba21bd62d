#pragma once
// Development tool: replays the recording of plain record `record_name` (entries in the form
// r000=(1.0, 2.0, 3.0) or as stored) with the object it sits on, `start_time` seconds after the
// scene starts, over that record's "time". Its points are loaded 0.15 s after the start.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "race/flow/RaceRecords.h"

namespace rb {

class SplineController;

class EnemyRecordingTest : public Component {
  RB_COMPONENT(EnemyRecordingTest)

 public:
  int record_name = 4;
  double start_time = 1.0;
  SplineController* spl_cont = nullptr;  // on the same object when not set

  EnemyRecordingTest();
  void awake() override;
  void start() override;
  void getRecording();
  void goMove();

 private:
  std::optional<RaceRecords> records_;
  GameObject* pointRoot_ = nullptr;
};

}  // namespace rb
