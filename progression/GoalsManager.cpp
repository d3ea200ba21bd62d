/*
 * Keeps the goals list in step with the saved records: it copies counters and flags out of them,
 * then walks the goals in order, filling bars and marking goals that are newly met. A newly met
 * goal asks for its popup and halts the walk, and setRefresh takes it up again from a given goal.
 * When the walk reaches the end, control passes to the map. Drawing a row takes no numbers as
 * arguments: setGoalStatus reads intCompleted and intCountCompleted, which have to be filled just
 * before.
 */
#include "progression/GoalsManager.h"

#include <string>

#include "pages/LoadingTips.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "progression/InfoPopup.h"
#include "progression/MapsManager.h"
#include "progression/MenuCalls.h"
#include "race/flow/RaceText.h"
#include "services/GamesService.h"
#include "services/ServicesConfig.h"
#include "store/RecordKeys.h"
#include "store/Records.h"
#include "store/SavingManager.h"

namespace rb {

namespace {
constexpr int kArtifactTipGoal = 28;
constexpr int kArtifactTip = 12;
constexpr int kTipOutOfRotation = 3;
}  // namespace

GoalsManager::GoalsManager() {
  bind("refreshAllGoals", [this] { refreshAllGoals(); });
  bindWithArgs("setRefresh", [this](const CallArgs& a) { setRefresh(a.integer(0)); });
  bind("saveChanges", [this] { saveChanges(); });
  bind("disableAllGoalsAnim", [this] { disableAllGoalsAnim(); });
  bind("setTrailDis", [this] {
    if (MapsManager* maps = MapsManager::Instance()) maps->setTrailDisable();
  });
}

void GoalsManager::awake() {
  registerInstance(*this);
  for (int i = 0; i < kGoals; ++i) {
    const Animator* row = goals_anim[static_cast<std::size_t>(i)];
    // A goal without a row gets no bar or texts here, so setGoalStatus checks each pointer before
    // it draws.
    if (row == nullptr) continue;
    const GameObject& object = row->gameObject();
    if (const GameObject* bar = object.findChild("Bar")) goals_sliders[static_cast<std::size_t>(i)] = bar->getComponent<UiSlider>();
    if (const GameObject* text = object.findChild("Bar/Text"))
      goals_sliders_text[static_cast<std::size_t>(i)] = text->getComponent<UiText>();
    if (const GameObject* lang = object.findChild("Bar/Lang"))
      goals_slider_lang[static_cast<std::size_t>(i)] = lang->getComponent<UiText>();
  }
}

void GoalsManager::start() { readRecords(); }

std::string GoalsManager::goalKey(int goal) { return key::goal(goal); }

void GoalsManager::readRecords() {
  // Lets refreshAllGoals skip its own read. The walk works on these copies, so a record changed
  // later doesn't count until the next read.
  read_ = true;
  all_trees = Records::getInt(key::profile::airTime);
  pk_gr = Records::getInt(key::profile::protectionPowerUps);
  pk_ye = Records::getInt(key::profile::jumpPowerUps);
  pk_bl = Records::getInt(key::profile::speedPowerUps);
  all_stars = Records::getInt(key::profile::stars);
  trap_jump = Records::getInt(key::profile::trapJumps);
  all_mdl = Records::getInt(key::profile::goldMedalLevels);
  artfct = Records::getInt(key::profile::artifacts);
  all_ens = Records::getInt(key::profile::enemyWinLevels);
  all_spc = Records::getInt(key::profile::specialMissionLevels);
  for (int i = 0; i < kGoals; ++i)
    intMaxTarget[static_cast<std::size_t>(i)] = Records::getInt(GameKey{record::kGoalTargets, goalKey(i)});
  // The flags are compared as text, and anything other than "0" counts as set.
  const auto notZero = [](GameKey flag) { return Records::getText(flag) != "0"; };
  const auto fullAbility = [](int ball) {
    return Records::getText(key::ball::abilityLevel.in(record::ball(ball))) == "4";
  };
  boolCase0 = Records::getText(key::level::bestTime.of(0)) != "999";
  boolCase22 = notZero(key::flags::ball2Bought);
  boolCase23 = notZero(key::flags::ball3Bought);
  boolCase24 = notZero(key::flags::goldBought);
  boolCase25 = fullAbility(1);
  boolCase26 = fullAbility(2);
  boolCase27 = fullAbility(3);
  boolCase34 = Records::getText(key::level::bestTime.of(record::kLevelCount - 1)) != "999";
  boolCase38 = notZero(key::flags::ball4Available);
  boolCase39 = Records::getFlag(key::flags::cardBought);
}

// Splits the goals in two: these compare a counter with a target, while 0, 22 to 27, 34, 38 and 39
// are plain yes or no and are answered by flagOf.
bool GoalsManager::counted(int goal) {
  return (goal >= 1 && goal <= 21) || (goal >= 28 && goal <= 33) || (goal >= 35 && goal <= 37);
}

int GoalsManager::countOf(int goal) const {
  // Must come first, because the tests below check upper bounds only: without it goal 25 would
  // pass as "up to 30" and get the artifact count.
  if (!counted(goal)) return -1;
  if (goal <= 3) return all_trees;
  if (goal <= 6) return pk_gr;
  if (goal <= 9) return pk_ye;
  if (goal <= 12) return pk_bl;
  if (goal <= 15) return all_stars;
  if (goal <= 18) return trap_jump;
  if (goal <= 21) return all_mdl;
  if (goal <= 30) return artfct;
  if (goal <= 33) return all_ens;
  return all_spc;
}

bool GoalsManager::flagOf(int goal) const {
  switch (goal) {
    case 0: return boolCase0;
    case 22: return boolCase22;
    case 23: return boolCase23;
    case 24: return boolCase24;
    case 25: return boolCase25;
    case 26: return boolCase26;
    case 27: return boolCase27;
    case 34: return boolCase34;
    case 38: return boolCase38;
    case 39: return boolCase39;
    default: return false;
  }
}

void GoalsManager::refreshAllGoals() {
  if (!read_) readRecords();  // the hub may ask before this component's scene start
  // A reward popup is open: the walk waits for its close and leaves the input to it.
  if (stopRefreshing) return;
  menu_calls::blockInput(*this);
  for (int i = startRefresh; i <= kGoals; ++i) {
    // When the last goal halts the walk, the extra pass at kGoals returns here, so finishWalk
    // waits as well.
    if (stopRefreshing) return;  // a reward popup is open; its close resumes the walk
    if (i == kGoals) continue;
    refreshGoalsStatus(i);
  }
  if (!stopRefreshing) finishWalk();
}

void GoalsManager::finishWalk() {
  menu_calls::blockInput(*this);
  MapsManager* maps = MapsManager::Instance();
  if (maps != nullptr && maps->getLevelUpdate() < MapsManager::kLevels) {
    maps->updateMapFlow();  // it releases the input at its end
  } else {
    menu_calls::releaseInputLater(*this);
    if (maps != nullptr) maps->showWorldMap();
    invoke("setTrailDis", kTrailOffSeconds);
  }
  invoke("disableAllGoalsAnim", kAnimOffSeconds);
}

// Clears the halt that reachNow sets. Starting again at the goal just reached opens no second
// popup, since its state is no longer "0".
void GoalsManager::setRefresh(int x) {
  startRefresh = x;
  stopRefreshing = false;
  refreshAllGoals();
}

void GoalsManager::saveChanges() { SavingManager::saveData(); }

// The state is "0" until the goal is met, "1" once it is met and "2" once its achievement is
// accepted; a row with another text is left alone.
void GoalsManager::refreshGoalsStatus(int i) {
  if (i < 0 || i >= kGoals) return;
  const std::string s = Records::getText(GameKey{record::kGoalStates, goalKey(i)});
  if (s == "0") {
    if (!counted(i)) {
      if (flagOf(i)) reachNow(i);
      return;
    }
    const int count = countOf(i);
    const int target = intMaxTarget[static_cast<std::size_t>(i)];
    intCountCompleted = count;
    // A target of 0 is met at once, even with a count of 0.
    if (count >= target) {
      reachNow(i);
      return;
    }
    // The division rounds down, so 199 of 200 gives 99 and an unmet goal never shows as done. The
    // product is made in long long because a count above about 21 million times 100 would overflow
    // an int.
    intCompleted = target > 0 ? static_cast<int>(static_cast<long long>(count) * 100 / target) : 0;
    setGoalStatus(i);
  } else if (s == "1") {
    // Posts again on each walk, so a goal met while signed out gets another chance later.
    openAchievements(i);
    intCompleted = 100;
    setGoalStatus(i);
  } else if (s == "2") {
    intCompleted = 100;
    setGoalStatus(i);
  }
}

void GoalsManager::reachNow(int i) {
  // Written before the post, because the answer moves the state to "2" only if it finds "1" there.
  Records::setText(GameKey{record::kGoalStates, goalKey(i)}, "1");
  openAchievements(i);
  intCompleted = 100;
  setGoalStatus(i);
  if (InfoPopup* popup = InfoPopup::Instance()) popup->showInfo2(i);
  if (i == kArtifactTipGoal)
    if (LoadingTips* tips = LoadingTips::of(scene())) tips->setHelpIndex(kArtifactTip, kTipOutOfRotation);
  // One popup at a time: later goals stay unchecked until setRefresh is called.
  stopRefreshing = true;
}

// Only a signed-in player's achievements are posted; a goal stays "1" until one is taken.
void GoalsManager::openAchievements(int goal) {
  GamesService* games = engine().services().find<GamesService>();
  if (games == nullptr || !games->isSignedIn()) return;
  const std::string id = ServicesConfig::game().goalAchievement(goal);
  if (id.empty()) return;
  // The goal is captured by value and its key built again inside, so the answer may arrive after
  // this call has returned.
  games->reportAchievement(id, [goal](bool accepted) {
    const std::string goalName = goalKey(goal);
    const GameKey state{record::kGoalStates, goalName};
    if (accepted && Records::getText(state) == "1") Records::setText(state, "2");
  });
}

void GoalsManager::setGoalStatus(int i) {
  const auto at = static_cast<std::size_t>(i);
  if (UiSlider* bar = goals_sliders[at]) bar->setValue(static_cast<float>(intCompleted));
  UiText* text = goals_sliders_text[at];
  UiText* lang = goals_slider_lang[at];
  // The authored part of the bar text, from its first "/" on.
  const auto withCount = [text](int number) {
    if (text == nullptr) return;
    // Keeping the text from the slash on makes repeated refreshes harmless: "0 / 50" with 12
    // becomes "12 / 50", and with 13 after that "13 / 50". Text without a slash is replaced by the
    // number and a space.
    const std::size_t slash = text->text.find('/');
    text->text = std::to_string(number) + " " + (slash == std::string::npos ? std::string() : text->text.substr(slash));
  };
  if (intCompleted >= 100) {
    if (Animator* row = goals_anim[at]) {
      // disableAllGoalsAnim may have switched the row's animator off after an earlier walk, so it
      // is enabled before playing.
      row->setEnabled(true);
      row->play("done");
    }
    // A row with a Lang text shows the word there and leaves its bar text alone; other rows show
    // the full target, even when the count went past it.
    if (lang != nullptr) setTextId(*lang, "Done");
    else withCount(intMaxTarget[at]);
  } else if (lang == nullptr) {
    withCount(intCountCompleted);
  }
}

// Scheduled by name from finishWalk, so the "done" animations get kAnimOffSeconds before the
// animators stop.
void GoalsManager::disableAllGoalsAnim() {
  for (Animator* row : goals_anim)
    if (row != nullptr) row->setEnabled(false);
}

}  // namespace rb
