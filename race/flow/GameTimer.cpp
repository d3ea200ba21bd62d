/*
 * Runs the race clock by named delayed calls: awake binds the names to handlers, and StartTimer
 * schedules them from the release of the ball. Shortly before, invokeStart has read the level's
 * times from the record store and chosen the first goal by race kind, so it must run before
 * StartTimer. During the race the calls move the goal display from stage to stage and tick the
 * HUD. The start moment is kept as text in the record store, and finishTimer subtracts it, stores
 * the result and compares it with the level's best. getMedalIndex and shouldRecord then answer
 * from the stored records and the flags set on the way.
 */
#include "race/flow/GameTimer.h"

#include <cmath>
#include <cstdio>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/UiImage.h"
#include "race/flow/IngameScores.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/NumbersManager.h"
#include "race/flow/RaceContext.h"
#include "race/flow/RaceNumbers.h"
#include "race/flow/RaceRecords.h"
#include "race/shared/RaceClockSounds.h"

namespace rb {

namespace rc = race_context;

namespace {

// The tick only refreshes the display, which can lag by up to this period; finishTimer measures
// from level time itself.
constexpr double kTickPeriod = 0.25;
constexpr double kLastSeconds = 3.0;
constexpr int kLastWarnings = 3;

// Without an image or a NumbersManager the call does nothing, so the HUD parts are optional.
void setDigit(UiImage* image, int digit) {
  if (image == nullptr) return;
  if (const NumbersManager* numbers = NumbersManager::Instance()) image->sprite = numbers->getSprite(digit);
}

void setShown(UiImage* image, bool shown) {
  if (image != nullptr) image->gameObject().setActive(shown);
}

// Minutes, tens of seconds and seconds of a time; the HUD has one minutes digit, so the
// minutes stop at 9.
struct ClockDigits {
  int minutes, tens, seconds;
};
// 75.3 s gives 1, 1 and 5: 75.3 mod 60 is 15.3, hence one ten, and 75.3 mod 10 is 5.3. The seconds
// can skip the mod 60 because 60 is a multiple of 10. Fractions are cut off, and a negative time
// shows as zero.
ClockDigits clockDigits(double time) {
  if (time < 0) time = 0;
  const int minutes = static_cast<int>(time / 60.0);
  const int tens = static_cast<int>(std::fmod(time, 60.0) / 10.0);
  const int seconds = static_cast<int>(std::fmod(time, 10.0));
  return {minutes > 9 ? 9 : minutes, tens, seconds};
}

}  // namespace

void GameTimer::awake() {
  registerInstance(*this);
  records_.emplace(engine());
  bind("invokeStart", [this] { invokeStart(); });
  bind("updateTimer", [this] { updateTimer(); });
  // When the race opened on the gold goal, timeChange is set and this change stays silent.
  bind("timePlayerEnd", [this] { enterStage(time_gold, color_gold, !timeChange); });
  bind("timeGoldEnd", [this] { enterStage(time_silver, color_silver, true); });
  bind("timeSilverEnd", [this] { enterStage(time_bronze, color_bronze, true); });
  bind("gameEnd", [this] {
    if (auto* sounds = scene().findComponent<RaceClockSounds>()) sounds->playTimeLeft();
    if (anim_timer != nullptr) anim_timer->play("timer_hide");
    // The goal objects stay active for another second, leaving the hide animation time to play.
    invoke("timeGoalHide", 1.0);
  });
  bind("timeEnemyEnd", [this] {
    if (auto* sounds = scene().findComponent<RaceClockSounds>()) sounds->playTimeChange();
    if (anim_timer != nullptr) anim_timer->play("timer_hide");
    invoke("timeGoalHide", 1.0);
  });
  bind("timeGoalHide", [this] { showGoal(false); });
  bind("setLastSeconds", [this] {
    if (auto* sounds = scene().findComponent<RaceClockSounds>()) sounds->playTimeLast();
    if (anim_timer != nullptr) anim_timer->play("last_time");
    // lastCount ends the repetition: with bronze at 40 s the warnings come at 37, 38 and 39 s.
    if (++lastCount >= kLastWarnings) cancelInvoke("setLastSeconds");
  });
  bind("gameEndOver", [this] {
    if (auto* sounds = scene().findComponent<RaceClockSounds>()) sounds->playTimeLeft();
    showGoal(false);
    // The mission failed on time.
    if (auto* menu = scene().findComponent<MenuInGame>()) menu->setGameOver(false);
  });
  bind("StartTimer", [this] { StartTimer(); });
  bind("finishTimer", [this] { finishTimer(); });
  bind("cancelTimer", [this] { cancelTimer(); });
  bind("gameOverTimer", [this] { gameOverTimer(); });
  bind("setBreakPointDone", [this] { setBreakPointDone(); });
}

void GameTimer::start() { invoke("invokeStart", 0.1); }

double GameTimer::levelTime() const { return time().timeSinceLevelLoad(); }

void GameTimer::invokeStart() {
  const int level = record::level(rc::levelIndex(*this));
  if (rc::enemyRace(*this)) {
    time_player = parseNumber(records_->game(level, key::level::bestTime));
    goal_time = time_player;
    updateGoal();
  } else if (rc::specialMission(*this)) {
    if (rc::missionType(*this) == rc::kMissionTeleport) {
      time_bronze = parseNumber(records_->game(level, key::level::silverTime));  // the mission's time limit
      goal_time = time_bronze;
      setGoalColor(color_enemy);
      updateGoal();
    } else {
      showGoal(false);
      // These missions have no clock: StartTimer starts no tick for them either.
      for (UiImage* image : {min, sec1, sec2, dot}) setShown(image, false);
    }
  } else {
    time_player = parseNumber(records_->game(level, key::level::bestTime));
    time_gold = parseNumber(records_->game(level, key::level::goldTime));
    time_silver = parseNumber(records_->game(level, key::level::silverTime));
    time_bronze = parseNumber(records_->game(level, key::level::bronzeTime));
    // The player's best is the first goal only when it beats gold. With gold at 40, a best of 38
    // is shown until 38 s and then gives way to gold; a best of 45, or the 999 of a level without
    // a time, starts at gold.
    if (time_player < time_gold) {
      goal_time = time_player;
      updateGoal();
    } else {
      timeChange = true;
      enterStage(time_gold, color_gold, false);
    }
  }
}

void GameTimer::StartTimer() {
  const bool enemy = rc::enemyRace(*this);
  const bool special = !enemy && rc::specialMission(*this);
  const bool teleport = special && rc::missionType(*this) == rc::kMissionTeleport;
  if (enemy) {
    invoke("timeEnemyEnd", time_player);
  } else if (teleport) {
    invokeRepeating("setLastSeconds", time_bronze - kLastSeconds, 1.0);
    invoke("gameEndOver", time_bronze);
  } else if (!special) {
    // A goal other than gold means the player's best is being raced, so its expiry needs a call of
    // its own.
    if (goal_time != time_gold) invoke("timePlayerEnd", time_player);
    invoke("timeGoldEnd", time_gold);
    invoke("timeSilverEnd", time_silver);
    // Passing bronze only retires the goal display; the race goes on. In a teleport mission the
    // limit calls setGameOver instead.
    invoke("gameEnd", time_bronze);
    invokeRepeating("setLastSeconds", time_bronze - kLastSeconds, 1.0);
  }
  // The stored text is the reference: the finish subtracts exactly what was written.
  records_->setGame(key::race::delta, formatNumber(levelTime()));
  delta = parseNumber(records_->game(key::race::delta));
  // The start time above is written even for missions without a clock, since finishTimer subtracts
  // it in every race.
  if (!special || teleport) invokeRepeating("updateTimer", 0.0, kTickPeriod);
}

void GameTimer::updateTimer() {
  timer_time = levelTime() - delta;
  const ClockDigits digits = clockDigits(timer_time);
  // Sprites change only when a digit does. The remembered digits start at 0, so a zero is not
  // drawn until that digit has once been something else.
  if (digits.minutes != int_min) setDigit(min, int_min = digits.minutes);
  if (digits.tens != int_sec1) setDigit(sec1, int_sec1 = digits.tens);
  if (digits.seconds != int_sec2) setDigit(sec2, int_sec2 = digits.seconds);
}

void GameTimer::updateGoal() {
  const ClockDigits digits = clockDigits(goal_time);
  goal_int_min = digits.minutes;
  goal_int_sec1 = digits.tens;
  goal_int_sec2 = digits.seconds;
  setDigit(goal_min, goal_int_min);
  setDigit(goal_sec1, goal_int_sec1);
  setDigit(goal_sec2, goal_int_sec2);
  if (anim_timer != nullptr) anim_timer->play("update_timer");
}

void GameTimer::setGoalColor(const glm::vec4& color) {
  for (UiImage* image : {goal_min, goal_sec1, goal_sec2, goal_sep1, goal_sep2, goal_dot})
    if (image != nullptr) image->color = color;
}

void GameTimer::showGoal(bool shown) {
  for (UiImage* image : {goal_min, goal_sec1, goal_sec2, goal_sep1, goal_sep2, goal_dot}) setShown(image, shown);
}

void GameTimer::enterStage(double goal, const glm::vec4& color, bool sound) {
  goal_time = goal;
  setGoalColor(color);
  updateGoal();
  if (sound) {
    if (auto* sounds = scene().findComponent<RaceClockSounds>()) sounds->playTimeChange();
  }
}

// 61.237 becomes "61.240": rounded to hundredths, then a fixed zero, which gives three decimals.
std::string GameTimer::storedRaceTime(double seconds) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f0", seconds);
  return buffer;
}

