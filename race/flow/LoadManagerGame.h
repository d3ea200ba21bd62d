#pragma once
// Scene changes from a race: the same level again or the menu, loaded directly after the race
// camera's 0.5 s fade-out. Idle until asked.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class LoadManagerGame : public Component, public SingleInstance<LoadManagerGame> {
  RB_COMPONENT(LoadManagerGame)

 public:
  static constexpr double kFadeSeconds = 0.5;
  static constexpr double kLoadDelay = 0.55;  // s of game time, just after the fade

  LoadManagerGame();
  void awake() override;

  void loadScene(std::string_view name);
  const std::string& sceneName() const { return scene_name_; }

 private:
  std::string scene_name_;
};

}  // namespace rb
