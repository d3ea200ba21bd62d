#pragma once
// Sets the stage for the last level's cut-scene when its `lastScene` object comes on at the
// finish: the race camera's start view (camera 1, which the finish switches to) rides the
// cut-scene's camera mount and looks at the cut-scene ball, the racing ball at the finish line
// steps out of the picture for its stand-in, the race camera's fade-out only dims the view (the
// credits roll over it, until they end: the fade that leaves for the menu goes all the way) and
// the music plays at the player's music volume.
#include "platform/core/Component.h"

namespace rb {

class AudioSource;
class GameFinishFinal;

class LastSceneStage : public Component {
  RB_COMPONENT(LastSceneStage)

 public:
  const GameFinishFinal* finale = nullptr;
  GameObject* cameraMount = nullptr;
  GameObject* ball = nullptr;
  AudioSource* music = nullptr;
  float fieldOfView = 50.0f;
  float dimmedView = 0.5f;  // how far the credits' fade-out goes

  void onEnable() override;
  void update() override;

 private:
  void setFadeDepth(float outAlpha);
  void aimStartView();
  void hideRacingBall();
};

}  // namespace rb
