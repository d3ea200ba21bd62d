/*
 * Connects the menu to the games service: sign-in, the achievement and leaderboard screens, the
 * experience report and the cloud save panel. Each panel action starts in setOpeningStatus(),
 * which opens the saved game, and opened() then refreshes the panel or goes on to save or load.
 * Saving and loading pass through there twice: the first pass shows a dialog and sets checkStatus,
 * and the confirm button starts the second, which does the work. Answers from the service come
 * through callbacks guarded by alive_. The panel stays blocked until a refresh, a cancel, a failed
 * opening or the closing of an error result frees it.
 */
#include "menu/GooglePlay.h"

#include "audio/AudioManager.h"
#include "localization/LangText.h"
#include "localization/LocalizationSupport.h"
#include "menu/LoadManager.h"
#include "pages/CanvSwitch.h"
#include "pages/MenuHost.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "services/GamesService.h"
#include "services/ServicesConfig.h"
#include "store/Records.h"
#include "store/SavingManager.h"

#include <charconv>

namespace rb {
namespace {

// Reads the leading digits and ignores the rest, so "120x" gives 120. Text that does not start
// with a number, or a number too large for the type, leaves the 0.
long long parseExperience(std::string_view text) {
  long long value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

long long localExperience() { return parseExperience(Records::getText(key::profile::experience)); }

void selectSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->playSelect();
}
void cancelSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->playCancel();
}

void setShown(UiText* text, bool shown) {
  if (text != nullptr) text->gameObject().setActive(shown);
}
void setId(LangText* text, std::string_view id) {
  if (text != nullptr) text->updateString(id);
}
void play(Animator* anim, std::string_view state) {
  if (anim != nullptr) anim->play(state);
}

}  // namespace

GooglePlay::GooglePlay() {
  bind("gp_LoginStart", [this] { gp_LoginStart(); });
  bind("gp_LoginCloud", [this] { gp_LoginCloud(); });
  bind("showAchievements", [this] { showAchievements(); });
  bind("showLeaderboard", [this] { showLeaderboard(); });
  bind("reportExperience", [this] { reportExperience(); });
  bindWithArgs("setOpeningStatus", [this](const CallArgs& a) { setOpeningStatus(a.integer(0)); });
  bind("setConfirmAction", [this] { setConfirmAction(); });
  bind("setCancel", [this] { setCancel(); });
  bind("setCloseResults", [this] { setCloseResults(); });
  bind("updateSavedGameLang", [this] { updateSavedGameLang(); });
}

void GooglePlay::awake() {
  registerInstance(*this);
  // A name that is already set wins over the configured one.
  if (stringSavedGame.empty()) stringSavedGame = ServicesConfig::game().savedGameName;
}

void GooglePlay::start() {
  // A report that was not accepted leaves this record at "0", so it is tried again at the next
  // menu start.
  if (Records::getText(key::settings::experienceReported) == "0") reportExperience();
}

// Callbacks hold only a weak pointer to this flag. They test both that it still exists and that it
// is true, so an answer arriving after the destruction does not touch the component, whether or
// not its memory has been released yet.
void GooglePlay::onDestroy() { *alive_ = false; }

GamesService* GooglePlay::service() const { return engine().services().find<GamesService>(); }

bool GooglePlay::getLoginStatus() const {
  const GamesService* games = service();
  return games != nullptr && games->isSignedIn();
}

// Flow A: a failed sign-in leaves "gp_log" at "0", so the next menu start does not try again.
void GooglePlay::gp_LoginStart() {
  Records::setFlag(key::settings::signedIn, false);
  GamesService* games = service();
  if (games == nullptr) return;
  std::weak_ptr<bool> alive = alive_;
  games->signIn([this, alive](bool ok) {
    if (!ok) {
      if (!alive.expired() && *alive.lock()) log().info("GP LOGIN FAILED");
      return;
    }
    // Stored before the alive check, because the sign-in counts even if the menu has gone; only
    // the panel refresh needs the component.
    Records::setFlag(key::settings::signedIn, true);
    if (!alive.expired() && *alive.lock()) setOpeningStatus(kRefresh);
  });
}