void GameTimer::finishTimer() {
  const double raceTime = levelTime() - parseNumber(records_->game(key::race::delta));
  records_->setGame(key::race::time, storedRaceTime(raceTime));
  const int level = record::level(rc::levelIndex(*this));
  // The comparison uses the rounded text read back, not the raw time, so a run that rounds to the
  // old best is not a new one.
  const std::string stored = records_->game(key::race::time);
  const std::string oldBest = records_->game(level, key::level::bestTime);
  if (parseNumber(stored) < parseNumber(oldBest)) {
    isNewTime = true;
    // getMedalIndex reads the stored best, so it has to be called once before the new best is
    // written and once after. A lower index is a better medal. In enemy races the thresholds stay
    // 0, so positive times give 3 both times and no new medal.
    const int oldMedal = getMedalIndex();
    records_->setPlain(key::settings::previousBestTime, oldBest);
    records_->setGame(level, key::level::bestTime, stored);
    if (getMedalIndex() < oldMedal) isNewMedal = true;
  }
  cancelTimer();
}

void GameTimer::cancelTimer() {
  // The names must match those bound in awake. A deadline missing here would still fire after the
  // finish; gameEndOver, for one, would then declare the game over.
  for (const char* name : {"updateTimer", "timeEnemyEnd", "setLastSeconds", "gameEndOver", "timePlayerEnd",
                           "timeGoldEnd", "timeSilverEnd", "gameEnd"})
    cancelInvoke(name);
}

