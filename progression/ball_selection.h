#pragma once
// The ball page of the menu (page 1): the four balls in their states, the choice of the ball
// that races (game record 6 "pl_ball1", the ball's parameter record 28-31), the colour change
// on the menu's ball model, and the stats block the shop animates after an upgrade.
//
// Ball 1 and ball 4 are always available; balls 2 and 3 need a player level (`ball_yellow`,
// `ball_blue`) and a purchase in the shop ("pl_buy1", "pl_buy2": "0" not bought, "1" just
// bought, "2" bought and selected at least once). Any "pl_ball1" other than 28, 29, 30 shows
// as ball 4.
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "platform/render/Material.h"

namespace rb {

class Animator;
class MeshRenderer;
class ParticleSystem;
class UiImage;
class UiText;

class ball_selection : public Component, public SingleInstance<ball_selection> {
  RB_COMPONENT(ball_selection)

 public:
  static constexpr int kBalls = 4;
  static constexpr double kPumpDelay = 0.25;     // s from the colour change to the model's pump
  static constexpr double kMaterialDelay = 0.65;  // s from the colour change to the new look

  // Scene content.
  Animator* abil_anim = nullptr;             // the stats block: "upd_1" .. "upd_5"
  std::array<Animator*, kBalls> but_ball{};  // but_ball1 .. but_ball4: triggers "active", "selected"; "locked", "buy"
  Animator* player_anim = nullptr;           // the menu ball model: "pump"
  ParticleSystem* spr1 = nullptr;
  ParticleSystem* spr2 = nullptr;
  MeshRenderer* player_intro = nullptr;      // the ball models that take the chosen look
  MeshRenderer* player_ads = nullptr;
  MeshRenderer* player_intro_normal = nullptr;
  MeshRenderer* player_ads_normal = nullptr;
  std::array<Material, 2 * kBalls> mat{};   // ball k: 2k - 2 the models above, 2k - 1 the plain ones
  std::array<glm::vec4, kBalls> color{};     // color1 .. color4: the colour change's sparks
  UiText* ball_index = nullptr;              // the selected record number
  int ball_yellow = 6;
  int ball_blue = 10;
  // The page's texts: each button's state, the chosen ball's ability, and the stats block's
  // five values (upgrades 1-4 and the ability, in percent).
  std::array<UiText*, kBalls> ball_state{};
  UiText* ability_text = nullptr;
  UiImage* ability_icon = nullptr;
  std::array<std::string, kBalls> ability_sprites{};
  std::array<UiText*, 5> stats{};

  void selectBall1() { choose(1); }
  void selectBall2() { choose(2); }
  void selectBall3() { choose(3); }
  void selectBall4() { choose(4); }
  // Upgrade 1-5 was bought: its stats line plays "upd_N".
  void blockAnimUpd(int upgrade);
  void particle_color(int index);

  // The ball (1-4) a "pl_ball1" value shows as.
  static int ballOfRecord(int record);
  int selectedBall() const;

  ball_selection();
  void awake() override;
  void start() override;

 private:
  void choose(int ball);
  void UpdateSelection();
  void UpdateStatus();
  void showChoice();
  void showStats();
  void colourGo();
  void showState(int ball, std::string_view textId, const std::string& extra = {});
};

}  // namespace rb
