#pragma once
// The race flow's own widgets, built with the components that drive them, for the race screen
// builder to place on its pages: each function creates its objects under the given parent
// (positions are reference pixels relative to that parent) and returns the component.
//
//   addDigitSprites    NumbersManager with the digit sprites "num_0" .. "num_9"
//   addRaceClock       GameTimer: "Clock" (Min, Sec1, Sec2, Dot) and "Goal" (Min, Sep1, Sec1,
//                      Sec2, Sep2, Dot) digit images, the clock's state machine
//   addRaceCounters    IngameScores: "Stars" (Icon, Count), "Exp" (Ex1..Ex4, Comma), "Gold"
//                      (Gld1..Gld3), "Spec" (Icon, Spec1..Spec3, Dot, Goal1..Goal3)
//   addRaceCountdown   RaceCountdown: "Countdown", the big 3-2-1-Go, with its two sounds; its
//                      position is from the HUD's centre
//   addPickupPopups    IngameScoresShow: "Gold1".."Gold5" and "Exp1".."Exp4" slots
//   addResultsPanel    GameScores: the results panel's rows, totals and buttons ("Continue",
//                      "Again", "Leaderboard"), bound to MenuInGame and GameScores
//   addResultsLeaderboard  RaceLeaderboard: "LeaderboardScreen" over the results panel (Board,
//                      Row0..Row9, Mine, Back), hidden until the leaderboard button opens it
#include <glm/glm.hpp>

namespace rb {

class GameObject;
class GameScores;
class GameTimer;
class IngameScores;
class IngameScoresShow;
class MenuInGame;
class NumbersManager;
class RaceCountdown;
class RaceLeaderboard;

NumbersManager& addDigitSprites(GameObject& flow);
GameTimer& addRaceClock(GameObject& flow, GameObject& hud, glm::vec2 clockAt, glm::vec2 goalAt);
IngameScores& addRaceCounters(GameObject& flow, GameObject& hud, glm::vec2 at);
IngameScoresShow& addPickupPopups(GameObject& flow, GameObject& hud, glm::vec2 at);
RaceCountdown& addRaceCountdown(GameObject& flow, GameObject& hud, glm::vec2 at);
GameScores& addResultsPanel(GameObject& flow, GameObject& resultsPage, MenuInGame& menu);
RaceLeaderboard& addResultsLeaderboard(GameObject& flow, GameObject& resultsPage);

}  // namespace rb
