#pragma once
// The world map of the menu scene: twenty level markers in eight stages, built from the stored
// progress at every start of the menu, the twenty level details pages with their three race
// modes, and the post-race update sequence that the race results leave in game record 6
// "lvl_upd".
//
// The update sequence is a chain of named delayed calls, each scheduled by the one before:
//   updateMapFlow -0.75-> update02_medal [-0.15-> update02_medal_upd]
//     -> update02_time [-0.15-> setNewTime] -0.6-> update03_artifact [-0.15-> ..._text]
//     -0.6-> update04_enemy [-0.15-> ..._text] -0.6-> update05_spec [-0.15-> ..._text]
//     -0.6-> update06_buttons [-0.125-> animReplayTime] -0.6-> update07_stagelevel
//     -0.5-> playStageUnlock | playLevelUnlock -> update08_finish (-1-> setTrailDisable)
// A step with nothing to show goes on to the next at once. Input stays blocked from the first
// step until 0.6 s after the last.
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Animator;
class CanvSwitch;
class SpriteRenderer;
class UiButton;
class UiImage;
class UiText;

class MapsManager : public Component, public SingleInstance<MapsManager> {
  RB_COMPONENT(MapsManager)

 public:
  static constexpr int kLevels = 20;
  static constexpr int kStages = 8;
  static constexpr int kNoLevel = 99;
  static constexpr int kNoUpdate = 20;  // a level_update of 20 or more: nothing pending

  // A medal's picture: a procedural sprite and its tint (the UI image and the map sprite).
  struct MedalSprite {
    std::string sprite;
    glm::vec4 color{1.0f};
  };

  template <class T>
  using PerLevel = std::array<T*, kLevels>;

  // Scene content, by level index.
  CanvSwitch* pages = nullptr;  // the menu's page switcher (found in the scene when not set)
  PerLevel<Animator> map_detail_time{};
  PerLevel<UiImage> map_detail_time_medal{};
  PerLevel<Animator> map_detail_time_text_anim{};
  PerLevel<UiText> map_detail_time_text{};  // from map_detail_time_text_anim's objects
  PerLevel<Animator> map_detail_artifact{};
  PerLevel<Animator> map_detail_enemy{};
  PerLevel<Animator> map_detail_spec{};
  PerLevel<UiText> map_detail_artifact_text{};
  PerLevel<UiText> map_detail_enemy_text{};
  PerLevel<UiText> map_detail_spec_text{};
  PerLevel<UiText> but_play_text{};
  PerLevel<Animator> but_play_text_anim{};  // from but_play_text's objects
  PerLevel<UiButton> but_leaders{};
  PerLevel<UiButton> but_enemy{};
  PerLevel<UiButton> but_spec{};
  PerLevel<Animator> world_line{};
  PerLevel<SpriteRenderer> world_medal{};
  std::array<MedalSprite, 4> medal_sprites{};  // by medal code: gold, silver, bronze, none

  // State.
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

  MapsManager();
  void awake() override;
  void update() override;  // the first frame only

  void selectStage(int stage_number);
  void selectStageFromTasks(int stage_number);
  void selectStageFromTasksColor(int stage_number);
  void unlockLevelStage();
  int getTask1Level() const;
  int getTask2EnmLevel() const;
  int getTask2SpecLevel() const;
  int getLevelUpdate() const;
  void updateMapFlow();
  void showWorldMap();
  void hideWorldMap();
  void showWorldMapAction();
  void hideWorldMapAction();
  void openMapDetails(int mapIndex);
  void hideMapDetails(int mapIndex);
  void selectMap(int map_number);
  void closeMap(int map_number);
  void loadMap(int index);
  void loadMapEnemy(int index);
  void loadMapSpec(int index);
  void showLeaderboard(int index);
  void setTrailDisable();

  // Builds the map from the records (the scene start does it).
  void updateStatuses();

  // A best time as minutes:seconds.hundredths ("01:25.24"); 999 is "--:--.--", 0 "00:00.00".
  static std::string getStringTime(double time);

  // The stage of a level, and the levels and arrow markers of a stage.
  static int stageOfLevel(int level);
  static std::vector<int> stageLevels(int stage);
  static std::vector<int> stageArrows(int stage);

 private:
  // The update sequence, step by step.
  void update02_medal();
  void update02_medal_upd();
  void update02_time();
  void setNewTime();
  void update03_artifact();
  void update03_artifact_text();
  void update04_enemy();
  void update04_enemy_text();
  void update05_spec();
  void update05_spec_text();
  void update06_buttons();
  void animReplayTime();
  void update07_stagelevel();
  void playStageUnlock();
  void playLevelUnlock();
  void update08_finish();

  void ensureBuilt();
  char updateChar(std::size_t k) const;
  void blockInput();
  void releaseInput();
  void switchPage(int from, int to);
  void cameraPose(const std::string& pose);
  void lineGo(int index);
  void showMedal(int level, int medal);
  void reportTimeScores(int level);
  bool signedIn() const;
  int selectedStage() const;
  bool firstFrame_ = true;
  bool sequenceRunning_ = false;
  int newMedal_ = 3;
};

}  // namespace rb
