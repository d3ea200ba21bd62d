#pragma once
// What the world map knows of the player's progress: the pending post-race update that the race
// results left in game record 6 "lvl_upd" (two digits of level, then one character per event),
// the levels the stage tasks point at, and the flags the update sequence sets as it plays.
#include <cstddef>
#include <string>

namespace rb {

class MapProgress {
 public:
  static constexpr int kNoLevel = 99;
  static constexpr int kNoUpdate = 20;  // a level_update of 20 or more: nothing pending

  std::string level_upd;
  int level_update = kNoLevel;
  int stage = 99;
  int task1_level = kNoLevel;
  int task2Enm_level = kNoLevel;
  int task2Spec_level = kNoLevel;
  float lvl_time = 0.0f;
  bool shouldUpdateStageLevel = false;
  bool butEnm = false;
  bool butSpec = false;
  bool isNotGoldFirst = false;
  bool isNotEnmFirst = false;
  bool isNotSpecFirst = false;

  // Reads the pending update from the records.
  void readPendingUpdate();
  // The update has been played: in the records, and for a later goals walk in this scene.
  void clearPendingUpdate();
  // Character k of the pending update, "0" past its end.
  char updateChar(std::size_t k) const { return k < level_upd.size() ? level_upd[k] : '0'; }
};

}  // namespace rb
