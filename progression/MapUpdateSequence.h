#pragma once
// The post-race update of the world map, played on the level's details page: new medal, new best
// time, artifact, enemy race won, special mission done, the race-mode buttons, then back on the
// map the path to and unlock of the next level or stage. Each step is a named delayed call of
// MapsManager, run from one table (U is the pending update "lvl_upd", U[k] its character k):
//
//   step                 after it did something   it happens when
//   update02_medal       0.6 s                    U[2] is a medal (0 to 2)
//   update02_time        0.6 s (joins the medal)  U[5] is "1"
//   update03_artifact    0.6 s                    U[3] is "1"
//   update04_enemy       0.6 s                    U[4] is "2", not on levels 0 and 19
//   update05_spec        0.6 s                    U[6] is "1", not on levels 0 and 19
//   update06_buttons     0.6 s                    a race-mode button opens
//   update07_stagelevel  0.5 s                    the first medal of a level below 19 (*)
//   playStageUnlock      at once                  ... on a stage's last level (*)
//   playLevelUnlock      at once                  ... on any other level (*)
//   update08_finish      (trails off after 1 s)   always
//
// (*) branches: decided when they would be scheduled, so only the one that happens is pending.
// The first step comes 0.75 s after the start. The details of a step (the medal picture, the
// new time, the captions) follow 0.15 s (0.125 s) after it. Input stays blocked from the start
// until 0.6 s after the last step.
#include "progression/DelayedSteps.h"

namespace rb {

class MapActions;
class MapsManager;

class MapUpdateSequence {
 public:
  static constexpr double kFirstStepDelay = 0.75;

  MapUpdateSequence(MapsManager& maps, MapActions& actions);

  // Plays the pending update, if there is one and none plays yet.
  void start();
  bool running() const { return running_; }

 private:
  std::vector<DelayedSteps::Step> table();
  void bindDetails();

  // When each step has something to show (U is the pending update).
  bool medalArrives() const;
  bool newTime() const;
  bool artifactFound() const;
  bool enemyBeaten() const;
  bool missionDone() const;
  bool buttonsOpen() const;
  bool opensNext() const;
  bool opensStage() const;
  bool opensLevel() const;
  bool always() const;
  bool raceModesHere() const;

  void showMedal();
  void showNewTime();
  void showArtifact();
  void showEnemyWin();
  void showMission();
  void openButtons();
  void backToMap();
  void unlockStage();
  void unlockLevel();
  void finish();

  MapsManager& maps_;
  MapActions& actions_;
  bool running_ = false;
  int newMedal_ = 3;
  DelayedSteps steps_;
};

}  // namespace rb
