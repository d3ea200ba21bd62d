#pragma once
// The training course's start-sequence scene work: its scene animation, the caption panel,
// the falling rocks and the switch between the start-sequence music and the race music.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/FallingRock.h"

namespace rb {

class AnimDisable;
class AudioSource;
class Animator;
class UiText;

class Anim_Start_Control : public Component, public SingleInstance<Anim_Start_Control> {
  RB_COMPONENT(Anim_Start_Control)

 public:
  Anim_Start_Control();

  // Scene content.
  Animator* anim = nullptr;             // the scene animation ("train03", "train1", ...)
  std::vector<FallingRock*> rocks;      // the training start's falling rocks
  Animator* canv_text = nullptr;        // the caption panel ("show", "hide")
  AnimDisable* canv_disable = nullptr;  // the caption panel's AnimDisable
  UiText* lang_text = nullptr;          // the caption's localized text
  AudioSource* music = nullptr;         // the start-sequence music
  AudioSource* music_game = nullptr;    // the race music; the scene's "music" source when unset

  void awake() override;
  void start() override;

  void trainingView(std::string_view animName);
  void setSceneMusic();
  void setGameMusic();
  void startRocksFall();
  void updateCanvText(std::string_view id);
  void showCanvText();
  void hideCanvText();
};

}  // namespace rb
