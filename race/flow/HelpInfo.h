#pragma once
// A hint zone on a course: when the player's ball enters it, the game slows down briefly so the
// hint can be read. Each kind counts its showings in plain record 23 and is shown at most three
// times over the life of the installation; the artifact hint goes once more than 18 artifacts
// have been found.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "race/flow/RaceRecords.h"

namespace rb {

class Collider;

class HelpInfo : public Component {
  RB_COMPONENT(HelpInfo)

 public:
  enum class helpType { magnit = 0, magnit_spec, jump, water, bombs, teleport, collect, laserBoom, artifacts, activity };
  static constexpr int kMaxShown = 3;
  static constexpr int kArtifactsKnown = 18;  // more than this many found: no artifact hint

  explicit HelpInfo(helpType type = helpType::magnit) : currentType(type) {}

  helpType currentType;
  Collider* col = nullptr;  // its sphere trigger zone

  // The plain record 23 key that counts this kind's showings; empty for artifacts.
  static std::string counterKey(helpType type);
  int helpIndex() const { return help_index_; }

  void awake() override;
  void start() override;
  void onTriggerEnter(GameObject& other) override;

 private:
  std::optional<RaceRecords> records_;
  int help_index_ = 0;
  bool fired_ = false;
};

}  // namespace rb
