/*
 * Leads a race scene from loading to the countdown. start() reads the mode flags and then forks: a
 * normal scene gets the ready panel after a short delay, while the training scene runs a chain of
 * named calls, or goes directly to the countdown if the tutorial was completed earlier. Some
 * tutorial steps schedule their successor by timer; others open the description panel and wait for
 * stopDescription(), which picks the next step from stopCount_. Both routes end at start_place,
 * which runs the countdown, and isReady_ records that the start has been given. Scene components
 * are looked up when needed and skipped if absent.
 */
#include "race/flow/ReadyManager.h"

#include <cstdlib>

#include "audio/AudioManager.h"
#include "pages/CanvSwitchGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/ControlManager.h"
#include "race/ball/RaceFacts.h"
#include "race/ball/canv_control.h"
#include "race/ball/player_control.h"
#include "race/flow/Anim_Start_Control.h"
#include "race/flow/IngameScores.h"
#include "race/flow/MenuInGame.h"
#include "race/shared/RaceQueries.h"
#include "race/flow/RaceText.h"
#include "race/flow/start_place.h"
#include "race/flow/training_start_intro.h"
#include "race/shared/SpecialMissionStart.h"

namespace rb {

namespace {

// An empty record counts as 999 and text without a number parses as 0; raceTimeText shows dashes
// for both.
double parseTime(const std::string& text) { return text.empty() ? 999.0 : std::strtod(text.c_str(), nullptr); }

void hide(UiImage* image) {
  if (image != nullptr) image->gameObject().setActive(false);
}

}  // namespace

ReadyManager::ReadyManager() {
  bind("setReady", [this] { setReady(); });
  bind("setReadyTrain", [this] { setReadyTrain(); });
  bind("showDesc", [this] { showDesc(); });
  bind("stopDescription", [this] { stopDescription(); });
  bind("showTime", [this] { showTime(); });
  bindWithArgs("updateText", [this](const CallArgs& a) { updateText(a.text(0), a.text(1)); });
  bindWithArgs("setSpeedHelp", [this](const CallArgs& a) { setSpeedHelp(a.flag(0)); });
  bindWithArgs("setStopCount", [this](const CallArgs& a) { setStopCount(a.integer(0)); });
  bindTutorial();
}

void ReadyManager::awake() {
  registerInstance(*this);
  // start() and showTime() use records_ without checking it, so it has to be filled here, before
  // either runs.
  records_.emplace(engine());
}

void ReadyManager::switchPage(int from, int to) {
  if (auto* pages = scene().findComponent<CanvSwitchGame>()) pages->switch_page_go_fast(from, to);
}

void ReadyManager::start() {
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->setStartCamDamp(0.0f);
  // Both mode flags are read before the training branch, because that branch returns early.
  // start_place later asks getEnmOn() to decide whether to start the enemy.
  isEnmOn_ = records_->plain(key::settings::enemyRaceOn) == "1";
  if (records_->plain(key::settings::specialMissionOn) == "1") {
    isSpecOn_ = true;
    if (auto* mission = scene().findComponent<SpecialMissionStart>()) mission->setActive();
  }
  if (scene().name() == kTrainingScene) {
    // Step 9 stores "2", so a finished tutorial passes this test and the countdown starts at once,
    // with no ready panel and no intro.
    if (RaceRecords::parseInt(records_->plain(key::settings::tutorialStage)) > 1) {
      if (auto* gate = start_place::Instance()) gate->setTrainingReady();
      return;
    }
    if (auto* controls = scene().findComponent<ControlManager>()) controls->menuVisibility(false);
    if (auto* camera = scene().findComponent<CameraFollow>()) camera->trainingView("train00");
    if (auto* intro = scene().findComponent<Anim_Start_Control>()) {
      intro->showCanvText();
      intro->setSceneMusic();
    }
    // First link of the intro: this delay and those in bindTutorial() add up to 25 s before
    // nextScene1, 2.6 here plus four rounds of 2.6 and 3.0.
    invoke("nextScene01", 2.6);
    return;
  }
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->showPreview();
  invoke("showTime", kShowTimeDelay);
}

// Works out the best-time text, picks one layout and shows the panel once its widgets are filled.
// An enemy race takes precedence when the mission flag is set as well.
void ReadyManager::showTime() {
  // The label as the scene-start localization left it; the value goes after it.
  if (best_time != nullptr && !labelTaken_) bestLabel_ = best_time->text;
  // Taking the label once keeps a repeated call from treating "label 01:25.24" as the label and
  // appending a second time to it.
  labelTaken_ = true;
  const int levelRecord = record::level(MenuInGame::levelIndexOf(scene().name()));
  const std::string best = raceTimeText(parseTime(records_->game(levelRecord, key::level::bestTime)));
  if (isEnmOn_) {
    fillEnemyLayout(best);
  } else if (isSpecOn_) {
    fillMissionLayout();
  } else {
    fillRaceLayout(best, levelRecord);
  }
  switchPage(99, kReadyPage);
}

void ReadyManager::fillEnemyLayout(const std::string& bestTime) {
  if (goal_labels != nullptr) goal_labels->setActive(false);
  if (best_time != nullptr) best_time->text = bestLabel_ + " " + bestTime;
  hide(goldImage);
  hide(bronzeImage);
  if (silverImage != nullptr) silverImage->sprite = enemySpr;
  if (spec_header_text != nullptr) spec_header_text->color = color_notdone;
  if (spec_header != nullptr) setTextId(*spec_header, "enemy");
  if (spec_text != nullptr) setTextId(*spec_text, "def_enemy_text");
}

// The mission kind chooses the text id, and for Teleport and Collect also what follows the
// best-time label. The other kinds leave that widget's text as it is.
void ReadyManager::fillMissionLayout() {
  if (goal_labels != nullptr) goal_labels->setActive(false);
  if (spec_header != nullptr) setTextId(*spec_header, "spec_mis");
  if (spec_tel_time != nullptr) setTextId(*spec_tel_time, "empty");
  // Starts from the id the widget already has, so an unknown kind sets the same id again.
  std::string textId = spec_text != nullptr ? textIdOf(*spec_text) : std::string();
  switch (race::missionType(scene())) {
    case RaceMissionInfo::Bomb: textId = "spec_bomb"; break;
    case RaceMissionInfo::Teleport: {
      textId = "spec_teleport";
      if (spec_tel_time != nullptr) setTextId(*spec_tel_time, "spec_teleport_time");
      if (best_time != nullptr) {
        best_time->color = color_notdone;
        // A win time of 90 s gives the label plus " 01:30.00". Without a race clock bronzeTime()
        // returns 999 and the dashes appear.
        best_time->text = bestLabel_ + " " + raceTimeText(bronzeTime());
      }
      break;
    }
    case RaceMissionInfo::Collect:
      textId = "spec_collect";
      if (auto* counters = scene().findComponent<IngameScores>()) counters->setSpecEnable();
      if (spec_tel_time != nullptr) setTextId(*spec_tel_time, "spec_collect_goal");
      if (best_time != nullptr) {
        best_time->color = color_notdone;
        best_time->text = bestLabel_ + " " + std::to_string(race::specGoal(scene()));
      }
      break;
    case RaceMissionInfo::Reactive: textId = "spec_reactive"; break;
    case RaceMissionInfo::Laser: textId = "spec_laserBoom"; break;
    default: break;  // unknown kind: the authored text stays
  }
  if (spec_text != nullptr) {
    if (textId.empty()) textId = spec_text->text;
    setTextId(*spec_text, textId);
  }
  hide(goldImage);
  hide(bronzeImage);
  if (silverImage != nullptr) silverImage->sprite = specSpr;
}

double ReadyManager::bronzeTime() {
  if (const auto* clock = scene().findComponent<RaceClockInfo>()) return clock->getWinTime(2);
  log().warning("race flow: no race clock in this scene; the mission time is not known");
  return 999.0;
}

// A stored "85.24" shows as " 01:25.24" after the label. The text "999" is caught here, and an
// empty record turns into 999 in parseTime(), so both show dashes.
void ReadyManager::fillRaceLayout(const std::string& bestTime, int levelRecord) {
  const std::string stored = records_->game(levelRecord, key::level::bestTime);
  if (best_time != nullptr) best_time->text = bestLabel_ + (stored != "999" ? " " + bestTime : " --:--.--");
  const auto goal = [&](UiText* widget, LevelKey key) {
    if (widget != nullptr) widget->text = raceTimeText(parseTime(records_->game(levelRecord, key)));
  };
  goal(gold_time, key::level::goldTime);
  goal(silver_time, key::level::silverTime);
  goal(bronze_time, key::level::bronzeTime);
}

void ReadyManager::setReady() {
  isReady_ = true;
  if (auto* gate = start_place::Instance()) gate->setReady();
}

// Called back by start_place::setTrainingReady(). It must not call the gate as setReady() does, or
// a second countdown would begin.
void ReadyManager::setReadyTrain() { isReady_ = true; }

void ReadyManager::showDesc() { switchPage(99, kDescPage); }

void ReadyManager::updateText(std::string_view headerId, std::string_view descId) {
  if (header_text != nullptr) setTextId(*header_text, headerId);
  if (desc_text != nullptr) setTextId(*desc_text, descId);
}

void ReadyManager::setCaption(std::string_view id) {
  if (auto* intro = scene().findComponent<Anim_Start_Control>()) {
    intro->updateCanvText(id);
    intro->showCanvText();
  }
}

void ReadyManager::stopDescription() {
  if (auto* audio = scene().findComponent<AudioManager>()) {
    audio->playSelect();
    audio->playCamSwitch();
  }
  if (auto* ball = scene().findComponent<player_control>()) ball->unMute_snd();
  switchPage(kDescPage, 99);
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->setTimeBool(0.1f, 0.4f);
  // Until step 9 has started the training countdown isReady_ is false, so closing a panel during
  // the tutorial does not turn the menu controls on.
  if (isReady_) {
    if (auto* controls = scene().findComponent<ControlManager>()) controls->menuVisibility(true);
  }
  if (auto* controls = scene().findComponent<ControlManager>()) controls->showAbil();
  // The step that opened the panel has already raised stopCount_: it starts at 2, step 2 makes it
  // 3, and the button then runs nextScene3.
  invoke("nextScene" + std::to_string(stopCount_), 0);
}

void ReadyManager::bindTutorial() {
  // Caption steps: the caption text, then its camera shot 3 s later.
  const auto captionStep = [this](const char* name, const char* caption, const char* next) {
    // The lambda copies its parameters because it runs long after captionStep has returned. The
    // copied pointers stay valid as they point to string literals.
    bind(name, [this, caption, next] {
      setCaption(caption);
      invoke(next, 3.0);
    });
  };
  // Shot steps: camera (and intro animation) shot, caption hidden, the next caption 2.6 s later.
  const auto shotStep = [this](const char* name, const char* shot, bool introAnim, const char* next) {
    bind(name, [this, shot, introAnim, next] {
      if (auto* camera = scene().findComponent<CameraFollow>()) camera->trainingView(shot);
      if (introAnim) {
        if (auto* intro = scene().findComponent<Anim_Start_Control>()) intro->trainingView(shot);
      }
      if (auto* intro = scene().findComponent<Anim_Start_Control>()) intro->hideCanvText();
      invoke(next, 2.6);
    });
  };
  bind("nextScene01", [this] {
    if (auto* camera = scene().findComponent<CameraFollow>()) camera->trainingView("train01");
    if (auto* intro = scene().findComponent<Anim_Start_Control>()) {
      intro->startRocksFall();
      intro->hideCanvText();
    }
    invoke("nextScene02Text", 2.6);
  });
  captionStep("nextScene02Text", "train02", "nextScene02");
  shotStep("nextScene02", "train02", false, "nextScene03Text");
  captionStep("nextScene03Text", "train03", "nextScene03");
  shotStep("nextScene03", "train03", true, "nextScene04Text");
  captionStep("nextScene04Text", "train04", "nextScene04");
  shotStep("nextScene04", "train04", true, "nextScene05Text");
  captionStep("nextScene05Text", "train05", "nextScene1");
  // step is captured by value, so every name keeps its own number after the loop has ended.
  for (int step = 1; step <= 10; ++step)
    bind("nextScene" + std::to_string(step), [this, step] { tutorialStep(step); });
  bind("updateText5", [this] { updateText("train5_h", "train5_b"); });
  bind("updateText6", [this] { updateText("train6_h", "train6_b"); });
  // Step 8 changes the button to "Ready"; this puts "Okay" back for the panels after the tutorial.
  bind("butTextBack", [this] {
    if (but_text != nullptr) setTextId(*but_text, "Okay");
  });
}

void ReadyManager::tutorialStep(int step) {
  Time& clock = time();
  // Steps 2 to 9 leave stopCount_ one above their own number when the chain runs in order.
  // Counting step 1 would make step 2 leave 4, and the button would skip step 3. Step 10 is left
  // out so that the count stays at 10 and later panels return to it.
  if (step != 1 && step != 10) ++stopCount_;
  switch (step) {
    case 1:
      if (auto* camera = scene().findComponent<CameraFollow>()) camera->trainingView("train1");
      if (auto* intro = scene().findComponent<Anim_Start_Control>()) {
        intro->trainingView("train1");
        intro->setGameMusic();
        intro->hideCanvText();
      }
      if (auto* tutorial = scene().findComponent<training_start_intro>()) tutorial->train1();
      invoke("nextScene2", 3.25);
      break;
    case 2:
      if (auto* audio = scene().findComponent<AudioManager>()) audio->playCamSwitch();
      if (auto* camera = scene().findComponent<CameraFollow>()) {
        camera->setStartCamDamp(2.0f);
        camera->trainingView("train2");
      }
      // The text is set before showDesc() so that the panel opens with this step's words; only the
      // body id depends on the input used.
      updateText("train2_h", inputWording(engine(), "train2_b"));
      showDesc();
      // The time scale stays at 0 while the player reads; the panel's button leads to step 3,
      // which sets it back to 1.
      clock.setTimeScale(0);
      break;
    case 3:
      if (auto* camera = scene().findComponent<CameraFollow>()) {
        camera->setStartCamDamp(5.0f);
        camera->trainingView("train3");
      }
      if (auto* intro = scene().findComponent<Anim_Start_Control>()) intro->trainingView("train3");
      if (auto* audio = scene().findComponent<AudioManager>()) audio->playColor();
      if (auto* tutorial = scene().findComponent<training_start_intro>()) tutorial->train3();
      clock.setTimeScale(1);
      invoke("nextScene4", 2.0);
      break;
    case 4:
      if (auto* audio = scene().findComponent<AudioManager>()) audio->playCamSwitch();
      if (auto* camera = scene().findComponent<CameraFollow>()) camera->trainingView("train4");
      updateText("train4_h", "train4_b");
      showDesc();
      clock.setTimeScale(0);
      break;
    case 5:
    case 6:
      if (auto* camera = scene().findComponent<CameraFollow>()) camera->trainingView(step == 5 ? "train5" : "train6");
      clock.setTimeScale(1);
      // Text and panel share the 0.5 s delay. Opening the panel earlier than the text change would
      // show the previous step's words.
      invoke(step == 5 ? "updateText5" : "updateText6", 0.5);
      invoke("showDesc", 0.5);
      break;
    case 7:
      clock.setTimeScale(1);
      if (auto* camera = scene().findComponent<CameraFollow>()) camera->trainingView("train7");
      if (auto* intro = scene().findComponent<Anim_Start_Control>()) intro->trainingView("train7");
      invoke("nextScene8", 2.0);
      break;
    case 8:
      clock.setTimeScale(1);
      if (auto* audio = scene().findComponent<AudioManager>()) audio->playCamSwitch();
      if (auto* camera = scene().findComponent<CameraFollow>()) camera->trainingView("train8");
      updateText("train8_h", "empty");
      if (but_text != nullptr) setTextId(*but_text, "Ready");
      if (auto* panel = scene().findComponent<canv_control>()) panel->showControls();
      showDesc();
      break;
    case 9:
      clock.setTimeScale(1);
      if (auto* panel = scene().findComponent<canv_control>()) panel->hideControls();
      if (auto* tutorial = scene().findComponent<training_start_intro>()) tutorial->train9();
      // Marks the tutorial as done for start(), which looks for a value above 1.
      // setTrainingReady() then sets isReady_ through setReadyTrain(), so later panels bring the
      // controls back when closed.
      records_->setPlain(key::settings::tutorialStage, "2");
      if (auto* gate = start_place::Instance()) gate->setTrainingReady();
      if (auto* controls = scene().findComponent<ControlManager>()) controls->menuVisibility(true);
      invoke("butTextBack", 1.0);
      break;
    case 10:  // after a training stop zone of the course
      clock.setTimeScale(0.5);
      if (auto* menu = MenuInGame::Instance()) menu->setupEvent(false);
      if (auto* camera = scene().findComponent<CameraFollow>()) camera->switchCam(false);
      if (isSpeedHelp_) {
        if (auto* camera = scene().findComponent<CameraFollow>()) camera->trainingView("artifact_stay");
      } else {
        if (auto* camera = scene().findComponent<CameraFollow>()) camera->stopAnimation();
      }
      break;
    default: break;
  }
}

}  // namespace rb
