#pragma once
// The top bar of the world map page: the selected stage's number and name, and the buttons to
// the previous and the next stage (the same moves as the map's arrow markers: the next stage
// only once its arrow has been shown).
#include <array>
#include <string>

#include "platform/core/Component.h"

namespace rb {

class UiButton;
class UiText;

class MapStagePanel : public Component {
  RB_COMPONENT(MapStagePanel)

 public:
  UiText* stageNumber = nullptr;
  UiText* stageName = nullptr;
  UiButton* previous = nullptr;
  UiButton* next = nullptr;

  MapStagePanel();
  void update() override;
  void previousStage();
  void nextStage();

 private:
  int selected() const;
  std::string shown_;
};

}  // namespace rb
