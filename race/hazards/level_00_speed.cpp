/*
 * Turns the speed help on before the stop's texts, provided a ReadyManager exists.
 */
#include "race/hazards/level_00_speed.h"

#include "race/flow/ReadyManager.h"

namespace rb {

void level_00_speed::beforeTexts() {
  if (ReadyManager* ready = ReadyManager::Instance()) ready->setSpeedHelp(true);
}

}  // namespace rb
