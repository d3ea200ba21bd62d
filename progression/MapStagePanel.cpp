/*
 * Keeps the stage bar in step with the selected stage, which is read from the settings record on
 * every update instead of being stored here. The buttons only ask MapsManager to select a
 * neighbouring stage; the new name appears once the record has changed.
 */
#include "progression/MapStagePanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "progression/MapsManager.h"
#include "progression/StageVisibilityDetail.h"
#include "localization/TextIds.h"
#include "race/flow/RaceText.h"
#include "store/RecordKeys.h"
#include "store/Records.h"

namespace rb {

MapStagePanel::MapStagePanel() {
  bind("previousStage", [this] { previousStage(); });
  bind("nextStage", [this] { nextStage(); });
}

int MapStagePanel::selected() const {
  const std::string text = Records::getText(key::settings::selectedStage);
  // Accepts exactly one digit from 0 to 7. An empty text, "8" or "12" gives stage 0, which keeps
  // the arrow index in update within range.
  return text.size() == 1 && text[0] >= '0' && text[0] <= '7' ? text[0] - '0' : 0;
}

void MapStagePanel::update() {
  const int s = selected();
  const StageVisibilityDetail* vis = StageVisibilityDetail::Instance();
  // The forward arrow of stage s (arrow s) leads on once the next stage's unlock was shown.
  const bool canGoOn = s < MapsManager::kStages - 1 && vis != nullptr && vis->arrowOn[static_cast<std::size_t>(s)];
  if (previous != nullptr) previous->gameObject().setActive(s > 0);
  if (next != nullptr) next->gameObject().setActive(canGoOn);
  const std::string id = mapStageNameId(s);
  // The texts are set only when the stage changes. The arrows are set before this return because
  // the next stage's arrow can come on while the same stage stays selected.
  if (id == shown_) return;
  shown_ = id;
  if (stageNumber != nullptr) stageNumber->text = std::to_string(s);
  if (stageName != nullptr) setTextId(*stageName, id);
}

void MapStagePanel::previousStage() {
  const int s = selected();
  if (s > 0)
    if (MapsManager* maps = MapsManager::Instance()) maps->selectStage(s - 1);
}

void MapStagePanel::nextStage() {
  const int s = selected();
  if (s < MapsManager::kStages - 1)
    if (MapsManager* maps = MapsManager::Instance()) maps->selectStage(s + 1);
}

}  // namespace rb
