/*
 * Converts between levels, stages and arrow markers by fixed arithmetic; a stage outside 0 to 7
 * gives empty lists.
 */
#include "progression/MapStages.h"

namespace rb {

int MapStages::stageOfLevel(int level) {
  if (level <= 0) return 0;
  if (level >= 19) return 7;
  // Levels 4 to 6 all give 3 / 3 + 1 or 5 / 3 + 1, which is stage 2.
  return (level - 1) / 3 + 1;
}

std::vector<int> MapStages::stageLevels(int s) {
  if (s == 0) return {0};
  if (s == 7) return {19};
  if (s < 0 || s > 7) return {};
  return {3 * s - 2, 3 * s - 1, 3 * s};
}

std::vector<int> MapStages::stageArrows(int s) {
  if (s == 0) return {0};
  if (s == 7) return {13};
  if (s < 0 || s > 7) return {};
  return {s, s + 6};
}

}  // namespace rb
