#pragma once
// The menu's and the intro's scene loader: a race scene loads in the background, held at 0.9
// behind the loading page until the player presses continue.
//
//   loadScene(x)   time scale 1; background load of x with the switch held back; every frame
//                  until the load reaches 0.9, then on the next frame the loading indicator
//                  gets "hide" and the continue button becomes usable
//   load           the continue button: flush analytics, close the loading page, fade the menu
//                  camera out over 0.5 s, and after 0.55 s ("Activate") allow the switch
//   loadCloudSave  loads "start_game" at once
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Animator;
class SceneLoad;
class UiButton;

class LoadManager : public Component, public SingleInstance<LoadManager> {
  RB_COMPONENT(LoadManager)

 public:
  static constexpr double kReadyProgress = 0.9;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr double kActivateDelay = 0.55;

  Animator* load_indicator = nullptr;  // the loading animation; "hide" once the scene is ready
  UiButton* but_continue = nullptr;    // usable once the scene is ready

  LoadManager();

  void loadScene(std::string_view name);
  void load();
  void loadCloudSave();

  // The scene can be switched to (the continue button is usable from the next frame).
  bool isFinish() const { return isFinish_; }
  const std::shared_ptr<SceneLoad>& backgroundLoad() const { return ao_; }

  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  void activate();

  std::shared_ptr<SceneLoad> ao_;
  bool isFinish_ = false;
  bool checking_ = false;
};

}  // namespace rb