void GameTimer::gameOverTimer() {
  isGameOver = true;
  cancelTimer();
}

double GameTimer::getWinTime(int x) const {
  switch (x) {
    case 0: return time_gold;
    case 1: return time_silver;
    case 2: return time_bronze;
    default: return 0;
  }
}

int GameTimer::medalIndex(double time, double gold, double silver, double bronze) {
  if (time <= gold) return 0;
  if (time <= silver) return 1;
  if (time <= bronze) return 2;
  return 3;
}

int GameTimer::getMedalIndex() const {
  const double best = parseNumber(records_->game(record::level(race_context::levelIndex(*this)), key::level::bestTime));
  return medalIndex(best, time_gold, time_silver, time_bronze);
}

// Ask after finishTimer or gameOverTimer, as the answer depends on the flags they set.
bool GameTimer::shouldRecord() const {
  const int levelIndex = rc::levelIndex(*this);
  const int level = record::level(levelIndex);
  const bool special = !rc::enemyRace(*this) && rc::specialMission(*this);
  if (isGameOver) {
    // A lost run counts only while the level has no result yet: mission value "0", or best time
    // "999". Even then it replaces an existing recording only if the break point was reached.
    const bool qualifies = special ? records_->game(level, key::level::specialMission) == "0"
                                   : records_->game(level, key::level::bestTime) == "999";
    if (!qualifies) return false;
    const bool noRecording = records_->plain(record::recording(levelIndex, special), key::recording::time) == "999";
    return noRecording || isBreakPointDone;
  }
  if (!special) return isNewTime;
  if (rc::missionType(*this) != rc::kMissionCollect) return true;
  const IngameScores* scores = IngameScores::Instance();
  const int count = scores != nullptr ? scores->getSpecCount() : 0;
  // A collect mission is recorded when the count exceeds the goal, or when the mission is still
  // stored as "0". Without an IngameScores the count is 0.
  return count > rc::specGoal(*this) || records_->game(level, key::level::specialMission) == "0";
}

}  // namespace rb
