/*
 * Closes a race and turns its counters into results. A normal finish runs setFinish, which settles
 * time, medal, mission and artifact, and after a delay toScore, which fills the results panel
 * through setWin and then commits and saves the records. The last level uses setFinishTitres and
 * toScoreTitres instead, with the credits in between. isFinished and isEnmFinished are shared by
 * all of these: they decide the medal, how much of setWin runs, and what outcome reports to the
 * commit.
 */
#include "race/flow/GameScores.h"

#include <charconv>
#include <cstdint>

#include "audio/AudioManager.h"
#include "pages/CanvSwitchGame.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/ControlManager.h"
#include "race/ball/player_affect.h"
#include "race/ball/player_control.h"
#include "race/flow/GameTimer.h"
#include "race/flow/IngameScores.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/RaceContext.h"
#include "race/flow/RaceNumbers.h"
#include "race/flow/RaceText.h"
#include "race/flow/ReadyManager.h"
#include "race/shared/EnemySounds.h"
#include "race/shared/RaceClockSounds.h"
#include "race/shared/RaceRecorder.h"
#include "services/Analytics.h"
#include "services/GamesService.h"
#include "services/ServicesConfig.h"
#include "store/SavingManager.h"

namespace rb {

namespace rc = race_context;

namespace {

constexpr int kHudPage = 0;
constexpr int kInfoPage = 4;
constexpr int kResultsPage = 5;
constexpr int kBannerPage = 6;
constexpr int kNoPage = 99;

void setShown(UiImage* image, bool shown) {
  if (image != nullptr) image->gameObject().setActive(shown);
}
void setShown(UiText* text, bool shown) {
  if (text != nullptr) text->gameObject().setActive(shown);
}
void setText(UiText* widget, const std::string& value) {
  if (widget != nullptr) widget->text = value;
}
void setId(UiText* widget, std::string_view id) {
  if (widget != nullptr) setTextId(*widget, id);
}
void setColor(UiText* widget, const glm::vec4& color) {
  if (widget != nullptr) widget->color = color;
}

// The result colours are the ready panel's (the texts keep their colour without one).
void setResultColor(UiText* widget, bool done) {
  if (const ReadyManager* ready = ReadyManager::Instance())
    setColor(widget, done ? ready->getColorDone() : ready->getColorNotDone());
}

}  // namespace

void GameScores::awake() {
  registerInstance(*this);
  records_.emplace(engine());
  bind("setFinish", [this] { setFinish(); });
  bind("setFinishEnemy", [this] { setFinishEnemy(); });
  // Called by name without an argument, setWin shows the buttons; only an explicit false leaves
  // them out.
  bindWithArgs("setWin", [this](const CallArgs& args) { setWin(args.empty() || args.flag(0)); });
  bind("toScore", [this] { toScore(); });
  bind("setFinishTitres", [this] { setFinishTitres(); });
  bind("toScoreTitres", [this] { toScoreTitres(); });
  bind("showLeaderboardLevel", [this] { showLeaderboardLevel(); });
  bindWithArgs("setAnalyticEvent", [this](const CallArgs& args) { setAnalyticEvent(args.text(0)); });
  // The race-end commit asks this race how it ended, and reports rejected tallies here.
  SavingManager::setRaceOutcomeProvider([this] { return outcome(); });
  SavingManager::setTamperReporter([this](std::string_view event, std::string_view detail) {
    setAnalyticEvent(event, detail);
  });
}

// The hooks set in awake capture this and must not outlive it. Only the registered instance clears
// them, so an older one destroyed late does not remove the hooks of a newer race.
void GameScores::onDestroy() {
  if (Instance() != this) return;
  SavingManager::setRaceOutcomeProvider({});
  SavingManager::setTamperReporter({});
}

// Built from the live state on each call, so the commit has to come after isFinished is set.
// Without an IngameScores the collected count is reported as 0.
RaceOutcome GameScores::outcome() const {
  RaceOutcome o;
  o.finished = isFinished;
  o.level = rc::levelIndex(*this);
  o.enemyRace = rc::enemyRace(*this);
  o.enemyFinishedFirst = isEnmFinished;
  o.specialMission = rc::specialMission(*this);
  o.collectMission = rc::missionType(*this) == rc::kMissionCollect;
  o.specGoal = rc::specGoal(*this);
  o.courseWithoutMission = rc::missionMissing(*this);
  const IngameScores* scores = IngameScores::Instance();
  o.specCount = scores != nullptr ? scores->getSpecCount() : 0;
  return o;
}

void GameScores::start() {
  // setWin stops game time by setting the scale to 0; a race started after it has to set time
  // running again.
  time().setTimeScale(1.0);
  setText(total_time, getStringTime(parseNumber(records_->game(key::race::time))));
}

std::string GameScores::getStringTime(double time) { return raceTimeText(time); }

// Picks the box by the number of digits: 9 gives 0, 10 gives 1, 1000 gives 3, and 10000 or more
// gives 4.
int GameScores::totalExpBox(int total) {
  if (total <= 9) return 0;
  if (total <= 99) return 1;
  if (total <= 999) return 2;
  if (total <= 9999) return 3;
  return 4;
}

// Removes the decimal point and reads the digits as one whole number: "83.45" becomes 8345. Scores
// compare correctly only while times are stored with the same number of decimals. Text that starts
// with no digit, or a number too large, gives 0.
long long GameScores::leaderboardScore(std::string_view storedTime) {
  std::string digits(storedTime);
  if (const auto dot = digits.find('.'); dot != std::string::npos) digits.erase(dot, 1);
  long long score = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), score);
  return result.ec == std::errc() ? score : 0;
}

