#pragma once
// The eight stages of the world map: stage 0 is the training, stages 1 to 6 hold three levels
// each, stage 7 the last level; each stage has its arrow markers.
#include <vector>

namespace rb {

class MapStages {
 public:
  static constexpr int kStages = 8;

  static int stageOfLevel(int level);
  static std::vector<int> stageLevels(int stage);
  static std::vector<int> stageArrows(int stage);
  // The last level of a stage opens the next stage (levels 0, 3, ... 18); any other the next level.
  static bool opensStage(int level) { return level % 3 == 0 && level <= 18; }
};

}  // namespace rb
