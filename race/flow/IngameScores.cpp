#include "race/flow/IngameScores.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "race/flow/NumbersManager.h"
#include "race/flow/RaceContext.h"
#include "race/flow/RaceRecords.h"

namespace rb {


void showDigit(UiImage* image, const std::string& digits, std::size_t k) {
  if (image == nullptr || k >= digits.size()) return;
  if (const NumbersManager* numbers = NumbersManager::Instance()) image->sprite = numbers->getSprite(digits[k] - '0');
}

void setImageShown(UiImage* image, bool shown) {
  if (image != nullptr) image->gameObject().setActive(shown);
}

namespace {

bool shown(const UiImage* image) { return image != nullptr && image->gameObject().activeSelf(); }

}  // namespace

void IngameScores::awake() {
  registerInstance(*this);
  records_.emplace(engine());
  bind("updateEx", [this] { updateEx(); });
  bind("updateGold", [this] { updateGold(); });
  bind("updateStars", [this] { updateStars(); });
  bind("setSpecEnable", [this] { setSpecEnable(); });
  bind("increaseSpec", [this] { increaseSpec(); });
}

void IngameScores::start() { updateStars(); }

void IngameScores::updateStars() {
  if (stars_count != nullptr)
    stars_count->text = std::to_string(RaceRecords::parseInt(records_->game(key::race::stars)));
}

void IngameScores::updateEx() {
  updateStars();
  const int n = RaceRecords::parseInt(records_->game(key::race::experience));
  const std::string digits = std::to_string(n);
  UiImage* images[] = {ex1, ex2, ex3, ex4};
  const std::size_t used = n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : 4;
  for (std::size_t k = 0; k < used; ++k) showDigit(images[k], digits, k);
  // The images of the range are switched on the first time the range is reached (all of
  // them: one large gain can skip a range), with the separator from 1000 on.
  if (!shown(images[used - 1])) {
    for (std::size_t k = 0; k < used; ++k) setImageShown(images[k], true);
    if (used == 4) setImageShown(exp_comma1, true);
  }
}

void IngameScores::updateGold() {
  const int n = RaceRecords::parseInt(records_->game(key::race::gold));
  const std::string digits = std::to_string(n);
  if (n >= 100) {
    setImageShown(gld2, true);
    setImageShown(gld3, true);
    showDigit(gld1, digits, 0);
    showDigit(gld2, digits, 1);
    showDigit(gld3, digits, 2);
  } else if (n >= 10) {
    setImageShown(gld2, true);
    showDigit(gld1, digits, 0);
    showDigit(gld2, digits, 1);
  } else {
    showDigit(gld1, digits, 0);
  }
}

void IngameScores::setSpecEnable() {
  const std::string goal = std::to_string(race_context::specGoal(*this));
  showDigit(specG1, goal, 0);
  showDigit(specG2, goal, 1);
  showDigit(specG3, goal, 2);
  for (UiImage* image : {spec_icon, spec1, spec2, spec3, spec_dot, specG1, specG2, specG3}) setImageShown(image, true);
}

void IngameScores::increaseSpec() {
  ++spec;
  const std::string digits = std::to_string(spec);
  if (spec < 10) {
    showDigit(spec3, digits, 0);
  } else if (spec < 100) {
    showDigit(spec2, digits, 0);
    showDigit(spec3, digits, 1);
  } else {
    showDigit(spec1, digits, 0);
    showDigit(spec2, digits, 1);
    showDigit(spec3, digits, 2);
  }
}

}  // namespace rb
