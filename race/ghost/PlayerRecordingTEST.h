#pragma once
// Development tool: records the path of the object it sits on, for authoring paths (an enemy
// ball's). It shows the level's stored ghost run as its control points 0.15 s after the scene
// starts; releasing the mouse starts sampling every 0.25 s ("record is started"), "stopRecord"
// stops ("stop recording") and builds the text "level_rec_NN:" + entries in the form
// r000=(1.0, 2.0, 3.0); + "count=N;time=SECONDS;|", which is logged and kept in lastText();
// no record is written, so game data is never replaced.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "race/flow/RaceRecords.h"

namespace rb {

class PlayerRecordingTEST : public Component {
  RB_COMPONENT(PlayerRecordingTEST)

 public:
  std::vector<glm::vec3> pl_record;
  std::vector<GameObject*> pl_record_obj;  // the loaded run's control points (made as needed)

  PlayerRecordingTEST();
  void awake() override;
  void start() override;
  void update() override;

  void getRecording();
  void startRecord();
  void stopRecord();
  bool recording() const { return recording_; }
  const std::string& lastText() const { return text_; }

 private:
  void tick();
  std::string buildText(double seconds) const;

  std::optional<RaceRecords> records_;
  GameObject* pointRoot_ = nullptr;
  double startedAt_ = 0.0;
  bool recording_ = false;
  std::string text_;
};

}  // namespace rb