std::string GameScores::getSceneIndex() const { return MenuInGame::getDoubleInt(rc::levelIndex(*this)); }

int GameScores::levelRecord() const { return record::level(rc::levelIndex(*this)); }

void GameScores::addOne(GameKey key) {
  records_->setGame(key, std::to_string(RaceRecords::parseInt(records_->game(key)) + 1));
}

void GameScores::switchPage(int from, int to) {
  if (auto* pages = scene().findComponent<CanvSwitchGame>()) pages->switch_page_go_fast(from, to);
}

bool GameScores::missionDone() const {
  if (rc::missionMissing(*this)) return false;  // nothing to do, nothing done
  // A mission of another type is done by reaching the finish. A collect mission needs a count
  // above the goal: with a goal of 9 the tenth item completes it.
  if (rc::missionType(*this) != rc::kMissionCollect) return true;
  const IngameScores* scores = IngameScores::Instance();
  return scores != nullptr && scores->getSpecCount() > rc::specGoal(*this);
}

void GameScores::plainRaceMedal(bool countGold) {
  const GameTimer* timer = GameTimer::Instance();
  if (timer == nullptr) return;
  const int medalIndex = GameTimer::medalIndex(float_current_time, timer->time_gold, timer->time_silver, timer->time_bronze);
  // This return also keeps the index within the three medal sprites, 0 gold, 1 silver and 2
  // bronze.
  if (medalIndex > 2) return;  // slower than bronze: the medal images keep their sprites
  for (UiImage* image : {medals_image, medals_image2})
    if (image != nullptr) image->sprite = medals[static_cast<std::size_t>(medalIndex)];
  // The level's enemyRace value moves from "0" to "1" with the first gold and to "2" when the
  // enemy is beaten. The profile counter rises only together with such a move, so a repeated gold
  // on the same level is not counted again.
  if (medalIndex == 0 && countGold && records_->game(levelRecord(), key::level::enemyRace) == "0") {
    records_->setGame(levelRecord(), key::level::enemyRace, "1");
    addOne(key::profile::goldMedalLevels);
  }
}

// Meant to run once per race, as both finish paths do: each call with the race flag set raises the
// profile counter.
void GameScores::takeArtifact() {
  if (records_->game(key::race::artifactTaken) != "1") return;
  records_->setGame(levelRecord(), key::level::artifact, "1");
  addOne(key::profile::artifacts);
}

