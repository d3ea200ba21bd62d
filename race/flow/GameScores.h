#pragma once
// The end of a race: at the finish it classifies the result (medal, enemy beaten, mission
// done), updates the level and profile records, and 0.75 s later fills the results panel
// (race page 5) with the experience per category and the gold, hands the takings to the
// record store's race-end commit, queues the world map's update (game record 6 "lvl_upd"),
// flags and reports a new best time to the level's leaderboard and sends the analytics event.
// A race that ends without a finish (game over, restart, return) fills the same panel.
//
// Scene set-up: the text widgets, images and buttons below (each on an object of its own,
// shown and hidden by the object's active flag; a button's caption, shadow and icon are its
// `_text`, `_s` and `_i` parts); `medals` (sprites of gold, silver, bronze); the localized
// texts spec_text, spec_text2, spec_medal_text, but_continue_lang (their ids are set); the
// best-time row `best_time_box`. Needs the record store, GameTimer, MenuInGame, ReadyManager,
// IngameScores and the scene's CanvSwitchGame; the Analytics and GamesService engine services.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/flow/RaceRecords.h"
#include "store/RaceOutcome.h"

namespace rb {

class GameObject;
class UiImage;
class UiText;

class GameScores : public Component, public SingleInstance<GameScores> {
  RB_COMPONENT(GameScores)

 public:
  static constexpr double kToScoreDelay = 0.75;  // s of game time from the finish to the panel

  struct Button {
    UiImage* image = nullptr;
    UiImage* shadow = nullptr;  // _s
    UiImage* icon = nullptr;    // _i
    UiText* text = nullptr;     // caption
  };

  UiText* broken_trees = nullptr;
  UiText* jump = nullptr;
  UiText* speed = nullptr;
  UiText* stars = nullptr;
  UiText* medal = nullptr;
  UiText* total_exp = nullptr;
  UiText* total_gold = nullptr;
  UiText* total_time = nullptr;
  UiText* best_time = nullptr;
  UiText* new_best_time = nullptr;
  UiText* spec_text_text = nullptr;   // recoloured mission-result texts
  UiText* spec_text2_text = nullptr;
  UiText* x2_exp = nullptr;
  UiText* spec_text = nullptr;        // localized (usually the same widgets as above)
  UiText* spec_text2 = nullptr;
  UiText* spec_medal_text = nullptr;
  UiText* but_continue_lang = nullptr;
  std::array<UiImage*, 5> total_exp_box{};  // total_exp1 .. total_exp5: 1, 2, 3, 4, 5+ digits
  UiImage* enm_image = nullptr;
  UiImage* spec_image = nullptr;
  UiImage* medals_image = nullptr;
  UiImage* medals_image2 = nullptr;
  Button but_continue, but_gp, but_again;
  std::vector<std::string> medals{"medal_gold", "medal_silver", "medal_bronze"};
  GameObject* best_time_box = nullptr;

  // Values shown and race state.
  int int_broken_trees = 0, int_jump = 0, int_pick_act = 0, int_stars = 0, int_medal = 0;
  int int_total_exp = 0, int_total_gold = 0;
  double float_current_time = 0;
  std::string level_upd;
  bool isFinished = false;
  bool isRecordExists = false;
  bool isEnmFinished = false;

  void awake() override;
  void start() override;
  void onDestroy() override;

  void setFinish();        // the player's ball crossed the finish line
  void setFinishEnemy();   // the enemy ball crossed it
  void setWin(bool showBut);
  void setFinishTitres();  // the last level's finish (before its credits)
  void toScoreTitres();    // after the credits
  void showLeaderboardLevel();
  // An analytics event of the race-end commit (a rejected tally, with what was rejected).
  void setAnalyticEvent(std::string_view value, std::string_view detail = {});
  // How this race ended, for the race-end commit.
  RaceOutcome outcome() const;

  bool getIsFinished() const { return isFinished; }
  bool getFinishEnemy() const { return isEnmFinished; }
  std::string getSceneIndex() const;

  // A race time as minutes:seconds.hundredths; 0 and 999 (no time) are "--:--.--".
  static std::string getStringTime(double time);
  // The background of the experience total: 0 for up to 9, ... 4 for 10000 and more.
  static int totalExpBox(int total);
  // The leaderboard score of a stored time: its text without the first "." (milliseconds).
  static long long leaderboardScore(std::string_view storedTime);

 private:
  void toScore();
  void plainRaceMedal(bool countGold);
  void takeArtifact();
  void hideRaceButtons();
  void showButton(const Button& button, bool shown);
  void sendLevelEvent();
  void updateLevelMap();
  void reportTimeScores();
  void switchPage(int from, int to);
  bool missionDone() const;
  int levelRecord() const;
  void addOne(GameKey key);  // an integer value + 1

  std::optional<RaceRecords> records_;
};

}  // namespace rb