// Flow C: signed in, the cloud panel opens from the title page.
void GooglePlay::gp_LoginCloud() {
  signInThen([this] {
    if (auto* pages = scene().findComponent<CanvSwitch>())
      pages->switch_page_go_fast(MenuHost::kTitlePage, MenuHost::kCloudPage);
  });
}

void GooglePlay::showAchievements() {
  // Signed out, the press gets no sound yet: signInThen() plays select or cancel once the result
  // is known.
  if (!getLoginStatus()) return signInFor(Screen::Achievements);
  blockMenuBriefly();
  selectSound();
  openScreen(Screen::Achievements);
}

void GooglePlay::showLeaderboard() {
  if (!getLoginStatus()) return signInFor(Screen::Leaderboards);
  blockMenuBriefly();
  selectSound();
  openScreen(Screen::Leaderboards);
}

// Flow B: signed in, the screen whose button started it opens.
void GooglePlay::signInFor(Screen screen) {
  signInThen([this, screen] { openScreen(screen); });
}

// Signs in; on success the menu answers as a press would and `then` runs, unless the menu
// scene has gone meanwhile.
void GooglePlay::signInThen(std::function<void()> then) {
  GamesService* games = service();
  if (games == nullptr) return;
  std::weak_ptr<bool> alive = alive_;
  games->signIn([this, alive, then = std::move(then)](bool ok) {
    // Unlike gp_LoginStart(), the record is written only when the answer comes, so it keeps its
    // old value while the sign-in is pending.
    Records::setFlag(key::settings::signedIn, ok);
    if (alive.expired() || !*alive.lock()) return;
    if (!ok) {
      cancelSound();
      return;
    }
    setOpeningStatus(kRefresh);
    blockMenuBriefly();
    selectSound();
    then();
  });
}

void GooglePlay::openScreen(Screen screen) {
  GamesService* games = service();
  if (games == nullptr) return;
  if (screen == Screen::Achievements) games->showAchievements();
  else games->showLeaderboard({});
}

void GooglePlay::reportExperience() {
  GamesService* games = service();
  if (games == nullptr || !games->isSignedIn()) return;
  // The answer may come after the menu is gone: the records are process-wide.
  games->reportScore(ServicesConfig::game().experienceLeaderboard, localExperience(),
                     [](bool accepted) { Records::setFlag(key::settings::experienceReported, accepted); });
}

void GooglePlay::setOpeningStatus(int openStatus) {
  blockPanel(true);
  showIndicator();
  // opened() reads this member when the answer arrives, so it has to be set before the request.
  // Without a service the request counts as a failed opening, which removes the indicator and the
  // block again.
  u_OpenStatus = openStatus;
  GamesService* games = service();
  if (games == nullptr) return opened(false, {});
  std::weak_ptr<bool> alive = alive_;
  games->openSavedGame(stringSavedGame, [this, alive](bool ok, std::string_view description) {
    if (!alive.expired() && *alive.lock()) opened(ok, description);
  });
}

void GooglePlay::opened(bool ok, std::string_view description) {
  if (!ok) {
    hideIndicator();
    blockPanel(false);
    log().info("SAVED GAME NOT OPENED. ERROR!");
    return;
  }
  log().info("SAVED GAME HAS BEEN OPENED");
  switch (u_OpenStatus) {
    case kSave: return askToSave(description);
    case kLoad: return askToLoad(description);
    default: return refreshPanel(description);
  }
}

void GooglePlay::refreshPanel(std::string_view description) {
  log().info("READ DATA");
  hideIndicator();
  blockPanel(false);
  // kNeverWritten marks a saved game that has no content yet. There is then no date or experience
  // to show, and the load button is disabled.
  const bool none = description == kNeverWritten;
  log().info(none ? "GAME IS NULL" : "GAME IS NOT NULL");
  if (!none) {
    splitDescription(description);
    updateSavedGameLang();
  }
  setShown(text0, none);
  setShown(text1, !none);
  setShown(text2, !none);
  if (gp_Load != nullptr) gp_Load->interactable = !none;
}

