#pragma once
// The hint over the shadow ball ("Your best run") in the first seven races with a replay: its
// text and translucent backing fade in from 3 s after the release and out from 5.5 s, every
// 0.05 s of game time. Plain record 23 "shHelp" counts the races it was shown in; the eighth
// stores 8, which also tells the enemy race's hint it may take the earlier slot.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/flow/RaceRecords.h"

namespace rb {

struct Material;
class TextMesh;

class player_shadow_help : public Component, public SingleInstance<player_shadow_help> {
  RB_COMPONENT(player_shadow_help)

 public:
  static constexpr int kShownRaces = 7;
  static constexpr double kShowAt = 3.0;
  static constexpr double kHideAt = 5.5;
  static constexpr double kStep = 0.05;
  static constexpr float kBackingAlpha = 0.35f;

  TextMesh* text = nullptr;   // found among the children when not set
  std::string textId = "shadow_help";
  Material* mat = nullptr;    // the backing
  glm::vec4 color{1.0f};      // the text colour, taken when shown
  float mat_alpha = 0.0f;

  player_shadow_help();
  void awake() override;
  void showHelp();

 private:
  void showStep();
  void hideStep();
  void setTextAlpha(float alpha);

  std::optional<RaceRecords> records_;
};

}  // namespace rb
