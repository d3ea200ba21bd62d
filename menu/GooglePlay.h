#pragma once
// The menu's link to the games service: sign-in (at menu start, and from the leaderboard,
// achievement and cloud buttons while signed out), the experience post, the buttons of the
// leaderboard and achievement screens, and the cloud panel's copy of the stored state. The world
// map and the goals post the level times and the achievements through the service themselves.
//
// Cloud panel: idle -> opening (indicator, block_image) -> asking (confirmation, checkStatus)
// -> working (indicator, menu input off) -> result dialog -> idle, or a new start of the menu
// scene after an installed copy. u_OpenStatus (0 load, 1 save, 2 refresh) falls back to 2
// whenever a dialog closes or an action is carried out, so a later opening only refreshes.
//
// None of the posts commits the record store: the flags go out with its next commit. The
// service's answers may come in a later frame; one that arrives after the scene is gone only
// touches the records.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "localization/SavedGameLanguage.h"
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Animator;
class GamesService;
class LangText;
class UiButton;
class UiText;

class GooglePlay : public Component, public SingleInstance<GooglePlay>, public SavedGameLanguage {
  RB_COMPONENT(GooglePlay)

 public:
  static constexpr int kLoad = 0;
  static constexpr int kSave = 1;
  static constexpr int kRefresh = 2;
  static constexpr std::string_view kNeverWritten = "(null)";

  Animator* warning_message = nullptr;  // "show", "show2", "hide", "hide2"
  Animator* error_message = nullptr;    // "good_show", "error_show", "good_hide", "error_hide"
  Animator* indicator = nullptr;        // "indicator_loading", trigger "hide"
  UiButton* gp_Action1 = nullptr;
  UiButton* gp_Action2 = nullptr;
  UiButton* gp_Load = nullptr;
  LangText* warning_lang1 = nullptr;  // title, note, action line
  LangText* warning_lang2 = nullptr;
  LangText* warning_lang3 = nullptr;
  LangText* error_lang1 = nullptr;  // title, message, hint line
  LangText* error_lang2 = nullptr;
  LangText* error_lang3 = nullptr;
  UiText* text0 = nullptr;  // no cloud copy
  UiText* text1 = nullptr;  // the copy's date
  UiText* text2 = nullptr;  // the copy's experience
  GameObject* block_image = nullptr;
  std::string stringSavedGame;
  std::vector<std::string> gameDescription;  // 0 date and time, 1 experience
  int u_OpenStatus = kRefresh;
  bool checkStatus = false;
  bool theResult = false;
  bool theReload = false;

  GooglePlay();

  bool getLoginStatus() const;
  void gp_LoginStart();
  void gp_LoginCloud();
  void showAchievements();
  void showLeaderboard();
  void reportExperience();
  void setOpeningStatus(int openStatus);
  void setConfirmAction();
  void setCancel();
  void setCloseResults();
  // The language changed: the cloud copy's lines are written again in it.
  void updateSavedGameLang() override;

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  enum class Screen { Leaderboards, Achievements };
  GamesService* service() const;
  void signInFor(Screen screen);
  void signInThen(std::function<void()> then);
  void openScreen(Screen screen);
  void signedInAgain();
  void opened(bool ok, std::string_view description);
  void refreshPanel(std::string_view description);
  void askToSave(std::string_view description);
  void askToLoad(std::string_view description);
  void save();
  void load();
  void saved(bool ok);
  void loaded(bool ok, std::string_view data);
  void splitDescription(std::string_view description);
  long long cloudExperience() const;
  void showIndicator();
  void hideIndicator();
  void blockPanel(bool on);
  void setupMenuInput(bool on);
  void blockMenuBriefly();
  void showResult(bool good, std::string_view message, std::string_view hint);
  void setDialogButtons(bool usable);

  // Answers check it, so one that comes after the scene is gone does nothing here.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rb
