#pragma once
// The menu's information popup (a text) and goal reward popup (a present that pays the goal's
// gold from game record 2 and resumes the goal walk at the next goal one second after it is
// closed). The 3D present box shows for the goal popup and the level-up popup.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class AnimDisable;
class Animator;
class Collider;
class GameObject;
class ParticleSystem;
class UiText;

class InfoPopup : public Component, public SingleInstance<InfoPopup> {
  RB_COMPONENT(InfoPopup)

 public:
  static constexpr double kResumeSeconds = 1.0;
  static constexpr double kPresentOffSeconds = 1.0;

  // Scene content.
  UiText* body_item = nullptr;   // the information text
  UiText* body_item2 = nullptr;  // the goal text
  Animator* anim = nullptr;      // "show", "hide", "unlock_show", "unlock_hide"
  Animator* anim_present = nullptr;  // the present box: "present", "unlock"
  AnimDisable* anim_dis = nullptr;
  ParticleSystem* spr_present = nullptr;   // sparkles around the closed present
  ParticleSystem* spr_present2 = nullptr;  // the burst when it opens
  Collider* closeButton = nullptr;         // StageCloseInfo's collider
  GameObject* info_panel = nullptr;        // the layout of an information popup
  GameObject* goal_panel = nullptr;        // the layout of a goal popup

  bool isInfo = false;
  int item_no = 0;

  void showInfo(std::string_view body);
  void showInfo2(int item);
  void showPresent();
  void openPresent();
  void closeInfo();
  bool goalOpen() const { return goalOpen_; }

  InfoPopup();
  void awake() override;

 private:
  void showLayout(bool info);
  bool goalOpen_ = false;
};

}  // namespace rb