void GameScores::hideRaceButtons() {
  if (auto* controls = scene().findComponent<ControlManager>()) {
    controls->menuVisibility(false);
    controls->hideAbil();
    controls->stopAbilityActivation();
  }
}

void GameScores::setFinish() {
  // One finish per race; none after the race was lost or left.
  const MenuInGame* menu = MenuInGame::Instance();
  if (isFinished || (menu != nullptr && (menu->isOver() || menu->leaving()))) return;
  GameTimer* timer = GameTimer::Instance();
  if (auto* ball = scene().findComponent<player_control>()) ball->setUnbreakable();
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->setGameCamDampFinish();
  if (rc::enemyRace(*this)) {
    // The timer has to be finished first, because the race time is read back from the records
    // right after it.
    if (timer != nullptr) timer->finishTimer();
    float_current_time = parseNumber(records_->game(key::race::time));
    if (auto* recorder = scene().findComponent<RaceRecorder>()) recorder->lastRecord();
    // An enemy race knows only two medals: gold when the player is first, silver when the enemy
    // was. The time plays no part.
    const std::string& sprite = medals[isEnmFinished ? 1 : 0];
    for (UiImage* image : {medals_image, medals_image2})
      if (image != nullptr) image->sprite = sprite;
    // Only a level standing at "1" can move to "2", so a win is counted once per level.
    if (!isEnmFinished && records_->game(levelRecord(), key::level::enemyRace) == "1") {
      records_->setGame(levelRecord(), key::level::enemyRace, "2");
      addOne(key::profile::enemyWinLevels);
    }
  } else if (rc::specialMission(*this)) {
    setShown(medals_image, false);
    // A mission is not judged by time, so the timer is cancelled here, where the other two
    // branches finish it and read the time.
    if (timer != nullptr) timer->cancelTimer();
    if (auto* recorder = scene().findComponent<RaceRecorder>()) recorder->lastRecord();
    const bool done = missionDone();
    for (UiText* text : {spec_text_text, spec_text2_text}) setResultColor(text, done);
    for (UiText* text : {spec_text, spec_text2}) setId(text, done ? "Done" : "Not_done");
    // The stored "0" limits this to the first success, which keeps the profile counter to one per
    // level.
    if (done && records_->game(levelRecord(), key::level::specialMission) == "0") {
      records_->setGame(levelRecord(), key::level::specialMission, "1");
      addOne(key::profile::specialMissionLevels);
    }
  } else {
    if (timer != nullptr) timer->finishTimer();
    float_current_time = parseNumber(records_->game(key::race::time));
    if (auto* recorder = scene().findComponent<RaceRecorder>()) recorder->lastRecord();
    plainRaceMedal(true);
  }
  switchPage(kHudPage, kBannerPage);
  switchPage(kInfoPage, kNoPage);
  hideRaceButtons();
  if (auto* audio = scene().findComponent<AudioManager>()) audio->muteMusic();
  takeArtifact();
  // From here on setFinishEnemy is ignored, so an enemy crossing the line while the banner is up
  // cannot turn the gold into silver.
  isFinished = true;
  log().info("race: finished");
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->setTimeBool(0.35f, 1.0f);
  invoke("toScore", kToScoreDelay);
}

void GameScores::toScore() {
  // setWin comes before the commit and the save because it still writes to the records, among them
  // the pending map update.
  setWin(true);
  switchPage(kBannerPage, kResultsPage);
  if (auto* affect = scene().findComponent<player_affect>()) affect->setKinematic(true);
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->disableUpdate();
  records_->commitRace();
  records_->save();
}

void GameScores::setFinishEnemy() {
  if (isFinished) return;  // only an enemy ahead of the player counts
  isEnmFinished = true;
  if (auto* sounds = scene().findComponent<RaceClockSounds>()) sounds->playTimeLeft();
}

void GameScores::showButton(const Button& button, bool shown) {
  setShown(button.image, shown);
  setShown(button.shadow, shown);
  setShown(button.icon, shown);
  setShown(button.text, shown);
}

