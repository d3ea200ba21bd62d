#pragma once
// The race HUD's running counters, in digit sprites: this race's experience (four digits and
// a thousands separator), its gold (three digits) and, in the collect mission, the items
// collected against the goal.
//
// Scene set-up: ex1..ex4, exp_comma1, gld1..gld3, spec_icon, spec1..spec3, spec_dot,
// specG1..specG3, each an image on an object of its own (most significant digit first; shown
// and hidden by the object's active flag); `stars_count`, a text. Needs the scene's
// NumbersManager and the record store (game record 0 "exp", "gold", "all_stars").
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/flow/RaceRecords.h"
#include "race/shared/RaceScoreDisplay.h"

namespace rb {

class UiImage;
class UiText;

class IngameScores : public Component, public SingleInstance<IngameScores>, public RaceScoreCounters {
  RB_COMPONENT(IngameScores)

 public:
  UiImage* ex1 = nullptr;
  UiImage* ex2 = nullptr;
  UiImage* ex3 = nullptr;
  UiImage* ex4 = nullptr;
  UiImage* exp_comma1 = nullptr;
  UiImage* gld1 = nullptr;
  UiImage* gld2 = nullptr;
  UiImage* gld3 = nullptr;
  UiImage* spec_icon = nullptr;
  UiImage* spec1 = nullptr;
  UiImage* spec2 = nullptr;
  UiImage* spec3 = nullptr;
  UiImage* spec_dot = nullptr;
  UiImage* specG1 = nullptr;
  UiImage* specG2 = nullptr;
  UiImage* specG3 = nullptr;
  UiText* stars_count = nullptr;  // the stars picked up, not the experience they brought
  int spec = 0;  // mission items collected in this race

  void awake() override;
  void start() override;

  void updateEx() override;    // show game record 0 "exp"
  void updateGold() override;  // show game record 0 "gold"
  // Show game record 0 "all_stars"; every experience update refreshes it too, since a star
  // always brings experience.
  void updateStars();
  void setSpecEnable();
  void increaseSpec();
  int getSpecCount() const { return spec; }

 private:
  std::optional<RaceRecords> records_;
};

// Shared by the digit displays: the sprite of the k-th character of a number's decimal text.
void showDigit(UiImage* image, const std::string& digits, std::size_t k);
void setImageShown(UiImage* image, bool shown);

}  // namespace rb