void GooglePlay::askToSave(std::string_view description) {
  log().info("SAVE DATA");
  selectSound();
  const bool none = description == kNeverWritten;
  if (!none) splitDescription(description);
  // False on the first pass, which shows the dialog and returns with the panel still blocked.
  // setConfirmAction() opens the saved game again, and that second pass finds it true and saves.
  if (checkStatus) return save();
  hideIndicator();
  checkStatus = true;
  setDialogButtons(true);
  setId(warning_lang1, "gp_savegame");
  // Warns when the save would replace a copy with more experience: 300 here against 500 in the
  // cloud gives "gp_savenote", while equal values give the plain text.
  setId(warning_lang2, !none && localExperience() < cloudExperience() ? "gp_savenote" : "gp_savedesk");
  setId(warning_lang3, "gp_save");
  play(warning_message, "show");
}

void GooglePlay::askToLoad(std::string_view description) {
  log().info("LOAD DATA");
  selectSound();
  // Has to come before the comparison below, since cloudExperience() reads the parts this stores.
  splitDescription(description);
  if (checkStatus) {
    checkStatus = false;
    play(warning_message, "hide2");
    u_OpenStatus = kRefresh;
    return load();
  }
  hideIndicator();
  checkStatus = true;
  setDialogButtons(true);
  setId(warning_lang1, "gp_loadgame");
  // The reverse of the save warning: 500 here against 300 in the cloud gives "gp_loadnote", as
  // loading would lose progress.
  setId(warning_lang2, localExperience() > cloudExperience() ? "gp_loadnote" : "gp_loaddesk");
  setId(warning_lang3, "gp_load");
  play(warning_message, "show2");
}

// "updData" carries this device's upgrade counter, so the loading device runs the upgrades the
// copy has not had yet.
void GooglePlay::save() {
  checkStatus = false;
  play(warning_message, "hide");
  u_OpenStatus = kRefresh;
  if (const auto* prefs = engine().services().find<PrefsStore>())
    Records::setText(key::settings::dataUpgrade, prefs->getString("updateCount"));
  // The order matters: the upgrade counter goes into the records, the records are saved, and only
  // then is the stored copy read, so the uploaded data includes the counter.
  SavingManager::saveData();
  const std::string data = SavingManager::storedCopy();
  setupMenuInput(false);
  showIndicator();
  // Written as date, bar, experience. splitDescription() relies on this order: part 0 is the date
  // shown on the panel and part 1 the experience that the dialogs compare.
  const std::string description = Device::localDateTimeText() + "|" + std::to_string(localExperience());
  GamesService* games = service();
  if (games == nullptr) return saved(false);
  std::weak_ptr<bool> alive = alive_;
  games->writeSavedGame(stringSavedGame, data, description, [this, alive](bool ok) {
    if (!alive.expired() && *alive.lock()) saved(ok);
  });
}

void GooglePlay::saved(bool ok) {
  setupMenuInput(true);
  hideIndicator();
  // Kept for setCloseResults(), which refreshes the panel after a good save and simply frees it
  // after a failure.
  theResult = ok;
  log().info(ok ? "GAME HAS BEEN SAVED" : "GAME IS NOT SAVED. ERROR");
  if (ok) showResult(true, "gp_goodSave", "empty");
  else showResult(false, "gp_errorSave", "gp_tryAgain");
}

void GooglePlay::load() {
  setupMenuInput(false);
  showIndicator();
  GamesService* games = service();
  // A missing service takes the same path as a failed read, so the menu input switched off above
  // comes back on in loaded().
  if (games == nullptr) return loaded(false, {});
  std::weak_ptr<bool> alive = alive_;
  games->readSavedGame(stringSavedGame, [this, alive](bool ok, std::string_view data) {
    if (!alive.expired() && *alive.lock()) loaded(ok, data);
  });
}