// Fills the results panel for finished and unfinished races alike. Without a finish the collected
// experience and gold are still shown, but the medal stays at "0" and the method returns before
// the analytics event and the map update.
void GameScores::setWin(bool showBut) {
  time().setTimeScale(0.0);
  if (MenuInGame* menu = MenuInGame::Instance()) menu->setupEvent(true);
  if (auto* ball = scene().findComponent<player_control>()) ball->mute_snd();
  // The results cover the race: its steering pads go with it.
  if (auto* controls = scene().findComponent<ControlManager>()) controls->hideSteering();
  if (auto* audio = scene().findComponent<AudioManager>()) {
    audio->stopWater();
    audio->pauseSound();
  }
  if (auto* ball = scene().findComponent<player_control>()) {
    ball->stopSpr();
    ball->disableCart1Spr();
  }
  // The finish paths have already ended the timer; this covers a call of setWin without a finish.
  if (GameTimer* timer = GameTimer::Instance()) timer->cancelTimer();

  const RaceRecords& r = *records_;
  auto race = [&r](GameKey key) { return RaceRecords::parseInt(r.game(key)); };
  namespace rk = key::race;
  const int mul4 = RaceRecords::parseInt(r.game(key::profile::experienceMultiplier));
  // Despite its name this value is the air time multiplied by the profile's experience multiplier,
  // and it goes to the widget of the same name.
  int_broken_trees = race(rk::airTime) * mul4;
  int_jump = race(rk::trapJumps) * race(rk::trapJumpExperience) * mul4;
  // All three kinds of power-up share one rate: with 5 experience each, 1 protection, 2 jumps, no
  // speed and a multiplier of 2 the result is 5 * 3 * 2 = 30.
  int_pick_act =
      race(rk::powerUpExperience) * (race(rk::protectionPowerUps) + race(rk::jumpPowerUps) + race(rk::speedPowerUps)) * mul4;
  int_stars = race(rk::stars) * race(rk::starExperience) * mul4;
  // Gold is no experience: the multiplier does not touch it and it stays out of int_total_exp.
  int_total_gold = race(rk::gold);
  setText(broken_trees, std::to_string(int_broken_trees));
  setText(jump, std::to_string(int_jump));
  setText(speed, std::to_string(int_pick_act));
  setText(stars, std::to_string(int_stars));
  if (r.game(key::profile::experienceCardHeld) == "1") setShown(x2_exp, true);

  const std::string raceTime = r.game(key::race::time);
  float_current_time = parseNumber(raceTime);
  const int level = levelRecord();
  auto levelExp = [&](LevelKey key) {
    return std::to_string(RaceRecords::parseInt(r.game(level, key)) * mul4);
  };
  const bool enemy = rc::enemyRace(*this);
  const bool special = rc::specialMission(*this);
  // "0" also serves as the mark for no medal: the check before the "Continue" text relies on it.
  std::string medalText = "0";
  if (enemy) {
    if (auto* enemySounds = scene().findComponent<EnemySounds>()) enemySounds->pauseSound();
    setShown(enm_image, true);
    // The race record's time starts at a placeholder: only a finish earns the enemy medal.
    if (isFinished) medalText = levelExp(isEnmFinished ? key::level::silverExperience : key::level::goldExperience);
  } else if (special) {
    // A mission has no time medal, so the second medal image and both times give way to the
    // mission's own image and text.
    setShown(medals_image2, false);
    setShown(total_time, false);
    setShown(spec_image, true);
    if (best_time_box != nullptr) best_time_box->setActive(false);
    setId(spec_medal_text, "SpecMis");
    if (isFinished && missionDone()) {
      medalText = levelExp(key::level::goldExperience);
    } else {
      setResultColor(spec_text2_text, false);
      setId(spec_text2, "Not_done");
    }
  } else if (isFinished && float_current_time != 0) {
    if (const GameTimer* timer = GameTimer::Instance()) {
      const int medalIndex =
          GameTimer::medalIndex(float_current_time, timer->time_gold, timer->time_silver, timer->time_bronze);
      namespace lk = key::level;
      // A time slower than bronze has an index above 2 and leaves the medal text at "0".
      if (medalIndex <= 2)
        medalText = levelExp(medalIndex == 0   ? lk::goldExperience
                             : medalIndex == 1 ? lk::silverExperience
                                               : lk::bronzeExperience);
    }
  }
  setText(medal, medalText);
  r.setPlain(key::settings::experienceReported, "0");
  int_medal = RaceRecords::parseInt(medalText);

  setText(total_time, getStringTime(float_current_time));
  setText(best_time, getStringTime(parseNumber(r.game(level, key::level::bestTime))));

  // The medal experience already carries the multiplier from levelExp. For example 4 + 6 + 30 + 10
  // + 50 = 100, which has three digits and so shows box 2.
  int_total_exp = int_broken_trees + int_jump + int_pick_act + int_stars + int_medal;
  setText(total_exp, std::to_string(int_total_exp));
  setText(total_gold, std::to_string(int_total_gold));
  const int box = totalExpBox(int_total_exp);
  // Every box is set, shown or hidden, so exactly the matching one remains visible whatever the
  // scene had active.
  for (std::size_t i = 0; i < total_exp_box.size(); ++i) setShown(total_exp_box[i], static_cast<int>(i) == box);

  if (showBut) {
    showButton(but_continue, true);
    showButton(but_again, true);
    const GamesService* games = engine().services().find<GamesService>();
    // The leaderboard button needs a signed-in player and a race with a time; a special mission
    // has none to compare.
    if (games != nullptr && games->isSignedIn() && !special) showButton(but_gp, true);
  }
  if (!isFinished) return;

  if (medalText != "0" && !isEnmFinished) setId(but_continue_lang, "Continue");
  sendLevelEvent();
  // updateLevelMap reads both fields, so they must be loaded before the call. The stored text "no"
  // means that no earlier update is waiting.
  level_upd = r.game(key::flags::mapUpdate);
  isRecordExists = level_upd != "no";
  updateLevelMap();
}

