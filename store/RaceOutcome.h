#pragma once
// What the race-end commit needs to know about how the race ended. The race results fill it
// in (GameScores, ReadyManager, IngameScores); until they are connected, a race counts as not
// finished and only its tallies are committed.
namespace rb {

struct RaceOutcome {
  bool finished = false;            // crossed the finish line (not a game over, restart or quit)
  int level = -1;                   // level index L 0-19; -1: taken from the scene name "level_NN"
  bool enemyRace = false;
  bool enemyFinishedFirst = false;  // enemy race: the enemy ball was first
  bool specialMission = false;
  bool collectMission = false;      // special mission of the "collect" kind
  int specGoal = 0;                 // collect mission: the mission goal
  int specCount = 0;                // collect mission: the collected count
  bool courseWithoutMission = false;  // special mission on a course that holds none: never done
};

}  // namespace rb
