#pragma once
// The menu's and the intro's scene loader: a race scene loads in the background, held at 0.9
// behind the loading page until the player presses continue.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Animator;
class UiButton;

class LoadManager : public Component, public SingleInstance<LoadManager> {
  RB_COMPONENT(LoadManager)

 public:
  Animator* load_indicator = nullptr;  // the loading animation; "hide" once the scene is ready
  UiButton* but_continue = nullptr;    // usable once the scene is ready

  void loadScene(std::string_view name);
  void load();
  void loadCloudSave();

  void awake() override;
};

}  // namespace rb