// Builds the pending map update as one string: the level index, then one character each for medal,
// artifact, enemy, best time and mission. With index "07", medal digit 0, the artifact, a beaten
// enemy, a new best time and no mission it reads "0701210". Readers go by position, so the order
// and the two-character index must stay as they are.
void GameScores::updateLevelMap() {
  const RaceRecords& r = *records_;
  const int level = levelRecord();
  const std::string index = getSceneIndex();
  const GameTimer* timer = GameTimer::Instance();
  // An earlier update still pending keeps its marks unless this race improves them.
  auto earlier = [this](std::size_t at, char fallback) {
    return isRecordExists && at < level_upd.size() ? level_upd[at] : fallback;
  };
  std::string update;
  // A new medal goes first. Otherwise the first three characters of a waiting update are kept,
  // index and medal together, and with none waiting a 3, one past bronze, says there is no new
  // medal.
  if (timer != nullptr && timer->isNewMedal) {
    update = index + std::to_string(timer->getMedalIndex());
  } else if (isRecordExists && level_upd.size() >= 3) {
    update = level_upd.substr(0, 3);
  } else {
    update = index + "3";
  }
  // Artifact, enemy and mission marks come from the level's stored record, which the finish has
  // already brought up to date, so they need nothing from the waiting update.
  update += r.game(level, key::level::artifact) == "1" ? '1' : '0';
  update += r.game(level, key::level::enemyRace) == "2" ? '2' : '0';
  if (timer != nullptr && timer->shouldRecord() && !rc::specialMission(*this)) {
    update += '1';
    setShown(new_best_time, true);
    // The flag has to be "0" before reportTimeScores, which sends nothing otherwise. It turns to
    // "1" only once the service accepts the score, so a refused report stays marked as unsent.
    r.setPlain(record::kLeaderboardFlags, index, "0");
    reportTimeScores();
  } else {
    // Position 5 is the best-time mark: a record still waiting to be shown on the map survives a
    // slower race.
    update += earlier(5, '0');
  }
  update += r.game(level, key::level::specialMission) == "1" ? '1' : '0';
  r.setGame(key::flags::mapUpdate, update);
}

