#pragma once
// The race clock: measures the race from the release to the finish on scaled level time,
// shows it on the HUD with digit sprites, shows the goal time being raced (the player's best,
// then gold, silver, bronze), warns in the last three seconds before bronze (or the teleport
// mission's limit), and at the finish stores the race time and decides new best and new medal.
//
// Scene set-up (a builder sets these; every image on an object of its own, hidden by the
// object's active flag): min, sec1, sec2, dot (HUD clock; min lives on the clock's object),
// goal_min, goal_sec1, goal_sec2, goal_sep1, goal_sep2, goal_dot (goal display), anim_timer
// (states "update_timer", "last_time", "timer_hide"), the four goal colours. Needs the scene's
// NumbersManager, the record store, MenuInGame, ReadyManager and, in missions, SpecialMission.
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/RaceQueries.h"
#include "race/flow/RaceRecords.h"

namespace rb {

class Animator;
class UiImage;

class GameTimer : public Component, public SingleInstance<GameTimer>, public RaceClockInfo {
  RB_COMPONENT(GameTimer)

 public:
  UiImage* min = nullptr;
  UiImage* sec1 = nullptr;
  UiImage* sec2 = nullptr;
  UiImage* dot = nullptr;
  UiImage* goal_min = nullptr;
  UiImage* goal_sec1 = nullptr;
  UiImage* goal_sec2 = nullptr;
  UiImage* goal_sep1 = nullptr;
  UiImage* goal_sep2 = nullptr;
  UiImage* goal_dot = nullptr;
  Animator* anim_timer = nullptr;
  glm::vec4 color_gold{1.0f, 0.84f, 0.2f, 1.0f};
  glm::vec4 color_silver{0.8f, 0.82f, 0.86f, 1.0f};
  glm::vec4 color_bronze{0.8f, 0.5f, 0.25f, 1.0f};
  glm::vec4 color_enemy{0.9f, 0.25f, 0.2f, 1.0f};

  // Runtime state (seconds are race seconds on scaled time).
  int int_min = 0, int_sec1 = 0, int_sec2 = 0;
  int goal_int_min = 0, goal_int_sec1 = 0, goal_int_sec2 = 0;
  int lastCount = 0;
  bool isNewTime = false;
  bool isNewMedal = false;
  bool timeChange = false;
  bool isGameOver = false;
  bool isBreakPointDone = false;
  double delta = 0;
  double timer_time = 0;
  double goal_time = 0;
  double time_player = 0;
  double time_gold = 0, time_silver = 0, time_bronze = 0;

  void awake() override;
  void start() override;

  void StartTimer();     // at the release of the ball
  void finishTimer();    // the player's ball crossed the finish
  void cancelTimer();    // every pending clock call
  void gameOverTimer();
  void setBreakPointDone() { isBreakPointDone = true; }

  double getWinTime(int x) const override;  // 0 gold, 1 silver, 2 bronze, else 0
  int getMedalIndex() const;       // medal of the level's stored best: 0 gold .. 3 none
  bool shouldRecord() const;       // store this run as the level's ghost recording?
  bool shouldNewMedal() const { return isNewMedal; }

  // The medal class of a time against thresholds (inclusive): 0 gold .. 3 none.
  static int medalIndex(double time, double gold, double silver, double bronze);
  // The race time as stored at the finish: two decimals (nearest hundredth) and a "0".
  static std::string storedRaceTime(double seconds);

 private:
  void invokeStart();
  void updateTimer();
  void updateGoal();
  void setGoalColor(const glm::vec4& color);
  void showGoal(bool shown);
  void enterStage(double goal, const glm::vec4& color, bool sound);
  double levelTime() const;

  std::optional<RaceRecords> records_;
};

}  // namespace rb
