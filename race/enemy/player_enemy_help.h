#pragma once
// The hint over the rival ("Your rival") at the release of the first seven enemy races: its
// text and translucent backing fade in, stay and fade out, every 0.05 s of game time. While the
// best-run hint may still show in the same race (plain record 23 "shHelp" below 8) it waits
// for it: in from 6 s, out from 8.5 s; afterwards it takes the earlier slot, 3 s and 5.5 s.
// "enmHelp" counts the races it was shown in; from the seventh on it stays hidden.
//
// Scene set-up: text (found among the children when not set), mat (the backing).
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/flow/RaceRecords.h"
#include "race/shared/EnemyHelp.h"

namespace rb {

struct Material;
class TextMesh;

class player_enemy_help : public Component, public SingleInstance<player_enemy_help>, public EnemyHelp {
  RB_COMPONENT(player_enemy_help)

 public:
  static constexpr int kShownRaces = 7;
  static constexpr int kShadowHintDone = 8;  // "shHelp" once the best-run hint is over
  static constexpr double kShowAt = 3.0;
  static constexpr double kHideAt = 5.5;
  static constexpr double kShowAfterShadow = 6.0;
  static constexpr double kHideAfterShadow = 8.5;
  static constexpr double kStep = 0.05;
  static constexpr float kBackingAlpha = 0.35f;

  TextMesh* text = nullptr;
  std::string textId = "enemy_help";
  Material* mat = nullptr;
  glm::vec4 color{1.0f};
  float mat_alpha = 0.0f;

  player_enemy_help();
  void awake() override;
  void showHelp() override;

 private:
  void showStep();
  void hideStep();
  void setTextAlpha(float alpha);
  void setBacking(float alpha);

  std::optional<RaceRecords> records_;
};

}  // namespace rb
