#include "race/flow/HelpInfo.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/ControlManager.h"
#include "store/Records.h"

namespace rb {

std::string HelpInfo::counterKey(helpType type) {
  // The hint counter of each type; the artifact hint (0) keeps none.
  static constexpr std::array<int, 10> kCounters = {1, 8, 2, 3, 4, 5, 6, 7, 0, 9};
  const int counter = kCounters.at(static_cast<std::size_t>(type));
  return counter == 0 ? std::string() : key::hints::hintCounter(counter);
}

void HelpInfo::awake() {
  records_.emplace(engine());
}

void HelpInfo::start() {
  if (currentType == helpType::artifacts) {
    help_index_ = RaceRecords::parseInt(records_->game(key::profile::artifacts)) > kArtifactsKnown ? kMaxShown : 0;
  } else {
    const std::string key = counterKey(currentType);
    const std::string counter = records_->plain(record::kHints, key);
    // A stored state from before this hint kind existed has no counter yet: start it at 0.
    if (counter.empty()) records_->addPlain(record::kHints, Records::entry(key, "0"));
    help_index_ = RaceRecords::parseInt(counter);
    if (currentType == helpType::activity && records_->game(key::profile::cardStock2) == "0") help_index_ = kMaxShown;
  }
  if (help_index_ >= kMaxShown) gameObject().setActive(false);
}

void HelpInfo::onTriggerEnter(GameObject& other) {
  if (fired_ || other.tag() != "Player") return;
  fired_ = true;  // once per race, even while the collider is still reporting
  if (col != nullptr) col->setEnabled(false);
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->setTimeBool(0.35f, 1.0f);
  if (currentType == helpType::artifacts) return;
  ++help_index_;
  records_->setPlain(record::kHints, counterKey(currentType), std::to_string(help_index_));
  const std::string first = records_->plain(key::settings::tutorialStage);
  if (currentType == helpType::magnit && first == "2") {
    records_->setPlain(key::settings::tutorialStage, "3");
    if (auto* controls = scene().findComponent<ControlManager>()) controls->enableAbilityHelp();
  } else if (currentType == helpType::jump && first == "3") {
    records_->setPlain(key::settings::tutorialStage, "4");
    if (auto* controls = scene().findComponent<ControlManager>()) controls->enableAbilityHelp();
  }
}

}  // namespace rb
