#include "race/flow/PauseKey.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/core/Scene.h"
#include "race/ball/ControlManager.h"
#include "race/flow/GameFinishFinal.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/RaceLeaderboard.h"

namespace rb {

void PauseKey::update() {
  const Input* input = engine().services().find<Input>();
  if (input == nullptr || !(input->backPressed() || input->pressed(InputButton::Menu))) return;
  // Over the results, the level's leaderboard goes back to them.
  if (RaceLeaderboard* board = RaceLeaderboard::Instance(); board != nullptr && board->open()) {
    board->closeLeaderboard();
    return;
  }
  // In the closing credits it skips them, where the skip button is shown.
  if (auto* finale = scene().findComponent<GameFinishFinal>(); finale != nullptr && finale->skippable()) {
    finale->endTitres();
    return;
  }
  MenuInGame* menu = MenuInGame::Instance();
  if (menu == nullptr) return;
  if (menu->pauseShown()) {
    menu->pauseKeyBack();
  } else if (ControlManager* buttons = ControlManager::Instance()) {
    // Hidden (game over, results) or not yet up, the button takes no touch, and so no key.
    buttons->pressButton("menu");
  }
}

}  // namespace rb
