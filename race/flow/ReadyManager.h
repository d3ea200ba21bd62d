#pragma once
// The race start: reads the race mode (enemy race, special mission), fills and shows the ready
// panel (race page 7), runs the training course's tutorial chain and the description panel
// (page 8). One per race scene, reached through Instance().
//
// Tutorial steps are named delayed calls "nextScene01" ... "nextScene10"; the description
// panel's button continues with "nextScene" + stopCount, so the step that showed the panel
// chooses what comes next (10 after a training stop zone).
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/RaceQueries.h"
#include "race/flow/RaceRecords.h"

namespace rb {

class UiImage;
class UiText;

class ReadyManager : public Component, public SingleInstance<ReadyManager>, public RaceModeSource {
  RB_COMPONENT(ReadyManager)

 public:
  static constexpr int kHudPage = 0;
  static constexpr int kReadyPage = 7;
  static constexpr int kDescPage = 8;
  static constexpr double kShowTimeDelay = 0.15;       // s after the scene start
  static constexpr const char* kTrainingScene = "level_00";

  ReadyManager();

  // Scene content: the ready panel's widgets.
  UiText* gold_time = nullptr;
  UiText* silver_time = nullptr;
  UiText* bronze_time = nullptr;
  UiText* best_time = nullptr;  // authored text is a label; the value is appended
  UiText* spec_header_text = nullptr;
  // Localized texts (their text ids change).
  UiText* header_text = nullptr;
  UiText* desc_text = nullptr;
  UiText* but_text = nullptr;
  UiText* spec_text = nullptr;
  UiText* spec_header = nullptr;
  UiText* spec_tel_time = nullptr;
  UiImage* goldImage = nullptr;
  UiImage* silverImage = nullptr;
  UiImage* bronzeImage = nullptr;
  GameObject* goal_labels = nullptr;  // the medal names under the goal times; off without goals
  std::string enemySpr = "star";  // sprite names of the renderer
  std::string specSpr = "ring";
  glm::vec4 color_done{0.55f, 0.95f, 0.35f, 1.0f};
  glm::vec4 color_notdone{1.0f, 0.35f, 0.3f, 1.0f};

  void awake() override;
  void start() override;

  bool getIsReady() const { return isReady_; }
  bool getEnmOn() const override { return isEnmOn_; }
  bool getSpecOn() const override { return isSpecOn_; }
  glm::vec4 getColorDone() const { return color_done; }
  glm::vec4 getColorNotDone() const { return color_notdone; }
  bool isSpeedHelp() const { return isSpeedHelp_; }
  int stopCount() const { return stopCount_; }

  void setReady();       // the ready panel's start button
  void setReadyTrain();  // training start: the flag only
  void showDesc();
  void updateText(std::string_view headerId, std::string_view descId);
  void stopDescription();  // the description panel's button
  void setSpeedHelp(bool value) { isSpeedHelp_ = value; }
  void setStopCount(int count) { stopCount_ = count; }

  void showTime();  // fills and shows the ready panel

 private:
  void fillEnemyLayout(const std::string& bestTime);
  void fillMissionLayout();
  double bronzeTime();
  void fillRaceLayout(const std::string& bestTime, int levelRecord);
  void setCaption(std::string_view id);
  void tutorialStep(int step);
  void bindTutorial();
  void switchPage(int from, int to);

  std::optional<RaceRecords> records_;
  std::string bestLabel_;
  bool labelTaken_ = false;
  bool isReady_ = false;
  bool isEnmOn_ = false;
  bool isSpecOn_ = false;
  bool isSpeedHelp_ = false;
  int stopCount_ = 2;
};

}  // namespace rb