void GameScores::reportTimeScores() {
  GamesService* games = engine().services().find<GamesService>();
  const std::string index = getSceneIndex();
  if (games == nullptr || !games->isSignedIn() || records_->plain(record::kLeaderboardFlags, index) != "0") return;
  const long long score = leaderboardScore(records_->game(levelRecord(), key::level::bestTime));
  const std::string& board = ServicesConfig::game().levelLeaderboard(rc::levelIndex(*this));
  // The completion may arrive after this scene is gone: it reaches the store through the engine.
  Engine* eng = &engine();
  // The index is captured by value because the callback can run long after this method has
  // returned.
  games->reportScore(board, score, [eng, index](bool accepted) {
    if (accepted) RaceRecords(*eng).setPlain(record::kLeaderboardFlags, index, "1");
  });
}

void GameScores::showLeaderboardLevel() {
  if (GamesService* games = engine().services().find<GamesService>())
    games->showLeaderboard(ServicesConfig::game().levelLeaderboard(rc::levelIndex(*this)));
}

// Uses the same three-way split as setFinish: enemy race, special mission, plain race. A plain
// race slower than bronze sends the event without a result.
void GameScores::sendLevelEvent() {
  Analytics::Params params{{"level", rc::levelName(*this)}};
  if (rc::enemyRace(*this)) {
    params.emplace_back("type", "ENEMY");
    params.emplace_back("result", isEnmFinished ? "SILVER" : "GOLD");
  } else if (rc::specialMission(*this)) {
    params.emplace_back("type", "SPEC");
    params.emplace_back("result", missionDone() ? "DONE" : "FAIL");
  } else {
    params.emplace_back("type", "GENERIC");
    if (const GameTimer* timer = GameTimer::Instance()) {
      const int medalIndex =
          GameTimer::medalIndex(float_current_time, timer->time_gold, timer->time_silver, timer->time_bronze);
      if (medalIndex <= 2) params.emplace_back("result", medalIndex == 0 ? "GOLD" : medalIndex == 1 ? "SILVER" : "BRONZE");
    }
  }
  if (Analytics* analytics = engine().services().find<Analytics>()) analytics->customEvent("LEVEL_COMPLETED: ", params);
}

// Serves both the call by name, which has no detail, and the reporter set in awake, which passes
// one; an empty detail is left out of the parameters.
void GameScores::setAnalyticEvent(std::string_view value, std::string_view detail) {
  Analytics::Params params;
  if (!detail.empty()) params.emplace_back("detail", std::string(detail));
  if (Analytics* analytics = engine().services().find<Analytics>()) analytics->customEvent(value, params);
}

// The last level's counterpart of setFinish: it always treats the race as a plain one and
// schedules nothing. Pages, cut-scene and the later call of toScoreTitres are left to
// GameFinishFinal.
void GameScores::setFinishTitres() {
  if (isFinished) return;
  if (auto* ball = scene().findComponent<player_control>()) ball->setUnbreakable();
  if (GameTimer* timer = GameTimer::Instance()) timer->finishTimer();
  float_current_time = parseNumber(records_->game(key::race::time));
  if (auto* recorder = scene().findComponent<RaceRecorder>()) recorder->lastRecord();
  plainRaceMedal(true);
  takeArtifact();
  hideRaceButtons();
  if (auto* controls = scene().findComponent<ControlManager>()) controls->stopTimeAbil();
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->setTimeBool(1.0f, 0.0f);
  isFinished = true;
  log().info("race: finished (last level)");
}

void GameScores::toScoreTitres() {
  setWin(true);
  // The HUD was closed when the cut-scene began, so the results open from no page instead of from
  // the banner.
  switchPage(kNoPage, kResultsPage);
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->disableUpdate();
  records_->commitRace();
  records_->save();
}

}  // namespace rb
