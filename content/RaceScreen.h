#pragma once
// The race scene's screen: the page switcher (CanvSwitchGame) on "RaceCanvas" with its nine
// pages, each a 1280x720 reference frame centred on the screen, and the race flow's managers
// wired to it.
//
//   page 0 Hud       clock (digit sprites), goal, counters and pop-ups, booster card icons,
//                    the steering hint, the keys line (until a touch); the steering, menu and
//                    ability buttons are the ball's touch colliders (rigRaceScene), drawn over
//                    the HUD
//   page 1 Pause     resume, restart, menu, control schemes, card panel
//   page 2 Restart   restart confirmation          page 3 ToMenu   return confirmation
//   page 4 Info      level name and race mode      page 5 Results  results panel
//   page 6 Banner    finish and game-over banner   page 7 Ready    ready panel
//   page 8 Desc      description panel
//
// Object paths are stable (scripts tap "RaceCanvas/Ready/Start"); texts carry strings-file ids.
#include <array>
#include <string>

namespace rb {

class GameObject;
class Scene;
class UiButton;
class UiImage;
class UiText;

// Widgets other race components fill (clock, counters, results), by role.
struct RaceScreen {
  GameObject* canvas = nullptr;
  std::array<UiImage*, 7> clockDigits{};  // m m : s s . h h, sprites "num_0".."num_9"
  UiText* goalTime = nullptr;
  UiImage* goalMedal = nullptr;
  UiText* goldCount = nullptr;
  UiText* expCount = nullptr;
  UiText* specCount = nullptr;
  UiText* goldPopup = nullptr;
  UiText* expPopup = nullptr;
  UiText* infoLevel = nullptr;
  UiText* infoMode = nullptr;
  UiText* resultsTitle = nullptr;
  UiText* resultsTime = nullptr;
  UiImage* resultsMedal = nullptr;
  UiText* resultsGold = nullptr;
  UiText* resultsExp = nullptr;
  UiText* resultsBest = nullptr;
  UiText* banner = nullptr;
};

// Builds the screen and the race flow (ReadyManager, start_place, MenuInGame, LoadManagerGame;
// on the training course also Anim_Start_Control and training_start_intro).
RaceScreen buildRaceScreen(Scene& scene);

}  // namespace rb