// The copy is bound to this device before it is stored; the records in memory stay as they
// are until the menu scene starts again and reads it.
void GooglePlay::loaded(bool ok, std::string_view data) {
  setupMenuInput(true);
  hideIndicator();
  if (ok && SavingManager::installCopy(data)) {
    log().info("GAME HAS BEEN LOADED");
    // Makes closing the result message start loadCloudSave() instead of returning to the panel.
    theReload = true;
    showResult(true, "gp_goodLoad", "gp_reload");
    return;
  }
  log().info("GAME IS NOT LOADED. ERROR");
  theResult = false;
  showResult(false, "gp_errorLoad", "gp_tryAgain");
}

void GooglePlay::setConfirmAction() {
  selectSound();
  showIndicator();
  // The buttons stay disabled while the saved game opens again, so a second press cannot start
  // another request. The next dialog enables them.
  setDialogButtons(false);
  setOpeningStatus(u_OpenStatus);
}

void GooglePlay::setCancel() {
  cancelSound();
  checkStatus = false;
  blockPanel(false);
  hideIndicator();
  // Saving shows its dialog with "show" and loading with "show2", and each has its own closing
  // state. The status must therefore be read before it is reset below.
  play(warning_message, u_OpenStatus == kLoad ? "hide2" : "hide");
  u_OpenStatus = kRefresh;
}

void GooglePlay::setCloseResults() {
  selectSound();
  // Tested first because a successful load does not set theResult, which may still hold the
  // outcome of an earlier save.
  if (theReload) {
    if (LoadManager* loader = LoadManager::Instance()) loader->loadCloudSave();
    return;
  }
  if (theResult) {
    play(error_message, "good_hide");
    // The panel is not freed here: the refresh blocks it again and frees it once the new date and
    // experience have been read.
    setOpeningStatus(kRefresh);
    return;
  }
  play(error_message, "error_hide");
  blockPanel(false);
  hideIndicator();
}

void GooglePlay::updateSavedGameLang() {
  // Both parts are indexed below, so a description without a bar, or none read so far, leaves the
  // texts as they are.
  if (gameDescription.size() < 2 || !getLoginStatus()) return;
  if (text1 != nullptr) text1->text = LocalizationSupport::text("saved_game2") + " " + gameDescription[0];
  if (text2 != nullptr) text2->text = LocalizationSupport::text("saved_game2a") + " " + gameDescription[1];
}

// Cuts at every bar and always yields at least one part. For "T|4500" the bar is at 1, so "T" is
// stored and the search goes on from 2; no further bar is found, and "4500" becomes the last part.
void GooglePlay::splitDescription(std::string_view description) {
  gameDescription.clear();
  std::size_t from = 0;
  while (true) {
    const std::size_t bar = description.find('|', from);
    gameDescription.emplace_back(description.substr(from, bar == std::string_view::npos ? bar : bar - from));
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
}

long long GooglePlay::cloudExperience() const {
  // A description without an experience part counts as 0.
  return gameDescription.size() > 1 ? parseExperience(gameDescription[1]) : 0;
}

void GooglePlay::showIndicator() {
  if (indicator == nullptr) return;
  indicator->gameObject().setActive(true);
  // Clears a "hide" that may still be waiting from an earlier hideIndicator(), so it does not end
  // the new showing at once.
  indicator->resetTrigger("hide");
  indicator->play("indicator_loading");
}

void GooglePlay::hideIndicator() {
  if (indicator != nullptr) indicator->setTrigger("hide");
}

void GooglePlay::blockPanel(bool on) {
  if (block_image != nullptr) block_image->setActive(on);
}

void GooglePlay::setupMenuInput(bool on) {
  if (MenuHost* menu = MenuHost::of(scene())) menu->setupEvent(on);
}

void GooglePlay::blockMenuBriefly() {
  if (MenuHost* menu = MenuHost::of(scene())) {
    menu->setupEvent(false);
    menu->setupEventDelay();
  }
}

void GooglePlay::showResult(bool good, std::string_view message, std::string_view hint) {
  setId(error_lang1, good ? "gp_success" : "gp_error");
  setId(error_lang2, message);
  setId(error_lang3, hint);
  play(error_message, good ? "good_show" : "error_show");
}

void GooglePlay::setDialogButtons(bool usable) {
  for (UiButton* b : {gp_Action1, gp_Action2})
    if (b != nullptr) b->interactable = usable;
}

}  // namespace rb
