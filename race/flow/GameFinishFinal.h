#pragma once
// The last level's finish: a zone that, when a collider enters it, ends the race with a
// cut-scene and the credits before the results panel. Zones (the enemy ball, the shadow ball's
// fade zone, the sensors that travel with them) are no colliders: they pass it.
//
// Scene set-up: player_ball, player_normal (the cut-scene ball's two renderers), lastScene
// (the cut-scene's objects, inactive until the finish), but_back (the skip button, shown only
// to a player who finished the game before; bound to endTitres), sunCamera, cutscene (its
// state machine, enabled at the finish), timeline (state "play"), zoneMusic, effects (its
// particle effects), titres (the credits panel: "show"), and the four credit lines
// anim_gameName, anim_gameAuth, anim_dev, anim_music ("show", "hide"). A trigger collider on
// the same object. Needs GameScores, the record store and the scene's CanvSwitchGame.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "race/flow/RaceRecords.h"

namespace rb {

class Animator;
class AudioSource;
class MeshRenderer;
class ParticleSystem;

class GameFinishFinal : public Component {
  RB_COMPONENT(GameFinishFinal)

 public:
  static constexpr double kTitresDelay = 6.0;   // s from the finish to the credits
  static constexpr double kLineDelay = 4.0;     // between credit lines
  static constexpr double kEndDelay = 9.5;      // from the last line to the results

  MeshRenderer* player_ball = nullptr;
  MeshRenderer* player_normal = nullptr;
  GameObject* lastScene = nullptr;
  GameObject* but_back = nullptr;
  GameObject* sunCamera = nullptr;
  Animator* cutscene = nullptr;
  Animator* timeline = nullptr;
  AudioSource* zoneMusic = nullptr;
  std::vector<ParticleSystem*> effects;
  Animator* titres = nullptr;
  Animator* anim_gameName = nullptr;
  Animator* anim_gameAuth = nullptr;
  Animator* anim_dev = nullptr;
  Animator* anim_music = nullptr;

  void awake() override;
  void start() override;
  void onTriggerEnter(GameObject& other) override;

  void endTitres();  // the skip button, and the end of the credits
  bool started() const { return started_; }
  bool ended() const { return ended_; }
  // The credits are rolling and the player may skip them (the back key does what but_back does).
  bool skippable() const;

 private:
  static bool isSolid(const GameObject& other);
  void showTitres();
  void showLine(Animator* line, const char* next, double delay);

  std::optional<RaceRecords> records_;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace rb
