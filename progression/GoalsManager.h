#pragma once
// The goals page: forty long-term goals with progress bars. Every return to the hub walks the
// goals, pauses at each newly reached one for its reward popup, then hands over to the map.
//
// Records: game record 3 "gl" + NN the state ("0" open, "1" reached, "2" reached and reported
// to the games service), game record 4 the target of a counting goal, game record 2 the reward
// (paid by the popup). Goal states only move forward.
//
// Scene content: one row per goal, each with an animation state machine ("done") and the
// children "Bar" (a slider), "Bar/Text" (the bar's text, "7 / 10": the part from the first "/"
// on is authored) and, for the goals without a count, "Bar/Lang" (a localized bar text).
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Animator;
class UiSlider;
class UiText;

class GoalsManager : public Component, public SingleInstance<GoalsManager> {
  RB_COMPONENT(GoalsManager)

 public:
  static constexpr int kGoals = 40;
  static constexpr double kAnimOffSeconds = 1.0;  // rows' state machines off after a walk
  static constexpr double kTrailOffSeconds = 1.2;

  // Scene content.
  std::array<Animator*, kGoals> goals_anim{};
  // Taken from the rows when the object is created.
  std::array<UiSlider*, kGoals> goals_sliders{};
  std::array<UiText*, kGoals> goals_sliders_text{};
  std::array<UiText*, kGoals> goals_slider_lang{};

  std::array<int, kGoals> intMaxTarget{};
  int all_trees = 0, pk_gr = 0, pk_ye = 0, pk_bl = 0, all_stars = 0, trap_jump = 0, all_mdl = 0, artfct = 0,
      all_ens = 0, all_spc = 0;
  bool boolCase0 = false, boolCase22 = false, boolCase23 = false, boolCase24 = false, boolCase25 = false,
       boolCase26 = false, boolCase27 = false, boolCase34 = false, boolCase38 = false, boolCase39 = false;
  int startRefresh = 0;
  bool stopRefreshing = false;
  int intCompleted = 0;
  int intCountCompleted = 0;

  void refreshAllGoals();
  void setRefresh(int x);
  void saveChanges();

  void refreshGoalsStatus(int i);
  void setGoalStatus(int i);
  void disableAllGoalsAnim();

  // The record key of a goal: "gl" and two digits.
  static std::string goalKey(int goal);
  // Whether a goal has a count (and a target), and its counted value; -1 for the others.
  static bool counted(int goal);
  int countOf(int goal) const;
  bool flagOf(int goal) const;

  GoalsManager();
  void awake() override;
  void start() override;

 private:
  void readRecords();
  void reachNow(int i);
  void openAchievements(int goal);
  void finishWalk();

  bool read_ = false;
};

}  // namespace rb
